// What the tool windows' plots share: logarithmic axes as a data sheet draws them, and curves
// with cosmetic pens.
#pragma once

#include <qcustomplot.h>

namespace torvik {

// Decades labelled, eight sub-ticks between, the sub-grid shown.
void MakeLogarithmic(QCPAxis* axis);

// A graph in the colour, line style and width given (in pixels, whatever the zoom).
QCPGraph* AddCurve(QCustomPlot* plot, const QColor& colour, Qt::PenStyle style, qreal width);

} // namespace torvik
