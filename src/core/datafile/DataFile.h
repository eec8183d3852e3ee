// The program's data files: plain UTF-8 text that a person can edit and diff, read the same way
// by the table generator at build time and by the program at run time.
//
// A file is a series of sections. "[name]" on a line of its own starts one; the next line is its
// header, a row of column names; every further line up to the next section is a row. Cells are
// separated by a single tab and kept exactly as written (blanks included), except for the escapes
// \t, \r, \n and \\. Empty lines and lines starting with "#" are skipped. A row may have fewer or
// more cells than its header; the reader of each section decides what it accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvik {

// Where a data file went wrong: the 1-based line (0 for the file as a whole) and what is wrong.
struct DataError {
    int line = 0;
    std::string message;
};

struct DataRow {
    int line = 0;
    std::vector<std::string> cells;
};

struct DataSection {
    std::string name;
    int line = 0; // of the "[name]" line
    std::vector<std::string> columns;
    std::vector<DataRow> rows;

    // The position of a column by its name, or nothing.
    std::optional<std::size_t> column(std::string_view columnName) const;
};

struct DataFile {
    std::vector<DataSection> sections;

    // The first section of that name, or null.
    const DataSection* section(std::string_view sectionName) const;
};

// A value, or the error that kept it from being read.
template <typename T>
class DataResult {
public:
    DataResult(T value)
        : content_(std::move(value)) {}
    DataResult(DataError error)
        : content_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(content_); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<T>(content_); }
    T&& value() && { return std::get<T>(std::move(content_)); }
    const DataError& error() const { return std::get<DataError>(content_); }

private:
    std::variant<T, DataError> content_;
};

DataResult<DataFile> ParseDataFile(std::string_view text);

// A cell as a finite number written with a point ("12.5", "1e-9", "-3"); the whole cell must be
// the number.
std::optional<double> DataNumber(std::string_view cell);
// A cell as a whole number in the int range.
std::optional<int> DataInteger(std::string_view cell);

// The text of a cell with the escapes put back, for writing a data file.
std::string EscapeDataCell(std::string_view text);

// The 1-based line of the first byte that is no part of UTF-8 text (a NUL included), or 0.
int FirstNonTextLine(std::string_view text);

// The lines of a text one after another, without their ends (LF, or CR LF from a file saved on
// Windows), numbered from 1; after the last, number() stays the last line's. A line end at the
// very end of the text starts no further line.
//   TextLines lines(text);
//   while (lines.next()) { ... lines.line() ... lines.number() ... }
class TextLines {
public:
    explicit TextLines(std::string_view text)
        : text_(text) {}

    bool next() {
        if (start_ >= text_.size()) {
            return false;
        }
        std::size_t end = text_.find('\n', start_);
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        line_ = text_.substr(start_, end - start_);
        start_ = end + 1;
        ++number_;
        if (!line_.empty() && line_.back() == '\r') {
            line_.remove_suffix(1);
        }
        return true;
    }
    std::string_view line() const { return line_; }
    int number() const { return number_; }

private:
    std::string_view text_;
    std::string_view line_;
    std::size_t start_ = 0;
    int number_ = 0;
};

} // namespace torvik
