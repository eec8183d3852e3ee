// The File menu's entries of a window: printing its document through the system's print dialog,
// exporting it as a PDF and copying its results as text.
#pragma once

#include "printing/WindowDocument.h"

#include <QPageLayout>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace torvik {

class Session;

// Where a window's document comes from: the window (for its title) and the area drawn and read.
using DocumentArea = std::function<QWidget*()>;

// The three entries of a window: "Print…" (Ctrl+P), "Export PDF…" (Ctrl+Shift+E) and "Copy
// results" (Ctrl+Shift+C), as actions of the window that the language pass translates.
struct DocumentActions {
    QAction* print = nullptr;
    QAction* exportPdf = nullptr;
    QAction* copy = nullptr;
};

// Creates the actions on the window, with their shortcuts; the caller puts them into a menu or
// a context menu.
DocumentActions AddDocumentActions(Session& session, QWidget* window, DocumentArea area);

// What the actions do, with the dialogs they need and a message box when something fails.
void PrintWithDialog(Session& session, QWidget* window, QWidget* area);
// The print dialog for any document of the window; `paint` draws it once the user said where.
void PrintThroughDialog(Session& session, QWidget* window, QPageLayout::Orientation orientation,
                        const PaintDocument& paint);
void ExportWithDialog(Session& session, QWidget* window, QWidget* area);
void CopyResults(const QWidget* window, const QWidget* area);

} // namespace torvik
