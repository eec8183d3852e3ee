// Printing a picture of a window on the default printer, one page per press of a print button.
// Before the picture is taken the window is tidied for paper (buttons hidden, a heading shown or
// the other tabs' captions blanked) and afterwards it is put back exactly as it was.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace torvik {

class Session;

// Where the picture goes. The program prints on the system's default printer; tests hand in
// their own target.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Prints one page; the text of the error when that fails.
    virtual std::optional<QString> printPage(const QImage& picture) = 0;
    virtual QString deviceName() const = 0;
};

// Replaces the system printer (nullptr restores it).
void SetPrintTarget(PrintTarget* target);

// How a tool window is tidied for paper.
struct ToolPrintSetup {
    QWidget* window = nullptr;
    QLabel* heading = nullptr;                  // gets the heading prefix and the window's caption
    bool headingShownOnlyWhilePrinting = false; // frmAL and frmALZ: lblPrint
    bool headingTextKept = false; // frmSchwingkreis: its hint line is put back afterwards
    std::vector<QWidget*> hiddenButtons;
};

// The print button of a tool window: asks whether the printer is ready, prints, puts the window
// back. A failing printer can be retried or given up.
void PrintToolWindow(Session& session, const ToolPrintSetup& setup);

// How the main window is tidied for paper: its own steps around the shared ones.
struct MainPrintSetup {
    QWidget* window = nullptr;
    QWidget* printedArea = nullptr; // the client area
    std::vector<QWidget*> hiddenButtons;
    std::function<void()> prepare; // blank the other tabs' captions, set the printing flag, …
    std::function<void()> restore; // … and put them back
};

void PrintMainWindow(Session& session, const MainPrintSetup& setup);

} // namespace torvik
