#include "text/StringTable.h"

#include <algorithm>

namespace torvik {

Language LanguageFromKey(std::string_view key) {
    for (const Language language : kLanguages) {
        if (key == LanguageKey(language)) {
            return language;
        }
    }
    return Language::Unlisted;
}

std::string_view LanguageKey(Language language) {
    switch (language) {
    case Language::German:
        return kGerman;
    case Language::English:
        return kEnglish;
    case Language::French:
        return kFrench;
    case Language::Italian:
        return kItalian;
    case Language::Unlisted:
        break;
    }
    return {};
}

int LanguageOffset(Language language) {
    switch (language) {
    case Language::English:
        return 1000;
    case Language::French:
        return 3000;
    case Language::Italian:
        return 4000;
    case Language::German:
    case Language::Unlisted:
        break;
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

std::optional<std::string_view> TranslatedCaption(int tag, Language language) {
    return LoadString(tag + LanguageOffset(language));
}

std::string_view ComposedText(Phrase phrase, Language language) {
    const Language shown = language == Language::Unlisted ? Language::English : language;
    // Every composed text has a row in each language; the string table's test makes sure.
    return LoadString(static_cast<int>(phrase) + LanguageOffset(shown))
        .value_or(std::string_view());
}

} // namespace torvik
