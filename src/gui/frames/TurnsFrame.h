// Frame4, "Windungszahl/Draht berechnen": the wanted inductance and its unit, and the turns,
// wire length and largest single-layer wire of the core on the active tab.
#pragma once

#include "widgets/FrameBox.h"

#include "display/TurnsDisplay.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torvik {

class TurnsFrame : public FrameBox {
    Q_OBJECT

public:
    explicit TurnsFrame(QWidget* parent = nullptr);

    // Whether the wanted inductance holds text.
    bool hasInput() const;
    // Types a wanted inductance with the index of its unit ("nH", "µH", "mH", "H").
    void setInput(const QString& inductance, int unitIndex);
    // Empties the wanted inductance (a value no calculation can hold).
    void clearInput();

    // The wanted inductance in henries: the field times the factor of the unit list (0 with no
    // unit chosen). A number beyond the double range is an Overflow fault.
    Checked<double> wantedInductanceH() const;

    // Writes "XXX" into the three results.
    void showNotComputable();
    // Writes the results of a run.
    void showResult(const TurnsTexts& texts);
    // The tool tip of the turns result: the turns that the maker's AL tolerance may call for.
    void setTurnsRangeTip(const QString& tip);
    // Empties the three results (the wanted inductance was edited).
    void clearResults();
    // The number of turns the result shows; 0 when it shows none or "XXX".
    std::int32_t shownTurns() const { return shownTurns_; }
    // Units of the wire length and diameter for the metric or imperial mode.
    void setUnitCaptions(bool imperialUnits);

signals:
    // The "=>" button or Enter in the field.
    void calculateRequested();
    // A key was released in the field: the results it fed are gone.
    void inputEdited();

private:
    QLineEdit* inductance_;
    QComboBox* unit_;
    QPushButton* calculate_;
    QLabel* turns_;
    QLabel* wireLength_;
    QLabel* wireLengthUnit_;
    QLabel* maxDiameter_;
    QLabel* maxDiameterUnit_;
    QLabel* gaugeMark_;
    std::int32_t shownTurns_ = 0;
};

} // namespace torvik
