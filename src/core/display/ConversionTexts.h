// The unit-conversion window's fields: inch, foot and yard to metric and back, the diameter of an
// AWG gauge, and degrees Fahrenheit to Celsius and back, read from the typed text and written in
// the window's masks.
#pragma once

#include "formulas/UnitConversion.h"
#include "numbers/Checked.h"

#include <string>
#include <string_view>

namespace torvik {

struct ConvertedText {
    std::string value;
    std::string unit;
};

// unit: 0 "in" (to cm), 1 "ft" (to m), 2 "yd" (to m). The value is the plain text of the single
// precision result, at most seven significant digits.
Checked<ConvertedText> ImperialToMetric(std::string_view typed, int unit,
                                        std::string_view decimalSeparator);
// unit: 0 "mm" (to in), 1 "cm" (to yd), 2 "m" (to yd); "#####0.0##".
Checked<ConvertedText> MetricToImperial(std::string_view typed, int unit,
                                        std::string_view decimalSeparator);

struct GaugeDiameterText {
    std::string millimetres; // "###0.0###"
    std::string inches;      // "###0.0#####" followed by " in"
};
Checked<GaugeDiameterText> GaugeDiameter(std::string_view designation,
                                         std::string_view decimalSeparator);

// The typed temperature (empty reads as 0, a lone "-" as -0) converted, with "###0.0".
struct TemperatureText {
    std::string input;     // the input as it is written back
    std::string converted; // the other field
};
Checked<TemperatureText> CelsiusToFahrenheit(std::string_view typed,
                                             std::string_view decimalSeparator);
Checked<TemperatureText> FahrenheitToCelsius(std::string_view typed,
                                             std::string_view decimalSeparator);

// A single-precision value as plain text: at most seven significant digits, no trailing zeros,
// an exponent only for very large or small values.
std::string GeneralText(float value, std::string_view decimalSeparator);

} // namespace torvik
