// The resistance of a round copper wire at a temperature: resistivity 0.0175 Ω·mm²/m and a
// linear temperature coefficient of 0.0038 per kelvin, both referred to 20 °C.
#pragma once

#include "numbers/Checked.h"

#include <string>
#include <string_view>

namespace torvik {

struct CopperInput {
    std::string length;      // as typed; m, or ft/yd in imperial units
    int lengthUnit = 0;      // imperial units: 0 "ft", 1 "yd"
    std::string diameterMm;  // metric units: as typed
    std::string gauge;       // imperial units: the AWG designation chosen
    std::string temperature; // °C as typed
    bool imperialUnits = false;
};

struct CopperTexts {
    std::string resistance; // the value with its prefix (" µ", " m", " K"), or "xxx"
    std::string message;    // "t < -200 °C", "t > 250 °C" or empty
};

// Temperatures from −200 °C to 250 °C are accepted. A fault (a value beyond single precision)
// leaves the result to the caller.
Checked<CopperTexts> CopperResistance(const CopperInput& input, std::string_view decimalSeparator);

} // namespace torvik
