// The winding calculations of the main window, on every family, size and material of the
// catalog or on an unknown core: the page's texts, turns and wire for a wanted inductance, the
// inductance of given turns and the application check, run as the main window runs them.
//
// Input: the family, size and material (or an unknown core's four fields), the typed fields of
// the three frames with their unit lists, the language, the separator and the unit mode.
#include "FuzzSupport.h"

#include "display/ApplicationTexts.h"
#include "display/CatalogSelection.h"
#include "display/InductanceTexts.h"
#include "display/TurnsDisplay.h"
#include "formulas/ApplicationCheck.h"
#include "formulas/Calibration.h"
#include "formulas/InductanceFromTurns.h"
#include "formulas/TurnsAndWire.h"
#include "numbers/ImperialLength.h"
#include "numbers/UnitLists.h"
#include "numbers/WireGauge.h"

#include <cmath>
#include <limits>
#include <string>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

// The state of the chosen tab: family stays null for the unknown core, size and material are
// indexes that matter only with a family, and shownAl is the AL in nH used by all three frames.
struct Page {
    const CoreFamily* family = nullptr; // null: the unknown-core page
    int size = 0;
    int material = 0;
    // On a catalog page this is ShownAl of the selection; on the unknown-core page it is the first
    // typed field, 0 when that field does not parse.
    double shownAl = 0.0;
};

void CheckPageTexts(const CoreFamily& family, int size, int material, Language language,
                    const std::string& separator) {
    const CoreDimensions mm = family.dimensions(size);
    const SizeTexts metric = DescribeSize(family, size, false, separator);
    // Each metric size text must match the catalog millimetres under the mask "##0.00#" with the
    // chosen separator.
    CheckMasked(metric.outerDiameter, mm.outerDiameterMm, "##0.00#", separator, "Da");
    CheckMasked(metric.innerDiameter, mm.innerDiameterMm, "##0.00#", separator, "Di");
    CheckMasked(metric.height, mm.heightMm, "##0.00#", separator, "H");
    const SizeTexts imperial = DescribeSize(family, size, true, separator);
    // Only the outer diameter is compared for inch sizes, and it must be the family's stored inch
    // text itself rather than a conversion.
    FUZZ_CHECK(imperial.outerDiameter == family.inchTexts(size).outerDiameter, "inch Da");

    const MaterialTexts texts = DescribeMaterial(family, size, material, language, separator);
    FUZZ_CHECK(std::isfinite(texts.alWorkingValue) && texts.alWorkingValue >= 0.0F, "AL ",
               texts.alWorkingValue);
    CheckMasked(texts.al, texts.alWorkingValue, kAlMask, separator, "AL label");
    CheckMasked(texts.initialPermeability, family.initialPermeability(material), "#####0",
                separator, "µi label");
    // A core counts as made when its working AL is not zero; a working value below 0.05 is excused
    // from agreeing with ShownAl, whose value is checked against the text instead.
    const bool made = texts.alWorkingValue != 0.0F;
    FUZZ_CHECK(made == (ShownAl(family, size, material) != 0.0) || texts.alWorkingValue < 0.05F,
               "AL ", texts.alWorkingValue, " shown as ", texts.al);
    const std::string message = Trimmed(AvailabilityMessage(language));
    // A core that is not made must carry the trimmed availability message somewhere in its note.
    FUZZ_CHECK(made || texts.note.find(message) != std::string::npos,
               "a core that is not made without the availability message");
    FUZZ_CHECK(texts.frequencyRanges.size() == family.material(material).frequencyRanges.size(),
               "frequency ranges");
    // The ordering code must have both placeholders filled in for every size and material.
    const std::string code = OrderingCode(family, size, material);
    FUZZ_CHECK(code.find("{size}") == std::string::npos &&
                   code.find("{material}") == std::string::npos,
               "ordering code \"", code, "\"");
}

