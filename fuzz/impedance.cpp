// The impedance window's models: a winding's impedance from the complex permeability of every
// material it offers, the self-resonance and the fitted shunt capacitance, the DC bias of the
// iron-powder mixes, the tolerance band and the calibration from a test winding, all through
// the study that the window runs and through the functions beneath it.
//
// Input: the material, the core (a catalog size or typed dimensions), the stack and the fields
// of the window (each present or empty), then a test winding for a calibration.
#include "FuzzSupport.h"

#include "catalog/FamilyFile.h"
#include "catalog/MaterialData.h"
#include "formulas/Calibration.h"
#include "formulas/DcBias.h"
#include "formulas/Impedance.h"
#include "formulas/MaterialChoices.h"
#include "formulas/WindingStudy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

// Builds the material list once, on the first call, from the core catalog and the built-in
// materials, and returns the same list on every later call. LLVMFuzzerInitialize makes that first
// call, and each input then picks one entry by index.
const std::vector<MaterialChoice>& Choices() {
    static const std::vector<MaterialChoice> choices =
        ImpedanceMaterialChoices(CoreCatalog::Get(), BuiltInMaterials());
    return choices;
}

// A field of the window: empty, or its typed text read (NaN when it overflows).
std::optional<double> Field(FuzzedDataProvider& in) {
    // The first byte decides whether the field is filled at all. A filled field whose typed text
    // comes out empty also counts as empty.
    if (!in.ConsumeBool()) {
        return std::nullopt;
    }
    const std::string text = Typed(in);
    if (text.empty()) {
        return std::nullopt;
    }
    // Any text that ParseInput refuses becomes NaN rather than nothing. The study therefore sees a
    // filled but unusable field, which is a different case from a blank one.
    const auto value = ParseInput(text);
    return value ? value.value() : std::numeric_limits<double>::quiet_NaN();
}

// An absent value passes. The finiteness checks on optional results therefore only bind when the
// study actually produced the value.
bool Finite(const std::optional<double>& value) {
    return !value || std::isfinite(*value);
}

// Between two rows the series runs between their values.
void CheckInterpolation(const std::vector<PermeabilityPoint>& points, double frequencyHz) {
    // The condition is written as !(f >= first) rather than f < first so that a NaN frequency also
    // lands in the "outside" branch, along with an empty table.
    const auto value = InterpolateLogFrequency(points, frequencyHz);
    if (points.empty() || !(frequencyHz >= points.front().frequencyHz) ||
        !(frequencyHz <= points.back().frequencyHz)) {
        FUZZ_CHECK(!value, "a value outside the rows at ", frequencyHz, " Hz");
        return;
    }
    FUZZ_CHECK(value.has_value(), "no value within the rows at ", frequencyHz, " Hz");
    // lower_bound gives the first row at or above the frequency. The row before it is the other
    // end of the segment. Example: rows at 1 MHz (µ 100) and 10 MHz (µ 80) with f = 3 MHz give the
    // 10 MHz row as upper and the 1 MHz row as lower, so the value must lie in 80 to 100.
    const auto upper =
        std::lower_bound(points.begin(), points.end(), frequencyHz,
                         [](const PermeabilityPoint& p, double f) { return p.frequencyHz < f; });
    // At exactly the first row both ends are that row, so the allowed range collapses to its
    // single value.
    const auto lower = upper == points.begin() ? upper : std::prev(upper);
    const double low = std::min(lower->value, upper->value);
    const double high = std::max(lower->value, upper->value);
    // The slack is relative to the sum of both magnitudes and absorbs rounding in the
    // log-frequency interpolation. With 80 and 100 it is 1.8e-7.
    const double slack = 1e-9 * (std::fabs(low) + std::fabs(high));
    FUZZ_CHECK(*value >= low - slack && *value <= high + slack, *value, " at ", frequencyHz,
               " Hz is outside ", low, " to ", high);
}

