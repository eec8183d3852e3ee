// A window as a document: what the print dialog prints, the PDF export writes and the copy puts
// on the clipboard. Printing and export draw the widgets themselves onto the page, so text stays
// text, at the size the window has on the screen (smaller only where the page is too small),
// under a header line naming the program, the window and the date.
#pragma once

#include "dialogs/FileSaving.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QDateTime;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace torvik {

// "Torvik – <window> – 2026-12-12 21:30"; a window whose title already names the program is
// named by its title alone.
QString DocumentHeader(const QWidget* window, const QDateTime& when);

// Draws the header and the area onto a painter that is open on a printer or PDF writer.
void RenderDocument(QPainter& painter, QWidget* area, const QString& header);

// Writes the document to a PDF file, whole or not at all (an existing file stays as it was).
WriteOutcome ExportPdf(QWidget* area, const QString& header, const QString& path);

// Draws a document onto a painter that is open on a printer or PDF writer, page after page.
using PaintDocument = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

// What "print to file" in the print dialog does: the printer writes a temporary PDF in the
// folder, which replaces the file at `path` only when whole.
WriteOutcome PrintToFile(QPrinter& printer, const QString& path, const PaintDocument& paint);
WriteOutcome PrintToFile(QPrinter& printer, QWidget* area, const QString& header,
                         const QString& path);

// Plain text on as many pages as it needs, in the program's font at a size for paper.
void PaintTextPages(QPainter& painter, QPagedPaintDevice& device, const QString& text);

// The header line followed by the results of the area, one item a line.
QString ResultsDocument(const QWidget* area, const QString& header);

// What of a window is printed, exported and copied: the page inside its scroll area when it has
// one (all of it, also where a small screen shows only a part), otherwise the window itself.
QWidget* WindowContent(QWidget* window);

// Landscape paper for a window wider than tall.
QPageLayout::Orientation OrientationFor(const QWidget* area);

// Where the export dialog first points: the document's name in the user's documents folder.
QString SuggestedFileName(const QString& header);

} // namespace torvik
