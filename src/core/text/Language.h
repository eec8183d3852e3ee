// The interface languages. A language is stored in the settings under its key ("deutsch", …);
// any other stored key (the reserved "cz" among them) is kept as it is and gives German captions
// with English messages.
#pragma once

#include <array>
#include <string_view>

namespace torvik {

enum class Language {
    German,
    English,
    French,
    Italian,
    Unlisted, // a stored key that is none of the four
};

inline constexpr std::array<Language, 4> kLanguages = {Language::German, Language::English,
                                                       Language::French, Language::Italian};

// The settings store's values.
inline constexpr std::string_view kGerman = "deutsch";
inline constexpr std::string_view kEnglish = "englisch";
inline constexpr std::string_view kFrench = "franz";
inline constexpr std::string_view kItalian = "ital";
// Reserved: no texts, no visible menu entry, and the check marks are left alone for it.
inline constexpr std::string_view kCzechReserved = "cz";

Language LanguageFromKey(std::string_view key);
// The key of one of the four languages; empty for Unlisted.
std::string_view LanguageKey(Language language);

} // namespace torvik
