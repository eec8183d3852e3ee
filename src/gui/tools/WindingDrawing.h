// picWinding: a ring core and its winding to scale, seen from above (the turns through the hole,
// their paths over the core, the leads' gap) and cut through (the core's section with each layer
// of wire around it), with the dimensions beside. The same sheet is painted into the widget,
// scaled to fit, and onto paper, SVG or PDF at 1:1.
#pragma once

#include "catalog/CoreModel.h"
#include "formulas/WindingGeometry.h"

#include <QStringList>

#include <QWidget>
#include <optional>

class QPainter;

namespace torvik {

struct WindingSheetTexts {
    QString topView;
    QString section;
    QStringList dimensions;
    QString scale; // "Scale 1:1", written on paper only
};

class WindingDrawing : public QWidget {
    Q_OBJECT

public:
    explicit WindingDrawing(QWidget* parent = nullptr);

    // The winding to draw; a layout that is not OneLayer or Layers leaves the sheet empty.
    void showWinding(const RingWindingLayout& layout, const CoreDimensions& millimetres,
                     const WindingSheetTexts& texts);
    // An air coil instead: its side with the turns along it, and its end.
    void showSolenoid(const SolenoidLayout& layout, double diameterMm,
                      const WindingSheetTexts& texts);
    bool hasWinding() const;
    const RingWindingLayout& layout() const { return layout_; }
    const std::optional<SolenoidLayout>& solenoid() const { return solenoid_; }

    // The sheet's size in millimetres at 1:1.
    QSizeF sheetMillimetres() const;
    // Paints the sheet with `unitsPerMm` device units a millimetre from the painter's origin;
    // `paper` adds the scale note.
    void paintSheet(QPainter& painter, double unitsPerMm, bool paper) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the two views lie on the sheet, in millimetres.
    struct Frame {
        QPointF topCentre;
        double topRadius = 0.0; // of the square the top view takes, from its centre
        QPointF sectionCorner;  // the core section's inner lower corner
        double textTop = 0.0;
        QSizeF sheet;
    };
    Frame frame() const;
    QSizeF solenoidSheet() const;
    QFont sheetFont(double unitsPerMm, bool paper) const;
    // The lines and words: black on paper, the desktop's text colour on the screen.
    QColor inkColour(bool paper) const;
    void paintSolenoid(QPainter& painter, double unitsPerMm, bool paper) const;

    RingWindingLayout layout_;
    std::optional<SolenoidLayout> solenoid_;
    double solenoidDiameterMm_ = 0.0;
    CoreDimensions millimetres_;
    WindingSheetTexts texts_;
};

} // namespace torvik