void CheckStudy(const MaterialChoice& choice, const MaterialModel& model,
                const WindingStudyInputs& inputs, const WindingStudy& study) {
    // A stopped study must report at least one problem and carry no sweep, marker, resonance,
    // inductance, bias or bias curve.
    if (study.stopped) {
        FUZZ_CHECK(!study.problems.empty() && study.sweep.empty() && !study.marker &&
                       !study.selfResonanceHz && !study.inductanceUh && !study.bias &&
                       study.biasCurve.empty(),
                   "a stopped study has results");
        return;
    }
    // The sweep must be a non-empty range that lies inside the frequencies the material's data
    // covers.
    FUZZ_CHECK(study.sweepFromHz >= model.lowHz() && study.sweepToHz <= model.highHz() &&
                   study.sweepFromHz < study.sweepToHz,
               "sweep ", study.sweepFromHz, " to ", study.sweepToHz, " Hz");
    FUZZ_CHECK(study.sweep.size() <= static_cast<std::size_t>(kSweepPoints), "sweep length");
    // previous starts at 0, so the first point only has to meet the range bounds.
    double previous = 0.0;
    for (const SweepPoint& point : study.sweep) {
        // Rising; equal neighbours only where the range holds fewer doubles than points.
        FUZZ_CHECK(point.frequencyHz >= previous && point.frequencyHz >= study.sweepFromHz &&
                       point.frequencyHz <= study.sweepToHz,
                   "sweep frequency ", point.frequencyHz, " after ", previous);
        previous = point.frequencyHz;
        FUZZ_CHECK(std::isfinite(point.resistanceOhm) && std::isfinite(point.reactanceOhm) &&
                       std::isfinite(point.magnitudeOhm),
                   "a non-finite impedance at ", point.frequencyHz, " Hz");
        // Loss never turns into gain, and |Z| is at least each of its parts.
        FUZZ_CHECK(point.resistanceOhm >= 0.0, "R = ", point.resistanceOhm, " Ω at ",
                   point.frequencyHz, " Hz");
        // The 1 − 1e-15 factor tolerates the last-bit rounding of |Z| computed from R and X when R
        // is next to zero.
        FUZZ_CHECK(point.magnitudeOhm >= point.resistanceOhm &&
                       point.magnitudeOhm >= std::fabs(point.reactanceOhm) * (1.0 - 1e-15),
                   "|Z| = ", point.magnitudeOhm, " Ω");
    }
    // A resonance needs a capacitance, either the fitted one or a typed shunt capacitance above
    // zero.
    if (study.selfResonanceHz) {
        // A bare winding has no self-resonance; its reactance turns where µ′ does.
        FUZZ_CHECK(study.fittedCapacitancePf ||
                       (inputs.shuntCapacitancePf && *inputs.shuntCapacitancePf > 0.0),
                   "a self-resonance without a capacitance");
        FUZZ_CHECK(*study.selfResonanceHz >= model.lowHz() &&
                       *study.selfResonanceHz <= model.highHz(),
                   "self-resonance at ", *study.selfResonanceHz, " Hz outside the data");
    }
    // A fitted capacitance must be finite and strictly positive.
    if (study.fittedCapacitancePf) {
        FUZZ_CHECK(std::isfinite(*study.fittedCapacitancePf) && *study.fittedCapacitancePf > 0.0,
                   "fitted Cs ", *study.fittedCapacitancePf, " pF");
        // Without loss the winding resonates exactly where the capacitance was fitted.
        const double fittedHz = *inputs.selfResonanceMHz * 1e6;
        if (choice.ironPowder() && fittedHz > model.lowHz() * (1.0 + 1e-9) &&
            fittedHz < model.highHz() * (1.0 - 1e-9)) {
            FUZZ_CHECK(study.selfResonanceHz &&
                           std::fabs(*study.selfResonanceHz - fittedHz) <= 1e-6 * fittedHz,
                       "Cs fitted at ", fittedHz, " Hz resonates at ",
                       study.selfResonanceHz.value_or(0.0), " Hz");
        }
    }
    // The marker's resistance must not be negative, its |Z| must be finite, and each optional
    // value must be finite when present.
    if (study.marker) {
        const MarkerValues& marker = *study.marker;
        FUZZ_CHECK(marker.impedance.resistanceOhm >= 0.0 &&
                       std::isfinite(marker.impedance.magnitudeOhm()) &&
                       Finite(marker.seriesInductanceUh) && Finite(marker.seriesCapacitancePf) &&
                       Finite(marker.quality),
                   "marker at ", marker.frequencyHz, " Hz");
        // Inductive or capacitive, never both, never a negative inductance or Q.
        FUZZ_CHECK(!(marker.seriesInductanceUh && marker.seriesCapacitancePf) &&
                       marker.seriesInductanceUh.value_or(0.0) >= 0.0 &&
                       marker.seriesCapacitancePf.value_or(0.0) >= 0.0 &&
                       marker.quality.value_or(0.0) >= 0.0,
                   "marker values at ", marker.frequencyHz, " Hz");
        // A quality figure is only allowed when the marker's resistance is strictly positive.
        FUZZ_CHECK(!marker.quality || (marker.impedance.resistanceOhm > 0.0),
                   "a quality without loss");
    }
    FUZZ_CHECK(Finite(study.dataAlNh) && Finite(study.catalogAlNh) && Finite(study.inductanceUh),
               "a non-finite AL or inductance");
    // A data AL, when present, must be strictly positive, not merely non-negative.
    FUZZ_CHECK(!study.dataAlNh || *study.dataAlNh > 0.0, "data AL ", study.dataAlNh.value_or(0.0));
    if (study.inductanceUh) {
        FUZZ_CHECK(*study.inductanceUh >= 0.0, "inductance ", *study.inductanceUh, " µH");
    }
    // A tolerance band needs an inductance, and that inductance must lie between the band's ends,
    // whose lower end is not negative.
    if (study.band) {
        FUZZ_CHECK(study.inductanceUh && study.band->lowestUh >= 0.0 &&
                       study.band->lowestUh <= *study.inductanceUh &&
                       *study.inductanceUh <= study.band->highestUh,
                   "band ", study.band->lowestUh, " to ", study.band->highestUh);
    }
    // The 100.5 and 1.005 limits leave half a percent of headroom above the unbiased values for
    // rounding.
    if (study.bias) {
        const BiasValues& bias = *study.bias;
        FUZZ_CHECK(bias.magnetizingForceOersted >= 0.0 && bias.remainingPercent > 0.0 &&
                       bias.remainingPercent <= 100.5 && bias.inductanceUh >= 0.0 &&
                       bias.inductanceUh <= *study.inductanceUh * 1.005,
                   "under DC: H ", bias.magnetizingForceOersted, " Oe, ", bias.remainingPercent,
                   " %, ", bias.inductanceUh, " µH");
    }
    // The curve's currents rise strictly. Each inductance may exceed the one before it only by a
    // 1e-12 relative rounding margin and never goes negative.
    if (!study.biasCurve.empty()) {
        // From no current down to half the permeability, falling all the way (to nothing only
        // where a winding of next to no turns has an inductance at the end of the double range).
        FUZZ_CHECK(study.biasCurve.front().currentA == 0.0, "the curve starts at ",
                   study.biasCurve.front().currentA, " A");
        for (std::size_t i = 1; i < study.biasCurve.size(); ++i) {
            const BiasPoint& a = study.biasCurve[i - 1];
            const BiasPoint& b = study.biasCurve[i];
            FUZZ_CHECK(b.currentA > a.currentA &&
                           b.inductanceUh <= a.inductanceUh * (1.0 + 1e-12) &&
                           b.inductanceUh >= 0.0,
                       "bias curve ", a.currentA, " A ", a.inductanceUh, " µH then ", b.currentA,
                       " A ", b.inductanceUh, " µH");
        }
        // The last point is taken as a percentage of the unbiased inductance. Example: 10 µH needs
        // a last point between 4.95 and 5.05 µH. Inductances below 1e-290 µH are exempt.
        const double last = study.biasCurve.back().inductanceUh / *study.inductanceUh * 100.0;
        FUZZ_CHECK(std::fabs(last - 50.0) <= 0.5 || *study.inductanceUh < 1e-290,
                   "the curve ends at ", last, " %");
    }
}

