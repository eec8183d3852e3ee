// An iron-powder winding under DC: the magnetizing force of the current and the permeability that
// remains, from the maker's curve fit of each mix.
#pragma once

#include "catalog/MaterialData.h"
#include "numbers/Checked.h"

#include <vector>

namespace torvik {

// H in oersted of N turns carrying I amperes around a path of le cm: H = 0.4π·N·I / le.
Checked<double> MagnetizingForceOersted(double turns, double currentA, double pathLengthCm);

// The permeability that remains at H oersted, in percent of the initial one:
// 1 / (a + b·H^c) + d. H below 0 counts as its magnitude (the direction of the current does not
// matter).
Checked<double> RemainingPermeabilityPercent(const DcBiasFit& fit, double oersted);

// Where the fit falls to 50 %: H = ((1/(50 − d) − a) / b)^(1/c).
Checked<double> HalfPermeabilityForceOersted(const DcBiasFit& fit);

struct BiasPoint {
    double currentA = 0.0;
    double inductanceUh = 0.0;
    friend bool operator==(const BiasPoint&, const BiasPoint&) = default;
};

// The inductance against DC current, from 0 to the current at which the permeability falls to
// 50 %, in `points` even steps; empty when the inputs make no curve.
std::vector<BiasPoint> BiasCurve(const DcBiasFit& fit, double turns, double pathLengthCm,
                                 double inductanceUh, int points);

} // namespace torvik
