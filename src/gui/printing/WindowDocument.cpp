/*
 * Turns a window's widgets into pages, PDF files and plain text. RenderDocument draws a header
 * line and then the widget, scaled to the inches it fills on screen, shrunk only when the page is
 * too small and centred across the page. ExportPdf wraps it in an A4 PDF at the screen's
 * resolution, handed to WritePdfFile as a callback. PaintTextPages spreads plain text, such as
 * that from ResultsDocument, over as many pages as it needs. WindowContent, OrientationFor,
 * SuggestedFileName and DocumentHeader pick what is drawn, how the paper turns and what the
 * document is called.
 */
#include "printing/WindowDocument.h"

#include "dialogs/FileSaving.h"
#include "widgets/ResultsText.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTextDocument>

namespace torvik {

namespace {

// The header's font: the window's own, at a size that reads well on paper.
QFont HeaderFont(const QWidget* area) {
    QFont font = area->font();
    // A fixed point size, so the header reads the same whatever resolution the device has.
    font.setPointSizeF(9.0);
    return font;
}

// Clears the focus inside the area while it is drawn, so that neither a text cursor nor a focus
// frame lands on paper, and gives it back afterwards.
class FocusAway {
public:
    explicit FocusAway(QWidget* area) {
        QWidget* focused = QApplication::focusWidget();
        // Only focus inside the area is taken away; focus elsewhere in the program is left alone.
        if (focused != nullptr && (focused == area || area->isAncestorOf(focused))) {
            focused_ = focused;
            focused->clearFocus();
        }
    }
    ~FocusAway() {
        if (focused_) {
            focused_->setFocus();
        }
    }
    FocusAway(const FocusAway&) = delete;
    FocusAway& operator=(const FocusAway&) = delete;

private:
    // A QPointer, so the destructor skips a widget that was deleted while the area was drawn.
    QPointer<QWidget> focused_;
};

int ScreenDpi(const QWidget* area) {
    // Falls back to 96 dots per inch when the widget reports no positive resolution.
    return area->logicalDpiX() > 0 ? area->logicalDpiX() : 96;
}

} // namespace

QPageLayout::Orientation OrientationFor(const QWidget* area) {
    // A square area gets portrait paper.
    return area->width() > area->height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QString SuggestedFileName(const QString& header) {
    // Drops the last " – " part, so "Torvik – Coil – <date>" gives "Torvik – Coil"; a header
    // without the separator yields an empty string, and the whole header is used instead.
    QString name = header.section(QStringLiteral(" – "), 0, -2);
    if (name.isEmpty()) {
        name = header;
    }
    // Characters that file systems commonly refuse in names become '-'.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        if (forbidden.contains(c)) {
            c = QLatin1Char('-');
        }
    }
    // The home folder stands in when the system reports no documents folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder)
        .filePath(name.simplified() + QStringLiteral(".pdf"));
}

QString DocumentHeader(const QWidget* window, const QDateTime& when) {
    const QString title = window->windowTitle().simplified();
    const QString program = QStringLiteral("Torvik");
    // A title already beginning with the program's name is not prefixed a second time.
    const QString named =
        title.startsWith(program) ? title : program + QStringLiteral(" – ") + title;
    return named + QStringLiteral(" – ") + when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void RenderDocument(QPainter& painter, QWidget* area, const QString& header) {
    const QPaintDevice* device = painter.device();
    // The page starts at the origin with the viewport's size, which is the device's paintable area
    // in its own pixels.
    const QRectF page(QPointF(0.0, 0.0), painter.viewport().size());

    const QFont font = HeaderFont(area);
    painter.setFont(font);
    const QFontMetricsF metrics(font, device);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, header);
    // The gap below the header is 0.8 of a line.
    const double top = page.top() + metrics.height() * 1.8;

    // The natural size: as many inches on paper as the window has on the screen.
    double scale = static_cast<double>(device->logicalDpiX()) / ScreenDpi(area);
    const QRectF room(page.left(), top, page.width(), page.bottom() - top);
    const QSizeF natural(area->width() * scale, area->height() * scale);
    // The scale only ever shrinks: a small window is never enlarged beyond its natural size.
    if (natural.width() > room.width() || natural.height() > room.height()) {
        scale *= std::min(room.width() / natural.width(), room.height() / natural.height());
    }
    // Centred across the page, but placed right under the header rather than centred vertically.
    const double left = room.left() + (room.width() - area->width() * scale) / 2.0;

    // Lives until the end of the function, so focus comes back only after the widget has been
    // rendered.
    const FocusAway focus(area);
    painter.save();
    painter.translate(left, top);
    painter.scale(scale, scale);
    // DrawChildren without DrawWindowBackground: the window's background is not painted onto the
    // page.
    area->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

WriteOutcome ExportPdf(QWidget* area, const QString& header, const QString& path) {
    return WritePdfFile(path, [area, &header](QPdfWriter& writer) {
        writer.setTitle(header);
        writer.setCreator(QStringLiteral("Torvik"));
        // At the widgets' own resolution the text is laid out as on the screen: at a finer one
        // its slightly different widths would clip captions that fit their labels exactly.
        writer.setResolution(ScreenDpi(area));
        // A4 with 15 mm margins all round, turned to match the area's shape.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), OrientationFor(area),
                                         QMarginsF(15.0, 15.0, 15.0, 15.0),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return false;
        }
        RenderDocument(painter, area, header);
        // A false result from begin() or end() tells WritePdfFile that the writing failed.
        return painter.end();
    });
}

QString ResultsDocument(const QWidget* area, const QString& header) {
    QStringList lines{header};
    lines += ResultsLines(area);
    // The text always ends with a newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PaintTextPages(QPainter& painter, QPagedPaintDevice& device, const QString& text) {
    QTextDocument document;
    // The layout measures its fonts at the device's resolution, so its page breaks match what is
    // actually drawn.
    document.documentLayout()->setPaintDevice(&device);
    QFont font = QApplication::font();
    font.setPointSizeF(10.0);
    document.setDefaultFont(font);
    document.setPlainText(text);
    // The layout breaks pages between lines, never through one.
    const QRect page = painter.viewport();
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) {
            device.newPage();
        }
        // Example: with pages 3000 pixels tall, the second page shows document rows 3000 to 6000,
        // shifted up by 3000 so they land at its top.
        const QRectF shown(0, p * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
}

QWidget* WindowContent(QWidget* window) {
    // Only a layout holding exactly one item, that item a scroll area with a widget, is looked
    // into; the widget is returned at its full size, not just its visible part.
    if (window->layout() != nullptr && window->layout()->count() == 1) {
        if (auto* scroller = qobject_cast<QScrollArea*>(window->layout()->itemAt(0)->widget());
            scroller != nullptr && scroller->widget() != nullptr) {
            return scroller->widget();
        }
    }
    return window;
}

} // namespace torvik
