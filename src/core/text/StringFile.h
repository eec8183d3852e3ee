// Reads the string table's data file (data/strings.tsv): one row per German number with its text
// in the four languages. A text stands under its number plus the language's offset (German 0,
// English 1000, French 3000, Italian 4000); an empty cell means the language has no such row.
// Blanks at either end of a text are part of it.
#pragma once

#include "datafile/DataFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

struct StringEntry {
    int number = 0;
    std::string text;
    friend bool operator==(const StringEntry&, const StringEntry&) = default;
};

// The rows sorted by number; an error for a number that two cells would both fill.
DataResult<std::vector<StringEntry>> ReadStringFile(std::string_view text);

} // namespace torvik
