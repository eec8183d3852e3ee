/*
 * Converts plain units from 25.4 mm to the inch and 914.4 mm to the yard. The unit index picks the
 * pair, and any index other than 1 or 2 takes the inch case.
 */
#include "formulas/UnitConversion.h"

namespace torvik {

namespace {

constexpr double kInchMm = 25.4;
constexpr double kYardMm = 914.4;

} // namespace

double ImperialToMetricValue(double value, int unit) {
    if (unit == 1) {
        // Feet to metres: 1 ft gives 25.4 × 12 / 1000 = 0.3048.
        return value * kInchMm * 12.0 / 1000.0;
    }
    if (unit == 2) {
        return value * kInchMm * 12.0 * 3.0 / 1000.0;
    }
    // Inches to centimetres: 2 in gives 5.08.
    return value * kInchMm / 1000.0 * 100.0;
}

double MetricToImperialValue(double value, int unit) {
    if (unit == 1) {
        // Centimetres to yards: 91.44 cm gives 1.
        return value * 10.0 / kYardMm;
    }
    if (unit == 2) {
        return value * 1000.0 / kYardMm;
    }
    return value / kInchMm;
}

double CelsiusToFahrenheitValue(double celsius) {
    return celsius * 9.0 / 5.0 + 32.0;
}

double FahrenheitToCelsiusValue(double fahrenheit) {
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

} // namespace torvik
