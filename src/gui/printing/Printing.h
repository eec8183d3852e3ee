// Printing a picture of a window on the default printer, one page per press of a print button,
// at the size the window has on the screen (on a page turned on its side where the window is too
// wide for it upright).
// Before the picture is taken the window is tidied for paper (buttons hidden, a heading shown or
// the other tabs' captions blanked) and afterwards it is put back exactly as it was.
#pragma once

#include "printing/PrintOutcome.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPainter;
class QWidget;

namespace torvik {

class Session;

// One page: the window's picture, the size it has on the screen, and the job's name.
struct PrintPage {
    QImage picture;    // in the screen's device pixels
    QSizeF sizeInches; // as large as the screen shows it: logical pixels over logical DPI
    QString jobName;   // "Torvik – <window title>"
};

// Where the page goes. The program prints on the system's default printer (or, where there are
// printers but no default, on the one the user picks once); tests hand in their own target.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual PrintOutcome printPage(const PrintPage& page) = 0;
    virtual QString deviceName() const = 0;
};

// Where a picture of naturalSize lands in the printable area (both in the printer's pixels): at
// its natural size, scaled down only when it does not fit, never enlarged, centred.
QRectF PlaceOnPage(const QSizeF& naturalSize, const QRectF& printableArea);

// Draws a page's picture, placed as PlaceOnPage places it, with a painter begun on a printer of
// `dpi` dots per inch.
void DrawPage(QPainter& painter, double dpi, const PrintPage& page);

// Replaces the system printer (nullptr restores it).
void SetPrintTarget(PrintTarget* target);

// How a tool window is tidied for paper.
struct ToolPrintSetup {
    QWidget* window = nullptr;
    QLabel* heading = nullptr;                  // gets the heading prefix and the window's caption
    bool headingShownOnlyWhilePrinting = false; // frmAL and frmALZ: lblPrint
    bool headingTextKept = false; // frmSchwingkreis: its hint line is put back afterwards
    std::vector<QWidget*> hiddenButtons{};
    // Widgets that are dear to draw (plots): they do not take the room the hidden buttons leave
    // for the picture, so that they are not drawn again for it and once more afterwards.
    std::vector<QWidget*> keptFromGrowing{};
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
