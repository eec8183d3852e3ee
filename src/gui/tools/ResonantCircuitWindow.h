// frmSchwingkreis: f, L or C of a resonant circuit, whichever field is left empty.
#pragma once

#include "tools/ToolWindow.h"

class QComboBox;
class QLineEdit;

namespace torvik {

class ResonantCircuitWindow : public ToolWindow {
    Q_OBJECT

public:
    ResonantCircuitWindow(Session& session, QWidget* parent = nullptr);

    void calculate();

private:
    QLineEdit* frequency_;
    QLineEdit* inductance_;
    QLineEdit* capacitance_;
    QComboBox* frequencyUnit_;
    QComboBox* inductanceUnit_;
    QComboBox* capacitanceUnit_;
};

} // namespace torvik
