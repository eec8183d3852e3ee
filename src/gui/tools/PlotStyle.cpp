/*
 * Shared QCustomPlot styling. It sets up base-10 logarithmic axes, makes graphs with cosmetic
 * pens, and colours the background, axes, grid and legend from a palette's Base and Text roles. It
 * also gives a white paper palette for that mapper and fixed curve colours. StripedRect fills a
 * rectangle in horizontal strips whose edges fall on whole device rows.
 */
#include "tools/PlotStyle.h"

#include <algorithm>
#include <cmath>

namespace torvik {

namespace {

// Blends each RGB channel in a straight line: share 0 gives from and 1 gives to. White and black
// at 0.35 give a 0.65 grey. The result is opaque whatever alpha the inputs carry.
QColor Between(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

void MakeLogarithmic(QCPAxis* axis) {
    auto ticker = QSharedPointer<QCPAxisTickerLog>::create();
    ticker->setLogBase(10.0);
    // Eight sub-ticks put one at each of 2 … 9 within a decade.
    ticker->setSubTickCount(8);
    axis->setScaleType(QCPAxis::stLogarithmic);
    axis->setTicker(ticker);
    axis->setNumberFormat(QStringLiteral("gb"));
    axis->setNumberPrecision(6);
    axis->grid()->setSubGridVisible(true);
}

void StripedRect::draw(QCPPainter* painter) {
    // Strips meet on whole rows of the device: the painter is scaled (a pixel ratio) and, where
    // it antialiases, moved by half a pixel.
    const QTransform& transform = painter->transform();
    // Falls back to the plain whole-rectangle drawing for rotation, shear or projection, for a
    // mirrored or zero vertical scale, or for a visible outline. The negated test also catches a
    // NaN scale.
    if (mainPen().style() != Qt::NoPen || transform.type() > QTransform::TxScale ||
        !(transform.m22() > 0.0)) {
        QCPItemRect::draw(painter); // an outline would show at every strip
        return;
    }
    const QRectF rect = QRectF(topLeft->pixelPosition(), bottomRight->pixelPosition()).normalized();
    if (rect.isEmpty() || !rect.intersects(clipRect())) {
        return;
    }
    constexpr double kStripRows = 31.0; // 93 spans at most
    const double scale = transform.m22();
    const double shift = transform.dy();
    painter->setPen(mainPen());
    painter->setBrush(mainBrush());
    double from = rect.top();
    // Each strip ends 31 device rows below the row of its top, mapped back to plot coordinates.
    // With scale 2 and shift 0.5, a rect from 10 to 40 gives floor(20.5)+31 = 51. The first strip
    // then ends at (51−0.5)/2 = 25.25, which is device row 51 exactly. The next strip starts there
    // and is cut off at 40.
    while (from < rect.bottom()) {
        const double rowsEnd = std::floor(from * scale + shift) + kStripRows;
        const double to = std::min(rect.bottom(), (rowsEnd - shift) / scale);
        painter->drawRect(QRectF(rect.left(), from, rect.width(), to - from));
        from = to;
    }
}

QCPGraph* AddCurve(QCustomPlot* plot, const QColor& colour, Qt::PenStyle style, qreal width) {
    QCPGraph* graph = plot->addGraph();
    QPen pen(colour, width, style);
    // A cosmetic pen keeps its width in device pixels whatever scale the painter applies.
    pen.setCosmetic(true);
    graph->setPen(pen);
    graph->setAdaptiveSampling(true);
    return graph;
}

void ApplyPalette(QCustomPlot* plot, const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    plot->setBackground(base);
    const QPen ink(text, 0);
    const QPen grid(Between(base, text, 0.35), 0, Qt::DotLine);
    const QPen subGrid(Between(base, text, 0.18), 0, Qt::DotLine);
    for (QCPAxis* axis : plot->axisRect()->axes()) {
        axis->setBasePen(ink);
        axis->setTickPen(ink);
        axis->setSubTickPen(ink);
        axis->setTickLabelColor(text);
        axis->setLabelColor(text);
        axis->grid()->setPen(grid);
        axis->grid()->setSubGridPen(subGrid);
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }
    plot->legend->setBrush(base);
    plot->legend->setBorderPen(ink);
    plot->legend->setTextColor(text);
}

QPalette PaperPalette() {
    // Base and Text are set explicitly because ApplyPalette reads only those two roles.
    QPalette paper(Qt::black, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    return paper;
}

QColor CurveBlue() {
    return {40, 120, 230};
}

QColor CurveRed() {
    return {230, 60, 60};
}

QColor MarkerGreen() {
    return {0, 140, 60};
}

QColor MeasuredGrey() {
    return {140, 140, 140};
}

QColor MeasuredBlue() {
    return {90, 140, 225};
}

QColor MeasuredRed() {
    return {225, 105, 105};
}

} // namespace torvik
