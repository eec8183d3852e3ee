// The tool windows: resonant circuit, copper resistance, unit conversion and the two AL windows,
// with their fields as the user can fill them (the numeric fields through the key filter, the
// copper-resistance and temperature fields with any text).
//
// Input: the fields and unit lists of each window in turn, the separator and the unit mode.
#include "FuzzSupport.h"

#include "display/AlToolTexts.h"
#include "display/ConversionTexts.h"
#include "display/CopperTexts.h"
#include "display/ResonanceTexts.h"
#include "numbers/WireGauge.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

// 2π to 15 significant digits, used for the expected resonance values.
constexpr double kTwoPi = 6.28318530717958;
// Below the normal single-precision range a result keeps only this absolute precision.
constexpr double kFloatSubnormalStep =
    2.0 * static_cast<double>(std::numeric_limits<float>::denorm_min());

// The first suffix in list order that the text ends with is removed, and scale takes the factor at
// the same position; the two lists must therefore line up. Example: "12,5 m" with {" µ", " m", "
// K"} gives "12,5" and a scale of 1e-3. When no suffix matches, scale is left as it was.
std::string StripSuffix(std::string text, std::initializer_list<std::string_view> suffixes,
                        double& scale, std::initializer_list<double> scales) {
    auto factor = scales.begin();
    for (const std::string_view suffix : suffixes) {
        if (text.ends_with(suffix)) {
            text.resize(text.size() - suffix.size());
            scale = *factor;
            break;
        }
        ++factor;
    }
    return text;
}

// Three typed fields and three unit indices. Each index range matches the size of its unit table
// below.
void CheckResonance(FuzzedDataProvider& in, const std::string& separator) {
    ResonanceInput input;
    input.frequency = Typed(in);
    input.inductance = Typed(in);
    input.capacitance = Typed(in);
    input.frequencyUnit = in.ConsumeIntegralInRange(0, 2);
    input.inductanceUnit = in.ConsumeIntegralInRange(0, 3);
    input.capacitanceUnit = in.ConsumeIntegralInRange(0, 2);
    const auto result = SolveResonance(input, separator);

    // The frequency units run from largest to smallest (MHz, kHz, Hz), while inductance (nH to H)
    // and capacitance (pF to µF) run from smallest to largest.
    constexpr std::array<double, 3> frequencyUnits = {1e6, 1e3, 1.0};
    constexpr std::array<double, 4> inductanceUnits = {1e-9, 1e-6, 1e-3, 1.0};
    constexpr std::array<double, 3> capacitanceUnits = {1e-12, 1e-9, 1e-6};
    // A field that cannot be read counts as 0 in that field's unit.
    const auto value = [](const std::string& text, double unit) {
        return ParseInput(text).valueOr(0.0) * unit;
    };
    const double f =
        value(input.frequency, frequencyUnits[static_cast<std::size_t>(input.frequencyUnit)]);
    const double l =
        value(input.inductance, inductanceUnits[static_cast<std::size_t>(input.inductanceUnit)]);
    const double c =
        value(input.capacitance, capacitanceUnits[static_cast<std::size_t>(input.capacitanceUnit)]);
    // A solve needs at least two positive values and at least one blank field, which together mean
    // exactly one blank field. Example: f blank, L 10 µH, C 100 pF gives positive 2 and empty 1,
    // so f is solved.
    const int positive = (f > 0.0) + (l > 0.0) + (c > 0.0);
    const int empty =
        input.frequency.empty() + input.inductance.empty() + input.capacitance.empty();
    if (positive < 2 || empty == 0) {
        FUZZ_CHECK(!result, "a resonance from ", positive, " values with ", empty, " empty fields");
        return;
    }
    double expected = 0.0;
    const double* units = nullptr;
    std::size_t unitCount = 0;
    std::string_view mask;
    ResonanceField field = ResonanceField::Frequency;
    // The first blank field, in the order frequency, inductance, capacitance, is the one solved.
    if (input.frequency.empty()) {
        // f = 1/(2π√(LC)). Example: L = 1e-5 H and C = 1e-10 F give √(1e-15) ≈ 3.162e-8 s, so f ≈
        // 5.03 MHz.
        expected = 1.0 / (kTwoPi * std::sqrt(l * c));
        units = frequencyUnits.data();
        unitCount = frequencyUnits.size();
        mask = "####0.0########";
    } else if (input.inductance.empty()) {
        field = ResonanceField::Inductance;
        // From the same relation, L = 1/((2πf)²·C) and C = 1/((2πf)²·L).
        expected = 1.0 / ((kTwoPi * f) * (kTwoPi * f) * c);
        units = inductanceUnits.data();
        unitCount = inductanceUnits.size();
        mask = "####0.0###";
    } else {
        field = ResonanceField::Capacitance;
        expected = 1.0 / ((kTwoPi * f) * (kTwoPi * f) * l);
        units = capacitanceUnits.data();
        unitCount = capacitanceUnits.size();
        mask = "###0.0###";
    }
    if (!std::isfinite(expected) || expected == 0.0) {
        return; // the arithmetic failed: whatever is shown, if anything, is checked below
    }
    // From here on a resonance must exist, fill the blank field, and name a unit index that lies
    // inside that field's table.
    FUZZ_CHECK(result.has_value(), "no resonance for f ", f, ", L ", l, ", C ", c);
    FUZZ_CHECK(result->field == field, "the resonance fills the wrong field");
    FUZZ_CHECK(result->unit >= 0 && static_cast<std::size_t>(result->unit) < unitCount, "unit ",
               result->unit);
    const double unit = units[static_cast<std::size_t>(result->unit)];
    // The shown text is checked against the field's mask after dividing the expected value by the
    // chosen unit.
    CheckMasked(result->text, expected / unit, mask, separator, "resonance");
    // The unit is the largest in which the value shows more than 1 (the smallest for anything
    // less).
    const double smallest = *std::min_element(units, units + unitCount);
    FUZZ_CHECK(expected / unit > 0.999999 || unit == smallest, expected, " shown as ", result->text,
               " in unit ", result->unit);
}

