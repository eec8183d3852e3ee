// The two AL tool windows. frmAL works out AL from a test winding and µi from the core's
// dimensions; its "&Beenden" only hides it, so that its values stay for the unknown-core page.
// frmALZ works out AL from a known µi; its "&Beenden" closes it and its values are gone.
#pragma once

#include "tools/ToolWindow.h"

class QLabel;
class QLineEdit;

namespace torvik {

class CoreFormFrame;

class AlToolWindow : public ToolWindow {
    Q_OBJECT

public:
    enum class Kind {
        FromTestWinding, // frmAL
        FromPermeability // frmALZ
    };

    AlToolWindow(Kind kind, Session& session, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // The AL result and the dimensions as they stand, for the unknown-core page.
    QString alText() const;
    QString outerDiameterText() const;
    QString innerDiameterText() const;
    QString heightText() const;

    void calculate();

protected:
    // frmAL keeps its values for the unknown-core page: Esc hides it, like its Exit button.
    void escapePressed() override;

private:
    Kind kind_;
    CoreFormFrame* form_;
    QLineEdit* turns_ = nullptr;        // frmAL
    QLineEdit* inductance_ = nullptr;   // frmAL
    QLineEdit* permeability_ = nullptr; // frmALZ
    QLabel* al_;
    QLabel* permeabilityResult_ = nullptr; // frmAL
};

} // namespace torvik
