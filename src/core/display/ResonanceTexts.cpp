/*
 * Solves an LC resonance for whichever of frequency, inductance and capacitance is left empty,
 * from the two others, and formats the answer. Each field's text is parsed and multiplied by the
 * factor of its chosen unit to get Hz, H or F. SolveResonanceFor computes the missing value, and
 * the scale table picks the unit and the mask it is shown in.
 */
#include "display/ResonanceTexts.h"

#include "numbers/NumberText.h"

#include <array>

namespace torvik {

namespace {

constexpr std::array<double, 3> kFrequencyFactors = {1e6, 1e3, 1.0};
constexpr std::array<double, 4> kInductanceFactors = {1e-9, 1e-6, 1e-3, 1.0};
constexpr std::array<double, 3> kCapacitanceFactors = {1e-12, 1e-9, 1e-6};

template <std::size_t N>
double Factor(const std::array<double, N>& factors, int unit) {
    // A unit index outside the list gives factor 0, so that value counts as not given.
    return unit >= 0 && unit < static_cast<int>(N) ? factors[static_cast<std::size_t>(unit)] : 0.0;
}

// Shown as value × factor in the unit list's entry `unit` when the value is above `above`.
struct Scale {
    double above;
    double factor;
    int unit;
};

double Value(const std::string& text, double factor) {
    // Text that does not parse is taken as 0, which the count below treats as missing.
    return ParseInput(text).valueOr(0.0) * factor;
}

} // namespace

std::optional<ResonanceResult> SolveResonance(const ResonanceInput& input,
                                              std::string_view decimalSeparator) {
    const double f = Value(input.frequency, Factor(kFrequencyFactors, input.frequencyUnit));
    const double l = Value(input.inductance, Factor(kInductanceFactors, input.inductanceUnit));
    const double c = Value(input.capacitance, Factor(kCapacitanceFactors, input.capacitanceUnit));
    // At least two of the three values must be positive. For example, 7.1 MHz and 1 µH pass with
    // the capacitance still empty.
    if ((f > 0.0) + (l > 0.0) + (c > 0.0) < 2) {
        return std::nullopt;
    }
    ResonanceField field = ResonanceField::Frequency;
    // The first empty field is solved, in the order frequency, inductance, capacitance. A field
    // that holds unparsable text is not empty, so it is not chosen. With all three filled there is
    // nothing to solve.
    if (input.frequency.empty()) {
        field = ResonanceField::Frequency;
    } else if (input.inductance.empty()) {
        field = ResonanceField::Inductance;
    } else if (input.capacitance.empty()) {
        field = ResonanceField::Capacitance;
    } else {
        return std::nullopt;
    }
    const auto value = SolveResonanceFor(field, f, l, c);
    if (!value) {
        return std::nullopt;
    }

    // The first unit whose threshold the value exceeds; the last one takes everything else.
    static const std::array<std::array<Scale, 4>, 3> kScales = {{
        {{{1e6, 1e-6, 0}, {1e3, 1e-3, 1}, {0.0, 1.0, 2}, {0.0, 1.0, 2}}},   // MHz, KHz, Hz
        {{{1.0, 1.0, 3}, {1e-3, 1e3, 2}, {1e-6, 1e6, 1}, {0.0, 1e9, 0}}},   // H, mH, µH, nH
        {{{1e-6, 1e6, 2}, {1e-9, 1e9, 1}, {0.0, 1e12, 0}, {0.0, 1e12, 0}}}, // µF, nF, pF
    }};
    static const std::array<std::string_view, 3> kMasks = {"####0.0########", "####0.0###",
                                                           "###0.0###"};
    // The field's enum value picks both the row of kScales and the mask, so their rows follow the
    // enum's order.
    const auto index = static_cast<std::size_t>(field);
    const auto& scales = kScales[index];
    const Scale* chosen = &scales.back();
    // A threshold of 0 always matches. For example, 2.2e-6 H fails > 1 and > 1e-3 but passes >
    // 1e-6, so it is shown as 2.2 in unit 1 (µH). Likewise 7.1e6 Hz passes > 1e6 and is shown as
    // 7.1 in unit 0 (MHz).
    for (const Scale& scale : scales) {
        if (scale.above == 0.0 || value.value() > scale.above) {
            chosen = &scale;
            break;
        }
    }
    return ResonanceResult{
        field, FormatNumber(value.value() * chosen->factor, kMasks[index], decimalSeparator),
        chosen->unit};
}

} // namespace torvik
