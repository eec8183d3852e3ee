// The conversions of the unit-conversion window: inch, foot and yard to metric and back, and
// degrees Fahrenheit to Celsius and back.
#pragma once

namespace torvik {

// unit: 0 inches to centimetres, 1 feet to metres, 2 yards to metres.
double ImperialToMetricValue(double value, int unit);
// unit: 0 millimetres to inches, 1 centimetres to yards, 2 metres to yards.
double MetricToImperialValue(double value, int unit);

double CelsiusToFahrenheitValue(double celsius);
double FahrenheitToCelsiusValue(double fahrenheit);

} // namespace torvik
