/*
 * Turns an inductance and a reactance into display text, choosing the unit or prefix by fixed
 * thresholds and formatting with one mask for each. DescribeInductanceFromTurns parses the turns
 * field and hands it to CalculateInductanceFromTurns. It then formats the result with the two
 * describers above it. A fault from parsing or from the calculation is passed back unchanged.
 */
#include "display/InductanceTexts.h"

#include "formulas/InductanceFromTurns.h"
#include "numbers/NumberText.h"

namespace torvik {

InductanceText DescribeInductance(double inductanceH, std::string_view decimalSeparator) {
    constexpr std::string_view mask = "###0.0###";
    // The thresholds use > below 1 H, so a value that lands exactly on one drops to the smaller
    // unit: 1e-3 H fails > 1e-3 and is shown as 1000 µH. Zero and negative values end in nH.
    if (inductanceH >= 1.0) {
        return {FormatNumber(inductanceH, mask, decimalSeparator), "H"};
    }
    if (inductanceH > 1e-3) {
        return {FormatNumber(inductanceH * 1e3, mask, decimalSeparator), "mH"};
    }
    if (inductanceH > 1e-6) {
        return {FormatNumber(inductanceH * 1e6, mask, decimalSeparator), "µH"};
    }
    return {FormatNumber(inductanceH * 1e9, mask, decimalSeparator), "nH"};
}

std::string DescribeReactance(double reactanceOhm, std::string_view decimalSeparator) {
    constexpr std::string_view mask = "####0.00#";
    // As with inductance, an exact 1e3 Ω fails > 1e3 and is shown as 1000 with no suffix. Anything
    // below 1 Ω, including 0, is scaled by 1e3 with " m": 0.5 Ω becomes 500 m.
    if (reactanceOhm > 1e9) {
        return FormatNumber(reactanceOhm / 1e9, mask, decimalSeparator) + " G";
    }
    if (reactanceOhm > 1e6) {
        return FormatNumber(reactanceOhm / 1e6, mask, decimalSeparator) + " M";
    }
    if (reactanceOhm > 1e3) {
        return FormatNumber(reactanceOhm / 1e3, mask, decimalSeparator) + " K";
    }
    if (reactanceOhm >= 1.0) {
        return FormatNumber(reactanceOhm, mask, decimalSeparator);
    }
    return FormatNumber(reactanceOhm * 1e3, mask, decimalSeparator) + " m";
}

Checked<InductanceFromTurnsTexts> DescribeInductanceFromTurns(std::string_view turnsText,
                                                              double alNhPerTurnSquared,
                                                              double frequencyHz,
                                                              std::string_view decimalSeparator) {
    // An empty field counts as zero turns rather than as a parse fault, so the calculation decides
    // whether a result can be shown.
    const auto turns = ParseInput(turnsText.empty() ? std::string_view("0") : turnsText);
    if (!turns) {
        return turns.fault();
    }
    const auto result =
        CalculateInductanceFromTurns(turns.value(), alNhPerTurnSquared, frequencyHz);
    if (!result) {
        return result.fault();
    }
    // Both texts show kNotComputable, and the unit stays empty so the label keeps what it shows.
    // No numbers go out.
    if (!result.value().computable) {
        const std::string none(kNotComputable);
        return InductanceFromTurnsTexts{none, {}, none, std::nullopt, std::nullopt};
    }
    const double inductance = result.value().inductanceH;
    const InductanceText shown = DescribeInductance(inductance, decimalSeparator);
    // The reactance stays nullopt unless the calculation produced one, so its label is left as it
    // was.
    InductanceFromTurnsTexts texts{shown.value, shown.unit, std::nullopt, inductance, std::nullopt};
    if (const auto reactance = result.value().reactanceOhm) {
        texts.reactance = DescribeReactance(*reactance, decimalSeparator);
        texts.reactanceOhm = *reactance;
    }
    return texts;
}

} // namespace torvik
