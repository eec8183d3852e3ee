/*
 * Parses the conversion window's typed fields, converts them with the unit-conversion formulas,
 * narrows each result to single precision and writes it back as text. Each function returns the
 * parse or narrowing fault before any text is built. The temperature functions also normalise the
 * typed text that is written back.
 */
#include "display/ConversionTexts.h"

#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"

#include <charconv>
#include <cmath>

namespace torvik {

namespace {

// An empty field reads as "0" and a lone minus as "-0", so a field still being typed parses and is
// written back in that form.
std::string_view TemperatureInput(std::string_view typed) {
    if (typed.empty()) {
        return "0";
    }
    return typed == "-" ? std::string_view("-0") : typed;
}

} // namespace

std::string GeneralText(float value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return "xxx";
    }
    char buffer[32];
    // General format with precision 7 gives at most seven significant digits and an exponent only
    // for very large or small values, e.g. 1.5e-08. The loop turns that into 1.5E-08, with the
    // separator in place of the point.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (error != std::errc{}) {
        return "xxx";
    }
    std::string text;
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.') {
            text += decimalSeparator;
        } else {
            text += *c == 'e' ? 'E' : *c;
        }
    }
    return text;
}

Checked<ConvertedText> ImperialToMetric(std::string_view typed, int unit,
                                        std::string_view decimalSeparator) {
    const auto x = ParseSingle(typed);
    if (!x) {
        return x.fault();
    }
    // Units 1 and 2 convert to metres; 0 and any other value give centimetres.
    const std::string resultUnit = unit == 1 || unit == 2 ? "m" : "cm";
    const auto single = ToSingle(ImperialToMetricValue(x.value(), unit));
    if (!single) {
        return single.fault();
    }
    return ConvertedText{GeneralText(single.value(), decimalSeparator), resultUnit};
}

Checked<ConvertedText> MetricToImperial(std::string_view typed, int unit,
                                        std::string_view decimalSeparator) {
    const auto x = ParseSingle(typed);
    if (!x) {
        return x.fault();
    }
    // Units 1 and 2 give yards, and any other unit gives inches.
    const std::string resultUnit = unit == 1 || unit == 2 ? "yd" : "in";
    const auto single = ToSingle(MetricToImperialValue(x.value(), unit));
    if (!single) {
        return single.fault();
    }
    return ConvertedText{FormatNumber(single.value(), "#####0.0##", decimalSeparator), resultUnit};
}

Checked<GaugeDiameterText> GaugeDiameter(std::string_view designation,
                                         std::string_view decimalSeparator) {
    const auto centimetres = DiameterFromAwg(designation);
    if (!centimetres) {
        return centimetres.fault();
    }
    // The millimetre text is worked out from the single-precision inch value, so both fields show
    // the same rounded diameter.
    const auto inches = ToSingle(centimetres.value() / 2.54);
    if (!inches) {
        return inches.fault();
    }
    const float d = inches.value();
    return GaugeDiameterText{
        FormatNumber(static_cast<double>(d) * 25.4, "###0.0###", decimalSeparator),
        FormatNumber(d, "###0.0#####", decimalSeparator) + " in"};
}

Checked<TemperatureText> CelsiusToFahrenheit(std::string_view typed,
                                             std::string_view decimalSeparator) {
    const std::string_view input = TemperatureInput(typed);
    const auto c = ParseSingle(input);
    if (!c) {
        return c.fault();
    }
    // The normalised input is returned, so the field shows "0" or "-0" in place of an empty field
    // or a lone minus.
    return TemperatureText{std::string(input), FormatNumber(CelsiusToFahrenheitValue(c.value()),
                                                            "###0.0", decimalSeparator)};
}

Checked<TemperatureText> FahrenheitToCelsius(std::string_view typed,
                                             std::string_view decimalSeparator) {
    const std::string_view input = TemperatureInput(typed);
    const auto f = ParseSingle(input);
    if (!f) {
        return f.fault();
    }
    return TemperatureText{std::string(input), FormatNumber(FahrenheitToCelsiusValue(f.value()),
                                                            "###0.0", decimalSeparator)};
}

} // namespace torvik
