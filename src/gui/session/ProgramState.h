// Program-wide state, owned by the main window and handed to whoever needs it. Everything runs on
// the user-interface thread; nothing here needs a lock.
#pragma once

#include "text/Language.h"

#include <string>

namespace torvik {

// What a tab of the main window shows. The tabs are numbered from 1: one per catalog family in the
// catalog's order, then the unknown-core page and the air-coil page.
enum class TabKind { Catalog, UnknownCore, AirCoils, None };

constexpr int TabCount(int catalogFamilies) {
    return catalogFamilies + 2;
}

constexpr TabKind KindOfTab(int tab, int catalogFamilies) {
    if (tab >= 1 && tab <= catalogFamilies) {
        return TabKind::Catalog;
    }
    if (tab == catalogFamilies + 1) {
        return TabKind::UnknownCore;
    }
    return tab == catalogFamilies + 2 ? TabKind::AirCoils : TabKind::None;
}

struct ProgramState {
    Language language() const { return LanguageFromKey(languageKey); }

    // The settings store's value, kept as stored (an unlisted key included).
    std::string languageKey = std::string(DefaultLanguageKey());
    bool imperialUnits = false;
    bool printing = false;
    int activeTab = 1; // from 1, in the order of the main window's tabs
    // AL in nH/N² of the pair chosen last on any catalog page.
    float alWorkingValue = 0.0F;
    // Kept by the application check between runs, in gauss.
    double storedMaxFluxGauss = 0.0;
    double storedFluxGauss = 0.0;
};

} // namespace torvik
