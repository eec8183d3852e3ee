#include "text/StringFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace torvik {

DataResult<std::vector<StringEntry>> ReadStringFile(std::string_view text) {
    auto parsed = ParseDataFile(text);
    if (!parsed) {
        return parsed.error();
    }
    const DataSection* section = parsed.value().section("strings");
    if (section == nullptr) {
        return DataError{0, "the file has no [strings] section"};
    }
    for (const DataSection& other : parsed.value().sections) {
        if (&other != section) {
            return DataError{other.line, "the file has one section, [strings]"};
        }
    }
    const std::array<std::pair<std::string_view, int>, 4> languages = {
        {{"deutsch", 0}, {"englisch", 1000}, {"franz", 3000}, {"ital", 4000}}};
    if (section->columns.size() != 5 || section->columns[0] != "number") {
        return DataError{section->line, "[strings] has the columns number, deutsch, englisch, "
                                        "franz, ital"};
    }
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (section->columns[i + 1] != languages[i].first) {
            return DataError{section->line, "[strings] has the columns number, deutsch, "
                                            "englisch, franz, ital"};
        }
    }
    std::map<int, std::string> rows;
    for (const DataRow& row : section->rows) {
        const auto number = DataInteger(row.cells.front());
        // Every language's row of the number must be an int too.
        const int largest = std::numeric_limits<int>::max() - languages.back().second;
        if (!number || *number < 0 || *number > largest || row.cells.size() > 5) {
            return DataError{row.line, "a row is a number and up to four texts"};
        }
        for (std::size_t i = 1; i < row.cells.size(); ++i) {
            if (row.cells[i].empty()) {
                continue;
            }
            const int at = *number + languages[i - 1].second;
            if (!rows.emplace(at, row.cells[i]).second) {
                return DataError{row.line, "string " + std::to_string(at) + " given twice"};
            }
        }
    }
    std::vector<StringEntry> entries;
    for (auto& [number, rowText] : rows) {
        entries.push_back({number, std::move(rowText)});
    }
    return entries;
}

} // namespace torvik
