// The copper-resistance window: its fields read as numbers, and the resistance in the unit that
// suits it.
#pragma once

#include "formulas/CopperResistance.h"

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

// A fault (a value beyond single precision) leaves the result to the caller.
Checked<CopperTexts> CopperResistance(const CopperInput& input, std::string_view decimalSeparator);

} // namespace torvik
