#include "dialogs/Printing.h"

#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QApplication>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace torvik {

namespace {

QString Composed(const Session& session, Phrase phrase) {
    return DisplayText(ComposedText(phrase, session.state().language()));
}

// The system's default printer, the picture scaled to the page's printable area.
class SystemPrinter : public PrintTarget {
public:
    explicit SystemPrinter(const Session& session)
        : session_(session) {}

    std::optional<QString> printPage(const QImage& picture) override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            return Composed(session_, Phrase::NoPrinter);
        }
        QPrinter printer(info, QPrinter::HighResolution);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return Composed(session_, Phrase::PrinterRefuses);
        }
        const QRect page = painter.viewport();
        QSize size = picture.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(picture.rect());
        painter.drawImage(0, 0, picture);
        painter.end();
        return std::nullopt;
    }

    QString deviceName() const override { return QPrinterInfo::defaultPrinter().printerName(); }

private:
    const Session& session_;
};

PrintTarget*& OverriddenTarget() {
    static PrintTarget* target = nullptr;
    return target;
}

// The picture of the window's content, at the pixel density it is shown with.
QImage Picture(QWidget* area) {
    return area->grab().toImage();
}

bool PrinterReady(Session& session) {
    const QString question = Composed(session, Phrase::PrinterReady);
    const QString title = Composed(session, Phrase::PrinterTitle);
    return ShowMessage(session, question, MessageStyle::StopWithCancel, title) == kResultOk;
}

void SetVisible(const std::vector<QWidget*>& widgets, bool visible) {
    for (QWidget* widget : widgets) {
        widget->setVisible(visible);
    }
}

} // namespace

void SetPrintTarget(PrintTarget* target) {
    OverriddenTarget() = target;
}

// Prints until it works or the user gives up; true when the page was printed.
static bool PrintWithRetries(Session& session, QWidget* area, const QString& errorTitle,
                             const QString& errorSuffix) {
    SystemPrinter system(session);
    PrintTarget& target = OverriddenTarget() != nullptr ? *OverriddenTarget() : system;
    for (;;) {
        const auto error = target.printPage(Picture(area));
        if (!error) {
            return true;
        }
        QApplication::restoreOverrideCursor();
        const QString title = errorTitle.isNull() ? QString() : errorTitle + target.deviceName();
        if (ShowMessage(session, *error + errorSuffix, MessageStyle::ExclamationWithCancel,
                        title) != kResultOk) {
            return false;
        }
    }
}

void PrintToolWindow(Session& session, const ToolPrintSetup& setup) {
    if (!PrinterReady(session)) {
        return;
    }
    const QString keptHeading = setup.heading != nullptr ? setup.heading->text() : QString();
    if (setup.heading != nullptr) {
        setup.heading->setText(Composed(session, Phrase::PrintHeading) +
                               setup.window->windowTitle());
        if (setup.headingShownOnlyWhilePrinting) {
            setup.heading->show();
        }
    }
    SetVisible(setup.hiddenButtons, false);
    QApplication::processEvents();

    PrintWithRetries(session, setup.window, QString(), QStringLiteral("\n ERROR "));

    QApplication::processEvents();
    SetVisible(setup.hiddenButtons, true);
    if (setup.heading != nullptr) {
        setup.heading->setText(setup.headingTextKept ? keptHeading : QString());
        if (setup.headingShownOnlyWhilePrinting) {
            setup.heading->hide();
        }
    }
}

void PrintMainWindow(Session& session, const MainPrintSetup& setup) {
    if (!PrinterReady(session)) {
        return;
    }
    session.state().printing = true;
    if (setup.prepare) {
        setup.prepare();
    }
    SetVisible(setup.hiddenButtons, false);
    QApplication::processEvents();

    const QString errorTitle = Composed(session, Phrase::PrinterErrorTitle);
    PrintWithRetries(session, setup.printedArea, errorTitle, QString());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetVisible(setup.hiddenButtons, true);
    if (setup.restore) {
        setup.restore();
    }
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    session.state().printing = false;
}

} // namespace torvik
