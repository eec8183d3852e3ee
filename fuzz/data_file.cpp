// The data-file parser on any text: sections, headers and rows with their escapes, the cell
// readers (numbers, whole numbers, frequency ranges), and the string-table reader.
//
// Input: the file's text.
#include "FuzzSupport.h"

#include "catalog/FamilyFile.h"
#include "datafile/DataFile.h"
#include "text/StringFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

std::string Line(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i == 0 ? "" : "\t") + EscapeDataCell(cells[i]);
    }
    return line;
}

// A parsed file written out again with escaped cells reads as the same file.
void CheckRewrite(const DataFile& file) {
    std::string text;
    for (const DataSection& section : file.sections) {
        text += "[" + section.name + "]\n" + Line(section.columns) + "\n";
        for (const DataRow& row : section.rows) {
            text += Line(row.cells) + "\n";
        }
    }
    const auto again = ParseDataFile(text);
    FUZZ_CHECK(again.ok(), "the rewritten file fails at line ", again.error().line, ": ",
               again.error().message);
    const auto& sections = again.value().sections;
    FUZZ_CHECK(sections.size() == file.sections.size(), "sections");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        FUZZ_CHECK(sections[s].name == file.sections[s].name &&
                       sections[s].columns == file.sections[s].columns &&
                       sections[s].rows.size() == file.sections[s].rows.size(),
                   "section ", s, " reads differently");
        for (std::size_t r = 0; r < sections[s].rows.size(); ++r) {
            FUZZ_CHECK(sections[s].rows[r].cells == file.sections[s].rows[r].cells, "row ", r,
                       " of section ", s, " reads differently");
        }
    }
}

void CheckCell(const std::string& cell) {
    const std::string escaped = EscapeDataCell(cell);
    FUZZ_CHECK(escaped.find_first_of("\t\r\n") == std::string::npos,
               "an escaped cell keeps a tab or line break");

    if (const auto number = DataNumber(cell)) {
        FUZZ_CHECK(std::isfinite(*number), "cell \"", cell, "\" reads as ", *number);
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *number);
        FUZZ_CHECK(error == std::errc{}, "to_chars");
        const auto again =
            DataNumber(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
        FUZZ_CHECK(again && *again == *number, "cell \"", cell, "\" does not read back");
    }
    if (const auto whole = DataInteger(cell)) {
        const auto number = DataNumber(cell);
        FUZZ_CHECK(number && *number == *whole, "whole number \"", cell, "\" reads as a number ",
                   number.value_or(-1.0));
    }
    if (const auto range = ParseFrequencyRangeText(cell)) {
        FUZZ_CHECK(range->text == cell, "range text");
        if (range->known) {
            FUZZ_CHECK(std::isfinite(range->lowMHz) && std::isfinite(range->highMHz) &&
                           range->lowMHz >= 0.0 && range->lowMHz <= range->highMHz,
                       "range \"", cell, "\" is ", range->lowMHz, " to ", range->highMHz, " MHz");
        } else {
            FUZZ_CHECK(cell == "-", "an unknown range \"", cell, "\"");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseDataFile(text);
    const auto lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!parsed) {
        FUZZ_CHECK(parsed.error().line >= 0 && parsed.error().line <= lineCount &&
                       !parsed.error().message.empty(),
                   "error at line ", parsed.error().line, " of ", lineCount);
    } else {
        int previous = 0;
        for (const DataSection& section : parsed.value().sections) {
            FUZZ_CHECK(!section.name.empty() && section.line > previous, "section [", section.name,
                       "] at line ", section.line);
            previous = section.line;
            FUZZ_CHECK(parsed.value().section(section.name) != nullptr, "section lookup");
            for (std::size_t c = 0; c < section.columns.size(); ++c) {
                const auto found = section.column(section.columns[c]);
                FUZZ_CHECK(found && *found <= c, "column lookup");
                CheckCell(section.columns[c]);
            }
            for (const DataRow& row : section.rows) {
                FUZZ_CHECK(row.line > previous + 0 && row.line <= lineCount && !row.cells.empty(),
                           "row at line ", row.line);
                previous = row.line;
                for (const std::string& cell : row.cells) {
                    CheckCell(cell);
                }
            }
        }
        CheckRewrite(parsed.value());
    }

    const auto strings = ReadStringFile(text);
    if (strings) {
        int previous = -1;
        for (const StringEntry& entry : strings.value().rows) {
            FUZZ_CHECK(entry.number > previous && !entry.text.empty(), "string ", entry.number,
                       " after ", previous);
            previous = entry.number;
        }
        // Every row number leaves room for every language's offset, and every language's menu
        // caption is a row.
        FUZZ_CHECK(!strings.value().languages.empty(), "a string table without languages");
        for (const StringKey& key : strings.value().keys) {
            FUZZ_CHECK(key.number >= 0 && key.number % 10000 < 1000 && !key.key.empty(), "row ",
                       key.number, " keyed ", key.key);
        }
        for (const LanguageInfo& language : strings.value().languages) {
            FUZZ_CHECK(language.offset % 1000 == 0 && language.offset < 10000, "offset ",
                       language.offset);
            FUZZ_CHECK(
                std::any_of(strings.value().keys.begin(), strings.value().keys.end(),
                            [&](const StringKey& key) { return key.number == language.menuRow; }),
                "menu row ", language.menuRow);
        }
    } else {
        FUZZ_CHECK(strings.error().line >= 0 && strings.error().line <= lineCount,
                   "string file error at line ", strings.error().line);
    }
    return 0;
}
