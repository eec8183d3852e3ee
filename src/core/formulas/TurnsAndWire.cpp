/*
 * Turns a wanted inductance and AL into a whole number of turns, then into the wire length and the
 * thickest single-layer wire; it also rounds catalog dimensions and checks cores typed by hand.
 * CalculateWinding narrows the dimensions to single precision, derives N and then hands over to
 * WindingForTurns. It returns the first fault met at any step.
 */
#include "formulas/TurnsAndWire.h"

#include "formulas/CoilFormulas.h"
#include "numbers/NumberText.h"

#include <cmath>

namespace torvik {

Checked<WindingResult> CalculateWinding(const WindingInput& input) {
    const auto outer = ToSingle(input.outerDiameterMm);
    const auto inner = ToSingle(input.innerDiameterMm);
    const auto height = ToSingle(input.heightMm);
    // A dimension outside the single range stops the calculation with its fault before the turns
    // are worked out.
    for (const auto* dimension : {&outer, &inner, &height}) {
        if (!*dimension) {
            return dimension->fault();
        }
    }

    const auto ratio = Divide(input.inductanceH, input.alHenryPerTurnSquared);
    if (!ratio) {
        return ratio.fault();
    }
    const auto exactTurns = SquareRoot(ratio.value());
    if (!exactTurns) {
        return exactTurns.fault();
    }
    // Adding 0.5 before rounding makes any fraction round up. √(L/AL) = 12.3 gives 12.8, which
    // rounds to 13. An exact 12 gives 12.5, which rounds half to even to 12.
    const auto turns = RoundToInt32(exactTurns.value() + 0.5);
    if (!turns) {
        return turns.fault();
    }

    return WindingForTurns(turns.value(), outer.value(), inner.value(), height.value());
}

Checked<WindingResult> WindingForTurns(std::int32_t turns, float outerMm, float innerMm,
                                       float heightMm) {
    WindingResult result;
    result.turns = turns;
    // Without turns there is no wire, so the diameter and length stay 0.
    if (result.turns == 0) {
        return result;
    }

    const auto maxWire = MaxWireDiameter(result.turns, innerMm);
    if (!maxWire) {
        return maxWire.fault();
    }
    result.maxWireDiameterMm = maxWire.value();

    // Each turn crosses the ring's width twice and its height twice: Da 20, Di 10 and H 7 give 10
    // + 14 = 24 mm.
    const float turnLengthMm = outerMm - innerMm + 2.0F * heightMm;
    const auto wireLengthCm = ToSingle(static_cast<double>(turnLengthMm) * result.turns / 10.0);
    if (!wireLengthCm) {
        return wireLengthCm.fault();
    }
    // A fraction of 0.01 cm or more is a centimetre more to cut; a smaller one is noise.
    const auto wholeCm = ToSingle(std::floor(static_cast<double>(wireLengthCm.value()) + 0.99));
    if (!wholeCm) {
        return wholeCm.fault();
    }
    result.wireLengthCm = wholeCm.value();
    return result;
}

float CatalogDimensionForWinding(float dimensionMm) {
    // Formatting with the mask and parsing the text back rounds the value as the display does; a
    // text that does not parse gives 0.
    const auto text = FormatNumber(dimensionMm, "##0.00#", ".");
    return static_cast<float>(ParseInput(text).valueOr(0.0));
}

UnknownCoreVerdict CheckUnknownCore(double alNhPerTurnSquared, double outerDiameterMm,
                                    double innerDiameterMm, double heightMm) {
    UnknownCoreVerdict verdict;
    // Written as !(x > 0) so that a NaN counts as invalid too.
    verdict.emptyAl = !(alNhPerTurnSquared > 0.0);
    verdict.emptyOuterDiameter = !(outerDiameterMm > 0.0);
    verdict.emptyInnerDiameter = !(innerDiameterMm > 0.0);
    verdict.emptyHeight = !(heightMm > 0.0);
    const bool allPositive = !verdict.emptyAl && !verdict.emptyOuterDiameter &&
                             !verdict.emptyInnerDiameter && !verdict.emptyHeight;
    // When all four are positive but Di is not below Da, both diameters are flagged and valid
    // stays false.
    if (allPositive && !(innerDiameterMm < outerDiameterMm)) {
        verdict.emptyOuterDiameter = true;
        verdict.emptyInnerDiameter = true;
        return verdict;
    }
    verdict.valid = allPositive;
    return verdict;
}

} // namespace torvik
