/*
 * Reads and writes one- and two-port Touchstone network-parameter files. ReadTouchstone refuses
 * oversized, non-text or wrong-port input, then walks the lines. It drops text after '!', takes
 * unit, number format and reference resistance from the first '#' line, and gathers every other
 * line's numbers until a point's 1 + 2·ports² values are complete. Pair then turns each value pair
 * into a complex number. The first problem ends the read as a fault with its line.
 * WriteTouchstoneOnePort writes one-port points in a form ReadTouchstone accepts.
 */
#include "datafile/Touchstone.h"

#include "datafile/DataFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace torvik {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Blank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !Blank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// A whole word as a number: an optional sign, digits, a point, an exponent. Nothing for anything
// else, "inf" and "nan" included.
std::optional<double> Number(std::string_view word) {
    // from_chars takes no leading '+', so one is dropped here, and a second sign after it ("+-1",
    // "++1") is refused.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
            return std::nullopt;
        }
    }
    if (word.empty()) {
        return std::nullopt;
    }
    // After an optional minus, the first character must be a digit or a point. A lone "-" is
    // tested as itself and refused.
    const char first = word.front() == '-' && word.size() > 1 ? word[1] : word.front();
    if (!(first >= '0' && first <= '9') && first != '.') {
        return std::nullopt; // keeps out "inf", "nan" and hexadecimal forms
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::general);
    if (end != word.data() + word.size()) {
        return std::nullopt;
    }
    // "1e400" becomes HUGE_VAL, which callers refuse as not finite; "1e-400" becomes 0.
    if (error == std::errc::result_out_of_range) {
        // Beyond the double range, or so small it reads as zero: the exponent's sign tells.
        const auto exponent = word.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < word.size() &&
                          word[exponent + 1] == '-';
        return tiny ? 0.0 : HUGE_VAL;
    }
    if (error != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// The second number is an angle in degrees for MA and DB, and DB magnitudes are 10^(dB/20). DB 20
// and 90 give about (0, 10), MA 2 and 90 give about (0, 2), and RI ignores the angle.
std::complex<double> Pair(double first, double second, TouchstoneFormat format) {
    const double radians = second * std::numbers::pi / 180.0;
    switch (format) {
    case TouchstoneFormat::RealImaginary:
        return {first, second};
    case TouchstoneFormat::MagnitudeAngle:
        return {first * std::cos(radians), first * std::sin(radians)};
    case TouchstoneFormat::DecibelAngle: {
        const double magnitude = std::pow(10.0, first / 20.0);
        return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
    }
    }
    return {};
}

TouchstoneRead Fault(TouchstoneProblem problem, int line, std::string detail = {}) {
    TouchstoneRead read;
    read.fault = {problem, line, std::move(detail)};
    return read;
}

} // namespace

// Compares the last four characters without regard to case: "x.S2P" gives 2, and any other ending
// gives 0, which ReadTouchstone refuses.
int TouchstonePorts(std::string_view fileName) {
    if (fileName.size() < 4) {
        return 0;
    }
    const std::string_view suffix = fileName.substr(fileName.size() - 4);
    if (SameWord(suffix, ".s1p")) {
        return 1;
    }
    if (SameWord(suffix, ".s2p")) {
        return 2;
    }
    return 0;
}

