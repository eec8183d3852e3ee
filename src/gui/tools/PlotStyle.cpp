#include "tools/PlotStyle.h"

namespace torvik {

namespace {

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
    ticker->setSubTickCount(8);
    axis->setScaleType(QCPAxis::stLogarithmic);
    axis->setTicker(ticker);
    axis->setNumberFormat(QStringLiteral("gb"));
    axis->setNumberPrecision(6);
    axis->grid()->setSubGridVisible(true);
}

QCPGraph* AddCurve(QCustomPlot* plot, const QColor& colour, Qt::PenStyle style, qreal width) {
    QCPGraph* graph = plot->addGraph();
    QPen pen(colour, width, style);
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
