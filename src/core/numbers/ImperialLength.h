// Lengths in the largest fitting imperial unit, for wire lengths in the imperial unit mode.
#pragma once

#include <string>
#include <string_view>

namespace torvik {

struct ImperialLengthText {
    std::string value; // formatted with "###0.0##"
    std::string unit;  // "in", "ft" or "yd"
};

// Below 304.8 mm in inches, from 304.8 mm in feet, from 914.4 mm in yards; the thresholds are
// compared in single precision, as the length itself is single.
ImperialLengthText ImperialLength(float lengthMm, std::string_view decimalSeparator);

} // namespace torvik