// The gauge list is built once. Length, diameter and temperature take any text of up to 24
// characters.
void CheckCopper(FuzzedDataProvider& in, bool imperial, const std::string& separator) {
    static const std::vector<std::string> gauges = GaugeDesignations();
    CopperInput input;
    input.imperialUnits = imperial;
    input.length = in.ConsumeRandomLengthString(24);
    input.lengthUnit = in.ConsumeIntegralInRange(0, 1);
    input.diameterMm = in.ConsumeRandomLengthString(24);
    input.gauge = gauges[in.ConsumeIntegralInRange<std::size_t>(0, gauges.size() - 1)];
    input.temperature = in.ConsumeRandomLengthString(24);
    const auto result = CopperResistance(input, separator);
    if (!result) {
        return;
    }
    const CopperTexts& texts = result.value();
    // A blank temperature counts as 0 °C, and text that cannot be read also gives 0.
    const double t = ParseInput(input.temperature.empty() ? "0" : input.temperature).valueOr(0.0);
    // "xxx" in place of a resistance is the shown placeholder, and no numbers are checked for it.
    if (texts.resistance == "xxx") {
        return;
    }
    // A real resistance must come without a message and at a temperature from −200 to 250 °C.
    FUZZ_CHECK(texts.message.empty(), "a resistance beside \"", texts.message, "\"");
    FUZZ_CHECK(t >= -200.0 && t <= 250.0, "a resistance at ", t, " °C");
    double scale = 1.0;
    const std::string number =
        StripSuffix(texts.resistance, {" µ", " m", " K"}, scale, {1e-6, 1e-3, 1e3});
    CheckNotNegative(number, separator, "copper resistance");
    // R = ρ·ℓ / (π/4·d²) · (1 + α·(t − 20)), in single precision.
    const double length = ParseInput(input.length.empty() ? "0" : input.length).valueOr(0.0) *
                          (imperial ? (input.lengthUnit == 0 ? 0.3048 : 0.9144) : 1.0);
    // An imperial diameter is DiameterFromAwg for the gauge times 10. A metric diameter is the
    // typed value.
    const double diameter =
        imperial ? DiameterFromAwg(input.gauge).value() * 10.0
                 : ParseInput(input.diameterMm.empty() ? "0" : input.diameterMm).valueOr(0.0);
    // Example: 1 m of 1 mm wire at 20 °C gives 0.0175/0.7854 ≈ 0.02228 Ω, and at 70 °C this is
    // multiplied by 1.19 to give ≈ 0.02651 Ω.
    const double ohm = length * 0.0175 / (3.14159265358979 / 4.0 * diameter * diameter) *
                       (1.0 + 0.0038 * (t - 20.0));
    const auto shown = ReadShown(number, separator, "copper resistance");
    // The comparison is only made for a readable text and a finite value between 1e-30 and 1e30.
    // The tolerance is 0.00005 in the shown unit plus 1e-5 relative.
    if (shown && std::isfinite(ohm) && ohm > 1e-30 && ohm < 1e30) {
        FUZZ_CHECK(std::fabs(*shown * scale - ohm) <= 0.00005 * scale + ohm * 1e-5, ohm,
                   " Ω shown as ", texts.resistance);
    }
}

