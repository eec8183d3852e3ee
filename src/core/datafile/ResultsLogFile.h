// The results log as a file: what the user worked out, one numbered entry a calculation, with its
// time, what was calculated and the lines the window showed. Two forms, both read back:
//
// CSV (RFC 4180): a heading row, then one row an entry with four cells: the number, the time,
// the calculation and its lines joined by line feeds. Every text cell is quoted, so that a
// spreadsheet keeps the lines of an entry in one cell. This is also the form the program keeps
// its log in.
//
// Plain text: a title line, then each entry as "[number] time – calculation" followed by its
// lines, indented by four blanks, and an empty line.
//
// Numbers rise from 1 upwards (gaps are allowed, a file may be cut); a time is written
// "2026-12-13 22:50:12". The readers accept either line ending and a UTF-8 byte-order mark, and
// report the first line they cannot read; they never throw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

struct LogEntry {
    int number = 0;
    std::string time;  // "yyyy-mm-dd hh:mm:ss", local time
    std::string title; // what was calculated, in the language of the moment
    std::vector<std::string> lines;

    bool operator==(const LogEntry&) const = default;
};

// The column names of the CSV heading row, in the language of the moment.
struct LogHeadings {
    std::string number;
    std::string time;
    std::string calculation;
    std::string results;
};

std::string WriteLogCsv(const std::vector<LogEntry>& entries, const LogHeadings& headings);
std::string WriteLogText(const std::vector<LogEntry>& entries, std::string_view title);
// One entry as the plain-text form writes it, without the empty line after it.
std::string LogEntryText(const LogEntry& entry);

// A file larger than this is not a log the program wrote; it is refused before it is read.
inline constexpr std::size_t kLogMaxBytes = 64 * 1024 * 1024;

enum class LogProblem {
    None,
    TooLarge,   // more than kLogMaxBytes
    NotText,    // a NUL byte or text that is not UTF-8
    NotALog,    // neither form: a line that is no entry, a row with another count of cells
    BadNumber,  // no whole number from 1 up, or not above the number before
    BadTime,    // a time not written "yyyy-mm-dd hh:mm:ss"
    OpenQuote,  // a quoted CSV cell that never ends
    EmptyTitle, // an entry that does not say what was calculated
};

struct LogReadResult {
    std::vector<LogEntry> entries;
    LogProblem problem = LogProblem::None;
    int line = 0; // 1-based; 0 for the file as a whole

    bool ok() const { return problem == LogProblem::None; }
};

LogReadResult ReadLogCsv(std::string_view text);
LogReadResult ReadLogText(std::string_view text);
// The form the text has: CSV when its first line is a CSV heading row of four cells, plain text
// otherwise.
LogReadResult ReadLog(std::string_view text);

// Whether a time is written "yyyy-mm-dd hh:mm:ss" with a month, day, hour, minute and second in
// their ranges.
bool IsLogTime(std::string_view time);

} // namespace torvik