// Turns and wire for a wanted inductance; gives the turns that the frame then shows (0 for none).
std::int32_t CheckTurns(const Page& page, const WindingInput& input, bool imperial,
                        Language language, const std::string& separator) {
    const auto result = CalculateWinding(input);
    if (!result) {
        // Typed values are not negative and the AL is positive: only an overflow can stop it.
        FUZZ_CHECK(result.fault() == Fault::Overflow, "a winding of ", input.inductanceH,
                   " H faults with ", static_cast<int>(result.fault()));
        return 0;
    }
    const WindingResult& w = result.value();
    // The exact real turns: with AL 250 nH and 1 mH wanted, 1e-3 / 250e-9 = 4000, whose root 63.25
    // must give 64 turns, within [63.25, 64.25] apart from tiny relative and absolute slack.
    const double exact = std::sqrt(input.inductanceH / input.alHenryPerTurnSquared);
    // Any fraction of a turn is one more turn, except a fraction so small that adding the half
    // turn to it leaves exactly the half, which rounds to the even neighbour.
    FUZZ_CHECK(w.turns >= 0 && w.turns >= exact * (1.0 - 1e-12) - 1e-15 &&
                   w.turns <= exact * (1.0 + 1e-12) + 1.0,
               "L/AL = ", exact, "² gives ", w.turns, " turns");
    if (w.turns > 0) {
        // The dimensions are narrowed to float before the perimeter is formed, so the expected
        // value is built from the same float dimensions the winding input holds after narrowing.
        const auto outer = static_cast<float>(input.outerDiameterMm);
        const auto inner = static_cast<float>(input.innerDiameterMm);
        const auto height = static_cast<float>(input.heightMm);
        const double perimeter = static_cast<double>(outer - inner + 2.0F * height);
        // One turn goes round outer − inner + 2·height millimetres; Da 20, Di 10, H 5 give 20 mm,
        // and 30 turns give 600 mm, or 60 cm.
        const double wire = perimeter * w.turns / 10.0;
        // The wire length must be a whole, finite, non-negative number of centimetres.
        FUZZ_CHECK(std::isfinite(w.wireLengthCm) && w.wireLengthCm >= 0.0F &&
                       w.wireLengthCm == std::floor(w.wireLengthCm),
                   "wire length ", w.wireLengthCm);
        // The length may exceed the computed wire by up to one centimetre, so a part centimetre
        // rounds up, with a small allowance below for float error.
        FUZZ_CHECK(static_cast<double>(w.wireLengthCm) >= wire * (1.0 - 1e-6) - 0.01 &&
                       static_cast<double>(w.wireLengthCm) <= wire * (1.0 + 1e-6) + 1.0,
                   w.turns, " turns of ", perimeter, " mm give ", w.wireLengthCm, " cm");
        // The largest wire may not be wider than the float inner diameter; a negative value is
        // allowed here and shown as not computable below.
        FUZZ_CHECK(std::isfinite(w.maxWireDiameterMm) && w.maxWireDiameterMm <= inner,
                   "largest wire ", w.maxWireDiameterMm, " mm in a hole of ", inner, " mm");
    } else {
        // With no turns there is no wire and no wire diameter.
        FUZZ_CHECK(w.wireLengthCm == 0.0F && w.maxWireDiameterMm == 0.0F, "no turns, some wire");
    }

    const TurnsTexts texts = DescribeWinding(w, imperial, language, separator);
    // The turns are shown as the plain decimal integer, and the number behind the text is the
    // same.
    FUZZ_CHECK(texts.turns == std::to_string(w.turns) && texts.turnsNumber == w.turns, "turns");
    FUZZ_CHECK(texts.enablesApplication == (w.turns > 0) &&
                   texts.reminder.has_value() == (w.turns > 0),
               "the application check and the reminder follow a positive result");
    if (imperial) {
        // The wire length is turned from centimetres to millimetres (×10) before the imperial
        // conversion, and the gauge must be exactly AwgFromDiameter of the largest diameter.
        const ImperialLengthText length = ImperialLength(w.wireLengthCm * 10.0F, separator);
        FUZZ_CHECK(texts.wireLength == length.value && texts.wireLengthUnit == length.unit,
                   "imperial wire length");
        FUZZ_CHECK(texts.maxWireDiameter == AwgFromDiameter(w.maxWireDiameterMm), "gauge");
        CheckNotNegative(texts.wireLength, separator, "imperial wire length");
    } else {
        CheckMasked(texts.wireLength, w.wireLengthCm, "##0.0#", separator, "wire length");
        // A negative largest diameter means no wire fits, and the frame must then show
        // kNotComputable.
        if (w.maxWireDiameterMm >= 0.0F) {
            CheckMasked(texts.maxWireDiameter, w.maxWireDiameterMm, "###0.0#", separator,
                        "largest wire");
        } else {
            FUZZ_CHECK(texts.maxWireDiameter == kNotComputable, "no wire fits, but \"",
                       texts.maxWireDiameter, "\"");
        }
    }

    // The tooltip's turns within the maker's AL tolerance.
    if (page.family != nullptr) {
        // The range uses the shown AL and the family's percent tolerance; when a range is given,
        // it must be finite, start at 0 or above and contain the exact turns, within 1e-9
        // relative.
        const double tolerance = page.family->traits().alTolerance.percent;
        if (const auto range =
                TurnsRangeForInductance(input.inductanceH, page.shownAl, tolerance)) {
            const TurnsRange& r = range.value();
            FUZZ_CHECK(std::isfinite(r.fewest) && std::isfinite(r.most) && r.fewest >= 0.0 &&
                           r.fewest <= exact * (1.0 + 1e-9) && exact <= r.most * (1.0 + 1e-9),
                       "turns range ", r.fewest, " to ", r.most, " around ", exact);
        }
    }
    return w.turns;
}

