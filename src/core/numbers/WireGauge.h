// American Wire Gauge designations of round wire, for the imperial unit mode.
//
// The AWG definition, diameter in inches = 0.005 × 92^((36 − n) / 39), solved for n gives
// n = −9.6975 − 19.8596 × log10(d / 25.4 mm). Torvik has always shown gauges computed with the
// rounded pair 9.6954 and 19.8578, and both directions use the same pair so that a gauge picked
// from a list and shown again stays the same number.
#pragma once

#include "numbers/Checked.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

inline constexpr double kAwgOffset = 9.6954;
inline constexpr double kAwgSlope = 19.8578;

// The gauge text of a wire: "1" to "40", "0", "00", "000", "0000" for gauge −3 and thicker, and
// "xxx" for a diameter of 0 or less, a non-finite one, or one thinner than gauge 40.
std::string AwgFromDiameter(float diameterMm);

// The designations of the gauge lists: "0000", "000", "00", "0", then "1" to "40".
std::vector<std::string> GaugeDesignations();
// The position of a gauge in that list ("21" is the usual preset).
int GaugeIndex(int gauge);

// The diameter in centimetres of the wire with a gauge designation ("0" to "0000", or a number
// read with ParseInput and rounded half to even). Faults only for text that reads as a number
// far outside the gauge range (the diameter would overflow).
Checked<double> DiameterFromAwg(std::string_view designation);

} // namespace torvik
