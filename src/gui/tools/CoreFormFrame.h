// Frame1 of the two AL windows, " Magnetische Formkenngrößen berechnen ": the core's dimensions
// and coating, and its effective cross-section, path length and form factor.
#pragma once

#include "display/AlToolTexts.h"

#include "widgets/FrameBox.h"

class QLabel;
class QLineEdit;

namespace torvik {

class CoreFormFrame : public FrameBox {
    Q_OBJECT

public:
    // decimalSeparator: the locale's, for the coating preset "0.00".
    CoreFormFrame(const std::string& decimalSeparator, QWidget* parent = nullptr);

    CoreDimensionsText dimensions() const;
    QLineEdit* outerDiameterField() const { return outer_; }
    QLineEdit* innerDiameterField() const { return inner_; }
    QLineEdit* heightField() const { return height_; }
    // Writes the form parameters a run computed.
    void showResult(const AlToolTexts& texts);

private:
    QLineEdit* outer_;
    QLineEdit* inner_;
    QLineEdit* height_;
    QLineEdit* coating_;
    QLabel* area_;
    QLabel* path_;
    QLabel* formFactor_;
};

// Sets the label's text when the run gave it one.
void ShowIfGiven(QLabel* label, const std::optional<std::string>& text);

} // namespace torvik
