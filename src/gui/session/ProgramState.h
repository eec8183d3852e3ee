// Program-wide state, owned by the main window and handed to whoever needs it. Everything runs on
// the user-interface thread; nothing here needs a lock.
#pragma once

#include "text/StringTable.h"

#include <string>

namespace torvik {

// The main window's tabs: 1 to 5 the catalog families, then the unknown-core and air-coil pages.
inline constexpr int kTabCount = 7;
inline constexpr int kUnknownCoreTab = 6;
inline constexpr int kAirCoilTab = 7;

struct ProgramState {
    std::string languageKey = std::string(kGerman);
    bool imperialUnits = false;
    bool printing = false;
    int activeTab = 1; // 1 to 7, in the order of the main window's tabs
    // AL in nH/N² of the pair chosen last on any catalog page.
    float alWorkingValue = 0.0F;
    // Kept by the application check between runs, in gauss.
    double storedMaxFluxGauss = 0.0;
    double storedFluxGauss = 0.0;
};

} // namespace torvik
