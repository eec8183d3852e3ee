// Number text: typed or pasted text read as a number, numbers written under every mask the
// program uses and with a number of significant digits, and the checked arithmetic below them.
//
// Input: a text (read with ParseInput), then a number as raw bits, the separator and the digits.
#include "FuzzSupport.h"

#include "numbers/Checked.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

// Every format mask of the program: the labels of the main window, the tool windows, the
// impedance window and the core finder.
constexpr std::array<std::string_view, 29> kMasks = {
    "0",
    "0.#",
    "0.0",
    "0.00",
    "0.0#",
    "0.0##",
    "0.0###",
    "##0",
    "###0",
    "####0",
    "#####0",
    "##0.0",
    "###0.0",
    "#####0.0",
    "##0.0#",
    "###0.0#",
    "####0.0#",
    "###0.00",
    "##0.00#",
    "####0.00#",
    "##0.0##",
    "###0.0##",
    "####0.0##",
    "#####0.0##",
    "###0.000#",
    "###0.0###",
    "####0.0###",
    "###0.0#####",
    "####0.0########",
};

// The number a text starts with, worked out independently of the scanner: the blanks taken out,
// the longest prefix of the shape [sign] digits [. digits] [exponent] cut off and read by
// std::from_chars. Nothing when that prefix is out of the double range.
enum class Reading { Number, OutOfRange };
struct Reference {
    Reading reading = Reading::Number;
    double value = 0.0;
};