// Unreadable turns or a measured value that cannot be read fall back to 0, which lets the
// calibration see zero inputs too.
void CheckCalibration(FuzzedDataProvider& in, const CoreDimensions& mm, int stack) {
    const double turns = ParseInput(Typed(in)).valueOr(0.0);
    const double measured = ParseInput(Typed(in)).valueOr(0.0);
    // When the dimensions give no core constant for a single core, nothing is calibrated. When
    // they do give one, it must be finite and positive.
    const auto c1 = CoreConstantPerMetre(mm, 1);
    if (!c1) {
        return;
    }
    FUZZ_CHECK(std::isfinite(c1.value()) && c1.value() > 0.0, "C1 ", c1.value());
    // The caller clamps the stack to 1 to kMaxStack before this point, so stack is at least 1
    // here.
    const auto calibration = CalibrateFromTestWinding(turns, measured, c1.value(), stack);
    if (!calibration) {
        return;
    }
    const CoreCalibration& c = calibration.value();
    // A calibrated AL must be positive and no larger than kMaxCalibratedAlNanohenries, with a
    // finite, positive µe.
    FUZZ_CHECK(c.alNanohenries > 0.0 && c.alNanohenries <= kMaxCalibratedAlNanohenries &&
                   std::isfinite(c.effectivePermeability) && c.effectivePermeability > 0.0,
               "calibrated AL ", c.alNanohenries, ", µe ", c.effectivePermeability);
    // The calibrated stack gives back the measured inductance on the test winding.
    const double back = c.alNanohenries * stack * turns * turns * 1e-3;
    FUZZ_CHECK(std::fabs(back - measured) <= 1e-9 * measured, turns, " turns measuring ", measured,
               " µH give back ", back);
}

} // namespace