// The typed value is rounded to single precision, matching the window's arithmetic. A blank field
// counts as 0.
void CheckConversions(FuzzedDataProvider& in, const std::string& separator) {
    static const std::vector<std::string> gauges = GaugeDesignations();
    const std::string typed = Typed(in);
    const int unit = in.ConsumeIntegralInRange(0, 2);
    const double x = static_cast<double>(
        static_cast<float>(ParseInput(typed.empty() ? "0" : typed).valueOr(0.0)));

    if (const auto metric = ImperialToMetric(typed, unit, separator)) {
        // Plain text of at most seven significant digits, with an exponent when it needs one.
        const std::string& text = metric.value().value;
        const auto shown = ParseInput(text);
        // Inch, foot and yard become cm or m through 2.54, 0.3048 and 0.9144 for units 0, 1 and 2.
        const double factor = unit == 0 ? 2.54 : unit == 1 ? 0.3048 : 0.9144;
        FUZZ_CHECK(metric.value().unit == (unit == 0 ? "cm" : "m"), "unit ", metric.value().unit);
        // The text must read back within 1e-6 relative of x·factor plus one subnormal float step.
        // That step covers results too small for single precision to resolve.
        FUZZ_CHECK(ShowsNoNanOrInf(text) && text != "xxx" && shown &&
                       std::fabs(shown.value() - x * factor) <=
                           x * factor * 1e-6 + kFloatSubnormalStep,
                   x, " × ", factor, " shown as ", text);
    }
    if (const auto imperial = MetricToImperial(typed, unit, separator)) {
        // Unit 0 divides by 25.4 to give inches. Units 1 and 2 multiply by 10/914.4 and 1000/914.4
        // to give yards. The product is rounded to float before the mask check.
        const double toUnit = unit == 0 ? 1.0 / 25.4 : unit == 1 ? 10.0 / 914.4 : 1000.0 / 914.4;
        FUZZ_CHECK(imperial.value().unit == (unit == 0 ? "in" : "yd"), "unit ",
                   imperial.value().unit);
        CheckMasked(imperial.value().value, static_cast<float>(x * toUnit), "#####0.0##", separator,
                    "metric to imperial");
    }
    // Every listed gauge must have a diameter. The millimetre text is checked against the
    // single-precision inch value times 25.4.
    const std::string& gauge = gauges[in.ConsumeIntegralInRange<std::size_t>(0, gauges.size() - 1)];
    const auto diameter = GaugeDiameter(gauge, separator);
    FUZZ_CHECK(diameter.ok(), "gauge ", gauge, " has no diameter");
    const float inches = static_cast<float>(DiameterFromAwg(gauge).value() / 2.54);
    CheckMasked(diameter.value().millimetres, static_cast<double>(inches) * 25.4, "###0.0###",
                separator, "gauge diameter");
    FUZZ_CHECK(diameter.value().inches.ends_with(" in"), "gauge diameter unit");
    // The 3 characters dropped are the " in" just required at the end of the text.
    CheckMasked(diameter.value().inches.substr(0, diameter.value().inches.size() - 3), inches,
                "###0.0#####", separator, "gauge diameter in inches");

    // The temperature fields take any text; a lone "-" is a minus still being typed.
    const std::string temperature = in.ConsumeRandomLengthString(24);
    // The same text goes through either direction, drawn per input.
    const bool celsius = in.ConsumeBool();
    const auto converted = celsius ? CelsiusToFahrenheit(temperature, separator)
                                   : FahrenheitToCelsius(temperature, separator);
    if (converted) {
        // The expected echo of the input is "0" for a blank field, "-0" for a lone minus, and the
        // text as typed otherwise.
        const std::string input = temperature.empty()  ? "0"
                                  : temperature == "-" ? "-0"
                                                       : temperature;
        FUZZ_CHECK(converted.value().input == input, "the input is written back as \"",
                   converted.value().input, "\"");
        const double t = static_cast<double>(static_cast<float>(ParseInput(input).value()));
        // Fahrenheit = C·9/5 + 32 and Celsius = (F − 32)·5/9. Example: 100 °C gives 212 °F.
        CheckMasked(converted.value().converted,
                    celsius ? t * 9.0 / 5.0 + 32.0 : (t - 32.0) * 5.0 / 9.0, "###0.0", separator,
                    "temperature");
    }

    // The plain text of a single-precision value reads back as that value.
    const float any = AnyFloat(in);
    // A non-finite value must show as "xxx". A finite one must read back within 5e-7 relative,
    // about half a unit in the seventh significant digit.
    const std::string general = GeneralText(any, separator);
    if (!std::isfinite(any)) {
        FUZZ_CHECK(general == "xxx", any, " as \"", general, "\"");
    } else {
        FUZZ_CHECK(ShowsNoNanOrInf(general), general);
        const auto back = ParseInput(general);
        FUZZ_CHECK(back && std::fabs(back.value() - static_cast<double>(any)) <=
                               std::fabs(static_cast<double>(any)) * 5e-7,
                   any, " as \"", general, "\"");
    }
}

