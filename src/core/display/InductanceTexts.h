// The inductance and reactance as the frames show them, each in a unit that fits: H, mH, µH or
// nH for an inductance, and a G, M, K or m prefix for a reactance in ohms.
#pragma once

#include "numbers/Checked.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvik {

struct InductanceText {
    std::string value; // "###0.0###"
    std::string unit;  // "H", "mH", "µH" or "nH"
};

// L ≥ 1 H in H, above 1 mH in mH, above 1 µH in µH, and anything smaller in nH (an inductance of
// 1 nH or less is a fraction of a nanohenry rather than a unit of its own).
InductanceText DescribeInductance(double inductanceH, std::string_view decimalSeparator);

// XL in ohms with "####0.00#" and the suffix " G", " M", " K", none, or " m" (below 1 Ω).
std::string DescribeReactance(double reactanceOhm, std::string_view decimalSeparator);

struct InductanceFromTurnsTexts {
    std::string inductance;     // "XXX" when AL or N is 0
    std::string inductanceUnit; // empty: the unit label keeps what it shows
    // "XXX" when AL or N is 0; nothing when the reactance step faulted (the label keeps its text).
    std::optional<std::string> reactance;
    // The numbers those texts show; nothing where they show none.
    std::optional<double> inductanceH;
    std::optional<double> reactanceOhm;
};

// What the inductance-from-turns frame shows for its turns field, the AL of the active tab in
// nH/N² and the operating frequency in Hz. A fault before the inductance is shown ends the
// calculation without a result; one in the reactance step leaves only the reactance out.
Checked<InductanceFromTurnsTexts> DescribeInductanceFromTurns(std::string_view turnsText,
                                                              double alNhPerTurnSquared,
                                                              double frequencyHz,
                                                              std::string_view decimalSeparator);

} // namespace torvik
