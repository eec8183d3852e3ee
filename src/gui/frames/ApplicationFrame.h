// fraAnwendung, "Anwendung": operating frequency and voltage, and the flux density, core loss,
// temperature rise and reactance of the winding found by the turns frame.
#pragma once

#include "widgets/FrameBox.h"

#include "display/ApplicationTexts.h"
#include "formulas/ApplicationCheck.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace torvik {

class ApplicationFrame : public FrameBox {
    Q_OBJECT

public:
    explicit ApplicationFrame(QWidget* parent = nullptr);

    QString frequencyText() const;
    // The index of the frequency's unit: "Hz", "KHz", "MHz", "GHz" (-1 for none).
    int frequencyUnit() const;
    QString voltageText() const;
    bool hasInput() const { return !frequencyText().isEmpty(); }
    // Whether a check can run: the frame is enabled once there is a winding.
    bool canCheck() const;
    // Types a frequency in MHz and a voltage.
    void setInputs(const QString& frequencyMHz, const QString& voltage);
    // The units chosen beside the two flux values.
    bool maxFluxInMilliTesla() const;
    bool fluxInMilliTesla() const;
    // Whether the max-flux result shows "XXX" (the flux is then not shown either).
    bool maxFluxNotComputable() const { return maxFluxNotComputable_; }

    // Writes what a run computed; labels without a new text keep theirs.
    void showResult(const ApplicationCheckTexts& texts);
    // The unit lists rewrite their stored value in the unit now chosen.
    void showMaxFlux(const QString& text);
    void showFlux(const QString& text);

    // The flux, voltage, loss and temperature controls exist only for families with a flux check.
    void showFluxAndLoss(bool shown);
    // The frame and its frequency and voltage captions are enabled after a positive turns result.
    void enableForWinding(bool enabled);
    // Empties the reactance (and the other results) of the frame.
    void clearReactance();

signals:
    // The "=>" button or Enter in one of the two fields.
    void calculateRequested();
    // Another unit beside one of the flux values: the stored value is shown in it.
    void maxFluxUnitChanged();
    void fluxUnitChanged();

private:
    QLineEdit* frequency_;
    QComboBox* frequencyUnit_;
    QPushButton* calculate_;
    QLabel* frequencyCaption_;
    QLabel* voltageCaption_;
    QLineEdit* voltage_;
    QComboBox* maxFluxUnit_;
    QComboBox* fluxUnit_;
    QLabel* reactance_;
    QLabel* maxFlux_;
    QLabel* flux_;
    QLabel* lossDensity_;
    QLabel* totalLoss_;
    QLabel* temperatureRise_;
    QLabel* fluxSign_;
    QLabel* riseSign_;
    bool fluxWarning_ = false;
    bool riseWarning_ = false;
    std::vector<QWidget*> fluxAndLoss_;
    bool maxFluxNotComputable_ = false;
};

} // namespace torvik
