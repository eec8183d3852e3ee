#include "dialogs/Printing.h"

#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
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

void SetVisible(const std::vector<QPointer<QWidget>>& widgets, bool visible) {
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget) {
            widget->setVisible(visible);
        }
    }
}

std::vector<QPointer<QWidget>> Guarded(const std::vector<QWidget*>& widgets) {
    return {widgets.begin(), widgets.end()};
}

// Keeps a window open while it is being printed. Printing asks questions and lets the event loop
// run, and a close (its Exit button pressed quickly, the close box, Esc) would delete a window
// that the printing still paints and puts back. The close is held back and carried out once the
// job is over.
class CloseDeferral : public QObject {
public:
    explicit CloseDeferral(QWidget* window)
        : window_(window) {
        window->installEventFilter(this);
    }
    ~CloseDeferral() override {
        if (window_) {
            window_->removeEventFilter(this);
            if (closeRequested_) {
                QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
            }
        }
    }
    CloseDeferral(const CloseDeferral&) = delete;
    CloseDeferral& operator=(const CloseDeferral&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Close) {
            closeRequested_ = true;
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    bool closeRequested_ = false;
};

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
    const CloseDeferral deferral(setup.window);
    const QPointer<QWidget> window(setup.window);
    const QPointer<QLabel> heading(setup.heading);
    const auto buttons = Guarded(setup.hiddenButtons);
    if (!PrinterReady(session)) {
        return;
    }
    const QString keptHeading = heading ? heading->text() : QString();
    if (heading) {
        heading->setText(Composed(session, Phrase::PrintHeading) + window->windowTitle());
        if (setup.headingShownOnlyWhilePrinting) {
            heading->show();
        }
    }
    SetVisible(buttons, false);
    QApplication::processEvents();

    if (window) {
        PrintWithRetries(session, window, QString(), QStringLiteral("\n ERROR "));
    }

    QApplication::processEvents();
    SetVisible(buttons, true);
    if (heading) {
        heading->setText(setup.headingTextKept ? keptHeading : QString());
        if (setup.headingShownOnlyWhilePrinting) {
            heading->hide();
        }
    }
}

void PrintMainWindow(Session& session, const MainPrintSetup& setup) {
    const CloseDeferral deferral(setup.window);
    const auto buttons = Guarded(setup.hiddenButtons);
    if (!PrinterReady(session)) {
        return;
    }
    session.state().printing = true;
    if (setup.prepare) {
        setup.prepare();
    }
    SetVisible(buttons, false);
    QApplication::processEvents();

    const QString errorTitle = Composed(session, Phrase::PrinterErrorTitle);
    PrintWithRetries(session, setup.printedArea, errorTitle, QString());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetVisible(buttons, true);
    if (setup.restore) {
        setup.restore();
    }
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    session.state().printing = false;
}

} // namespace torvik
