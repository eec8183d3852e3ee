/*
 * Solves f = 1/(2π·√(L·C)) for the field asked for, and passes any fault of the checked square
 * root or division on as the result.
 */
#include "formulas/ResonantCircuit.h"

namespace torvik {

namespace {

constexpr double kTwoPi = 6.28318530717958;

} // namespace

Checked<double> SolveResonanceFor(ResonanceField sought, double frequencyHz, double inductanceH,
                                  double capacitanceF) {
    // Worked out once for the L and C cases; the frequency case does not use it. Example: f = 1
    // kHz gives ω² ≈ 3.948e7.
    const double omegaSquared = (kTwoPi * frequencyHz) * (kTwoPi * frequencyHz);
    switch (sought) {
    case ResonanceField::Frequency: {
        const auto root = SquareRoot(inductanceH * capacitanceF);
        // A fault of the root is returned as it is; otherwise f = 1/(2π·√(L·C)).
        return root ? Divide(1.0, kTwoPi * root.value()) : Checked<double>(root.fault());
    }
    case ResonanceField::Inductance:
        return Divide(1.0, omegaSquared * capacitanceF);
    case ResonanceField::Capacitance:
        return Divide(1.0, omegaSquared * inductanceH);
    }
    // Reached only for a value outside the three enumerators.
    return Fault::InvalidOperation;
}

} // namespace torvik
