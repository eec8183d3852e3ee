/*
 * Draws an iron-powder winding's inductance against DC current, with a dashed vertical line at a
 * chosen current. showCurve compares what it is given with what is already drawn and returns early
 * on a match. Otherwise it rebuilds the graph data and the axes and asks for one coalesced replot
 * through requestReplot.
 */
#include "tools/BiasPlot.h"

#include "tools/PlotStyle.h"

#include <cmath>

namespace torvik {

BiasPlot::BiasPlot(QWidget* parent)
    : CoalescedPlot(parent) {
    setObjectName(QStringLiteral("plotZBias"));
    setMinimumSize(240, 150);
    setFocusPolicy(Qt::NoFocus);
    curve_ = AddCurve(this, CurveBlue(), Qt::SolidLine, 2.0);
    // With adaptive sampling off, every point of the curve is drawn as given rather than thinned.
    curve_->setAdaptiveSampling(false);
    current_ = new QCPItemStraightLine(this);
    current_->setPen(QPen(MarkerGreen(), 1.0, Qt::DashDotLine));
    // Hidden until showCurve gets a non-empty curve together with a finite current.
    current_->setVisible(false);
    applyColours(palette());
}

void BiasPlot::setTexts(const QString& currentAxis, const QString& inductanceAxis) {
    xAxis->setLabel(currentAxis);
    yAxis->setLabel(inductanceAxis);
    requestReplot();
}

void BiasPlot::showCurve(const std::vector<BiasPoint>& curve, std::optional<double> currentA) {
    // NaN never equals itself: a current that is not a number is drawn as none.
    if (currentA && !std::isfinite(*currentA)) {
        currentA.reset();
    }
    // curveShown_ starts as no value, which never equals a vector, so the first call always draws,
    // even an empty curve.
    if (curveShown_ == curve && currentShown_ == currentA) {
        return;
    }
    curveShown_ = curve;
    currentShown_ = currentA;
    QVector<double> current;
    QVector<double> inductance;
    current.reserve(static_cast<qsizetype>(curve.size()));
    inductance.reserve(static_cast<qsizetype>(curve.size()));
    for (const BiasPoint& point : curve) {
        current.push_back(point.currentA);
        inductance.push_back(point.inductanceUh);
    }
    // The points are handed over as already sorted by current, which the axis ranges below also
    // rely on by taking the first and last points as the ends.
    curve_->setData(current, inductance, true);
    // The x axis spans 0 to the last point's current, and the y axis spans 0 to 5 % above the
    // no-current inductance (100 µH gives 0 to 105 µH). An empty curve, or one whose last current
    // is not above 0, keeps the previous ranges.
    if (!curve.empty() && curve.back().currentA > 0.0) {
        xAxis->setRange(0.0, curve.back().currentA);
        yAxis->setRange(0.0, curve.front().inductanceUh * 1.05);
    }
    const bool showCurrent = !curve.empty() && currentA && std::isfinite(*currentA);
    current_->setVisible(showCurrent);
    if (showCurrent) {
        // A negative current is marked at its magnitude (−2 A at 2 A). Two points with the same x
        // make the line vertical across the whole plot.
        current_->point1->setCoords(std::abs(*currentA), 0.0);
        current_->point2->setCoords(std::abs(*currentA), 1.0);
    }
    requestReplot();
}

} // namespace torvik