Reference ReferenceLeadingNumber(std::string_view text) {
    std::string compact;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            compact += c;
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    std::string number;
    if (at < compact.size() && (compact[at] == '+' || compact[at] == '-')) {
        if (compact[at] == '-') {
            number += '-';
        }
        ++at;
    }
    std::size_t mantissaDigits = 0;
    while (at < compact.size() && isDigit(compact[at])) {
        number += compact[at++];
        ++mantissaDigits;
    }
    if (at < compact.size() && compact[at] == '.') {
        number += compact[at++];
        while (at < compact.size() && isDigit(compact[at])) {
            number += compact[at++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return {};
    }
    if (at < compact.size() && std::string_view("eEdD").find(compact[at]) != std::string::npos) {
        std::size_t exponentAt = at + 1;
        std::string exponent = "e";
        if (exponentAt < compact.size() &&
            (compact[exponentAt] == '+' || compact[exponentAt] == '-')) {
            exponent += compact[exponentAt++];
        }
        if (exponentAt < compact.size() && isDigit(compact[exponentAt])) {
            while (exponentAt < compact.size() && isDigit(compact[exponentAt])) {
                exponent += compact[exponentAt++];
            }
            number += exponent;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        return {Reading::OutOfRange, 0.0};
    }
    FUZZ_CHECK(error == std::errc{} && end == number.data() + number.size(),
               "the reference cannot read \"", number, "\"");
    return {Reading::Number, value};
}

void CheckParsing(const std::string& text) {
    const auto parsed = ParseInput(text);
    if (parsed) {
        FUZZ_CHECK(std::isfinite(parsed.value()), "\"", text, "\" reads as ", parsed.value());
    } else {
        FUZZ_CHECK(parsed.fault() == Fault::Overflow, "\"", text,
                   "\" reads as a fault other than an overflow");
    }
    std::string withPoint = text;
    if (const auto comma = withPoint.find(','); comma != std::string::npos) {
        withPoint[comma] = '.';
    }
    const Reference reference = ReferenceLeadingNumber(withPoint);
    if (reference.reading == Reading::Number) {
        FUZZ_CHECK(parsed && parsed.value() == reference.value, "\"", text, "\" reads as ",
                   parsed.valueOr(-1.0), ", from_chars reads ", reference.value);
    } else {
        // Beyond the range: an overflow fault when too large, 0 when too small.
        FUZZ_CHECK(!parsed || parsed.value() == 0.0, "\"", text, "\" is out of range but reads as ",
                   parsed.valueOr(-1.0));
    }
}

// The shortest text of a double reads back as exactly that double, also with a decimal comma,
// a "D" exponent and blanks between the characters.
void CheckRoundTrip(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    FUZZ_CHECK(error == std::errc{}, "to_chars failed");
    const std::string shortest(buffer, end);
    const auto read = LeadingNumber(shortest);
    FUZZ_CHECK(read && read.value() == value, "\"", shortest, "\" reads as ", read.valueOr(-1.0));

    std::string typed;
    bool commaDone = false;
    for (const char c : shortest) {
        if (c == '.' && !commaDone) {
            typed += ',';
            commaDone = true;
        } else {
            typed += c == 'e' ? 'D' : c;
        }
        typed += ' ';
    }
    const auto again = ParseInput(typed);
    FUZZ_CHECK(again && again.value() == value, "\"", typed, "\" reads as ", again.valueOr(-1.0));
}

// FormatSignificant: the digits asked for, the integer part in full, no trailing zero after the
// separator, and the value rounded at its digits-th significant digit (or at the 15th decimal).
void CheckSignificant(double value, int digits, const std::string& separator) {
    const std::string text = FormatSignificant(value, digits, separator);
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown) {
        FUZZ_CHECK(text == kNotComputable, value, " shows \"", text, "\"");
        return;
    }
    const auto shown = ReadShown(text, separator, "FormatSignificant");
    FUZZ_CHECK(shown.has_value(), value, " shows \"", text, "\"");
    const double magnitude = std::fabs(value);
    double bound = 0.5e-15;
    if (magnitude > 0.0) {
        auto exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        if (std::pow(10.0, exponent) > magnitude) {
            --exponent;
        } else if (std::pow(10.0, exponent + 1) <= magnitude) {
            ++exponent;
        }
        bound = std::max(bound, 0.5 * std::pow(10.0, exponent - digits + 1));
    }
    bound = bound * (1.0 + 1e-9) + magnitude * 1e-14;
    FUZZ_CHECK(std::fabs(*shown - value) <= bound, value, " with ", digits,
               " significant digits shows \"", text, "\"");
    const auto separatorAt = text.find(separator);
    if (separatorAt != std::string::npos) {
        FUZZ_CHECK(text.back() != '0', "\"", text, "\" keeps a trailing zero");
        // Decimals only where the integer part has fewer digits than asked for.
        const auto significant =
            text.substr(0, separatorAt) + text.substr(separatorAt + separator.size());
        const auto first = significant.find_first_not_of("-0");
        FUZZ_CHECK(first == std::string::npos ||
                       static_cast<int>(significant.size() - first) <= std::max(digits, 1),
                   value, " with ", digits, " significant digits shows \"", text, "\"");
    }
}

void CheckArithmetic(double x, double y) {
    const double rounded = RoundHalfEven(x);
    if (std::isfinite(x)) {
        FUZZ_CHECK(rounded == std::floor(rounded) && std::fabs(rounded - x) <= 0.5,
                   "RoundHalfEven(", x, ") = ", rounded);
        if (std::fabs(rounded - x) == 0.5) {
            FUZZ_CHECK(std::fmod(rounded, 2.0) == 0.0, "RoundHalfEven(", x, ") = ", rounded,
                       " is odd");
        }
    }
    const auto whole = RoundToInt32(x);
    FUZZ_CHECK(whole.ok() ==
                   (std::isfinite(x) && rounded >= -2147483648.0 && rounded <= 2147483647.0),
               "RoundToInt32(", x, ")");
    if (whole) {
        FUZZ_CHECK(static_cast<double>(whole.value()) == rounded, "RoundToInt32(", x, ")");
    }
    const auto logarithm = Log10(x);
    FUZZ_CHECK(logarithm.ok() == (std::isfinite(x) && x > 0.0), "Log10(", x, ")");
    if (logarithm) {
        FUZZ_CHECK(std::isfinite(logarithm.value()) &&
                       std::fabs(logarithm.value() - std::log10(x)) <=
                           1e-13 * (1.0 + std::fabs(std::log10(x))),
                   "Log10(", x, ") = ", logarithm.value());
    }
    const auto single = ToSingle(x);
    FUZZ_CHECK(single.ok() == (!std::isnan(x) && std::fabs(x) <= std::numeric_limits<float>::max()),
               "ToSingle(", x, ")");
    for (const auto& result : {Divide(x, y), SquareRoot(x), Finite(x * y)}) {
        FUZZ_CHECK(!result || std::isfinite(result.value()),
                   "an arithmetic step gave a non-finite value");
    }
    const auto quotient = Divide(x, y);
    FUZZ_CHECK(quotient || y == 0.0 || std::isnan(x) || std::isnan(y) || !std::isfinite(x / y),
               "Divide(", x, ", ", y, ") faulted");
    const auto root = SquareRoot(x);
    FUZZ_CHECK(root.ok() == (x >= 0.0 && std::isfinite(x)), "SquareRoot(", x, ")");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string text = in.ConsumeRandomLengthString(80);
    CheckParsing(text);

    const double typed = ParseInput(text).valueOr(0.0);
    const double value = in.ConsumeBool() ? typed : AnyDouble(in);
    const float single = in.ConsumeBool() ? static_cast<float>(typed) : AnyFloat(in);
    const std::string separator = Separator(in);
    const int digits = in.ConsumeIntegralInRange(1, 17);

    CheckRoundTrip(value);
    CheckRoundTrip(static_cast<double>(single));
    for (const std::string_view mask : kMasks) {
        CheckMasked(FormatNumber(value, mask, separator), value, mask, separator,
                    "FormatNumber(double)");
        CheckMasked(FormatNumber(single, mask, separator), single, mask, separator,
                    "FormatNumber(float)");
    }
    CheckSignificant(value, digits, separator);
    CheckSignificant(static_cast<double>(single), digits, separator);
    CheckArithmetic(value, typed);
    return 0;
}
