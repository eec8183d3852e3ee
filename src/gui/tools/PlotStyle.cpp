#include "tools/PlotStyle.h"

namespace torvik {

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

} // namespace torvik
