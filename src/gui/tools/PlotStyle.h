// What the tool windows' plots share: logarithmic axes as a data sheet draws them, curves with
// cosmetic pens, the colours of the desktop for the background, axes, grid and words, and curve
// colours that read on a light and on a dark background alike.
#pragma once

#include <QColor>
#include <QPalette>

#include <qcustomplot.h>

namespace torvik {

// Decades labelled, eight sub-ticks between, the sub-grid shown.
void MakeLogarithmic(QCPAxis* axis);

// A graph in the colour, line style and width given (in pixels, whatever the zoom).
QCPGraph* AddCurve(QCustomPlot* plot, const QColor& colour, Qt::PenStyle style, qreal width);

// A rectangle without outline, as QCPItemRect draws it, filled in strips (an amateur band's shade
// over the plot's height): Qt 6 hands a fill of 96 spans or more to its thread pool, and where
// there are few processors waking the threads costs more than the fill (every replot of the
// impedance plot fills its ten bands; opening the window took a third longer). An antialiased
// rectangle gives up to three spans a row, its two soft edges and its inside, so a strip has 31
// rows. The strips meet on whole rows of the device, so nothing is blended twice and they look
// as the one rectangle does. With an outline it is drawn whole.
class StripedRect : public QCPItemRect {
public:
    using QCPItemRect::QCPItemRect;

protected:
    void draw(QCPPainter* painter) override;
};

// The plot's background (Base), its axes, tick labels, axis captions and legend words (Text),
// and its grid (between Base and Text: the Mid of some dark palettes is hardly apart from their
// Base) in the palette's colours.
void ApplyPalette(QCustomPlot* plot, const QPalette& palette);

// Black on white, for paper and PDF whatever the desktop shows.
QPalette PaperPalette();

// The curves' colours, each at least 3 : 1 apart from white and from a dark grey (#2b2b2b), as
// a line of a graph must be to be seen.
QColor CurveBlue();
QColor CurveRed();
QColor MarkerGreen();
// A measurement's lighter shades beside the model's curves.
QColor MeasuredGrey();
QColor MeasuredBlue();
QColor MeasuredRed();

} // namespace torvik
