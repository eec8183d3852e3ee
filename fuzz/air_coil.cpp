// The air-coil page: turns, wire and largest wire of a single-layer solenoid for a wanted
// inductance, the inductance of a given solenoid, and the inductance of a straight wire, in
// metric and imperial units, with the fields as the user can type them.
//
// Input: the typed fields of the three frames, the unit list, the gauge, the skin-effect box,
// the unit mode and the separator.
#include "FuzzSupport.h"

#include "display/AirCoil.h"
#include "formulas/CoilFormulas.h"
#include "numbers/ImperialLength.h"
#include "numbers/UnitLists.h"
#include "numbers/WireGauge.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

double Read(const std::string& typed) {
    return ParseInput(typed).valueOr(0.0);
}

// The factor from the middle unit to the unit shown ("µH" among "nH", "µH", "mH").
double UnitScale(const ValueAndUnit& shown, std::string_view small, std::string_view middle,
                 std::string_view large) {
    if (shown.unit == small) {
        return 1e-3;
    }
    if (shown.unit == large) {
        return 1e3;
    }
    FUZZ_CHECK(shown.unit == middle, "unit \"", shown.unit, "\"");
    return 1.0;
}

void CheckSolenoidTurns(const std::string& wanted, int unit, const std::string& diameter,
                        const std::string& length, bool imperial, const std::string& separator) {
    const double inductanceH = Read(wanted) * AirCoilInductanceListFactor(unit);
    const double diameterM = CoilDimensionMetres(Read(diameter), imperial);
    const double lengthM = CoilDimensionMetres(Read(length), imperial);
    const SolenoidTurnsTexts texts =
        DescribeSolenoidTurns(inductanceH, diameterM, lengthM, imperial, separator);
    if (inductanceH == 0.0 || diameterM == 0.0 || lengthM == 0.0) {
        FUZZ_CHECK(!texts.turns && !texts.wireLength && !texts.maxWire,
                   "a zero input gives a result");
        return;
    }
    const auto turns = SolenoidTurns(inductanceH, diameterM, lengthM);
    if (!turns) {
        FUZZ_CHECK(!texts.turns && !texts.wireLength && !texts.maxWire, "a fault gives a result");
        return;
    }
    const double n = turns.value();
    FUZZ_CHECK(std::isfinite(n) && n >= 0.0, "turns ", n);
    FUZZ_CHECK(texts.turns.has_value(), "no turns shown for ", n);
    CheckMasked(*texts.turns, n, "####0.0#", separator, "air-coil turns");

    // Those turns on the same coil give back the wanted inductance (in µH), as long as the
    // dimensions and both factors of L = n² · (inductance per turn²) are normal doubles with room
    // for the changes of unit on the way. For absurd coils one of them is subnormal and has lost
    // the digits the way back needs: 10^-158 turns for 10^-196 µH; 10^149 turns on a coil of
    // 10^-318 µH per turn²; a coil 10^-322 m long.
    const auto roomy = [](double value) {
        return value >= std::numeric_limits<double>::min() * 1e6 &&
               value <= std::numeric_limits<double>::max() * 1e-6;
    };
    if (n > 0.0 && roomy(n * n) && roomy(inductanceH * 1e6 / (n * n)) && roomy(diameterM) &&
        roomy(lengthM)) {
        const auto back = SolenoidInductance(n, Read(diameter), Read(length), imperial);
        if (back) {
            const double wantedUh = inductanceH * 1e6;
            // The shape factor's two halves (short and long coil) meet at D = ℓ with a step of a
            // few parts per million; the two directions read the dimensions in different units,
            // and a coil whose D/ℓ is 1 within rounding may take one half there and the other
            // half back.
            const double tolerance = std::fabs(diameterM / lengthM - 1.0) < 1e-9 ? 1e-5 : 1e-9;
            FUZZ_CHECK(std::fabs(back.value() - wantedUh) <= tolerance * wantedUh, n,
                       " turns give ", back.value(), " µH for ", wantedUh, " µH wanted (diameter ",
                       diameterM, " m, length ", lengthM, " m)");
        }
    }
    if (texts.wireLength) {
        FUZZ_CHECK(texts.wireLengthUnit.has_value(), "wire length without unit");
        CheckNotNegative(*texts.wireLength, separator, "air-coil wire length");
        const double wireCm = n * 3.14159265358979 * diameterM * 100.0;
        if (!imperial) {
            const double shownIn = *texts.wireLengthUnit == "m" ? wireCm / 100.0 : wireCm;
            FUZZ_CHECK(*texts.wireLengthUnit == (wireCm > 100.0 ? "m" : "cm"), wireCm,
                       " cm shown in ", *texts.wireLengthUnit);
            CheckMasked(*texts.wireLength, shownIn, "####0.0##", separator, "air-coil wire length");
        }
    }
    if (texts.maxWire) {
        FUZZ_CHECK(texts.maxWireUnit.has_value(), "largest wire without unit");
        if (imperial) {
            FUZZ_CHECK(*texts.maxWireUnit == "AWG", "gauge unit");
        } else {
            CheckNotNegative(*texts.maxWire, separator, "air-coil largest wire");
        }
    }
}

