/*
 * Carries out a window's three document commands. AddDocumentActions creates the actions with
 * window-wide shortcuts and connects each to a function that calls the DocumentArea callback when
 * triggered, so the area used is the one current at that moment. Printing and export build a
 * header from the window and the current time, then hand the area to the on-demand print dialog or
 * to the PDF writer; both guard against the area being destroyed while a dialog is open. Copying
 * puts the results text on the clipboard.
 */
#include "printing/DocumentActions.h"

#include "dialogs/CloseDeferral.h"
#include "dialogs/FileSaving.h"
#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "ondemand/OnDemand.h"
#include "printing/WindowDocument.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPainter>
#include <QPointer>

namespace torvik {

void PrintWithDialog(Session& session, QWidget* window, QWidget* area) {
    // The paint callback runs only after the user confirms the dialog; if the area was destroyed
    // by then the guard is null and nothing is drawn.
    const QPointer<QWidget> guardedArea(area);
    // The header's time is taken when the command starts, not when the page is painted.
    const QString header = DocumentHeader(window, QDateTime::currentDateTime());
    PrintThroughDialog(session, window, OrientationFor(area),
                       [guardedArea, header](QPainter& painter, QPagedPaintDevice&) {
                           if (guardedArea) {
                               RenderDocument(painter, guardedArea, header);
                           }
                       });
}

void PrintThroughDialog(Session& session, QWidget* window, QPageLayout::Orientation orientation,
                        const PaintDocument& paint) {
    // When OnDemand() returns null the user gets a message and no dialog is shown.
    if (const OnDemandParts* parts = OnDemand()) {
        parts->printThroughDialog(session, window, orientation, paint);
    } else {
        ReportOnDemandMissing(session, window);
    }
}

void ExportWithDialog(Session& session, QWidget* window, QWidget* area) {
    const CloseDeferral deferral(window);
    const QPointer<QWidget> guardedArea(area);
    const QString header = DocumentHeader(window, QDateTime::currentDateTime());
    const QString path = AskFileToSave(
        window, CaptionText(Text::ExportPdfTitle, session.state().language()),
        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), SuggestedFileName(header));
    // An empty path ends the export without a message, as does an area destroyed while the file
    // dialog was open.
    if (path.isEmpty() || !guardedArea) {
        return;
    }
    // Only a failed write is reported, naming the path and the reason; success is silent.
    if (const WriteOutcome written = ExportPdf(guardedArea, header, path); !written.ok) {
        ReportNotWritten(session, window, path, written.reason);
    }
}

void CopyResults(const QWidget* window, const QWidget* area) {
    QApplication::clipboard()->setText(
        ResultsDocument(area, DocumentHeader(window, QDateTime::currentDateTime())));
}

DocumentActions AddDocumentActions(Session& session, QWidget* window, DocumentArea area) {
    // Adding each action to the window with a WindowShortcut context makes its shortcut work
    // anywhere in that window, whether or not a menu holds it.
    const auto make = [window](const char* name, Text row, const QKeySequence& keys) {
        auto* action = new QAction(window);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        SetTag(action, row);
        window->addAction(action);
        return action;
    };
    DocumentActions actions;
    actions.print = make("mnuPrint", Text::MenuPrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    actions.exportPdf =
        make("mnuExportPdf", Text::MenuExportPdf, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    actions.copy = make("mnuCopyResults", Text::MenuCopyResults,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // The window is the context object, so the connection ends with it; the session is captured by
    // reference and has to outlive the window.
    QObject::connect(actions.print, &QAction::triggered, window,
                     [&session, window, area] { PrintWithDialog(session, window, area()); });
    QObject::connect(actions.exportPdf, &QAction::triggered, window,
                     [&session, window, area] { ExportWithDialog(session, window, area()); });
    QObject::connect(actions.copy, &QAction::triggered, window,
                     [window, area] { CopyResults(window, area()); });
    return actions;
}

} // namespace torvik
