#include "printing/DocumentActions.h"

#include "dialogs/CloseDeferral.h"
#include "dialogs/FileSaving.h"
#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "printing/PrinterQueue.h"
#include "printing/WindowDocument.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace torvik {

void PrintWithDialog(Session& session, QWidget* window, QWidget* area) {
    const QPointer<QWidget> guardedArea(area);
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
    const CloseDeferral deferral(window);
    const QPointer<QWidget> guardedWindow(window);
    // The screen's resolution, as for the PDF export: the text keeps the widths it has on screen.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(QStringLiteral("Torvik – ") + window->windowTitle().simplified());
    printer.setPageOrientation(orientation);
    // On the heap and watched: the window may be deleted while the dialog is open.
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, window);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    const int answer = dialog->exec();
    if (dialog.isNull() || !guardedWindow) {
        return;
    }
    delete dialog.data();
    if (answer != QDialog::Accepted) {
        return;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // "Print to file": the printer writes the file itself, so it writes a temporary one that
        // replaces the chosen file only when whole.
        const QString path = printer.outputFileName();
        const WriteOutcome written = PrintToFile(printer, path, paint);
        if (!written.ok) {
            ReportNotWritten(session, window, path, written.reason);
        }
        return;
    }
    QPainter painter;
    PrintOutcome outcome = PrintOutcome::Failed(
        DisplayText(ComposedText(Text::PrinterRefuses, session.state().language())));
    if (painter.begin(&printer)) {
        paint(painter, printer);
        outcome = FinishPrintJob(painter, printer, session);
    }
    if (outcome.kind == PrintOutcome::Kind::Failed) {
        ShowMessage(session, outcome.error, MessageStyle::Exclamation, window->windowTitle());
    } else if (outcome.kind == PrintOutcome::Kind::Held) {
        ShowMessage(session, outcome.notice, MessageStyle::Information, window->windowTitle());
    }
}

void ExportWithDialog(Session& session, QWidget* window, QWidget* area) {
    const CloseDeferral deferral(window);
    const QPointer<QWidget> guardedArea(area);
    const QString header = DocumentHeader(window, QDateTime::currentDateTime());
    const QString path = AskFileToSave(
        window, CaptionText(Text::ExportPdfTitle, session.state().language()),
        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), SuggestedFileName(header));
    if (path.isEmpty() || !guardedArea) {
        return;
    }
    if (const WriteOutcome written = ExportPdf(guardedArea, header, path); !written.ok) {
        ReportNotWritten(session, window, path, written.reason);
    }
}

void CopyResults(const QWidget* window, const QWidget* area) {
    QApplication::clipboard()->setText(
        ResultsDocument(area, DocumentHeader(window, QDateTime::currentDateTime())));
}

DocumentActions AddDocumentActions(Session& session, QWidget* window, DocumentArea area) {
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
    QObject::connect(actions.print, &QAction::triggered, window,
                     [&session, window, area] { PrintWithDialog(session, window, area()); });
    QObject::connect(actions.exportPdf, &QAction::triggered, window,
                     [&session, window, area] { ExportWithDialog(session, window, area()); });
    QObject::connect(actions.copy, &QAction::triggered, window,
                     [window, area] { CopyResults(window, area()); });
    return actions;
}

} // namespace torvik
