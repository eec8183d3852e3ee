// The imperial unit mode: wire diameters as AWG gauges and back, lengths in inches, feet and
// yards, the factors of the unit lists, and catalog dimensions as the winding takes them.
//
// Input: two diameters and a length as raw single-precision bits, a gauge text, list indexes.
#include "FuzzSupport.h"

#include "formulas/TurnsAndWire.h"
#include "numbers/ImperialLength.h"
#include "numbers/UnitLists.h"
#include "numbers/WireGauge.h"

#include <cmath>
#include <string>
#include <vector>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

const std::vector<std::string>& Designations() {
    static const std::vector<std::string> designations = GaugeDesignations();
    return designations;
}

// The gauge number of a designation: "0000" is −3, "000" −2, "00" −1, "0" 0, else the number.
int GaugeOf(const std::string& designation) {
    for (std::size_t i = 0; i < Designations().size(); ++i) {
        if (Designations()[i] == designation) {
            return static_cast<int>(i) - 3;
        }
    }
    FUZZ_CHECK(false, "\"", designation, "\" is not a gauge of the lists");
    return 0;
}

// The gauge of a diameter is the nearest one: the diameter lies within half a gauge step of the
// gauge's own diameter (AWG −3 takes everything thicker, "xxx" everything thinner than 40).
void CheckGauge(float diameterMm) {
    const std::string gauge = AwgFromDiameter(diameterMm);
    if (!std::isfinite(diameterMm) || diameterMm <= 0.0F) {
        FUZZ_CHECK(gauge == "xxx", diameterMm, " mm is gauge \"", gauge, "\"");
        return;
    }
    const double halfStep = std::pow(10.0, 0.5 / kAwgSlope) * (1.0 + 1e-6);
    const double d = static_cast<double>(diameterMm);
    if (gauge == "xxx") {
        const double thinnest = DiameterFromAwg("40").value() * 10.0;
        FUZZ_CHECK(d < thinnest / std::pow(10.0, 0.5 / kAwgSlope) * (1.0 + 1e-6), d,
                   " mm is thicker than gauge 40 but shows xxx");
        return;
    }
    const int number = GaugeOf(gauge);
    const double own = DiameterFromAwg(gauge).value() * 10.0;
    FUZZ_CHECK(d <= own * halfStep || number == -3, d, " mm is too thick for gauge ", gauge);
    FUZZ_CHECK(d >= own / halfStep, d, " mm is too thin for gauge ", gauge);
}

// A thicker wire never has a higher gauge number.
void CheckGaugeOrder(float a, float b) {
    if (!(a > 0.0F && b > a) || !std::isfinite(b)) {
        return;
    }
    const std::string thin = AwgFromDiameter(a);
    const std::string thick = AwgFromDiameter(b);
    if (thin == "xxx" || thick == "xxx") {
        FUZZ_CHECK(thick != "xxx" || thin == "xxx", b, " mm shows xxx, the thinner ", a, " mm ",
                   thin);
        return;
    }
    FUZZ_CHECK(GaugeOf(thick) <= GaugeOf(thin), b, " mm is gauge ", thick, ", ", a, " mm gauge ",
               thin);
}

void CheckImperialLength(float lengthMm, const std::string& separator) {
    const ImperialLengthText shown = ImperialLength(lengthMm, separator);
    const double mm = static_cast<double>(lengthMm);
    double perUnit = 25.4;
    std::string unit = "in";
    if (lengthMm >= 914.4F) {
        perUnit = 914.4;
        unit = "yd";
    } else if (lengthMm >= 304.8F) {
        perUnit = 304.8;
        unit = "ft";
    }
    FUZZ_CHECK(shown.unit == unit, lengthMm, " mm is shown in ", shown.unit);
    CheckMasked(shown.value, mm / perUnit, "###0.0##", separator, "ImperialLength");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    // Every gauge of the lists, turned into its diameter and back, is the same gauge.
    for (const std::string& designation : Designations()) {
        const auto cm = DiameterFromAwg(designation);
        FUZZ_CHECK(cm && cm.value() > 0.0, designation);
        const std::string again = AwgFromDiameter(static_cast<float>(cm.value() * 10.0));
        FUZZ_CHECK(again == designation, "gauge ", designation, " comes back as ", again);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string separator = Separator(in);
    const float first = AnyFloat(in);
    const float second = AnyFloat(in);
    const float length = AnyFloat(in);
    const std::string gaugeText = in.ConsumeRandomLengthString(16);

    CheckGauge(first);
    CheckGauge(second);
    CheckGaugeOrder(first, second);
    CheckGaugeOrder(second, first);
    CheckImperialLength(length, separator);
    CheckImperialLength(std::fabs(first), separator);

    // A gauge as any text: a diameter that is a positive number, or an overflow far outside.
    const auto fromText = DiameterFromAwg(gaugeText);
    if (fromText) {
        FUZZ_CHECK(std::isfinite(fromText.value()) && fromText.value() >= 0.0, "gauge \"",
                   gaugeText, "\" gives ", fromText.value(), " cm");
    } else {
        FUZZ_CHECK(ParseInput(gaugeText).valueOr(-1e300) < -100.0, "gauge \"", gaugeText,
                   "\" faults");
    }

    // The unit lists: every index gives a factor, nothing chosen the documented default.
    const int index = in.ConsumeIntegral<int>();
    for (const double factor : {InductanceListFactor(index), AirCoilInductanceListFactor(index),
                                FrequencyListFactorHz(index), FrequencyListFactorMHz(index)}) {
        FUZZ_CHECK(std::isfinite(factor) && factor >= 0.0, "list index ", index);
    }
    if (index >= 0 && index < 4) {
        FUZZ_CHECK(FrequencyListFactorHz(index) == FrequencyListFactorMHz(index) * 1e6, index);
        FUZZ_CHECK(InductanceListFactor(index) * AirCoilInductanceListFactor(index) ==
                       InductanceListFactor(3 - index) * AirCoilInductanceListFactor(3 - index),
                   index);
    }
    const double typed = ParseInput(Typed(in)).valueOr(0.0);
    const double metric = CoilDimensionMetres(typed, false);
    const double imperial = CoilDimensionMetres(typed, true);
    FUZZ_CHECK((metric >= 0.0 && imperial >= 0.0 && (typed == 0.0 || imperial > metric)) ||
                   !std::isfinite(imperial),
               typed);

    // A catalog dimension as the winding takes it: the value of its "##0.00#" text.
    const float dimension = std::fabs(first);
    const float taken = CatalogDimensionForWinding(dimension);
    if (std::isfinite(dimension) && dimension < 1e15F) {
        FUZZ_CHECK(std::fabs(static_cast<double>(taken) - static_cast<double>(dimension)) <=
                       0.0005 * (1.0 + 1e-6) + static_cast<double>(dimension) * 7e-7,
                   dimension, " mm is taken as ", taken);
    } else {
        FUZZ_CHECK(taken == 0.0F, dimension, " mm is taken as ", taken);
    }
    return 0;
}
