// The parts of the program that a start does without: the windows with plots (QCustomPlot), the
// system's printer and print dialog (Qt Print Support), and drawing the logo and the winding
// sheet through Qt SVG. Linking QCustomPlot and Print Support into the program made the dynamic
// linker resolve some 7,000 of their symbols at every start, a twentieth of a start, and kept
// about 1 MiB of them in memory. The program loads these parts, as a module installed beside it,
// when one of them is first used; the tests, the benchmarks and the tools link their code in
// directly, and the parts are there from the start.
#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QSize;
class QString;
class QWidget;

namespace torvik {

class MainWindow;
class PrintTarget;
class Session;

struct OnDemandParts {
    // The impedance and measurement windows, created as the tool-window list does.
    QWidget* (*createImpedanceWindow)(MainWindow& main) = nullptr;
    QWidget* (*createMeasureWindow)(MainWindow& main) = nullptr;
    // The open impedance window takes over the main window's current core and turns.
    void (*handOverToImpedance)(MainWindow& main, QWidget* impedanceWindow) = nullptr;
    // The system's default printer, or the one the user picks where there is none.
    std::unique_ptr<PrintTarget> (*systemPrinter)(const Session& session) = nullptr;
    // A document printed through the system's print dialog (see PrintThroughDialog).
    void (*printThroughDialog)(
        Session& session, QWidget* window, QPageLayout::Orientation orientation,
        const std::function<void(QPainter& painter, QPagedPaintDevice& device)>& paint) = nullptr;
    // The logo drawn from its SVG into a place.
    void (*drawLogo)(QPainter& painter, const QRectF& place) = nullptr;
    // A drawing as an SVG document of `units` (at `unitsPerInch`), under a title.
    QByteArray (*svgDocument)(const QSize& units, int unitsPerInch, const QString& title,
                              const std::function<void(QPainter&)>& paint) = nullptr;
};

// The parts, loaded at the first call; null where they cannot be loaded (OnDemandError says why).
const OnDemandParts* OnDemand();
QString OnDemandError();

// What the parts' code hands over as it is loaded (or, linked in, as the program starts).
void ProvideOnDemandParts(const OnDemandParts& parts);

} // namespace torvik
