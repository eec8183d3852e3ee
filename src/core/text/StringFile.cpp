/*
 * Parses the string table's data file into its language list, its texts placed by row number plus
 * language offset, and its row keys. ReadLanguages checks the [languages] rows first, since the
 * [strings] columns must follow their keys in order. Each [strings] row then passes number, key
 * and duplicate checks before its non-empty cells go into a map keyed by final position. Last,
 * each language's menu caption key is looked up among the row keys, and the maps are copied out in
 * sorted order.
 */
#include "text/StringFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>

namespace torvik {

namespace {

// A language's texts stand under the row number plus its offset. Offsets are whole thousands
// below 10000 and row numbers keep their last four digits below 1000, so no two languages'
// rows can meet.
constexpr int kOffsetStep = 1000;
// Also the period of row numbers: a number is usable only when number % 10000 is below 1000.
constexpr int kOffsetLimit = 10000;

// True for a nonempty run of ASCII letters, digits and underscores that does not open with a
// digit: "menu_2" passes, "2menu" and "menu-2" fail.
bool IsIdentifier(std::string_view text) {
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// A language as read from its row, before [strings] is known: menuKey names its caption row and
// becomes menuRow later, and line serves errors raised after the reading loop.
struct PendingLanguage {
    LanguageInfo info;
    std::string menuKey;
    int line = 0;
};

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// The aliases cell: names separated by commas, "-" or nothing for none.
DataResult<std::vector<std::string>> ReadAliases(std::string_view cell, int line) {
    std::vector<std::string> aliases;
    if (cell.empty() || cell == "-") {
        return aliases;
    }
    // Each pass takes the text up to the next comma and trims its blanks: " De, german" yields
    // "de" and "german", while "de,", "de,,x" and "de x" fail on an empty or spaced name.
    while (true) {
        const auto comma = cell.find(',');
        std::string_view name = cell.substr(0, comma);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        if (name.empty() || name.find(' ') != std::string_view::npos) {
            return DataError{line, "aliases are words separated by commas"};
        }
        aliases.push_back(AsciiLower(name));
        if (comma == std::string_view::npos) {
            return aliases;
        }
        cell.remove_prefix(comma + 1);
    }
}

DataResult<std::vector<PendingLanguage>> ReadLanguages(const DataSection& section) {
    // The aliases column may be left out, and so may a language's aliases cell at the end of
    // its line.
    constexpr std::array<std::string_view, 8> kColumns = {
        "key", "offset", "qt", "manual", "menu", "menu_text", "unlisted", "aliases"};
    const std::size_t columns = section.columns.size();
    // Seven or eight names, compared with the same number of entries of kColumns in order, so the
    // aliases column may be dropped but no other can be left out or moved.
    if ((columns != kColumns.size() && columns != kColumns.size() - 1) ||
        !std::equal(section.columns.begin(), section.columns.end(), kColumns.begin())) {
        return DataError{section.line, "[languages] has the columns key, offset, qt, manual, "
                                       "menu, menu_text, unlisted and perhaps aliases"};
    }
    std::vector<PendingLanguage> languages;
    std::set<std::string> keys;
    // Keys and aliases as the command line compares them.
    std::set<std::string> names;
    std::set<int> offsets;
    int captions = 0;
    int messages = 0;
    for (const DataRow& row : section.rows) {
        // A row fits the header, or has seven cells and so leaves its aliases out; with a
        // seven-column header only seven cells pass.
        if (row.cells.size() != columns && row.cells.size() != kColumns.size() - 1) {
            return DataError{row.line, "a language has a cell for every column"};
        }
        PendingLanguage language;
        language.line = row.line;
        LanguageInfo& info = language.info;
        info.key = row.cells[0];
        // "number" and "key" are refused because the [strings] header puts the language keys
        // beside columns of those names; keys.insert refuses a repeated key.
        if (info.key.empty() || info.key.find_first_of(" ,") != std::string::npos ||
            info.key == "number" || info.key == "key" || !keys.insert(info.key).second) {
            return DataError{row.line, "a language's key is a word of its own"};
        }
        const auto offset = DataInteger(row.cells[1]);
        if (!offset || *offset < 0 || *offset >= kOffsetLimit || *offset % kOffsetStep != 0 ||
            !offsets.insert(*offset).second) {
            return DataError{row.line, "a language's offset is a thousand from 0 to 9000 that "
                                       "no other language has"};
        }
        info.offset = *offset;
        info.qtCode = row.cells[2];
        info.manual = row.cells[3];
        info.menuName = row.cells[4];
        language.menuKey = row.cells[5];
        if (info.manual.empty() || info.menuName.empty() || language.menuKey.empty()) {
            return DataError{row.line, "a language names its manual, menu entry and caption"};
        }
        const std::string& unlisted = row.cells[6];
        // One cell carries one mark only, so the captions and messages languages counted here are
        // always two different rows.
        if (unlisted == "captions") {
            info.unlistedCaptions = true;
            ++captions;
        } else if (unlisted == "messages") {
            info.unlistedMessages = true;
            ++messages;
        } else if (unlisted != "-") {
            return DataError{row.line, "unlisted is captions, messages or -"};
        }
        if (row.cells.size() == kColumns.size()) {
            auto aliases = ReadAliases(row.cells[7], row.line);
            if (!aliases) {
                return aliases.error();
            }
            info.aliases = std::move(aliases).value();
        }
        languages.push_back(std::move(language));
    }
    // All keys go in lowercased before any alias is checked, so an alias equal to any language's
    // key, its own included, in any capitals, is refused, as is an alias given twice.
    for (const PendingLanguage& language : languages) {
        names.insert(AsciiLower(language.info.key));
    }
    for (const PendingLanguage& language : languages) {
        for (const std::string& alias : language.info.aliases) {
            if (!names.insert(alias).second) {
                return DataError{language.line, "the alias " + alias +
                                                    " names no other language and is given once"};
            }
        }
    }
    if (!offsets.contains(0)) {
        return DataError{section.line, "one language has the offset 0: the tags' own"};
    }
    if (captions != 1 || messages != 1) {
        return DataError{section.line, "one language gives an unlisted key its captions and one "
                                       "its messages"};
    }
    return languages;
}

} // namespace

DataResult<StringFileContent> ReadStringFile(std::string_view text) {
    auto parsed = ParseDataFile(text);
    if (!parsed) {
        return parsed.error();
    }
    const DataSection* languageSection = parsed.value().section("languages");
    const DataSection* section = parsed.value().section("strings");
    if (languageSection == nullptr || section == nullptr) {
        return DataError{0, "the file has a [languages] and a [strings] section"};
    }
    // Any section besides the two found ones is refused at its own line.
    for (const DataSection& other : parsed.value().sections) {
        if (&other != section && &other != languageSection) {
            return DataError{other.line, "the file has two sections, [languages] and [strings]"};
        }
    }
    auto pending = ReadLanguages(*languageSection);
    if (!pending) {
        return pending.error();
    }
    const std::vector<PendingLanguage>& languages = pending.value();

    // The columns: number, key and one per language, in the order of the language list.
    std::string expected = "number, key";
    // The size test comes first so the loop's && never reads a column past the end; expected is
    // still built in full for the message.
    bool columnsMatch = section->columns.size() == languages.size() + 2 &&
                        section->columns[0] == "number" && section->columns[1] == "key";
    for (std::size_t i = 0; i < languages.size(); ++i) {
        expected += ", " + languages[i].info.key;
        columnsMatch = columnsMatch && section->columns[i + 2] == languages[i].info.key;
    }
    if (!columnsMatch) {
        return DataError{section->line, "[strings] has the columns " + expected};
    }

    StringFileContent content;
    std::map<int, std::string> rows;
    std::map<int, std::string> keyOfNumber;
    std::map<std::string, int, std::less<>> numberOfKey;
    // Keeps number + offset within int: an offset is at most 9000, below the 10000 subtracted
    // here.
    const int largest = std::numeric_limits<int>::max() - kOffsetLimit;
    for (const DataRow& row : section->rows) {
        const auto number = DataInteger(row.cells.front());
        // 10500 passes (10500 % 10000 = 500), 1500 fails (1500 % 10000 = 1500), as do negatives
        // and numbers past largest.
        if (!number || *number < 0 || *number > largest || *number % kOffsetLimit >= kOffsetStep) {
            return DataError{row.line, "a row's number lies in 0 to 999, 10000 to 10999 and so "
                                       "on, where every language's offset fits beside it"};
        }
        if (row.cells.size() < 2 || !IsIdentifier(row.cells[1])) {
            return DataError{row.line, "a row has a key: letters, digits and _, not first a "
                                       "digit"};
        }
        // A row may end early: cells it lacks are treated like empty ones, giving its later
        // languages no text.
        if (row.cells.size() > languages.size() + 2) {
            return DataError{row.line, "a row is a number, a key and one text per language"};
        }
        // Both maps refuse repeats, numbers in keyOfNumber and keys in numberOfKey, so numbers and
        // keys pair one to one.
        if (!keyOfNumber.emplace(*number, row.cells[1]).second) {
            return DataError{row.line, "row " + std::to_string(*number) + " given twice"};
        }
        if (!numberOfKey.emplace(row.cells[1], *number).second) {
            return DataError{row.line, "the key " + row.cells[1] + " given twice"};
        }
        for (std::size_t i = 2; i < row.cells.size(); ++i) {
            if (row.cells[i].empty()) {
                continue;
            }
            // Row 12 with offset 3000 lands at 3012. With distinct numbers whose remainder mod
            // 10000 is below 1000 and distinct thousand offsets below 10000, no two cells reach
            // the same slot, so emplace never meets a taken one.
            const int at = *number + languages[i - 2].info.offset;
            rows.emplace(at, row.cells[i]);
        }
    }
    for (const PendingLanguage& language : languages) {
        // menuRow holds the caption's plain row number, without the language's offset.
        const auto it = numberOfKey.find(language.menuKey);
        if (it == numberOfKey.end()) {
            return DataError{language.line,
                             "the menu caption " + language.menuKey + " is not a row of [strings]"};
        }
        LanguageInfo info = language.info;
        info.menuRow = it->second;
        content.languages.push_back(std::move(info));
    }
    // Iterating the maps yields ascending numbers, so rows come out sorted by number + offset and
    // keys by number, the order a binary search over the rows needs.
    for (auto& [number, rowText] : rows) {
        content.rows.push_back({number, std::move(rowText)});
    }
    for (auto& [number, key] : keyOfNumber) {
        content.keys.push_back({number, std::move(key)});
    }
    return content;
}

} // namespace torvik
