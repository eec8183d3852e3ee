// The interface languages. Which languages there are comes from the string table's
// [languages] section, so a language is a position in that list; a stored key that names none
// of them (the reserved "cz" among them) is kept as it is and gives the captions of one listed
// language and the messages of another, as the table marks them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

class Language {
public:
    // An unlisted language.
    constexpr Language() = default;
    constexpr explicit Language(int index)
        : index_(index) {}

    // The position in the string table's language list, or -1 for an unlisted key.
    constexpr int index() const { return index_; }
    constexpr bool listed() const { return index_ >= 0; }

    friend constexpr bool operator==(Language, Language) = default;

private:
    int index_ = -1;
};

// What the string table says of a language.
struct LanguageInfo {
    std::string key;               // stored in the settings, taken by --language
    int offset = 0;                // row number + offset = the row of the text in this language
    std::string qtCode;            // Qt's own translations: qtbase_<code>
    std::string manual;            // the PDF manual's file name
    std::string menuName;          // the language menu entry's object name
    int menuRow = 0;               // the row of that entry's caption
    bool unlistedCaptions = false; // an unlisted key shows this language's captions
    bool unlistedMessages = false; // and this language's messages
    // Other names the command line takes for it (lower case): "de", "german".
    std::vector<std::string> aliases;
    friend bool operator==(const LanguageInfo&, const LanguageInfo&) = default;
};

// Reserved: no texts, no visible menu entry, and the check marks are left alone for it.
inline constexpr std::string_view kCzechReserved = "cz";

// The language of a stored key, unlisted for any key the string table does not list.
Language LanguageFromKey(std::string_view key);
// The language a person names: its key or one of its aliases, in any case of ASCII letters;
// unlisted for any other name.
Language LanguageFromName(std::string_view name);
// The key of a listed language; empty for an unlisted one.
std::string_view LanguageKey(Language language);
// The key a first start uses: the language whose captions the windows are built with.
std::string_view DefaultLanguageKey();

// The listed language whose captions and whose messages a language shows: itself when listed.
Language CaptionLanguage(Language language);
Language MessageLanguage(Language language);
// The language the windows are built in (offset 0): no pass is needed to show it.
bool IsBuildLanguage(Language language);

} // namespace torvik
