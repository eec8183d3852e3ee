#include "printing/SystemPrinting.h"

#include "dialogs/CloseDeferral.h"
#include "dialogs/FileSaving.h"
#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "printing/PrinterQueue.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace torvik {

namespace {

QString Composed(const Session& session, Text phrase) {
    return DisplayText(ComposedText(phrase, session.state().language()));
}

// The printer the user picked when there was no default, for the rest of the session.
QString& ChosenPrinter() {
    static QString name;
    return name;
}

// Turns the page on its side when the picture is shrunk less that way: the main window is wider
// than the paper is when upright, and keeps its size across it. Upright when it fits either way.
void TurnForPicture(QPrinter& printer, const QSizeF& sizeInches) {
    if (sizeInches.isEmpty()) {
        return;
    }
    const auto shrink = [&sizeInches](QPageLayout layout, QPageLayout::Orientation orientation) {
        layout.setOrientation(orientation);
        const QSizeF area = layout.paintRect(QPageLayout::Inch).size();
        return std::min(
            {1.0, area.width() / sizeInches.width(), area.height() / sizeInches.height()});
    };
    const QPageLayout layout = printer.pageLayout();
    printer.setPageOrientation(shrink(layout, QPageLayout::Landscape) >
                                       shrink(layout, QPageLayout::Portrait)
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
}

// The system's default printer; where there is none but there are printers, the one the user
// picks in the print dialog.
class SystemPrinter : public PrintTarget {
public:
    explicit SystemPrinter(const Session& session)
        : session_(session) {}

    PrintOutcome printPage(const PrintPage& page) override {
        QPrinter printer(QPrinter::HighResolution);
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            printer.setPrinterName(info.printerName());
            TurnForPicture(printer, page.sizeInches);
        } else if (!ChosenPrinter().isEmpty() &&
                   QPrinterInfo::availablePrinterNames().contains(ChosenPrinter())) {
            printer.setPrinterName(ChosenPrinter());
            TurnForPicture(printer, page.sizeInches);
        } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            return PrintOutcome::Failed(Composed(session_, Text::NoPrinter));
        } else {
            TurnForPicture(printer, page.sizeInches); // a suggestion the user may change
            QPrintDialog dialog(&printer);
            if (dialog.exec() != QDialog::Accepted) {
                return PrintOutcome::Cancelled();
            }
            ChosenPrinter() = printer.printerName();
        }
        printer.setDocName(page.jobName);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return PrintOutcome::Failed(Composed(session_, Text::PrinterRefuses));
        }
        DrawPage(painter, printer.resolution(), page);
        // A queue that refuses the job shows only here, when the job is handed over.
        PrintOutcome outcome = FinishPrintJob(painter, printer, session_);
        name_ = printer.printerName();
        return outcome;
    }

    QString deviceName() const override {
        if (!name_.isEmpty()) {
            return name_;
        }
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        return info.isNull() ? ChosenPrinter() : info.printerName();
    }

private:
    const Session& session_;
    QString name_;
};

} // namespace

std::unique_ptr<PrintTarget> SystemPrintTarget(const Session& session) {
    return std::make_unique<SystemPrinter>(session);
}

void PrintThroughSystemDialog(Session& session, QWidget* window,
                              QPageLayout::Orientation orientation, const PaintDocument& paint) {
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

WriteOutcome PrintToFile(QPrinter& printer, const QString& path, const PaintDocument& paint) {
    // The printer writes beside the file and the document takes its place only once it is whole.
    return WritePdfThroughTemporary(path, [&](const QString& temporary) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return false;
        }
        paint(painter, printer);
        return painter.end();
    });
}

WriteOutcome PrintToFile(QPrinter& printer, QWidget* area, const QString& header,
                         const QString& path) {
    return PrintToFile(printer, path, [area, &header](QPainter& painter, QPagedPaintDevice&) {
        RenderDocument(painter, area, header);
    });
}

} // namespace torvik
