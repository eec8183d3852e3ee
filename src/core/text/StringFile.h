// Reads the string table's data file (data/strings.tsv): the languages in [languages], and in
// [strings] one row per German number with its key and its text in every language. A text
// stands under its number plus the language's offset; an empty cell means the language has no
// such row. Blanks at either end of a text are part of it.
#pragma once

#include "datafile/DataFile.h"
#include "text/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

struct StringEntry {
    int number = 0;
    std::string text;
    friend bool operator==(const StringEntry&, const StringEntry&) = default;
};

// A row's key: the name the code knows it by.
struct StringKey {
    int number = 0;
    std::string key;
    friend bool operator==(const StringKey&, const StringKey&) = default;
};

struct StringFileContent {
    std::vector<LanguageInfo> languages; // in the order of the language menu
    std::vector<StringEntry> rows;       // every language's texts, sorted by number + offset
    std::vector<StringKey> keys;         // sorted by number
};

// An error, with its line, for a file that is not a string table: a bad language list, a row
// whose number or key is not usable, or a text that two cells would both fill.
DataResult<StringFileContent> ReadStringFile(std::string_view text);

} // namespace torvik
