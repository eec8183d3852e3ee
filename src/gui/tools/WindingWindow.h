// frmWinding: the current core and winding of the main window drawn to scale, following every
// calculation there. The wire is the one typed here or the thickest that lies in one layer, its
// insulation typed or none, the turns spread over the angle set; the drawing prints like the
// other windows and exports as SVG and PDF at 1:1.
#pragma once

#include "formulas/WindingState.h"
#include "tools/ToolWindow.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace torvik {

class WindingDrawing;
struct WindingDrawingTexts;
struct WindingSheetTexts;

class WindingWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit WindingWindow(Session& session, QWidget* parent = nullptr);

    // The exports behind the two buttons, which ask for the file first; false (and a message)
    // when nothing could be written.
    bool exportSvg(const QString& path);
    bool exportPdf(const QString& path);

    WindingDrawing* drawing() const { return drawing_; }

protected:
    void customEvent(QEvent* event) override;

private:
    // Lays the current winding out again and draws it; called on every change.
    void redraw();
    void drawSolenoid(const SolenoidFigures& coil);
    // The sheet's words: the two views' captions, the dimensions and the scale.
    WindingSheetTexts sheetTexts(const WindingDrawingTexts& texts, Text firstView,
                                 Text secondView) const;
    // What the layout says, in red where the winding cannot be as asked; the exports only for a
    // drawing.
    void showStatus(const WindingDrawingTexts& texts);
    // The wire typed (a gauge in imperial units), in mm; nothing when the field is empty.
    std::optional<double> typedWireMm() const;
    // The insulation typed (inches in imperial units), in mm.
    double insulationMm() const;
    QString text(Text key) const;

    QSpinBox* spread_ = nullptr;
    QLineEdit* insulation_ = nullptr;
    QLineEdit* wire_ = nullptr;
    QLabel* wireUnit_ = nullptr;
    QLabel* insulationUnit_ = nullptr;
    WindingDrawing* drawing_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* exportSvg_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace torvik
