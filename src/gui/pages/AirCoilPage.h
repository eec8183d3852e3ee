// The air-coil page: three frames for single-layer solenoids (turns for a wanted inductance,
// inductance of a given coil) and for the inductance of a straight wire.
#pragma once

#include "formulas/WindingState.h"

#include <optional>

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvik {

class Session;

class AirCoilPage : public QWidget {
    Q_OBJECT

public:
    explicit AirCoilPage(Session& session, QWidget* parent = nullptr);

    // The three buttons.
    // Each works out its frame: false when its inputs give no result.
    bool calculateTurns();
    bool calculateInductance();
    bool calculateStraightWire();

    // Units of the fields and results for the metric or imperial mode; nothing is recomputed.
    void setUnitCaptions(bool imperialUnits);

signals:
    // A calculation writes or empties the main window's hint line.
    void hintChanged(const QString& hint);
    // The turns frame's coil as numbers after a calculation; nothing once its inputs change.
    void solenoidChanged(const std::optional<torvik::SolenoidFigures>& solenoid);
    // cmdWinding: open the drawing of the coil.
    void windingRequested();

private:
    QWidget* buildTurnsFrame();
    QWidget* buildInductanceFrame();
    QWidget* buildStraightWireFrame();
    void connectSignals();
    void clearTurnsResults();
    // One entry in the results log for the frame's results.
    void logRun(const char* frameName);
    void skinEffectChosen();

    Session& session_;
    // Turns frame
    QPushButton* winding_ = nullptr;
    QLineEdit* wantedInductance_ = nullptr;
    QComboBox* inductanceUnit_ = nullptr;
    QLineEdit* turnsDiameter_ = nullptr;
    QLineEdit* turnsLength_ = nullptr;
    QPushButton* turnsButton_ = nullptr;
    QLabel* turns_ = nullptr;
    QLabel* wireLength_ = nullptr;
    QLabel* wireLengthUnit_ = nullptr;
    QLabel* maxWire_ = nullptr;
    QLabel* maxWireUnit_ = nullptr;
    QLabel* turnsDiameterUnit_ = nullptr;
    QLabel* turnsLengthUnit_ = nullptr;
    QLabel* turnsGaugeMark_ = nullptr;
    // Inductance frame
    QLineEdit* coilTurns_ = nullptr;
    QLineEdit* coilDiameter_ = nullptr;
    QLineEdit* coilLength_ = nullptr;
    QPushButton* inductanceButton_ = nullptr;
    QLabel* inductance_ = nullptr;
    QLabel* inductanceResultUnit_ = nullptr;
    QLabel* coilDiameterUnit_ = nullptr;
    QLabel* coilLengthUnit_ = nullptr;
    // Straight-wire frame
    QLineEdit* wireDiameter_ = nullptr;
    QComboBox* wireGauge_ = nullptr;
    QLabel* wireGaugeMark_ = nullptr;
    QLineEdit* straightLength_ = nullptr;
    QRadioButton* withoutSkinEffect_ = nullptr;
    QRadioButton* withSkinEffect_ = nullptr;
    QPushButton* straightButton_ = nullptr;
    QLabel* straightInductance_ = nullptr;
    QLabel* straightUnit_ = nullptr;
    QLabel* wireDiameterUnit_ = nullptr;
    QLabel* straightLengthUnit_ = nullptr;
};

} // namespace torvik
