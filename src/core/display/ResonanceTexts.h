// The resonant-circuit window's fields: the value it solves for, in the unit that suits it.
#pragma once

#include "formulas/ResonantCircuit.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvik {

struct ResonanceInput {
    std::string frequency; // the three fields as typed
    std::string inductance;
    std::string capacitance;
    int frequencyUnit = 0;   // "MHz", "KHz", "Hz"
    int inductanceUnit = 1;  // "nH", "µH", "mH", "H"
    int capacitanceUnit = 0; // "pF", "nF", "µF"
};

struct ResonanceResult {
    ResonanceField field;
    std::string text; // the value in its new unit
    int unit;         // the index to select in that field's unit list
};

// The empty field worked out from the other two. Nothing when fewer than two values are
// positive, when no field is empty (a field holding "0" is not empty), or when the arithmetic
// fails.
std::optional<ResonanceResult> SolveResonance(const ResonanceInput& input,
                                              std::string_view decimalSeparator);

} // namespace torvik