// The inductance-from-turns frame: L = N²·AL in a fitting unit and its reactance.
void CheckInductanceOfTurns(const std::string& turnsText, double al, double frequencyHz,
                            const std::string& separator) {
    const auto texts = DescribeInductanceFromTurns(turnsText, al, frequencyHz, separator);
    // Empty turns text is read as "0", so an empty field falls into the no-turns case below.
    const auto turns = ParseInput(turnsText.empty() ? std::string("0") : turnsText);
    if (!texts) {
        FUZZ_CHECK(texts.fault() == Fault::Overflow, "inductance of \"", turnsText, "\" turns");
        return;
    }
    const InductanceFromTurnsTexts& t = texts.value();
    // Zero AL, or turns that are zero or do not parse, must show kNotComputable for both the
    // inductance and the reactance.
    if (al == 0.0 || turns.valueOr(0.0) == 0.0) {
        FUZZ_CHECK(t.inductance == kNotComputable && t.reactance == std::string(kNotComputable),
                   "no AL or no turns, but an inductance");
        return;
    }
    // The AL in nH is scaled to henries: 10 turns on 100 nH give 10 · (100e-9 · 10) = 1e-5 H.
    const double inductance = turns.value() * (al * 1e-9 * turns.value());
    const auto shown = ReadShown(t.inductance, separator, "inductance");
    // The shown value is compared in the unit chosen: 1e-5 H in µH gives 1e-5 / 1e-6 = 10.
    double perUnit = 1.0;
    if (t.inductanceUnit == "mH") {
        perUnit = 1e-3;
    } else if (t.inductanceUnit == "µH") {
        perUnit = 1e-6;
    } else if (t.inductanceUnit == "nH") {
        perUnit = 1e-9;
    } else {
        FUZZ_CHECK(t.inductanceUnit == "H", "inductance unit \"", t.inductanceUnit, "\"");
    }
    // A text that does not read back as a number is the overflow case, allowed only when the value
    // in its unit reaches kLargestShown.
    if (shown) {
        CheckMasked(t.inductance, inductance / perUnit, "###0.0###", separator, "inductance");
        // The unit is the largest in which the value is at least 1, nH for anything smaller.
        FUZZ_CHECK(*shown >= 0.99999 || perUnit == 1e-9, t.inductance, " ", t.inductanceUnit);
    } else {
        FUZZ_CHECK(inductance / perUnit >= kLargestShown, "inductance ", inductance,
                   " H shown as XXX");
    }
    if (t.reactance) {
        // One scale suffix is stripped and its factor kept, so "6.28 K" gives the number "6.28"
        // and a scale of 1e3.
        std::string number = *t.reactance;
        double scale = 1.0;
        for (const auto& [suffix, factor] : {std::pair<std::string_view, double>{" G", 1e9},
                                             {" M", 1e6},
                                             {" K", 1e3},
                                             {" m", 1e-3}}) {
            if (number.ends_with(suffix)) {
                number.resize(number.size() - suffix.size());
                scale = factor;
            }
        }
        CheckNotNegative(number, separator, "reactance");
        // X = 2πfL: 1 MHz and 10 µH give about 62.83 Ω.
        const double reactance = 6.28318530717958 * frequencyHz * inductance;
        if (ReadShown(number, separator, "reactance")) {
            CheckMasked(number, reactance / scale, "####0.00#", separator, "reactance");
        }
    } else {
        // The reactance may be missing only when 2πfL is not finite, for example when an
        // unreadable frequency gave NaN.
        FUZZ_CHECK(!std::isfinite(6.28318530717958 * frequencyHz * inductance), "no reactance at ",
                   frequencyHz, " Hz");
    }
}

