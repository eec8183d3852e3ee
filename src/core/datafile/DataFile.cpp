/*
 * Parses a tab-separated text format of named [sections] and supplies the helpers its readers and
 * writers share. Each section line must be followed by a header line of column names, and the
 * lines after that are rows, each keeping its line number for error messages. Blank lines and
 * lines starting with # are skipped everywhere. Cells may hold the escapes \t, \r, \n and \\,
 * which EscapeDataCell produces and SplitCells undoes. DataNumber and DataInteger accept a cell
 * only when the whole cell parses. FirstNonTextLine finds the first line that is not valid UTF-8
 * text.
 */
#include "datafile/DataFile.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace torvik {

namespace {

// Splits a line at its tabs and resolves the escapes of each cell; nothing on a bad escape.
std::optional<std::vector<std::string>> SplitCells(std::string_view line) {
    // Starts with one empty cell, so a line with n tabs gives n + 1 cells and every row has at
    // least one cell.
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            cells.emplace_back();
            continue;
        }
        if (c != '\\') {
            cells.back() += c;
            continue;
        }
        // A backslash at the very end of a line has nothing to escape and fails the line.
        if (++i == line.size()) {
            return std::nullopt;
        }
        switch (line[i]) {
        case 't':
            cells.back() += '\t';
            break;
        case 'r':
            cells.back() += '\r';
            break;
        case 'n':
            cells.back() += '\n';
            break;
        case '\\':
            cells.back() += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return cells;
}

// Requiring at least 3 characters means a section has a name of at least one character. The line
// "[]" is therefore not a section and is read as a row.
bool IsSectionLine(std::string_view line) {
    return line.size() >= 3 && line.front() == '[' && line.back() == ']';
}

} // namespace

std::optional<std::size_t> DataSection::column(std::string_view columnName) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == columnName) {
            return i;
        }
    }
    return std::nullopt;
}

// Returns the first section with that name, so a later section of the same name is never found.
const DataSection* DataFile::section(std::string_view sectionName) const {
    for (const DataSection& candidate : sections) {
        if (candidate.name == sectionName) {
            return &candidate;
        }
    }
    return nullptr;
}

DataResult<DataFile> ParseDataFile(std::string_view text) {
    DataFile file;
    bool headerPending = false;
    TextLines lines(text);
    while (lines.next()) {
        const std::string_view line = lines.line();
        const int lineNumber = lines.number();
        // Only a # in the very first column marks a comment; after a leading space, the line is
        // read as a row.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (IsSectionLine(line)) {
            // A section line met while the previous section still waits for its header is an
            // error, as is a file that ends in that state.
            if (headerPending) {
                return DataError{lineNumber, "the section before this one has no header"};
            }
            file.sections.push_back(
                {std::string(line.substr(1, line.size() - 2)), lineNumber, {}, {}});
            headerPending = true;
            continue;
        }
        if (file.sections.empty()) {
            return DataError{lineNumber, "a row before the first [section]"};
        }
        auto cells = SplitCells(line);
        if (!cells) {
            return DataError{lineNumber, "a backslash that is not one of \\t, \\r, \\n, \\\\"};
        }
        DataSection& section = file.sections.back();
        if (headerPending) {
            // The first non-comment line after a section line becomes its column names, not a row.
            section.columns = std::move(*cells);
            headerPending = false;
        } else {
            section.rows.push_back({lineNumber, std::move(*cells)});
        }
    }
    if (headerPending) {
        return DataError{lines.number(), "the last section has no header"};
    }
    return file;
}

std::optional<double> DataNumber(std::string_view cell) {
    double value = 0.0;
    const char* last = cell.data() + cell.size();
    const auto [end, error] = std::from_chars(cell.data(), last, value);
    // The whole cell must parse, so "12 " and "+1" are refused while "1e3" gives 1000. from_chars
    // also accepts "inf" and "nan", which the isfinite test refuses. A value out of the range of
    // double sets an error code and is refused.
    if (cell.empty() || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> DataInteger(std::string_view cell) {
    int value = 0;
    const char* last = cell.data() + cell.size();
    const auto [end, error] = std::from_chars(cell.data(), last, value);
    // A value outside the range of int makes from_chars report an error, so it is refused rather
    // than wrapped.
    if (cell.empty() || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::string EscapeDataCell(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Returns the 1-based line of the first NUL byte or invalid UTF-8 sequence, or 0 when the whole
// text is valid.
int FirstNonTextLine(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (byte == 0) {
            return line;
        }
        std::size_t length = 1;
        if (byte >= 0x80) {
            // Valid lead bytes are C2 to DF for two bytes, E0 to EF for three and F0 to F4 for
            // four. C0, C1, F5 and above, and a stray continuation byte (80 to BF) all fall to the
            // else branch.
            if (byte >= 0xC2 && byte <= 0xDF) {
                length = 2;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                length = 3;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                length = 4;
            } else {
                return line;
            }
            // A sequence cut off by the end of the text counts as invalid.
            if (i + length > text.size()) {
                return line;
            }
            for (std::size_t k = 1; k < length; ++k) {
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                    return line;
                }
            }
            // Overlong forms, surrogates and code points beyond U+10FFFF.
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // Example: ED A0 80 would encode U+D800, a surrogate, and F4 90 80 80 would encode
            // U+110000; both are refused here.
            if ((byte == 0xE0 && second < 0xA0) || (byte == 0xED && second >= 0xA0) ||
                (byte == 0xF0 && second < 0x90) || (byte == 0xF4 && second >= 0x90)) {
                return line;
            }
        }
        i += length;
    }
    return 0;
}

} // namespace torvik
