/*
 * Converts AL from nH/N² to H/N², multiplies it by the turns squared and passes the inductance on
 * to Reactance. A zero AL or turn count returns the default result, with computable false, before
 * any arithmetic is done.
 */
#include "formulas/InductanceFromTurns.h"

#include "formulas/CoilFormulas.h"

namespace torvik {

Checked<double> InductanceOfTurns(double turns, double alHenryPerTurnSquared) {
    return Finite(turns * (alHenryPerTurnSquared * turns));
}

Checked<InductanceFromTurnsResult>
CalculateInductanceFromTurns(double turns, double alNhPerTurnSquared, double frequencyHz) {
    // For example, 30 nH/N² becomes 3e-8 H, and 10 turns then give 10·(3e-8·10) = 3 µH.
    const double al = alNhPerTurnSquared * 1e-9;
    if (al == 0.0 || turns == 0.0) {
        return InductanceFromTurnsResult{};
    }
    const auto inductance = InductanceOfTurns(turns, al);
    if (!inductance) {
        return inductance.fault();
    }
    InductanceFromTurnsResult result{true, inductance.value(), std::nullopt};
    if (const auto reactance = Reactance(frequencyHz, inductance.value())) {
        result.reactanceOhm = reactance.value();
    }
    return result;
}

} // namespace torvik
