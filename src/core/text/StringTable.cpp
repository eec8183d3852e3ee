#include "text/StringTable.h"

#include <algorithm>

namespace torvik {

int LanguageOffset(std::string_view languageKey) {
    if (languageKey == kEnglish) {
        return 1000;
    }
    if (languageKey == kFrench) {
        return 3000;
    }
    if (languageKey == kItalian) {
        return 4000;
    }
    return 0;
}

std::optional<std::string_view> LoadString(int number) {
    const auto rows = StringTableRows();
    const auto it = std::lower_bound(rows.begin(), rows.end(), number,
                                     [](const StringRow& row, int n) { return row.number < n; });
    if (it == rows.end() || it->number != number) {
        return std::nullopt;
    }
    return it->text;
}

std::optional<std::string_view> TranslatedCaption(int tag, std::string_view languageKey) {
    return LoadString(tag + LanguageOffset(languageKey));
}

std::string_view ByLanguage(std::string_view languageKey, std::string_view german,
                            std::string_view english, std::string_view french,
                            std::string_view italian) {
    if (languageKey == kGerman) {
        return german;
    }
    if (languageKey == kFrench) {
        return french;
    }
    if (languageKey == kItalian) {
        return italian;
    }
    return english;
}

} // namespace torvik