TouchstoneRead ReadTouchstone(std::string_view text, int ports) {
    if (text.size() > kTouchstoneMaxBytes) {
        return Fault(TouchstoneProblem::TooLarge, 0);
    }
    if (ports != 1 && ports != 2) {
        return Fault(TouchstoneProblem::UnknownPorts, 0);
    }
    if (const int line = FirstNonTextLine(text); line > 0) {
        return Fault(TouchstoneProblem::NotText, line);
    }
    TouchstoneRead read;
    TouchstoneData& data = read.data;
    data.ports = ports;
    // Gigahertz unless the option line names a unit. It is applied when a point completes, so the
    // unit in effect at that moment counts.
    double scale = 1e9;
    bool optionsRead = false;
    // Frequency plus a real pair per matrix entry: 3 numbers for one port, 9 for two.
    const std::size_t expected = 1 + 2 * static_cast<std::size_t>(ports * ports);
    std::vector<double> pending; // the numbers of the point being read
    int pendingLine = 0;

    TextLines lines(text);
    while (lines.next()) {
        const int lineNumber = lines.number();
        std::string_view line = lines.line();
        // A line holding only a comment becomes empty and is skipped.
        if (const auto bang = line.find('!'); bang != std::string_view::npos) {
            line = line.substr(0, bang);
        }
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        if (words.front().front() == '[') {
            return Fault(TouchstoneProblem::Version2, lineNumber, std::string(words.front()));
        }
        if (words.front().front() == '#') {
            if (optionsRead) {
                continue; // only the first option line counts
            }
            optionsRead = true;
            // Removing '#' lets "#GHz" and "# GHz" read alike; a bare "#" leaves an empty word
            // that is skipped.
            std::vector<std::string_view> options = words;
            options.front().remove_prefix(1);
            for (std::size_t i = 0; i < options.size(); ++i) {
                const std::string_view word = options[i];
                if (word.empty()) {
                    continue;
                }
                if (SameWord(word, "hz")) {
                    scale = 1.0;
                } else if (SameWord(word, "khz")) {
                    scale = 1e3;
                } else if (SameWord(word, "mhz")) {
                    scale = 1e6;
                } else if (SameWord(word, "ghz")) {
                    scale = 1e9;
                } else if (SameWord(word, "s")) {
                    // the only kind read
                } else if (SameWord(word, "y") || SameWord(word, "z") || SameWord(word, "h") ||
                           SameWord(word, "g")) {
                    return Fault(TouchstoneProblem::NotScattering, lineNumber, std::string(word));
                } else if (SameWord(word, "ri")) {
                    data.format = TouchstoneFormat::RealImaginary;
                } else if (SameWord(word, "ma")) {
                    data.format = TouchstoneFormat::MagnitudeAngle;
                } else if (SameWord(word, "db")) {
                    data.format = TouchstoneFormat::DecibelAngle;
                } else if (SameWord(word, "r")) {
                    const auto value =
                        i + 1 < options.size() ? Number(options[i + 1]) : std::nullopt;
                    if (!value || !std::isfinite(*value) || *value <= 0.0) {
                        return Fault(TouchstoneProblem::BadReference, lineNumber);
                    }
                    data.referenceOhm = *value;
                    ++i;
                } else {
                    return Fault(TouchstoneProblem::BadOptionLine, lineNumber, std::string(word));
                }
            }
            continue;
        }

        std::vector<double> numbers;
        numbers.reserve(words.size());
        for (const std::string_view word : words) {
            const auto value = Number(word);
            if (!value) {
                return Fault(TouchstoneProblem::BadNumber, lineNumber, std::string(word));
            }
            if (!std::isfinite(*value)) {
                return Fault(TouchstoneProblem::NotFinite, lineNumber, std::string(word));
            }
            numbers.push_back(*value);
        }
        // Noise data is recognised only when no point is half read, so a continuation line of five
        // numbers is never taken for it.
        if (pending.empty()) {
            // A two-port file's noise parameters start again at a lower frequency, five to a line.
            if (ports == 2 && numbers.size() == 5 && !data.points.empty() &&
                numbers.front() * scale <= data.points.back().frequencyHz) {
                // The noise block and everything after it are ignored, and the points read so far
                // are kept. For example, after a point at 10 GHz, a five-number line starting with
                // 2 ends the read.
                break;
            }
            pendingLine = lineNumber;
        }
        // A point may span lines, but one line may not finish a point and start the next. The
        // fault detail is the total count.
        if (pending.size() + numbers.size() > expected) {
            return Fault(TouchstoneProblem::WrongValueCount, lineNumber,
                         std::to_string(pending.size() + numbers.size()));
        }
        pending.insert(pending.end(), numbers.begin(), numbers.end());
        if (pending.size() < expected) {
            continue; // the point goes on on the next line
        }
        TouchstonePoint point;
        point.line = pendingLine;
        // Under GHz, a frequency written 1 becomes 1e9 Hz. It must then be finite, above zero and
        // above the previous point's.
        point.frequencyHz = pending.front() * scale;
        if (!std::isfinite(point.frequencyHz)) {
            return Fault(TouchstoneProblem::NotFinite, pendingLine);
        }
        if (point.frequencyHz <= 0.0) {
            return Fault(TouchstoneProblem::FrequencyNotPositive, pendingLine);
        }
        if (!data.points.empty() && point.frequencyHz <= data.points.back().frequencyHz) {
            return Fault(TouchstoneProblem::FrequencyNotRising, pendingLine);
        }
        // The frequency sits at 0 and the pairs follow. For two ports k runs 1, 3, 5, 7, giving
        // four values in file order.
        for (std::size_t k = 1; k < expected; k += 2) {
            const std::complex<double> value = Pair(pending[k], pending[k + 1], data.format);
            if (!std::isfinite(value.real()) || !std::isfinite(value.imag())) {
                return Fault(TouchstoneProblem::NotFinite, pendingLine);
            }
            point.values.push_back(value);
        }
        // Tested before adding, so exactly kTouchstoneMaxPoints points pass and the next one is
        // refused.
        if (data.points.size() == kTouchstoneMaxPoints) {
            return Fault(TouchstoneProblem::TooManyPoints, pendingLine);
        }
        data.points.push_back(std::move(point));
        pending.clear();
    }
    if (!pending.empty()) {
        // The file ends in the middle of a point.
        return Fault(TouchstoneProblem::WrongValueCount, pendingLine,
                     std::to_string(pending.size()));
    }
    if (data.points.empty()) {
        return Fault(TouchstoneProblem::NoData, 0);
    }
    return read;
}

namespace {

// to_chars without a format writes the shortest text that reads back as the same double. On
// failure nothing is appended.
void AppendNumber(std::string& out, double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

} // namespace

// Writes comment lines, then a fixed option line for hertz, S parameters, real-imaginary pairs and
// the reference, then one line per point. ReadTouchstone with one port reads it back when the
// frequencies are positive and rising.
std::string WriteTouchstoneOnePort(const std::vector<OnePortPoint>& points, double referenceOhm,
                                   const std::vector<std::string>& comments) {
    std::string out;
    out.reserve(64 * (points.size() + comments.size() + 2));
    for (std::string comment : comments) {
        // Line breaks become blanks, so each comment stays one '!' line and cannot start a data
        // line.
        std::replace(comment.begin(), comment.end(), '\n', ' ');
        std::replace(comment.begin(), comment.end(), '\r', ' ');
        out += "! ";
        out += comment;
        out += '\n';
    }
    out += "# Hz S RI R ";
    AppendNumber(out, referenceOhm);
    out += '\n';
    for (const OnePortPoint& point : points) {
        AppendNumber(out, point.frequencyHz);
        out += ' ';
        AppendNumber(out, point.s11.real());
        out += ' ';
        AppendNumber(out, point.s11.imag());
        out += '\n';
    }
    return out;
}

} // namespace torvik
