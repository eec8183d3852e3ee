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
