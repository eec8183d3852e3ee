// The resonance condition of an LC circuit, f = 1 / (2π·√(L·C)), solved for one of f, L and C.
#pragma once

#include "numbers/Checked.h"

namespace torvik {

enum class ResonanceField { Frequency, Inductance, Capacitance };

// The sought value in Hz, H or F from the other two (the sought one's argument is ignored); a
// fault when the arithmetic fails (a product of 0, values beyond a double).
Checked<double> SolveResonanceFor(ResonanceField sought, double frequencyHz, double inductanceH,
                                  double capacitanceF);

} // namespace torvik
