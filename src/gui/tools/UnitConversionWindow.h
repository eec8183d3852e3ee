// frmUmrechnung: inch, foot and yard to metric and back, the diameter of an AWG gauge, and
// degrees Fahrenheit to Celsius and back. Independent of the main window's unit mode.
#pragma once

#include "tools/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace torvik {

class UnitConversionWindow : public ToolWindow {
    Q_OBJECT

public:
    UnitConversionWindow(Session& session, QWidget* parent = nullptr);

    // Each converts what its frame holds: false when the input was refused (with a message).
    bool convertToMetric();
    bool convertToImperial();
    bool convertGauge();
    bool convertTemperature();

private:
    QWidget* buildLengthFrame();
    QWidget* buildGaugeFrame();
    QWidget* buildTemperatureFrame();

    QLineEdit* imperial_ = nullptr;
    QComboBox* imperialUnit_ = nullptr;
    QLabel* metricResult_ = nullptr;
    QLabel* metricResultUnit_ = nullptr;
    QLineEdit* metric_ = nullptr;
    QComboBox* metricUnit_ = nullptr;
    QLabel* imperialResult_ = nullptr;
    QLabel* imperialResultUnit_ = nullptr;
    QComboBox* gauge_ = nullptr;
    QLabel* gaugeInches_ = nullptr;
    QLabel* gaugeMillimetres_ = nullptr;
    QLineEdit* fahrenheit_ = nullptr;
    QLineEdit* celsius_ = nullptr;
    QLabel* message_ = nullptr;
};

} // namespace torvik
