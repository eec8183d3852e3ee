// picWinding: a ring core and its winding to scale, seen from above (the turns through the hole,
// their paths over the core, the leads' gap) and cut through (the core's section with each layer
// of wire around it), with the dimensions beside. The same sheet is painted into the widget,
// scaled to fit, and onto paper, SVG or PDF at 1:1.
#pragma once

#include "catalog/CoreModel.h"
#include "formulas/WindingGeometry.h"

#include <QStringList>
#include <QWidget>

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
    bool hasWinding() const;
    const RingWindingLayout& layout() const { return layout_; }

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

    RingWindingLayout layout_;
    CoreDimensions millimetres_;
    WindingSheetTexts texts_;
};

} // namespace torvik
