// AL and initial permeability of a ring core that is not in a catalog: from a test winding (turns
// wound, inductance measured) or from a known permeability, both through the magnetic form
// parameters of the core's rectangular cross-section.
#pragma once

#include "numbers/Checked.h"

#include <optional>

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

// AL in nH/N² of a test winding of N turns measuring L µH: L/N² × 1000, in single precision.
Checked<float> AlFromTurns(float turns, float inductanceUh);

// The initial permeability that AL nH/N² stands for on a core of form factor le/Ae (1/mm):
// µi = AL · 2.5 · (le/Ae) / π, and the other way round.
Checked<float> PermeabilityFromAl(float alNanohenries, float formFactorPerMm);
Checked<float> AlFromPermeabilityNumber(float permeability, float formFactorPerMm);

} // namespace torvik
