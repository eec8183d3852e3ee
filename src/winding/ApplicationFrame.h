// fraAnwendung, "Anwendung": operating frequency and voltage, and the flux density, core loss,
// temperature rise and reactance of the winding found by the turns frame.
#pragma once

#include <QGroupBox>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace torvik {

class ApplicationFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ApplicationFrame(QWidget* parent = nullptr);

    QLineEdit* frequencyField() const { return frequency_; }
    QComboBox* frequencyUnitList() const { return frequencyUnit_; }
    QPushButton* calculateButton() const { return calculate_; }

    // The flux, voltage, loss and temperature controls exist only for the AMIDON families.
    void showFluxAndLoss(bool shown);
    // The frame and its frequency and voltage captions are enabled after a positive turns result.
    void enableForWinding(bool enabled);
    // Empties the reactance (and the other results) of the frame.
    void clearReactance();

private:
    QLineEdit* frequency_;
    QComboBox* frequencyUnit_;
    QPushButton* calculate_;
    QLabel* frequencyCaption_;
    QLabel* voltageCaption_;
    QLabel* reactance_;
    std::vector<QWidget*> fluxAndLoss_;
};

} // namespace torvik
