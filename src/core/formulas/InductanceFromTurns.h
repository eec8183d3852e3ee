// Inductance and reactance of a given number of turns on the core of the active tab.
#pragma once

#include "numbers/Checked.h"

#include <optional>

namespace torvik {

// L = N · (AL · N), AL in H per turn squared.
Checked<double> InductanceOfTurns(double turns, double alHenryPerTurnSquared);

struct InductanceFromTurnsResult {
    bool computable = false; // false when AL or N is 0: nothing to speak of
    double inductanceH = 0.0;
    std::optional<double> reactanceOhm; // nothing when the reactance step faulted
};

// The inductance of N turns on a core of AL nH/N², and its reactance at f Hz. A fault in the
// inductance step ends the calculation; one in the reactance step leaves only the reactance out.
Checked<InductanceFromTurnsResult>
CalculateInductanceFromTurns(double turns, double alNhPerTurnSquared, double frequencyHz);

} // namespace torvik
