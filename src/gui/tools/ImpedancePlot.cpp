/*
 * Draws a winding's impedance sweep and an optional loaded measurement as curves on log–log axes,
 * with the amateur bands shaded behind them and a dashed marker line on a buffered layer of its
 * own. showSweep and showMeasured each turn their points into four gapped curves through Curves,
 * then call fitImpedanceAxis, which rescales the impedance axis over every curve within the
 * frequency range shown. Both return at once when handed what they already hold, so repeated calls
 * while the marker moves redraw nothing. The mouse handlers turn a widget position into a
 * frequency through frequencyAt and emit markerMoved, markerPlaced and cursorMoved. nearest looks
 * up the sweep point closest to a frequency and relies on sweep_ being in ascending frequency, as
 * std::lower_bound requires.
 */
#include "tools/ImpedancePlot.h"

#include "formulas/AmateurBands.h"
#include "tools/PlotStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvik {

namespace {

// The four curves of an impedance against frequency in MHz, with a gap (NaN) where a curve has
// no positive value: the logarithmic axis cannot show it.
struct Curves {
    QVector<double> f;
    QVector<double> magnitude;
    QVector<double> resistance;
    QVector<double> inductive;
    QVector<double> capacitive;

    // The frequency goes in as MHz because the x axis is in MHz. The reactance is split by sign: X
    // = −50 Ω gives no inductive point and a capacitive point of 50. X = 0 leaves a gap in both
    // curves.
    void add(double frequencyHz, double resistanceOhm, double reactanceOhm, double magnitudeOhm) {
        const double gap = std::numeric_limits<double>::quiet_NaN();
        f.push_back(frequencyHz / 1e6);
        magnitude.push_back(magnitudeOhm > 0.0 ? magnitudeOhm : gap);
        resistance.push_back(resistanceOhm > 0.0 ? resistanceOhm : gap);
        inductive.push_back(reactanceOhm > 0.0 ? reactanceOhm : gap);
        capacitive.push_back(reactanceOhm < 0.0 ? -reactanceOhm : gap);
    }
};

} // namespace