void CheckSolenoidInductance(const std::string& turns, const std::string& diameter,
                             const std::string& length, bool imperial,
                             const std::string& separator) {
    const auto shown =
        DescribeSolenoidInductance(Read(turns), Read(diameter), Read(length), imperial, separator);
    const auto microhenry = SolenoidInductance(Read(turns), Read(diameter), Read(length), imperial);
    FUZZ_CHECK(shown.has_value() == microhenry.ok(), "a shown inductance without a value");
    if (!shown) {
        return;
    }
    FUZZ_CHECK(microhenry.value() >= 0.0, "solenoid inductance ", microhenry.value(), " µH");
    const double scale = UnitScale(*shown, "nH", "µH", "mH");
    CheckMasked(shown->value, microhenry.value() / scale, "#####0.0##", separator,
                "solenoid inductance");
}

void CheckStraightWire(const std::string& diameter, const std::string& length, bool skin,
                       bool imperial, const std::string& gauge, const std::string& separator) {
    const auto shown =
        DescribeStraightWire(Read(diameter), Read(length), skin, imperial, gauge, separator);
    const auto nanohenry =
        StraightWireInductance(Read(diameter), Read(length), skin, imperial, gauge);
    FUZZ_CHECK(shown.has_value() == nanohenry.ok(), "a shown inductance without a value");
    if (!shown) {
        return;
    }
    // About as thick as long the formula turns negative: no inductance rather than a wrong one.
    if (nanohenry.value() < 0.0) {
        FUZZ_CHECK(shown->value == kNotComputable, "a negative inductance ", nanohenry.value(),
                   " nH shows \"", shown->value, "\"");
        return;
    }
    const double scale = UnitScale(*shown, "pH", "nH", "µH");
    CheckMasked(shown->value, nanohenry.value() / scale, "#####0.0##", separator,
                "straight-wire inductance");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> gauges = GaugeDesignations();
    FuzzedDataProvider in(data, size);
    const std::string separator = Separator(in);
    const bool imperial = in.ConsumeBool();

    const std::string wanted = Typed(in);
    const int unit = in.ConsumeIntegralInRange(-1, 3);
    const std::string turnsDiameter = Typed(in);
    const std::string turnsLength = Typed(in);
    CheckSolenoidTurns(wanted, unit, turnsDiameter, turnsLength, imperial, separator);

    const std::string coilTurns = Typed(in);
    const std::string coilDiameter = Typed(in);
    const std::string coilLength = Typed(in);
    CheckSolenoidInductance(coilTurns, coilDiameter, coilLength, imperial, separator);

    const std::string wireDiameter = Typed(in);
    const std::string wireLength = Typed(in);
    const bool skin = in.ConsumeBool();
    const std::string& gauge = gauges[in.ConsumeIntegralInRange<std::size_t>(0, gauges.size() - 1)];
    CheckStraightWire(wireDiameter, wireLength, skin, imperial, gauge, separator);
    return 0;
}
