// The two AL windows' fields: the AL and initial permeability of a ring core from a test winding
// or from a known permeability, and the core's form parameters, read from the typed text and
// written in the windows' masks ("xxx" where there is nothing to work out).
#pragma once

#include "formulas/AlPermeability.h"
#include "numbers/Checked.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvik {

// What the two windows show; an empty optional leaves the label as it is.
struct AlToolTexts {
    std::optional<std::string> area;
    std::optional<std::string> path;
    std::optional<std::string> formFactor;
    std::optional<std::string> al;
    std::optional<std::string> permeability; // the test-winding window only
};

struct CoreDimensionsText {
    std::string outer; // the fields as typed; empty reads as 0
    std::string inner;
    std::string height;
    std::string coating;
};

// AL from N turns and L µH, and µi of the core. A fault leaves every result unchanged.
Checked<AlToolTexts> AlFromTestWinding(std::string_view turns, std::string_view inductanceUh,
                                       const CoreDimensionsText& core,
                                       std::string_view decimalSeparator);

// AL of the core from its initial permeability. A fault leaves every result unchanged.
Checked<AlToolTexts> AlFromPermeability(std::string_view permeability,
                                        const CoreDimensionsText& core,
                                        std::string_view decimalSeparator);

} // namespace torvik