ImpedancePlot::ImpedancePlot(QWidget* parent)
    : CoalescedPlot(parent) {
    setObjectName(QStringLiteral("plotZ"));
    setMinimumSize(480, 280);
    setFocusPolicy(Qt::NoFocus);
    // The cursor readout follows the mouse without a button held.
    setMouseTracking(true);
    // Drawing each curve as one polyline keeps a marker drag smooth on a large window.
    setPlottingHint(QCP::phFastPolylines, true);
    // Starting ranges until a sweep arrives. showSweep replaces the frequency range when its
    // bounds are usable, and fitImpedanceAxis replaces the impedance range.
    MakeLogarithmic(xAxis);
    MakeLogarithmic(yAxis);
    xAxis->setRange(0.1, 100.0);
    yAxis->setRange(0.1, 1000.0);

    // The bands lie under the grid and the curves.
    for (const AmateurBand& band : kAmateurBands) {
        auto* shade = new StripedRect(this);
        shade->setLayer(QStringLiteral("background"));
        // x in plot coordinates (MHz) and y as a 0…1 fraction of the axis rectangle, so each band
        // spans the full height whatever impedance range is shown.
        shade->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
        shade->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
        shade->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
        shade->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
        shade->topLeft->setCoords(band.lowMHz, 0.0);
        shade->bottomRight->setCoords(band.highMHz, 1.0);
        shade->setPen(Qt::NoPen);
        shade->setBrush(QColor(255, 196, 0, 70));
    }

    // |Z| in the colour of the text: black on a light desktop, light on a dark one.
    magnitude_ = AddCurve(this, palette().color(QPalette::Text), Qt::SolidLine, 2.0);
    // Inductive and capacitive X share one colour and differ only in their dash.
    resistance_ = AddCurve(this, CurveRed(), Qt::SolidLine, 1.5);
    inductive_ = AddCurve(this, CurveBlue(), Qt::SolidLine, 1.5);
    capacitive_ = AddCurve(this, CurveBlue(), Qt::DashLine, 1.5);
    // A measurement: thin, lighter, each point a dot, over the model's curves.
    const auto measured = [this](const QColor& colour, Qt::PenStyle style) {
        QCPGraph* graph = AddCurve(this, colour, style, 1.0);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 2.5));
        // Measured curves start outside the legend; showMeasured adds those that have values.
        graph->removeFromLegend();
        return graph;
    };
    measuredMagnitude_ = measured(MeasuredGrey(), Qt::SolidLine);
    measuredResistance_ = measured(MeasuredRed(), Qt::SolidLine);
    measuredInductive_ = measured(MeasuredBlue(), Qt::SolidLine);
    measuredCapacitive_ = measured(MeasuredBlue(), Qt::DotLine);

    // The marker over the curves, under the axes and the legend, in a picture of its own.
    addLayer(QStringLiteral("marker"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
    markerLayer_ = layer(QStringLiteral("marker"));
    // A buffered layer has its own paint buffer, so replotLayer in showMarker repaints the marker
    // without redrawing the curves.
    markerLayer_->setMode(QCPLayer::lmBuffered);
    marker_ = new QCPItemStraightLine(this);
    marker_->setLayer(markerLayer_);
    marker_->setPen(QPen(MarkerGreen(), 1.0, Qt::DashDotLine));
    // Hidden until showMarker receives a frequency.
    marker_->setVisible(false);

    legend->setVisible(true);
    legend->setFont(font());
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    // Called with the class named; in the constructor this class's version runs either way, giving
    // |Z| the palette's text colour from the start.
    ImpedancePlot::applyColours(palette());
}

void ImpedancePlot::applyColours(const QPalette& palette) {
    CoalescedPlot::applyColours(palette);
    // Only the colour of the |Z| pen changes; its width and style stay as AddCurve set them.
    QPen pen = magnitude_->pen();
    pen.setColor(palette.color(QPalette::Text));
    magnitude_->setPen(pen);
}

void ImpedancePlot::setTexts(const ImpedancePlotTexts& texts) {
    texts_ = texts;
    xAxis->setLabel(texts.frequencyAxis);
    yAxis->setLabel(texts.impedanceAxis);
    magnitude_->setName(texts.magnitude);
    resistance_->setName(texts.resistance);
    inductive_->setName(texts.inductive);
    capacitive_->setName(texts.capacitive);
    // A measured entry's name is the model's name, a space and the measured word.
    const QString measured = QLatin1Char(' ') + texts.measured;
    measuredMagnitude_->setName(texts.magnitude + measured);
    measuredResistance_->setName(texts.resistance + measured);
    measuredInductive_->setName(texts.inductive + measured);
    measuredCapacitive_->setName(texts.capacitive + measured);
    requestReplot();
}

void ImpedancePlot::showMeasured(const std::vector<MeasuredImpedance>& points) {
    // The same points again leave the graphs and the legend untouched.
    if (points == measured_) {
        return;
    }
    measured_ = points;
    Curves curves;
    for (const MeasuredImpedance& point : points) {
        // The complex impedance supplies R as its real part, X as its imaginary part and |Z| as
        // its modulus.
        curves.add(point.frequencyHz, point.ohms.real(), point.ohms.imag(), std::abs(point.ohms));
    }
    const auto size = static_cast<qsizetype>(points.size());
    // Dots only where they stay apart; a dense sweep is a line.
    const bool dots = size <= 400;
    for (auto [graph, values] : {std::pair(measuredMagnitude_, &curves.magnitude),
                                 std::pair(measuredResistance_, &curves.resistance),
                                 std::pair(measuredInductive_, &curves.inductive),
                                 std::pair(measuredCapacitive_, &curves.capacitive)}) {
        // The third argument tells QCustomPlot the keys are already sorted, so the measurement's
        // points must come in ascending frequency.
        graph->setData(curves.f, *values, true);
        graph->setScatterStyle(dots ? QCPScatterStyle(QCPScatterStyle::ssDisc, 2.5)
                                    : QCPScatterStyle(QCPScatterStyle::ssNone));
        // Named in the legend only where the measurement has such values (a winding below its
        // resonance has no capacitive part).
        if (std::any_of(values->begin(), values->end(),
                        [](double v) { return std::isfinite(v); })) {
            graph->addToLegend();
        } else {
            graph->removeFromLegend();
        }
    }
    // The measured curves in a second column beside the model's.
    legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
    // Filling rows first, a wrap of four puts the four model entries in the first column and the
    // measured ones in the next; without points, 0 turns wrapping off.
    legend->setWrap(size > 0 ? 4 : 0);
    // Refitted because measured values inside the shown range count toward the impedance axis.
    fitImpedanceAxis();
}

void ImpedancePlot::fitImpedanceAxis() {
    const QCPRange shown = xAxis->range();
    double lowest = std::numeric_limits<double>::max();
    double highest = 0.0;
    for (QCPGraph* graph : {magnitude_, resistance_, inductive_, capacitive_, measuredMagnitude_,
                            measuredResistance_, measuredInductive_, measuredCapacitive_}) {
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            // Gaps (NaN) and points outside the frequency range shown are skipped, so the axis
            // fits only what is visible.
            if (std::isfinite(it->value) && it->value > 0.0 && shown.contains(it->key)) {
                lowest = std::min(lowest, it->value);
                highest = std::max(highest, it->value);
            }
        }
    }
    // When nothing qualifies, highest stays 0 and the previous impedance range stands.
    if (highest > 0.0) {
        // Small resistances next to large reactances would squash the plot: keep six decades.
        lowest = std::max(lowest, highest * 1e-6);
        yAxis->setRange(lowest / 2.0, highest * 2.0);
    }
    requestReplot();
}