// A rectangular ring's effective cross-section is at most its geometric one, and its effective
// path lies between the inner and the outer circumference.
void CheckForm(const FormParameters& form, const CoreDimensionsText& core) {
    // The dimensions are read as single-precision values in the same way the window reads them,
    // with a blank field counting as 0.
    const auto read = [](const std::string& text) {
        return static_cast<double>(
            static_cast<float>(ParseInput(text.empty() ? "0" : text).valueOr(0.0)));
    };
    const double coating = read(core.coating);
    // The coating thins the ring on each face. Example: outer 20, inner 10, height 5 and coating
    // 0.5 give 19, 11 and 4, so Ae ≤ 4·(19 − 11)/2 = 16 mm² and le lies between π·11 ≈ 34.56 and
    // π·19 ≈ 59.69 mm.
    const double outer = read(core.outer) - 2.0 * coating;
    const double inner = read(core.inner) + 2.0 * coating;
    const double height = read(core.height) - 2.0 * coating;
    const double area = static_cast<double>(form.areaMm2);
    const double path = static_cast<double>(form.pathMm);
    // The area, path and form factor must all be strictly positive. The bounds that follow allow
    // 1e-5 relative for single-precision rounding.
    FUZZ_CHECK(area > 0.0 && path > 0.0 && form.formFactorPerMm > 0.0, "form ", area, ", ", path);
    FUZZ_CHECK(area <= height * (outer - inner) / 2.0 * (1.0 + 1e-5), "Ae ", area, " mm² beyond ",
               height * (outer - inner) / 2.0);
    FUZZ_CHECK(path >= 3.14159265358979 * inner * (1.0 - 1e-5) &&
                   path <= 3.14159265358979 * outer * (1.0 + 1e-5),
               "le ", path, " mm outside π·", inner, " to π·", outer);
}

// The four typed texts fill CoreDimensionsText in brace order, and braced lists are evaluated left
// to right, so the bytes are consumed in that order.
void CheckAlWindows(FuzzedDataProvider& in, const std::string& separator) {
    CoreDimensionsText core{Typed(in), Typed(in), Typed(in), Typed(in)};
    const auto dimension = [](const std::string& text) {
        return static_cast<double>(
            static_cast<float>(ParseInput(text.empty() ? "0" : text).valueOr(0.0)));
    };
    const auto form = CoreFormParameters(dimension(core.outer), dimension(core.inner),
                                         dimension(core.height), dimension(core.coating));
    // CoreFormParameters can fail or give nothing, so the ring checks run only when both levels
    // hold a value.
    if (form && form.value()) {
        CheckForm(*form.value(), core);
    }

    // Each of the five texts that is present and not empty must show a number that is not
    // negative.
    const auto checkTexts = [&separator](const AlToolTexts& texts) {
        for (const auto* text :
             {&texts.area, &texts.path, &texts.formFactor, &texts.al, &texts.permeability}) {
            if (*text && !(*text)->empty()) {
                CheckNotNegative(**text, separator, "AL window");
            }
        }
    };
    const std::string turns = Typed(in);
    const std::string inductance = Typed(in);
    if (const auto texts = AlFromTestWinding(turns, inductance, core, separator)) {
        checkTexts(texts.value());
        // The expected AL is L/N²·1000 rounded to float. Example: 10 turns and 5 give 5/100·1000 =
        // 50.
        const double n = dimension(turns);
        const double l = dimension(inductance);
        if (n > 0.0 && texts.value().al) {
            CheckMasked(*texts.value().al, static_cast<float>(l / (n * n) * 1000.0), "####0.0#",
                        separator, "AL from a test winding");
        }
    }
    // Half the time the permeability text is wrapped in blanks, so the window also sees leading
    // and trailing spaces.
    const std::string permeability = in.ConsumeBool() ? Typed(in) : " " + Typed(in) + " ";
    if (const auto texts = AlFromPermeability(permeability, core, separator)) {
        checkTexts(texts.value());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TrapCallerErrors();
    return 0;
}

// The separator, the unit mode and then each window consume the input bytes in this fixed order,
// so changing the order changes what every stored input means.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string separator = Separator(in);
    const bool imperial = in.ConsumeBool();
    CheckResonance(in, separator);
    CheckCopper(in, imperial, separator);
    CheckConversions(in, separator);
    CheckAlWindows(in, separator);
    return 0;
}
