#include "display/AirCoil.h"

#include "formulas/CoilFormulas.h"
#include "numbers/ImperialLength.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"

#include <cmath>

namespace torvik {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr std::string_view kValueMask = "#####0.0##";

// Shows x (in the middle unit) in the unit a thousand times larger above 1000, in the one a
// thousand times smaller below 1.
ValueAndUnit ScaleByThousands(double x, std::string_view small, std::string_view middle,
                              std::string_view large, std::string_view decimalSeparator) {
    if (x >= 1.0 && x > 1000.0) {
        return {FormatNumber(x / 1000.0, kValueMask, decimalSeparator), std::string(large)};
    }
    if (x >= 1.0) {
        return {FormatNumber(x, kValueMask, decimalSeparator), std::string(middle)};
    }
    return {FormatNumber(x * 1000.0, kValueMask, decimalSeparator), std::string(small)};
}

} // namespace

SolenoidTurnsTexts DescribeSolenoidTurns(double inductanceH, double diameterM, double lengthM,
                                         bool imperialUnits, std::string_view decimalSeparator) {
    SolenoidTurnsTexts texts;
    if (inductanceH == 0.0 || diameterM == 0.0 || lengthM == 0.0) {
        return texts;
    }
    const auto turns = SolenoidTurns(inductanceH, diameterM, lengthM);
    if (!turns) {
        return texts;
    }
    const double n = turns.value();
    texts.turns = FormatNumber(n, "####0.0#", decimalSeparator);
    if (!(n > 0.0)) {
        return texts;
    }

    // N turns of circumference π·D.
    const double wireCm = n * kPi * diameterM * 100.0;
    if (imperialUnits) {
        if (const auto mm = ToSingle(wireCm * 10.0)) {
            const ImperialLengthText length = ImperialLength(mm.value(), decimalSeparator);
            texts.wireLength = length.value;
            texts.wireLengthUnit = length.unit;
        }
    } else if (std::isfinite(wireCm)) {
        const bool metres = wireCm > 100.0;
        texts.wireLength =
            FormatNumber(metres ? wireCm / 100.0 : wireCm, "####0.0##", decimalSeparator);
        texts.wireLengthUnit = metres ? "m" : "cm";
    }

    // The pitch of N turns side by side along the coil is the thickest wire that fits.
    if (const auto pitchMm = ToSingle(lengthM * 1000.0 / n)) {
        const float pitch = pitchMm.value();
        if (imperialUnits) {
            texts.maxWire = AwgFromDiameter(pitch);
            texts.maxWireUnit = "AWG";
        } else {
            const bool centimetres = pitch > 10.0F;
            texts.maxWire =
                FormatNumber(centimetres ? pitch / 10.0F : pitch, "##0.0##", decimalSeparator);
            texts.maxWireUnit = centimetres ? "cm" : "mm";
        }
    }
    return texts;
}

std::optional<ValueAndUnit> DescribeSolenoidInductance(double turns, double diameter, double length,
                                                       bool imperialUnits,
                                                       std::string_view decimalSeparator) {
    const auto microhenry = SolenoidInductance(turns, diameter, length, imperialUnits);
    if (!microhenry) {
        return std::nullopt;
    }
    return ScaleByThousands(microhenry.value(), "nH", "µH", "mH", decimalSeparator);
}

std::optional<ValueAndUnit> DescribeStraightWire(double wireDiameterMm, double wireLength,
                                                 bool withoutSkinEffect, bool imperialUnits,
                                                 std::string_view selectedGauge,
                                                 std::string_view decimalSeparator) {
    const auto nanohenry = StraightWireInductance(wireDiameterMm, wireLength, withoutSkinEffect,
                                                  imperialUnits, selectedGauge);
    if (!nanohenry) {
        return std::nullopt;
    }
    // The formula holds for a wire much longer than thick; about as thick as long it turns
    // negative, and no inductance is shown rather than a wrong one.
    if (nanohenry.value() < 0.0) {
        return ValueAndUnit{std::string(kNotComputable), "nH"};
    }
    return ScaleByThousands(nanohenry.value(), "pH", "nH", "µH", decimalSeparator);
}

} // namespace torvik
