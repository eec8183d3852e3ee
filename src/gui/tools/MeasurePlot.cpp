/*
 * Draws a measured material's µ′ and µ″ against frequency in MHz on two logarithmic axes, with the
 * points that are not used as grey dots and a compared material model as dashed lines.
 * showMeasurement fills the three measured graphs and showComparison fills the two dashed ones.
 * Each then calls fitAxes, which scans the positive, finite values of all five graphs to set both
 * ranges and then asks for a replot. setTexts only names the axes and graphs. usedPoints and
 * untrustedPoints count what the graphs actually hold.
 */
#include "tools/MeasurePlot.h"

#include "tools/PlotStyle.h"

#include <cmath>
#include <limits>

namespace torvik {

namespace {

// The number of steps, so 201 frequencies are sampled, from fromHz to toHz inclusive.
constexpr int kComparisonPoints = 200;

QColor RealColour() {
    return CurveBlue();
}

QColor ImaginaryColour() {
    return CurveRed();
}

} // namespace

MeasurePlot::MeasurePlot(QWidget* parent)
    : CoalescedPlot(parent) {
    setObjectName(QStringLiteral("plotM"));
    setMinimumSize(460, 300);
    setFocusPolicy(Qt::NoFocus);
    setPlottingHint(QCP::phFastPolylines, true);
    MakeLogarithmic(xAxis);
    MakeLogarithmic(yAxis);
    xAxis->setRange(0.1, 100.0);
    yAxis->setRange(1.0, 1000.0);

    real_ = AddCurve(this, RealColour(), Qt::SolidLine, 2.0);
    imaginary_ = AddCurve(this, ImaginaryColour(), Qt::SolidLine, 2.0);
    // Grey points are dots only: no pen, no connecting line, and a disc 3 pixels wide at each
    // point.
    untrusted_ = AddCurve(this, MeasuredGrey(), Qt::NoPen, 1.0);
    untrusted_->setLineStyle(QCPGraph::lsNone);
    untrusted_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 3.0));
    comparedReal_ = AddCurve(this, RealColour(), Qt::DashLine, 1.5);
    comparedImaginary_ = AddCurve(this, ImaginaryColour(), Qt::DashLine, 1.5);

    legend->setVisible(true);
    legend->setFont(font());
    // The legend sits inside the plot area, in its bottom-left corner.
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignLeft);
    applyColours(palette());
}

void MeasurePlot::setTexts(const MeasurePlotTexts& texts) {
    texts_ = texts;
    xAxis->setLabel(texts.frequencyAxis);
    yAxis->setLabel(texts.permeabilityAxis);
    real_->setName(texts.realMeasured);
    imaginary_->setName(texts.imaginaryMeasured);
    untrusted_->setName(texts.untrusted);
    // The dashed curves' legend names are the µ′ or µ″ symbol followed by the compared material's
    // name.
    comparedReal_->setName(QStringLiteral("µ′ ") + texts.compared);
    comparedImaginary_->setName(QStringLiteral("µ″ ") + texts.compared);
    requestReplot();
}

void MeasurePlot::showMeasurement(const std::vector<MeasuredPermeability>& points) {
    // A gap (NaN) where a point is not used or not positive: the lines break there, and the
    // logarithmic axis has no room for the rest.
    const double gap = std::numeric_limits<double>::quiet_NaN();
    // Every point gets a key in f, gaps included, so that µ′ and µ″ share the same frequencies.
    QVector<double> f;
    QVector<double> real;
    QVector<double> imaginary;
    QVector<double> greyF;
    QVector<double> grey;
    for (const MeasuredPermeability& point : points) {
        // Hz to MHz, for example 2.5e6 Hz is 2.5, inside the axis's starting range of 0.1 to 100.
        const double megahertz = point.frequencyHz / 1e6;
        const bool used = point.distrust == Distrust::None;
        f.push_back(megahertz);
        real.push_back(used && point.real > 0.0 ? point.real : gap);
        imaginary.push_back(used && point.imaginary > 0.0 ? point.imaginary : gap);
        // Each positive, finite part of an unused point becomes its own grey dot, so one point
        // adds zero, one or two dots at its frequency.
        if (!used) {
            for (const double value : {point.real, point.imaginary}) {
                if (value > 0.0 && std::isfinite(value)) {
                    greyF.push_back(megahertz);
                    grey.push_back(value);
                }
            }
        }
    }
    // True tells QCustomPlot the keys are already sorted, so they are drawn in the order given.
    // The grey data passes false and is sorted by the graph.
    real_->setData(f, real, true);
    imaginary_->setData(f, imaginary, true);
    untrusted_->setData(greyF, grey, false);
    fitAxes();
}

