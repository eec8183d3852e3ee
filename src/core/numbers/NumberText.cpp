#include "numbers/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace torvik {

namespace {

bool IsSkippedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks a text the way the leading-number reading sees it: blanks are invisible everywhere.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : text_(text) {}

    char peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }
    std::size_t position() const { return pos_; }
    void rewind(std::size_t position) { pos_ = position; }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && IsSkippedBlank(text_[pos_])) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Exponents far beyond the double range behave alike; saturating keeps the arithmetic exact.
constexpr std::int64_t kExponentLimit = 100000;

} // namespace

Checked<double> LeadingNumber(std::string_view text) {
    Scanner scan(text);

    bool negative = false;
    if (scan.peek() == '+' || scan.peek() == '-') {
        negative = scan.peek() == '-';
        scan.advance();
    }

    std::string digits;
    std::int64_t fractionDigits = 0;
    while (IsDigit(scan.peek())) {
        digits += scan.peek();
        scan.advance();
    }
    if (scan.peek() == '.') {
        scan.advance();
        while (IsDigit(scan.peek())) {
            digits += scan.peek();
            scan.advance();
            ++fractionDigits;
        }
    }
    if (digits.empty()) {
        return 0.0;
    }

    std::int64_t exponent = 0;
    const char marker = scan.peek();
    if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
        const std::size_t beforeMarker = scan.position();
        scan.advance();
        bool negativeExponent = false;
        if (scan.peek() == '+' || scan.peek() == '-') {
            negativeExponent = scan.peek() == '-';
            scan.advance();
        }
        if (IsDigit(scan.peek())) {
            while (IsDigit(scan.peek())) {
                exponent = std::min(exponent * 10 + (scan.peek() - '0'), kExponentLimit);
                scan.advance();
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
        } else {
            // "5e" or "5e+" without digits: the marker is not part of the number.
            scan.rewind(beforeMarker);
        }
    }

    // value = digits × 10^(exponent − fractionDigits); reduce to significant digits only.
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return 0.0;
    }
    const auto lastSignificant = digits.find_last_not_of('0');
    const std::string significant =
        digits.substr(firstSignificant, lastSignificant - firstSignificant + 1);
    const auto trailingZeros = static_cast<std::int64_t>(digits.size() - 1 - lastSignificant);
    const std::int64_t scale = exponent - fractionDigits + trailingZeros;
    // Decimal exponent of the leading digit: the order of magnitude of the value.
    const std::int64_t magnitude = scale + static_cast<std::int64_t>(significant.size()) - 1;
    if (magnitude > 400) {
        return Fault::Overflow;
    }
    if (magnitude < -400) {
        return 0.0;
    }

    const std::string normalized = significant + 'e' + std::to_string(scale);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        if (magnitude >= 0) {
            return Fault::Overflow;
        }
        return 0.0;
    }
    if (error != std::errc{} || !std::isfinite(value)) {
        return Fault::Overflow;
    }
    return negative ? -value : value;
}

Checked<double> ParseInput(std::string_view text) {
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos) {
        copy[comma] = '.';
    }
    return LeadingNumber(copy);
}

Checked<float> ParseSingle(std::string_view text) {
    const auto value = ParseInput(text.empty() ? std::string_view("0") : text);
    if (!value) {
        return value.fault();
    }
    return ToSingle(value.value());
}

namespace {

struct Mask {
    std::size_t minimumIntegerDigits = 0;
    std::string decimals; // the placeholders after the ".", each '0' or '#'
};

Mask ReadMask(std::string_view mask) {
    Mask result;
    const auto point = mask.find('.');
    const std::string_view integerPart = mask.substr(0, point);
    result.minimumIntegerDigits =
        static_cast<std::size_t>(std::count(integerPart.begin(), integerPart.end(), '0'));
    if (point != std::string_view::npos) {
        for (const char c : mask.substr(point + 1)) {
            if (c == '0' || c == '#') {
                result.decimals += c;
            }
        }
    }
    return result;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string FormatWithPrecision(double value, int significantDigits, std::string_view mask,
                                std::string_view decimalSeparator) {
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown) {
        return std::string(kNotComputable);
    }
    const Mask parsed = ReadMask(mask);
    const auto decimals = static_cast<std::int64_t>(parsed.decimals.size());

    // The value as "d.ddd…e±x" with exactly significantDigits digits.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::scientific, significantDigits - 1);
    if (error != std::errc{}) {
        return std::string(kNotComputable);
    }
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = text.front() == '-';
    const auto exponentMarker = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, exponentMarker)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    std::int64_t exponent = 0;
    const std::string_view exponentText = text.substr(exponentMarker + 1);
    const char* exponentBegin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentBegin, exponentText.data() + exponentText.size(), exponent);

    // value = 0.digits × 10^(exponent + 1). Round value × 10^decimals to an integer, half away
    // from zero (the sign is handled separately, so "up" in magnitude is away from zero).
    const std::int64_t kept = exponent + 1 + decimals;
    const auto digitCount = static_cast<std::int64_t>(digits.size());
    std::string scaled;
    if (kept < 0) {
        scaled.assign(1, '0');
    } else if (kept == 0) {
        scaled.assign(1, digits.front() >= '5' ? '1' : '0');
    } else if (kept >= digitCount) {
        scaled = digits + std::string(static_cast<std::size_t>(kept - digitCount), '0');
    } else {
        scaled = digits.substr(0, static_cast<std::size_t>(kept));
        if (digits[static_cast<std::size_t>(kept)] >= '5') {
            Increment(scaled);
        }
    }

    const auto firstNonZero = scaled.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string::npos;
    scaled = isZero ? std::string() : scaled.substr(firstNonZero);
    const std::size_t width = static_cast<std::size_t>(decimals) + parsed.minimumIntegerDigits;
    if (scaled.size() < width) {
        scaled.insert(scaled.begin(), width - scaled.size(), '0');
    }

    const std::size_t integerDigits = scaled.size() - static_cast<std::size_t>(decimals);
    std::string result;
    if (negative && !isZero) {
        result.push_back('-');
    }
    result += scaled.substr(0, integerDigits);
    std::string fraction = scaled.substr(integerDigits);
    while (!fraction.empty() && parsed.decimals[fraction.size() - 1] == '#' &&
           fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        result += decimalSeparator;
        result += fraction;
    }
    return result;
}

} // namespace

std::string FormatNumber(double value, std::string_view mask, std::string_view decimalSeparator) {
    return FormatWithPrecision(value, 15, mask, decimalSeparator);
}

std::string FormatNumber(float value, std::string_view mask, std::string_view decimalSeparator) {
    return FormatWithPrecision(static_cast<double>(value), 7, mask, decimalSeparator);
}

std::string FormatSignificant(double value, int digits, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return FormatNumber(value, "0", decimalSeparator);
    }
    const double magnitude = std::fabs(value);
    // At most 15 decimals: a double holds no more, and the mask stays short for tiny values.
    const int decimals =
        magnitude == 0.0
            ? 0
            : std::clamp(digits - 1 - static_cast<int>(std::floor(std::log10(magnitude))), 0, 15);
    std::string mask = "0";
    if (decimals > 0) {
        mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
    }
    return FormatNumber(value, mask, decimalSeparator);
}

} // namespace torvik
