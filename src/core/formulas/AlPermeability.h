// AL and initial permeability of a ring core that is not in a catalog: from a test winding (turns
// wound, inductance measured) or from a known permeability, both through the magnetic form
// parameters of the core's rectangular cross-section.
#pragma once

#include "numbers/Checked.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvik {

struct FormParameters {
    float areaMm2;         // effective cross-section Ae
    float pathMm;          // effective magnetic path length le
    float formFactorPerMm; // le / Ae
};

// The form parameters of a ring of outer and inner diameter and height (mm), each surface
// reduced by a coating of the given thickness. Nothing when the core is not valid (the coated
// diameters and height must be positive and the outer larger than the inner); a fault when the
// arithmetic fails (values beyond single precision, diameters all but equal).
Checked<std::optional<FormParameters>> CoreFormParameters(double outerMm, double innerMm,
                                                          double heightMm, double coatingMm);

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