void ImpedancePlot::showSweep(const std::vector<SweepPoint>& sweep, double fromHz, double toHz) {
    // A marker moved or a readout changed: the curves stand as they are.
    if (sweep == sweep_ && fromHz == sweepFromHz_ && toHz == sweepToHz_) {
        return;
    }
    sweep_ = sweep;
    sweepFromHz_ = fromHz;
    sweepToHz_ = toHz;
    Curves curves;
    for (const SweepPoint& point : sweep) {
        curves.add(point.frequencyHz, point.resistanceOhm, point.reactanceOhm, point.magnitudeOhm);
    }
    magnitude_->setData(curves.f, curves.magnitude, true);
    resistance_->setData(curves.f, curves.resistance, true);
    inductive_->setData(curves.f, curves.inductive, true);
    capacitive_->setData(curves.f, curves.capacitive, true);
    // A zero, negative or inverted range keeps the previous axis. 1e5…1e8 Hz becomes 0.1…100 MHz,
    // set before the fit because fitImpedanceAxis reads the x range.
    if (fromHz > 0.0 && toHz > fromHz) {
        xAxis->setRange(fromHz / 1e6, toHz / 1e6);
    }
    fitImpedanceAxis();
}

void ImpedancePlot::showMarker(std::optional<double> frequencyHz) {
    // An unchanged marker, including none followed by none, costs no repaint.
    if (frequencyHz == markerHz_) {
        return;
    }
    markerHz_ = frequencyHz;
    marker_->setVisible(frequencyHz.has_value());
    if (frequencyHz) {
        // A straight item is an infinite line through two points; with equal x and different y it
        // is vertical and crosses the whole plot.
        marker_->point1->setCoords(*frequencyHz / 1e6, 1.0);
        marker_->point2->setCoords(*frequencyHz / 1e6, 10.0);
    }
    replotLayer(markerLayer_);
}

const SweepPoint* ImpedancePlot::nearest(double frequencyHz) const {
    // The negated comparison also turns away NaN.
    if (sweep_.empty() || !(frequencyHz > 0.0)) {
        return nullptr;
    }
    const auto upper =
        std::lower_bound(sweep_.begin(), sweep_.end(), frequencyHz,
                         [](const SweepPoint& point, double f) { return point.frequencyHz < f; });
    // Frequencies beyond either end of the sweep clamp to its first or last point.
    if (upper == sweep_.begin()) {
        return &sweep_.front();
    }
    if (upper == sweep_.end()) {
        return &sweep_.back();
    }
    const auto lower = std::prev(upper);
    // Distances are compared in log f. For 7 MHz between 6 and 8 MHz, log(7/6) ≈ 0.154 exceeds
    // log(8/7) ≈ 0.134, so the 8 MHz point wins.
    return std::log(frequencyHz / lower->frequencyHz) < std::log(upper->frequencyHz / frequencyHz)
               ? &*lower
               : &*upper;
}

std::optional<double> ImpedancePlot::frequencyAt(const QPointF& position) const {
    // Points over the axis labels, the margins or the legend's outside area yield no frequency.
    if (!axisRect()->rect().contains(position.toPoint())) {
        return std::nullopt;
    }
    const double mhz = xAxis->pixelToCoord(position.x());
    // pixelToCoord on a logarithmic axis can yield non-finite or non-positive values near the
    // edge; these are rejected.
    if (!std::isfinite(mhz) || mhz <= 0.0) {
        return std::nullopt;
    }
    return mhz * 1e6;
}

void ImpedancePlot::mousePressEvent(QMouseEvent* event) {
    // QCustomPlot's own handling runs first; a left press inside the plot then asks for the marker
    // there.
    QCustomPlot::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        if (const auto f = frequencyAt(event->position())) {
            emit markerMoved(*f);
        }
    }
}

void ImpedancePlot::mouseReleaseEvent(QMouseEvent* event) {
    QCustomPlot::mouseReleaseEvent(event);
    // Emitted only when the button is released inside the plot area; the impedance window logs the
    // marker on this signal.
    if (event->button() == Qt::LeftButton && frequencyAt(event->position())) {
        emit markerPlaced();
    }
}

void ImpedancePlot::mouseMoveEvent(QMouseEvent* event) {
    QCustomPlot::mouseMoveEvent(event);
    const auto f = frequencyAt(event->position());
    // Every move reports the frequency, or 0 outside the plot; a left-button drag also moves the
    // marker.
    emit cursorMoved(f.value_or(0.0));
    if (f && (event->buttons() & Qt::LeftButton)) {
        emit markerMoved(*f);
    }
}

void ImpedancePlot::leaveEvent(QEvent* event) {
    QCustomPlot::leaveEvent(event);
    // 0 tells the window to clear its cursor readout.
    emit cursorMoved(0.0);
}

} // namespace torvik