// Calling Choices() here builds its static list before the first input rather than during one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    (void)Choices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const CoreCatalog& catalog = CoreCatalog::Get();
    // The index runs from 0 to size − 1, so every material in the list can be drawn.
    const MaterialChoice& choice =
        Choices()[in.ConsumeIntegralInRange<std::size_t>(0, Choices().size() - 1)];
    const MaterialModel model = choice.model(BuiltInMaterials());
    // The frequency draw below divides highHz by lowHz and raises the result to a power. It relies
    // on this check that lowHz is positive and below highHz.
    FUZZ_CHECK(model.lowHz() > 0.0 && model.lowHz() < model.highHz(), "material ", choice.key.name,
               " covers ", model.lowHz(), " to ", model.highHz(), " Hz");

    WindingStudyInputs inputs;
    // The range includes familyCount itself, and that extra value selects a typed core. Example:
    // with three families, 0 to 2 pick a family and 3 picks the typed dimensions.
    const int tab = in.ConsumeIntegralInRange(0, catalog.familyCount());
    if (tab < catalog.familyCount()) {
        const CoreFamily& family = catalog.family(tab);
        const int row = in.ConsumeIntegralInRange(0, family.sizeCount() - 1);
        inputs.millimetres = family.dimensions(row);
        inputs.pathLengthCm = family.size(row).path.lengthCm;
        inputs.tolerancePercent = family.traits().alTolerance.percent;
        const int material = in.ConsumeIntegralInRange(0, family.materialCount() - 1);
        // Only a positive shown AL is kept. Otherwise catalogAlNh stays empty and no turns range
        // is checked later.
        const double al = ShownAl(family, row, material);
        if (al > 0.0) {
            inputs.catalogAlNh = al;
        }
    } else {
        // A braced list is evaluated left to right, so the three dimension fields are consumed in
        // this order. A blank field becomes 0.
        inputs.millimetres = {Field(in).value_or(0.0), Field(in).value_or(0.0),
                              Field(in).value_or(0.0)};
        // A path length is derived only when the typed dimensions give a core constant; otherwise
        // it is 0. The tolerance stays at its default.
        inputs.pathLengthCm = CoreConstantPerMetre(inputs.millimetres, 1)
                                  ? DerivedMagneticPath(inputs.millimetres).lengthCm
                                  : 0.0;
        // A core of no catalog has no maker's tolerance.
        inputs.catalogAlNh = Field(in);
    }
    // The range includes 0 and kMaxStack + 1, so the study also sees stacks one outside the valid
    // range at each end.
    inputs.stack = in.ConsumeIntegralInRange(0, kMaxStack + 1);
    inputs.turns = Field(in).value_or(0.0);
    inputs.shuntCapacitancePf = Field(in);
    inputs.selfResonanceMHz = Field(in);
    inputs.fromMHz = Field(in).value_or(0.0);
    inputs.toMHz = Field(in).value_or(0.0);
    inputs.markerMHz = Field(in);
    inputs.calibratedAlNh = Field(in);
    inputs.dcCurrentA = Field(in);

    // choice.biasFit gives the material's DC-bias fit, and that same pointer is null-tested
    // further down.
    const WindingStudy study = StudyWinding(model, choice.biasFit(BuiltInMaterials()), inputs);
    CheckStudy(choice, model, inputs, study);

    // The pieces beneath the study, at any frequency of the data.
    const double frequencyHz = std::clamp(
        model.lowHz() * std::pow(model.highHz() / model.lowHz(), in.ConsumeProbability<double>()),
        model.lowHz(), model.highHz());
    // Both parts of the table are checked at the drawn frequency. The real part is also checked at
    // an arbitrary double, which may fall outside the rows or be NaN.
    if (const PermeabilityTable* table = choice.table(BuiltInMaterials())) {
        CheckInterpolation(table->real, frequencyHz);
        CheckInterpolation(table->imaginary, frequencyHz);
        CheckInterpolation(table->real, AnyDouble(in));
    }
    // µ must exist anywhere inside the data, with a finite real part and an imaginary (loss) part
    // that is not negative.
    const auto mu = model.at(frequencyHz);
    FUZZ_CHECK(mu && std::isfinite(mu->real) && mu->imaginary >= 0.0, "µ at ", frequencyHz, " Hz");
    // The typed shunt capacitance in pF becomes farads through 1e-12, and a blank field counts as
    // 0.
    if (const auto z = WindingImpedance(1e-9, inputs.turns, *mu, frequencyHz,
                                        inputs.shuntCapacitancePf.value_or(0.0) * 1e-12)) {
        FUZZ_CHECK(z.value().resistanceOhm >= 0.0 && std::isfinite(z.value().phaseDegrees()) &&
                       std::fabs(z.value().phaseDegrees()) <= 180.0,
                   "Z = ", z.value().resistanceOhm, " + j", z.value().reactanceOhm);
    }
    // For a material with a bias fit, the half-permeability force must exist and be positive, and
    // feeding it back must give 50 % to within 1e-6.
    if (const DcBiasFit* biasFit = choice.biasFit(BuiltInMaterials())) {
        const DcBiasFit& fit = *biasFit;
        const auto half = HalfPermeabilityForceOersted(fit);
        FUZZ_CHECK(half && half.value() > 0.0, "mix ", fit.mix, " never falls to 50 %");
        const auto percent = RemainingPermeabilityPercent(fit, half.value());
        FUZZ_CHECK(percent && std::fabs(percent.value() - 50.0) <= 1e-6, "mix ", fit.mix,
                   " at its half force: ", percent.valueOr(-1.0), " %");
        // A typed force, or 0 when the text is unreadable, must leave a share that is positive and
        // at most 100.5 %.
        const double oersted = ParseInput(Typed(in)).valueOr(0.0);
        if (const auto remaining = RemainingPermeabilityPercent(fit, oersted)) {
            FUZZ_CHECK(remaining.value() > 0.0 && remaining.value() <= 100.5, "mix ", fit.mix,
                       " keeps ", remaining.value(), " % at ", oersted, " Oe");
        }
    }

    // Tolerance and calibration.
    const double wantedH = ParseInput(Typed(in)).valueOr(0.0) * 1e-6;
    // Without an AL there is no turns range to check. The wanted value is typed in µH and turned
    // into henries by the 1e-6 above.
    if (inputs.catalogAlNh) {
        if (const auto range =
                TurnsRangeForInductance(wantedH, *inputs.catalogAlNh, inputs.tolerancePercent)) {
            FUZZ_CHECK(range.value().fewest >= 0.0 && range.value().fewest <= range.value().most &&
                           std::isfinite(range.value().most),
                       "turns ", range.value().fewest, " to ", range.value().most);
        }
    }
    // The clamp maps a stack of 0 to 1 and kMaxStack + 1 to kMaxStack, so calibration always sees
    // a valid stack.
    CheckCalibration(in, inputs.millimetres, std::clamp(inputs.stack, 1, kMaxStack));
    return 0;
}
