// What the fuzz targets share: checks that abort with a message (libFuzzer keeps the input that
// broke one as a crash), the user's typing as the numeric fields let it through, and the checks
// of number texts against the value they stand for.
#pragma once

#include "catalog/CoreCatalog.h"
#include "numbers/KeyRules.h"
#include "numbers/NumberText.h"
#include "text/StringTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace torvik::fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line,
                              const std::string& detail) {
    std::fprintf(stderr, "\n*** Torvik fuzz check failed at %s:%d: %s\n    %s\n", file, line,
                 condition, detail.c_str());
    std::abort();
}

template <typename... Parts>
std::string Describe(const Parts&... parts) {
    std::ostringstream out;
    out.precision(17);
    (out << ... << parts);
    return out.str();
}

// The message is only put together when the check fails, so checks cost nothing on a pass.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::torvik::fuzz::Fail(#condition, __FILE__, __LINE__,                                   \
                                 ::torvik::fuzz::Describe(__VA_ARGS__));                           \
        }                                                                                          \
    } while (false)

// An index outside a family's lists is a bug of the caller; here it stops the run in every build
// type, not only in a debug build.
inline void TrapCallerErrors() {
    SetCallerErrorHandler([](std::string_view message) {
        Fail("no caller error", __FILE__, __LINE__, std::string(message));
    });
}

// A number text never shows a trace of a NaN or an infinity, whatever the case.
inline bool ShowsNoNanOrInf(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

// What a numeric field holds after the user typed (or pasted) these keys: the key filter drops
// everything but digits, "," and ".", and Backspace takes back the last character. The fields
// have no length limit, so a number may run to hundreds of digits.
inline std::string Typed(FuzzedDataProvider& in, std::size_t maxKeys = 400) {
    const std::string keys = in.ConsumeRandomLengthString(maxKeys);
    std::string text;
    for (const char key : keys) {
        const auto code = static_cast<unsigned char>(key);
        if (code == 8) {
            if (!text.empty()) {
                text.pop_back();
            }
        } else if (NumericCharacterPasses(code)) {
            text += key;
        }
    }
    return text;
}

// The decimal separator of the user's locale.
inline std::string Separator(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? "," : ".";
}

// Any language of the string table, or an unlisted key (-1).
inline Language AnyLanguage(FuzzedDataProvider& in) {
    return Language(in.ConsumeIntegralInRange<int>(-1, static_cast<int>(Languages().size()) - 1));
}

// Any double, NaN, infinities and subnormals included.
inline double AnyDouble(FuzzedDataProvider& in) {
    const auto bits = in.ConsumeIntegral<std::uint64_t>();
    double value = 0.0;
    static_assert(sizeof value == sizeof bits);
    __builtin_memcpy(&value, &bits, sizeof value);
    return value;
}

inline float AnyFloat(FuzzedDataProvider& in) {
    const auto bits = in.ConsumeIntegral<std::uint32_t>();
    float value = 0.0F;
    static_assert(sizeof value == sizeof bits);
    __builtin_memcpy(&value, &bits, sizeof value);
    return value;
}

// A number shown on a label: "XXX" or "xxx" (nothing), or an optional "-", digits and an
// optional separator with digits; anything else fails the run. Gives the value the text reads as.
inline std::optional<double> ReadShown(std::string_view text, std::string_view separator,
                                       std::string_view what) {
    FUZZ_CHECK(ShowsNoNanOrInf(text), what, " shows \"", text, "\"");
    if (text == kNotComputable || text == "xxx") {
        return std::nullopt;
    }
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&text, &at] {
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at - first;
    };
    FUZZ_CHECK(digits() > 0, what, " \"", text, "\" has no integer digits");
    if (at < text.size()) {
        FUZZ_CHECK(text.substr(at, separator.size()) == separator, what, " \"", text,
                   "\" has a stray character");
        at += separator.size();
        FUZZ_CHECK(digits() > 0 && at == text.size(), what, " \"", text,
                   "\" is not digits, separator, digits");
    }
    const auto value = ParseInput(text);
    FUZZ_CHECK(value.ok(), what, " \"", text, "\" does not read back");
    return value.value();
}