// stored is read and written by the run, so a later run starts from what an earlier one stored.
void CheckApplicationRun(const ApplicationCheckInput& input, FluxUnits units, StoredFlux& stored,
                         const std::string& separator) {
    const ApplicationCheckTexts out = RunApplicationCheck(input, stored, separator, units);
    // After every run the stored fluxes must be finite and not negative.
    FUZZ_CHECK(std::isfinite(stored.maxFluxGauss) && stored.maxFluxGauss >= 0.0 &&
                   std::isfinite(stored.fluxGauss) && stored.fluxGauss >= 0.0,
               "stored flux ", stored.maxFluxGauss, ", ", stored.fluxGauss);
    for (const auto* text :
         {&out.maxFlux, &out.flux, &out.lossDensity, &out.totalLoss, &out.temperatureRise}) {
        if (*text) {
            CheckNotNegative(**text, separator, "application check");
        }
    }
    if (out.reactance) {
        std::string number = *out.reactance;
        // The suffix is stripped without its scale, because only the sign of the number is
        // checked.
        for (const std::string_view suffix : {" G", " M", " K", " m"}) {
            if (number.ends_with(suffix)) {
                number.resize(number.size() - suffix.size());
            }
        }
        CheckNotNegative(number, separator, "reactance of the wanted inductance");
    }
    // The unit lists show the stored values again: what a run shows is what it stored.
    if (out.maxFlux && *out.maxFlux != kNotComputable) {
        FUZZ_CHECK(*out.maxFlux ==
                       DescribeFlux(stored.maxFluxGauss, units.maxFluxInMilliTesla, separator),
                   "max flux \"", *out.maxFlux, "\" is not the stored ", stored.maxFluxGauss, " G");
    }
    if (out.flux && *out.flux != kNotComputable) {
        FUZZ_CHECK(*out.flux == DescribeFlux(stored.fluxGauss, units.fluxInMilliTesla, separator),
                   "flux \"", *out.flux, "\" is not the stored ", stored.fluxGauss, " G");
    }
    if (out.temperatureRise && out.temperatureWarning) {
        const auto rise = ReadShown(*out.temperatureRise, separator, "temperature rise");
        // The warning must agree with a shown rise of 50 or more; within 0.5 of 50 either answer
        // passes, because the shown text is rounded.
        FUZZ_CHECK(!rise || *out.temperatureWarning == (*rise >= 50.0) ||
                       std::fabs(*rise - 50.0) <= 0.5,
                   "rise ", *out.temperatureRise, " with warning ", *out.temperatureWarning);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The catalog is touched here as well, so it is built before the first input rather than
    // inside one.
    TrapCallerErrors();
    (void)CoreCatalog::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const CoreCatalog& catalog = CoreCatalog::Get();
    // The provider hands out bytes in call order, so reordering any Consume or Typed call below
    // changes what every stored input means.
    const std::string separator = Separator(in);
    const Language language = AnyLanguage(in);
    const bool imperial = in.ConsumeBool();

    Page page;
    WindingInput input;
    // The range includes familyCount itself, and that one value beyond the families selects the
    // unknown-core page.
    const int tab = in.ConsumeIntegralInRange(0, catalog.familyCount());
    bool coreReady = false;
    if (tab < catalog.familyCount()) {
        page.family = &catalog.family(tab);
        page.size = in.ConsumeIntegralInRange(0, page.family->sizeCount() - 1);
        page.material = in.ConsumeIntegralInRange(0, page.family->materialCount() - 1);
        page.shownAl = ShownAl(*page.family, page.size, page.material);
        FUZZ_CHECK(std::isfinite(page.shownAl) && page.shownAl >= 0.0, "shown AL ", page.shownAl);
        CheckPageTexts(*page.family, page.size, page.material, language, separator);
        const CoreDimensions mm = page.family->dimensions(page.size);
        // The AL in nH becomes henries per turn² for the winding calculation.
        input.alHenryPerTurnSquared = page.shownAl * 1e-9;
        // Catalog dimensions pass through float and CatalogDimensionForWinding, as the main window
        // passes them.
        input.outerDiameterMm = CatalogDimensionForWinding(static_cast<float>(mm.outerDiameterMm));
        input.innerDiameterMm = CatalogDimensionForWinding(static_cast<float>(mm.innerDiameterMm));
        input.heightMm = CatalogDimensionForWinding(static_cast<float>(mm.heightMm));
        // A catalog core can be wound only when its shown AL is not zero.
        coreReady = page.shownAl != 0.0;
    } else {
        // The four fields are AL, outer diameter, inner diameter and height, in the order they are
        // used below.
        const std::string fields[] = {Typed(in), Typed(in), Typed(in), Typed(in)};
        double values[4] = {};
        bool readable = true;
        for (int i = 0; i < 4; ++i) {
            const auto value = ParseInput(fields[i]);
            readable = readable && value.ok();
            // A field that does not parse counts as 0, which makes the core invalid.
            values[i] = value.valueOr(0.0);
        }
        page.shownAl = values[0];
        const UnknownCoreVerdict verdict =
            CheckUnknownCore(values[0], values[1], values[2], values[3]);
        // Valid means all four fields are positive and the hole is smaller than the outside: AL
        // 100, Da 20, Di 25, H 5 is invalid because 25 is not below 20.
        const bool valid = values[0] > 0.0 && values[1] > 0.0 && values[2] > 0.0 &&
                           values[3] > 0.0 && values[2] < values[1];
        // The verdict must match only when all four fields parsed, and any invalid core must empty
        // at least one field.
        FUZZ_CHECK(!readable || verdict.valid == valid, "unknown core verdict");
        FUZZ_CHECK(verdict.valid || verdict.emptyAl || verdict.emptyOuterDiameter ||
                       verdict.emptyInnerDiameter || verdict.emptyHeight,
                   "an invalid core that empties no field");
        input.alHenryPerTurnSquared = values[0] * 1e-9;
        input.outerDiameterMm = values[1];
        input.innerDiameterMm = values[2];
        input.heightMm = values[3];
        coreReady = readable && verdict.valid;
    }

    const std::string wanted = Typed(in);
    // The unit index may also be -1, besides the list positions.
    const int inductanceUnit = in.ConsumeIntegralInRange(-1, 3);
    const auto wantedValue = ParseInput(wanted);
    // The typed value is scaled by the unit factor and passed through Finite; a value that does
    // not parse keeps its own fault.
    const auto wantedH = wantedValue
                             ? Finite(wantedValue.value() * InductanceListFactor(inductanceUnit))
                             : wantedValue;
    std::int32_t shownTurns = 0;
    // Turns are worked out only for a ready core and a usable wanted inductance; otherwise the
    // frame shows 0 turns, which the application check receives.
    if (coreReady && wantedH) {
        input.inductanceH = wantedH.value();
        shownTurns = CheckTurns(page, input, imperial, language, separator);
    }

    const std::string frequencyText = Typed(in);
    const int frequencyUnit = in.ConsumeIntegralInRange(-1, 3);
    const auto frequency = ParseInput(frequencyText);
    // Frequency text that does not parse gives NaN hertz, which must lead to no reactance.
    const double frequencyHz = frequency ? frequency.value() * FrequencyListFactorHz(frequencyUnit)
                                         : std::numeric_limits<double>::quiet_NaN();
    CheckInductanceOfTurns(Typed(in), page.shownAl, frequencyHz, separator);

    ApplicationCheckInput check;
    check.family = page.family;
    check.size = page.size;
    check.material = page.material;
    check.shownAl = page.shownAl;
    // The application check takes the raw frequency and the unit index apart, unlike the Hz value
    // used above.
    check.frequency = frequency.valueOr(std::numeric_limits<double>::quiet_NaN());
    check.frequencyUnit = frequencyUnit;
    const std::string voltage = Typed(in);
    // Empty voltage text reads as "0", and a value that does not parse also becomes 0.
    check.voltage = ParseInput(voltage.empty() ? "0" : voltage).valueOr(0.0);
    check.turns = shownTurns;
    check.wantedInductanceH = wantedH.valueOr(0.0);
    check.maxFluxShownNotComputable = in.ConsumeBool();
    FluxUnits units;
    units.maxFluxInMilliTesla = in.ConsumeBool();
    units.fluxInMilliTesla = in.ConsumeBool();
    StoredFlux stored;
    CheckApplicationRun(check, units, stored, separator);
    // A second run after changing the frequency and voltage, with what the first one stored.
    const auto again = ParseInput(Typed(in));
    check.frequency = again.valueOr(std::numeric_limits<double>::quiet_NaN());
    check.voltage = ParseInput(Typed(in)).valueOr(0.0);
    // The second run keeps the flux units and the page, and starts from the fluxes the first run
    // stored.
    CheckApplicationRun(check, units, stored, separator);

    // The loss density of the chosen material at any frequency and flux is a loss, not a gain.
    if (page.family != nullptr) {
        // The loss is checked only for a catalog material; a frequency or flux that does not parse
        // is taken as 0.
        const double mhz = ParseInput(Typed(in)).valueOr(0.0);
        const double gauss = ParseInput(Typed(in)).valueOr(0.0);
        if (const auto loss = CoreLossDensity(*page.family, page.material, mhz, gauss)) {
            FUZZ_CHECK(std::isfinite(loss.value()) && loss.value() >= 0.0, "loss density ",
                       loss.value(), " at ", mhz, " MHz and ", gauss, " G");
        }
    }
    return 0;
}
