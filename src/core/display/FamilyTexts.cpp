/*
 * Uses the tab's own caption when its tag has no translation in the language, and removes every
 * '&' access-key marker from the name.
 */
#include "display/FamilyTexts.h"

#include "text/StringTable.h"

#include <algorithm>

namespace torvik {

std::string FamilyName(const FamilyView& view, Language language) {
    const auto caption = TranslatedCaption(view.tabTag, language);
    std::string name = caption ? std::string(*caption) : view.tabCaption;
    std::erase(name, '&');
    return name;
}

} // namespace torvik
