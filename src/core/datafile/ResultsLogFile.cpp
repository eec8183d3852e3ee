/*
 * Writes the results log in its CSV and plain-text forms and reads either form back into LogEntry
 * values. Both readers drop a byte-order mark, refuse oversized or non-text input through
 * RefusedAsText, then hand each finished entry to CheckEntry against the entries already accepted.
 * The first problem stops the read and is returned with its line. ReadLog chooses the reader by
 * trying the first line as a CSV row of four cells. The writers produce the layouts the readers
 * accept: quoted cells, CR LF row ends and the four-blank indent.
 */
#include "datafile/ResultsLogFile.h"

#include "datafile/DataFile.h"

#include <charconv>
#include <optional>

namespace torvik {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIndent = "    ";
// ReadTextLog splits an entry line at the first occurrence of this dash after the number, so a
// title may contain one itself.
constexpr std::string_view kTitleDash = " \xE2\x80\x93 "; // " – "

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

// Doubles each quote inside, as CSV requires: a"b becomes "a""b". Line feeds stay, and the CSV
// reader keeps them inside a quoted cell.
std::string Quoted(std::string_view text) {
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"') {
            cell += '"';
        }
        cell += c;
    }
    cell += '"';
    return cell;
}

// No trailing line feed is added, so CellLines splits the cell back into the same lines, and an
// empty list gives an empty cell.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

// The whole text must be a decimal from 1 up to the int maximum; from_chars takes no '+' or
// blanks, so "0", "-2", "+3", "12a" and overflowing values all give nothing.
std::optional<int> PositiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

// IsLogTime checks each group with this before calling Field, so Field's ignored from_chars result
// never fails.
bool Digits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

int Field(std::string_view time, std::size_t at, std::size_t length) {
    int value = 0;
    std::from_chars(time.data() + at, time.data() + at + length, value);
    return value;
}

LogReadResult Refused(LogProblem problem, int line) {
    LogReadResult result;
    result.problem = problem;
    result.line = line;
    return result;
}

// Checks an entry read at `line` against the one before it; the problem, or None.
LogProblem CheckEntry(const LogEntry& entry, const std::vector<LogEntry>& before) {
    // Numbers must rise strictly, so duplicates and falling numbers are refused while gaps pass.
    // The number is tested before the time and the title, and that order decides which problem a
    // bad entry reports.
    if (!before.empty() && entry.number <= before.back().number) {
        return LogProblem::BadNumber;
    }
    if (!IsLogTime(entry.time)) {
        return LogProblem::BadTime;
    }
    if (entry.title.empty()) {
        return LogProblem::EmptyTitle;
    }
    return LogProblem::None;
}

// The rows of a CSV text with the line each starts on; a cell that opens a quote and never
// closes it is reported with its line.
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

struct CsvRead {
    std::vector<CsvRow> rows;
    int openQuoteLine = 0;
};

// One outer pass per row, one inner pass per cell. `line` counts every line feed, including those
// inside quoted cells, so each row records the line it starts on. On an unclosed quote it returns
// at once with openQuoteLine set.
CsvRead ReadCsvRows(std::string_view text) {
    CsvRead read;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        std::string cell;
        bool rowDone = false;
        while (!rowDone) {
            cell.clear();
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        // A doubled quote stands for one quote and does not close the cell.
                        if (i < text.size() && text[i] == '"') {
                            cell += '"';
                            ++i;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    cell += c;
                }
                if (!closed) {
                    read.openQuoteLine = opened;
                    return read;
                }
                // Anything between the closing quote and the separator belongs to the cell.
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    cell += text[i++];
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    cell += text[i++];
                }
            }
            row.cells.push_back(cell);
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // A row ends at LF, CR LF or a lone CR; only an LF advances the line count.
            if (i < text.size() && text[i] == '\r') {
                ++i;
            }
            if (i < text.size() && text[i] == '\n') {
                ++i;
                ++line;
            }
            rowDone = true;
        }
        // Empty lines (a file's last line feed included) are no rows.
        if (!(row.cells.size() == 1 && row.cells.front().empty())) {
            read.rows.push_back(std::move(row));
        }
    }
    return read;
}

