/*
 * Prints a picture of a window: PageOf grabs it, and PrintWithRetries sends it to the system
 * printer from the on-demand parts, or to a target set with SetPrintTarget, retrying while the
 * user asks. PrintToolWindow and PrintMainWindow wrap that: they ask whether the printer is ready,
 * hide buttons and change the heading or call prepare, process events so the grab shows the tidied
 * window, then put everything back. PlaceOnPage and DrawPage map the page's size in inches onto
 * the printer. State shared across calls: the static override target and the session's printing
 * flag.
 */
#include "printing/Printing.h"

#include "dialogs/CloseDeferral.h"
#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "ondemand/OnDemand.h"
#include "printing/WindowDocument.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace torvik {

namespace {

QString Composed(const Session& session, Text phrase) {
    return DisplayText(ComposedText(phrase, session.state().language()));
}

// The target is not owned here; while it is null, the system printer is used.
PrintTarget*& OverriddenTarget() {
    static PrintTarget* target = nullptr;
    return target;
}

// The page of a window's content: its picture at the pixel density it is shown with, without
// the text cursor or focus frame, and the size it has on the screen.
PrintPage PageOf(QWidget* area) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    // Focus is taken away only when it lies inside the area, so the picture has no text cursor or
    // focus frame, and it is given back afterwards.
    const bool inside = focused && (focused == area || area->isAncestorOf(focused));
    if (inside) {
        focused->clearFocus();
    }
    PrintPage page;
    page.picture = area->grab().toImage();
    // A reported DPI of 0 or less falls back to 96: an area 480 pixels wide at 96 DPI is 5 inches.
    const double dpiX = area->logicalDpiX() > 0 ? area->logicalDpiX() : 96.0;
    const double dpiY = area->logicalDpiY() > 0 ? area->logicalDpiY() : 96.0;
    page.sizeInches = QSizeF(area->width() / dpiX, area->height() / dpiY);
    page.jobName = QStringLiteral("Torvik – ") + area->window()->windowTitle().trimmed();
    if (inside && focused) {
        focused->setFocus();
    }
    return page;
}

bool PrinterReady(Session& session) {
    const QString question = Composed(session, Text::PrinterReady);
    const QString title = Composed(session, Text::PrinterTitle);
    // Only OK goes on; cancelling or closing the box returns false.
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

// Keeps widgets from growing while the window is tidied for paper, and gives them back their
// limits when it ends. Their least size is left alone, so that the window itself never has to
// grow; and the layout that comes back afterwards is the one they had, so they end at the size
// they had.
class GrowthHold {
public:
    explicit GrowthHold(const std::vector<QWidget*>& widgets) {
        for (QWidget* widget : widgets) {
            held_.push_back({widget, widget->maximumSize()});
            // Only the maximum is fixed at the current size; the minimum stays, so the widgets can
            // still shrink.
            widget->setMaximumSize(widget->size());
        }
    }
    ~GrowthHold() {
        for (const Held& held : held_) {
            // A widget destroyed during printing is skipped.
            if (held.widget) {
                held.widget->setMaximumSize(held.maximum);
            }
        }
    }
    GrowthHold(const GrowthHold&) = delete;
    GrowthHold& operator=(const GrowthHold&) = delete;

private:
    struct Held {
        QPointer<QWidget> widget;
        QSize maximum;
    };
    std::vector<Held> held_;
};

} // namespace

void SetPrintTarget(PrintTarget* target) {
    OverriddenTarget() = target;
}

QRectF PlaceOnPage(const QSizeF& naturalSize, const QRectF& printableArea) {
    QSizeF size = naturalSize;
    // Example: 2000×1000 in a 1000×1000 area scales to 1000×500, centred with 250 above and below;
    // 500×400 stays that size, centred.
    if (size.width() > printableArea.width() || size.height() > printableArea.height()) {
        size.scale(printableArea.size(), Qt::KeepAspectRatio);
    }
    QRectF placed(QPointF(0.0, 0.0), size);
    placed.moveCenter(printableArea.center());
    return placed;
}

void DrawPage(QPainter& painter, double dpi, const PrintPage& page) {
    const QRectF area(QPointF(0.0, 0.0), painter.viewport().size());
    // Inches times printer DPI: 5 inches at 600 DPI gives 3000 pixels.
    const QRectF target =
        PlaceOnPage(QSizeF(page.sizeInches.width() * dpi, page.sizeInches.height() * dpi), area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, page.picture);
}

// Prints until it works or the user gives up; true when the page was printed (or waits in the
// queue of a paused printer, which the user is told).
static bool PrintWithRetries(Session& session, QWidget* area, const QString& errorTitle,
                             const QString& errorSuffix) {
    std::unique_ptr<PrintTarget> system;
    // The system printer is created only without an override, and owned by this call.
    if (OverriddenTarget() == nullptr) {
        const OnDemandParts* parts = OnDemand();
        if (parts == nullptr) {
            // Any override cursor is removed before a message box appears.
            QApplication::restoreOverrideCursor();
            ReportOnDemandMissing(session, area->window());
            return false;
        }
        system = parts->systemPrinter(session);
    }
    PrintTarget& target = OverriddenTarget() != nullptr ? *OverriddenTarget() : *system;
    for (;;) {
        // The page is grabbed anew for each attempt, so a retry prints the window as it is then.
        const PrintOutcome outcome = target.printPage(PageOf(area));
        if (outcome.kind == PrintOutcome::Kind::Held) {
            QApplication::restoreOverrideCursor();
            ShowMessage(session, outcome.notice, MessageStyle::Information,
                        Composed(session, Text::PrinterTitle) + target.deviceName());
            return true;
        }
        // Cancelled returns false and Printed true.
        if (outcome.kind != PrintOutcome::Kind::Failed) {
            return outcome.kind == PrintOutcome::Kind::Printed;
        }
        QApplication::restoreOverrideCursor();
        // A null title stays null, as for tool windows; otherwise the device name is appended.
        const QString title = errorTitle.isNull() ? QString() : errorTitle + target.deviceName();
        if (ShowMessage(session, outcome.error + errorSuffix, MessageStyle::ExclamationWithCancel,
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
    // A declined question leaves the window untouched.
    if (!PrinterReady(session)) {
        return;
    }
    const QString keptHeading = heading ? heading->text() : QString();
    // Lives until the function ends, so the size limits come back after the buttons and heading.
    const GrowthHold hold(setup.keptFromGrowing);
    if (heading) {
        heading->setText(Composed(session, Text::PrintHeading) + window->windowTitle());
        if (setup.headingShownOnlyWhilePrinting) {
            heading->show();
        }
    }
    SetVisible(buttons, false);
    // Lets the hidden buttons and new heading take effect before the picture is grabbed.
    QApplication::processEvents();

    if (window) {
        // All of the window, also where a small screen scrolls it.
        PrintWithRetries(session, WindowContent(window), QString(), QStringLiteral("\n ERROR "));
    }

    QApplication::processEvents();
    SetVisible(buttons, true);
    if (heading) {
        // headingTextKept chooses between putting back the old text and leaving the heading empty.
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
    // Set before prepare and cleared only at the end, so prepare and restore both see it set.
    session.state().printing = true;
    if (setup.prepare) {
        setup.prepare();
    }
    SetVisible(buttons, false);
    QApplication::processEvents();

    const QString errorTitle = Composed(session, Text::PrinterErrorTitle);
    PrintWithRetries(session, setup.printedArea, errorTitle, QString());

    // The wait cursor covers the buttons reappearing and restore, and is removed once their events
    // are processed.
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
