/*
 * Keeps the table of Tools-menu windows, each entry pairing its menu and window object names,
 * caption and shortcut with a function that builds the window as a child of the main window. Most
 * creators construct their window directly; the impedance and measure windows are fetched from the
 * on-demand parts through CreateOnDemand and may come back null. ToolWindowRegistry hands out the
 * whole table, and FindToolWindow looks one entry up by its window name.
 */
#include "app/ToolWindows.h"

#include "app/MainWindow.h"
#include "dialogs/MessageBox.h"
#include "ondemand/OnDemand.h"
#include "session/CurrentWinding.h"
#include "session/Session.h"
#include "tools/AlToolWindow.h"
#include "tools/CopperResistanceWindow.h"
#include "tools/FinderWindow.h"
#include "tools/LogWindow.h"
#include "tools/ResonantCircuitWindow.h"
#include "tools/UnitConversionWindow.h"
#include "tools/WindingWindow.h"

#include <array>

namespace torvik {

namespace {

QWidget* CreateAlFromTestWinding(MainWindow& main) {
    return new AlToolWindow(AlToolWindow::Kind::FromTestWinding, main.session(), &main);
}

QWidget* CreateAlFromPermeability(MainWindow& main) {
    return new AlToolWindow(AlToolWindow::Kind::FromPermeability, main.session(), &main);
}

// A window of the on-demand parts (ondemand/OnDemand.h); none where they cannot be loaded, which
// the user is told.
QWidget* CreateOnDemand(MainWindow& main, QWidget* (*OnDemandParts::*create)(MainWindow&)) {
    const OnDemandParts* parts = OnDemand();
    if (parts == nullptr) {
        ReportOnDemandMissing(main.session(), &main);
        return nullptr;
    }
    // The pointer to member chooses which creator of the provided table runs, e.g.
    // &OnDemandParts::createMeasureWindow gives the measure window's creator, so one helper serves
    // both on-demand windows.
    return (parts->*create)(main);
}

QWidget* CreateImpedance(MainWindow& main) {
    return CreateOnDemand(main, &OnDemandParts::createImpedanceWindow);
}

QWidget* CreateFinder(MainWindow& main) {
    auto* window = new FinderWindow(main.session(), &main);
    // Rows the finder asks to open are handed to the main window's openFinderRow, so the finder
    // itself opens nothing.
    QObject::connect(window, &FinderWindow::openRequested, &main, &MainWindow::openFinderRow);
    return window;
}

QWidget* CreateLog(MainWindow& main) {
    return new LogWindow(main.session(), &main);
}

QWidget* CreateMeasure(MainWindow& main) {
    return CreateOnDemand(main, &OnDemandParts::createMeasureWindow);
}

QWidget* CreateWinding(MainWindow& main) {
    return new WindingWindow(main.session(), &main);
}

QWidget* CreateResonantCircuit(MainWindow& main) {
    return new ResonantCircuitWindow(main.session(), &main);
}

QWidget* CreateCopperResistance(MainWindow& main) {
    return new CopperResistanceWindow(main.session(), &main);
}

QWidget* CreateUnitConversion(MainWindow& main) {
    return new UnitConversionWindow(main.session(), &main);
}

// Each entry reads menu name, window name, caption, shortcut, creator; only the finder (Ctrl+F)
// and the log (Ctrl+L) have a shortcut, the rest an empty string.
constexpr std::array kRegistry = {
    ToolWindowEntry{"mnuToolsAlPerm", "frmAL", Text::MenuAlAndPermeability, "",
                    &CreateAlFromTestWinding},
    ToolWindowEntry{"mnuToolsAlImpedanz", "frmALZ", Text::MenuAlFromPermeability, "",
                    &CreateAlFromPermeability},
    ToolWindowEntry{"mnuToolsImpedance", "frmImpedance", Text::MenuImpedance, "", &CreateImpedance},
    ToolWindowEntry{"mnuToolsFinder", "frmFinder", Text::MenuFinder, "Ctrl+F", &CreateFinder},
    ToolWindowEntry{"mnuToolsMeasure", "frmMeasure", Text::MenuMeasure, "", &CreateMeasure},
    ToolWindowEntry{"mnuToolsWinding", "frmWinding", Text::MenuWinding, "", &CreateWinding},
    ToolWindowEntry{"mnuToolsSchwingkreis", "frmSchwingkreis", Text::MenuResonantCircuit, "",
                    &CreateResonantCircuit},
    ToolWindowEntry{"mnuToolsR_Cu", "frmRCu", Text::MenuCopperResistance, "",
                    &CreateCopperResistance},
    ToolWindowEntry{"mnuToolsInchMeter", "frmUmrechnung", Text::MenuMetricConversion, "",
                    &CreateUnitConversion},
    ToolWindowEntry{"mnuToolsLog", "frmLog", Text::MenuLog, "Ctrl+L", &CreateLog},
};

} // namespace

std::span<const ToolWindowEntry> ToolWindowRegistry() {
    return kRegistry;
}

const ToolWindowEntry* FindToolWindow(std::string_view windowName) {
    // Comparing the string_view with the entry's const char* compares the characters, not the
    // pointers, and the first entry that matches is returned.
    for (const ToolWindowEntry& entry : kRegistry) {
        if (windowName == entry.windowName) {
            return &entry;
        }
    }
    // An unknown name, e.g. "frmNothing", ends up here, so callers must check for null before
    // using the entry.
    return nullptr;
}

} // namespace torvik
