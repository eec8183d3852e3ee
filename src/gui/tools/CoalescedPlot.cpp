#include "tools/CoalescedPlot.h"

#include "tools/PlotStyle.h"
#include "widgets/SettleLayouts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>

#include <cmath>
#include <vector>

namespace torvik {

CoalescedPlot::CoalescedPlot(QWidget* parent)
    : QCustomPlot(parent) {
    // Any replot, the resize's among them, draws what was asked for.
    connect(this, &QCustomPlot::afterReplot, this, [this] { replotPending_ = false; });
}

void CoalescedPlot::applyColours(const QPalette& palette) {
    ApplyPalette(this, palette);
}

void CoalescedPlot::changeEvent(QEvent* event) {
    QCustomPlot::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColours(palette());
        requestReplot();
    }
}

void CoalescedPlot::resizeEvent(QResizeEvent* event) {
    if (!SettlingLayouts()) {
        QCustomPlot::resizeEvent(event);
        return;
    }
    // A queued call of normal priority is handled before the low-priority repaint request.
    setViewport(rect());
    requestReplot();
}

void CoalescedPlot::requestReplot() {
    if (replotPending_) {
        return;
    }
    replotPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (replotPending_) {
                replotPending_ = false; // also if QCustomPlot refuses a replot inside a replot
                // Shown with the window's next paint: a repaint now would paint the whole window
                // at once, and a second plot of it would then be painted twice.
                replot(QCustomPlot::rpQueuedRefresh);
            }
        },
        Qt::QueuedConnection);
}

void CoalescedPlot::replotLayer(QCPLayer* layer) {
    if (replotPending_) {
        return; // the replot asked for draws this layer too
    }
    if (hasInvalidatedPaintBuffers()) {
        requestReplot();
        return;
    }
    layer->replot();
}

WriteOutcome CoalescedPlot::writePdf(const QString& path, const QString& creator,
                                     const QString& title, const QStringList& lines) {
    const int width = this->width();
    const int height = this->height();
    constexpr qreal kMargin = 12.0; // points around the lines
    const QFont font = this->font();
    return WritePdfFile(path, [&](QPdfWriter& writer) {
        writer.setCreator(creator);
        writer.setTitle(title);
        writer.setResolution(72);
        // The lines take what they need of the page's height once wrapped to the plot's width.
        const QFontMetricsF metrics(font, &writer);
        const QRectF column(kMargin, 0.0, width - 2.0 * kMargin, 1e6);
        std::vector<QRectF> places;
        qreal top = kMargin;
        for (const QString& line : lines) {
            QRectF place = metrics.boundingRect(column, Qt::TextWordWrap, line);
            place.moveTop(top);
            place.setWidth(column.width());
            places.push_back(place);
            top = place.bottom();
        }
        const qreal above = lines.isEmpty() ? 0.0 : std::ceil(top + kMargin);
        QPageLayout page(QPageSize(QSizeF(width, height + above), QPageSize::Point, QString(),
                                   QPageSize::ExactMatch),
                         QPageLayout::Portrait, QMarginsF(0.0, 0.0, 0.0, 0.0));
        page.setMode(QPageLayout::FullPageMode);
        writer.setPageLayout(page);
        QCPPainter painter;
        if (!painter.begin(&writer)) {
            return false;
        }
        // As QCustomPlot draws for its own PDF export: vectors, no pixmap caches, pens that
        // keep their width on paper.
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        painter.setMode(QCPPainter::pmNonCosmetic);
        painter.setWindow(0, 0, width, static_cast<int>(height + above));
        if (above > 0.0) {
            painter.fillRect(QRectF(0.0, 0.0, width, above), Qt::white);
            painter.setPen(Qt::black);
            painter.setFont(font);
            for (std::size_t i = 0; i < places.size(); ++i) {
                painter.drawText(places[i], Qt::TextWordWrap, lines[static_cast<qsizetype>(i)]);
            }
            painter.translate(0.0, above);
        }
        // Paper is white, whatever the desktop's colours.
        applyColours(PaperPalette());
        toPainter(&painter, width, height);
        applyColours(palette());
        return painter.end();
    });
}

} // namespace torvik
