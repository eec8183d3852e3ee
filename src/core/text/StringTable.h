// Interface languages and the numbered string table.
//
// Each translatable caption carries the number of its German text as its tag; the text in the
// current language is the row tag + offset of the language. Language keys are the stored
// values of the settings store, kept as they always were.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace torvik {

inline constexpr std::string_view kGerman = "deutsch";
inline constexpr std::string_view kEnglish = "englisch";
inline constexpr std::string_view kFrench = "franz";
inline constexpr std::string_view kItalian = "ital";
// Reserved: no texts, no visible menu entry, and the check marks are left alone for it.
inline constexpr std::string_view kCzechReserved = "cz";

// 0 for German, 1000 English, 3000 French, 4000 Italian; 0 for any other key.
int LanguageOffset(std::string_view languageKey);

struct StringRow {
    int number;
    std::string_view text;
};

std::span<const StringRow> StringTableRows();

// The text of a row, or nothing when the table has no such row.
std::optional<std::string_view> LoadString(int number);

// The caption for a tag in a language: the row tag + offset, or nothing when that row is
// missing (the caller then keeps the caption it has).
std::optional<std::string_view> TranslatedCaption(int tag, std::string_view languageKey);

// Picks the text for a language key among four, English for an unknown key; for the texts the
// program composes itself (messages, hints).
std::string_view ByLanguage(std::string_view languageKey, std::string_view german,
                            std::string_view english, std::string_view french,
                            std::string_view italian);

} // namespace torvik
