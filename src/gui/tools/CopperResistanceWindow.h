// frmRCu: the resistance of a copper wire at a temperature. The units follow the main window's
// unit mode at the moment the window opens, for the layout and the calculation alike.
#pragma once

#include "tools/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace torvik {

class CopperResistanceWindow : public ToolWindow {
    Q_OBJECT

public:
    CopperResistanceWindow(Session& session, QWidget* parent = nullptr);

    void calculate();

private:
    bool imperialUnits_;
    QLineEdit* length_;
    QComboBox* lengthUnit_;
    QLineEdit* diameter_;
    QComboBox* gauge_;
    QLineEdit* temperature_;
    QLabel* resistance_;
    QLabel* message_;
};

} // namespace torvik