// The shape of a format mask: the "0"s before the "." and the decimals it always and at most
// shows.
struct MaskShape {
    int minimumIntegerDigits = 0;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
};

inline MaskShape ShapeOf(std::string_view mask) {
    MaskShape shape;
    const auto point = mask.find('.');
    const auto integer = mask.substr(0, point);
    shape.minimumIntegerDigits = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
    if (point != std::string_view::npos) {
        const auto decimals = mask.substr(point + 1);
        shape.minimumDecimals = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0'));
        shape.maximumDecimals = static_cast<int>(decimals.size());
    }
    return shape;
}

// The text of FormatNumber(value, mask) checked against the value: "XXX" exactly when the value
// cannot be shown; otherwise the mask's decimals, no trailing zero in a "#" place, no minus sign
// on zero or on a positive value, and the text reads back as the value rounded to the shown
// decimals (after the rounding to `significant` digits that FormatNumber does first).
inline void CheckMasked(std::string_view text, double value, std::string_view mask,
                        std::string_view separator, int significant, std::string_view what) {
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown) {
        FUZZ_CHECK(text == kNotComputable, what, ": ", value, " under \"", mask, "\" shows \"",
                   text, "\"");
        return;
    }
    const auto shown = ReadShown(text, separator, what);
    FUZZ_CHECK(shown.has_value(), what, ": ", value, " under \"", mask, "\" shows \"", text, "\"");
    const MaskShape shape = ShapeOf(mask);
    const std::size_t integerStart = text.starts_with('-') ? 1 : 0;
    const auto separatorAt = text.find(separator, integerStart);
    const std::size_t integerDigits =
        (separatorAt == std::string_view::npos ? text.size() : separatorAt) - integerStart;
    const std::string_view decimals = separatorAt == std::string_view::npos
                                          ? std::string_view()
                                          : text.substr(separatorAt + separator.size());
    FUZZ_CHECK(static_cast<int>(integerDigits) >= shape.minimumIntegerDigits, what, ": \"", text,
               "\" under \"", mask, "\" has too few integer digits");
    FUZZ_CHECK(static_cast<int>(decimals.size()) >= shape.minimumDecimals &&
                   static_cast<int>(decimals.size()) <= shape.maximumDecimals,
               what, ": \"", text, "\" does not show the decimals of \"", mask, "\"");
    FUZZ_CHECK(static_cast<int>(decimals.size()) == shape.minimumDecimals || decimals.back() != '0',
               what, ": \"", text, "\" keeps a trailing zero in a \"#\" place of \"", mask, "\"");
    if (text.starts_with('-')) {
        FUZZ_CHECK(value < 0.0 && *shown != 0.0, what, ": ", value, " shows \"", text, "\"");
    } else {
        FUZZ_CHECK(!(value < 0.0) || *shown == 0.0, what, ": ", value, " shows \"", text,
                   "\" without its sign");
    }
    const double magnitude = std::fabs(value);
    const double bound = 0.5 * std::pow(10.0, -shape.maximumDecimals) * (1.0 + 1e-9) +
                         0.5 * magnitude * std::pow(10.0, 1 - significant) + magnitude * 1e-15;
    FUZZ_CHECK(std::fabs(*shown - value) <= bound, what, ": ", value, " under \"", mask,
               "\" shows \"", text, "\", which reads as ", *shown);
}

inline void CheckMasked(std::string_view text, double value, std::string_view mask,
                        std::string_view separator, std::string_view what) {
    CheckMasked(text, value, mask, separator, 15, what);
}

inline void CheckMasked(std::string_view text, float value, std::string_view mask,
                        std::string_view separator, std::string_view what) {
    CheckMasked(text, static_cast<double>(value), mask, separator, 7, what);
}

// A magnitude that cannot be negative shown as a text: nothing, or a value not below zero.
inline void CheckNotNegative(std::string_view text, std::string_view separator,
                             std::string_view what) {
    const auto shown = ReadShown(text, separator, what);
    FUZZ_CHECK(!shown || *shown >= 0.0, what, " shows \"", text, "\"");
}

} // namespace torvik::fuzz