void MeasurePlot::showComparison(const MaterialModel* material, double fromHz, double toHz) {
    QVector<double> f;
    QVector<double> real;
    QVector<double> imaginary;
    if (material != nullptr && fromHz > 0.0 && toHz > fromHz) {
        const double gap = std::numeric_limits<double>::quiet_NaN();
        // Geometric steps, for example 1e5 to 1e8 Hz: at i = 100 the frequency is 1e5 · 1000^0.5 ≈
        // 3.16e6 Hz.
        for (int i = 0; i <= kComparisonPoints; ++i) {
            const double hz = fromHz * std::pow(toHz / fromHz, double(i) / kComparisonPoints);
            const auto mu = material->at(hz);
            // A frequency where the model gives no value is left out entirely rather than drawn as
            // a gap, so the line runs straight across it.
            if (!mu) {
                continue;
            }
            f.push_back(hz / 1e6);
            real.push_back(mu->real > 0.0 ? mu->real : gap);
            imaginary.push_back(mu->imaginary > 0.0 ? mu->imaginary : gap);
        }
    }
    comparedReal_->setData(f, real, true);
    comparedImaginary_->setData(f, imaginary, true);
    // The dashed curves and their legend rows appear only when at least one frequency had a value.
    // A null material or a bad range hides them.
    const bool shown = !f.isEmpty();
    comparedReal_->setVisible(shown);
    comparedImaginary_->setVisible(shown);
    if (shown) {
        comparedReal_->addToLegend();
        comparedImaginary_->addToLegend();
    } else {
        comparedReal_->removeFromLegend();
        comparedImaginary_->removeFromLegend();
    }
    fitAxes();
}

void MeasurePlot::fitAxes() {
    // If no value qualifies, fHigh and high stay 0 and both axes keep their current range.
    double fLow = std::numeric_limits<double>::max();
    double fHigh = 0.0;
    double low = std::numeric_limits<double>::max();
    double high = 0.0;
    for (QCPGraph* graph : {real_, imaginary_, untrusted_, comparedReal_, comparedImaginary_}) {
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            // The negated comparison also rejects NaN, so the gaps never widen the ranges.
            if (!(it->value > 0.0) || !std::isfinite(it->value)) {
                continue;
            }
            fLow = std::min(fLow, it->key);
            fHigh = std::max(fHigh, it->key);
            low = std::min(low, it->value);
            high = std::max(high, it->value);
        }
    }
    // A single frequency, or none, keeps the previous x range rather than setting one of zero
    // width.
    if (fHigh > fLow) {
        xAxis->setRange(fLow, fHigh);
    }
    if (high > 0.0) {
        // Whole decades around the values, at most six of them below the highest.
        const double top = std::pow(10.0, std::ceil(std::log10(high)));
        const double bottom = std::max(std::pow(10.0, std::floor(std::log10(low))), top * 1e-6);
        yAxis->setRange(bottom, top);
    }
    requestReplot();
}

int MeasurePlot::usedPoints() const {
    int count = 0;
    // Only finite µ′ values count, so points drawn as gaps (not used or not positive) are left
    // out.
    for (auto it = real_->data()->constBegin(); it != real_->data()->constEnd(); ++it) {
        count += std::isfinite(it->value) ? 1 : 0;
    }
    return count;
}

int MeasurePlot::untrustedPoints() const {
    // Counts dots, not points: a point with both parts positive counts twice.
    return untrusted_->dataCount();
}

} // namespace torvik