// Splits the results cell of a CSV row into its lines; "\r\n" counts as one line break.
std::vector<std::string> CellLines(std::string_view cell) {
    // An empty cell gives no lines. "a\r\nb" gives "a" and "b", and "a\n" gives "a" and an empty
    // last line.
    std::vector<std::string> lines;
    if (cell.empty()) {
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find('\n', start);
        std::string_view line =
            cell.substr(start, end == std::string_view::npos ? cell.npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The checks every reader starts with.
std::optional<LogReadResult> RefusedAsText(std::string_view text) {
    if (text.size() > kLogMaxBytes) {
        return Refused(LogProblem::TooLarge, 0);
    }
    if (const int line = FirstNonTextLine(text); line > 0) {
        return Refused(LogProblem::NotText, line);
    }
    return std::nullopt;
}

} // namespace

// Checks fixed separator positions, then that each group is digits, then the ranges. Month is
// 1–12, day 1–31 in every month, hour up to 23, minute up to 59 and second up to 60. The year is
// any four digits.
bool IsLogTime(std::string_view time) {
    // yyyy-mm-dd hh:mm:ss
    if (time.size() != 19 || time[4] != '-' || time[7] != '-' || time[10] != ' ' ||
        time[13] != ':' || time[16] != ':') {
        return false;
    }
    for (const auto& [at, length] :
         {std::pair<std::size_t, std::size_t>{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}}) {
        if (!Digits(time.substr(at, length))) {
            return false;
        }
    }
    const int month = Field(time, 5, 2);
    const int day = Field(time, 8, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && Field(time, 11, 2) <= 23 &&
           Field(time, 14, 2) <= 59 && Field(time, 17, 2) <= 60;
}

// Every text cell is quoted, headings included, but the number is written bare. Rows end in CR LF,
// while the lines inside the results cell are joined by LF alone.
std::string WriteLogCsv(const std::vector<LogEntry>& entries, const LogHeadings& headings) {
    std::string text = Quoted(headings.number) + ',' + Quoted(headings.time) + ',' +
                       Quoted(headings.calculation) + ',' + Quoted(headings.results) + "\r\n";
    for (const LogEntry& entry : entries) {
        text += std::to_string(entry.number) + ',' + Quoted(entry.time) + ',' +
                Quoted(entry.title) + ',' + Quoted(Joined(entry.lines)) + "\r\n";
    }
    return text;
}

std::string LogEntryText(const LogEntry& entry) {
    std::string text = "[" + std::to_string(entry.number) + "] " + entry.time;
    text += kTitleDash;
    text += entry.title;
    text += '\n';
    // An empty line is still written as the bare indent, so the reader, which skips only truly
    // empty lines, keeps it.
    for (const std::string& line : entry.lines) {
        text += kIndent;
        text += line;
        text += '\n';
    }
    return text;
}

std::string WriteLogText(const std::vector<LogEntry>& entries, std::string_view title) {
    std::string text(title);
    text += "\n\n";
    for (const LogEntry& entry : entries) {
        text += LogEntryText(entry);
        text += '\n';
    }
    return text;
}

// Every row, the heading included, needs exactly four cells. Only the first row may lack a
// positive number, and it is then skipped as the heading. A file whose first row is already an
// entry is read as well.
LogReadResult ReadLogCsv(std::string_view text) {
    text = WithoutByteOrderMark(text);
    if (auto refused = RefusedAsText(text)) {
        return *refused;
    }
    const CsvRead read = ReadCsvRows(text);
    if (read.openQuoteLine > 0) {
        return Refused(LogProblem::OpenQuote, read.openQuoteLine);
    }
    LogReadResult result;
    for (std::size_t r = 0; r < read.rows.size(); ++r) {
        const CsvRow& row = read.rows[r];
        if (row.cells.size() != 4) {
            return Refused(LogProblem::NotALog, row.line);
        }
        const auto number = PositiveNumber(row.cells[0]);
        if (r == 0 && !number) {
            continue; // the heading row, in whatever language it was written
        }
        if (!number) {
            return Refused(LogProblem::BadNumber, row.line);
        }
        LogEntry entry{*number, row.cells[1], row.cells[2], CellLines(row.cells[3])};
        if (const LogProblem problem = CheckEntry(entry, result.entries);
            problem != LogProblem::None) {
            return Refused(problem, row.line);
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

// Keeps one open entry at a time, so an entry's problem surfaces only when it closes, and it is
// reported at its heading line, entryLine. A single non-indented, non-bracket line is taken as the
// title, and only before any entry; the title is optional.
LogReadResult ReadLogText(std::string_view text) {
    text = WithoutByteOrderMark(text);
    if (auto refused = RefusedAsText(text)) {
        return *refused;
    }
    LogReadResult result;
    int entryLine = 0;
    bool titleSeen = false;
    std::optional<LogEntry> open;
    const auto close = [&]() -> LogProblem {
        if (!open) {
            return LogProblem::None;
        }
        const LogProblem problem = CheckEntry(*open, result.entries);
        if (problem == LogProblem::None) {
            result.entries.push_back(std::move(*open));
        }
        open.reset();
        return problem;
    };
    TextLines lines(text);
    while (lines.next()) {
        const int lineNumber = lines.number();
        const std::string_view line = lines.line();
        if (line.empty()) {
            continue;
        }
        if (line.substr(0, kIndent.size()) == kIndent) {
            if (!open) {
                return Refused(LogProblem::NotALog, lineNumber);
            }
            open->lines.emplace_back(line.substr(kIndent.size()));
            continue;
        }
        if (line.front() == '[') {
            const std::size_t bracket = line.find("] ");
            const std::size_t dash = line.find(kTitleDash);
            // The text between "] " and the dash becomes the time, even if empty, and is left to
            // CheckEntry. For "[12] t – Sum", bracket is 3, the number is read from "12", the time
            // is "t" and the title "Sum".
            if (bracket == std::string_view::npos || dash == std::string_view::npos ||
                dash < bracket) {
                return Refused(LogProblem::NotALog, lineNumber);
            }
            // The previous entry is closed before this line's number is parsed, so its problem is
            // reported first.
            if (const LogProblem problem = close(); problem != LogProblem::None) {
                return Refused(problem, entryLine);
            }
            const auto number = PositiveNumber(line.substr(1, bracket - 1));
            if (!number) {
                return Refused(LogProblem::BadNumber, lineNumber);
            }
            open = LogEntry{*number,
                            std::string(line.substr(bracket + 2, dash - bracket - 2)),
                            std::string(line.substr(dash + kTitleDash.size())),
                            {}};
            entryLine = lineNumber;
            continue;
        }
        // The title line stands first, before any entry.
        if (titleSeen || open || !result.entries.empty()) {
            return Refused(LogProblem::NotALog, lineNumber);
        }
        titleSeen = true;
    }
    if (const LogProblem problem = close(); problem != LogProblem::None) {
        return Refused(problem, entryLine);
    }
    return result;
}

// Only the first line decides. A plain-text title that splits into four comma-separated cells is
// therefore read as CSV. The text goes on with its mark, which each reader removes itself.
LogReadResult ReadLog(std::string_view text) {
    const std::string_view body = WithoutByteOrderMark(text);
    const std::string_view firstLine = body.substr(0, body.find('\n'));
    const CsvRead heading = ReadCsvRows(firstLine);
    const bool csv = heading.openQuoteLine == 0 && heading.rows.size() == 1 &&
                     heading.rows.front().cells.size() == 4;
    return csv ? ReadLogCsv(text) : ReadLogText(text);
}

} // namespace torvik
