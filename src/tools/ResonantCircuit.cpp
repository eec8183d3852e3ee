#include "tools/ResonantCircuit.h"

#include "common/Checked.h"
#include "common/NumberText.h"

#include <array>
#include <cmath>

namespace torvik {

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr std::array<double, 3> kFrequencyFactors = {1e6, 1e3, 1.0};
constexpr std::array<double, 4> kInductanceFactors = {1e-9, 1e-6, 1e-3, 1.0};
constexpr std::array<double, 3> kCapacitanceFactors = {1e-12, 1e-9, 1e-6};

template <std::size_t N>
double Factor(const std::array<double, N>& factors, int unit) {
    return unit >= 0 && unit < static_cast<int>(N) ? factors[static_cast<std::size_t>(unit)] : 0.0;
}

double Value(const std::string& text, double factor) {
    return ParseInput(text).valueOr(0.0) * factor;
}

} // namespace

std::optional<ResonanceResult> SolveResonance(const ResonanceInput& input,
                                              std::string_view decimalSeparator) {
    const double f = Value(input.frequency, Factor(kFrequencyFactors, input.frequencyUnit));
    const double l = Value(input.inductance, Factor(kInductanceFactors, input.inductanceUnit));
    const double c = Value(input.capacitance, Factor(kCapacitanceFactors, input.capacitanceUnit));
    if ((f > 0.0) + (l > 0.0) + (c > 0.0) < 2) {
        return std::nullopt;
    }

    if (input.frequency.empty()) {
        const auto root = SquareRoot(l * c);
        const auto value =
            root ? Divide(1.0, kTwoPi * root.value()) : Checked<double>(root.fault());
        if (!value) {
            return std::nullopt;
        }
        const double hz = value.value();
        constexpr std::string_view mask = "####0.0########";
        if (hz > 1e6) {
            return ResonanceResult{ResonanceField::Frequency,
                                   FormatNumber(hz / 1e6, mask, decimalSeparator), 0};
        }
        if (hz > 1e3) {
            return ResonanceResult{ResonanceField::Frequency,
                                   FormatNumber(hz / 1e3, mask, decimalSeparator), 1};
        }
        return ResonanceResult{ResonanceField::Frequency, FormatNumber(hz, mask, decimalSeparator),
                               2};
    }

    const double omegaSquared = (kTwoPi * f) * (kTwoPi * f);
    if (input.inductance.empty()) {
        const auto value = Divide(1.0, omegaSquared * c);
        if (!value) {
            return std::nullopt;
        }
        const double henry = value.value();
        constexpr std::string_view mask = "####0.0###";
        if (henry > 1.0) {
            return ResonanceResult{ResonanceField::Inductance,
                                   FormatNumber(henry, mask, decimalSeparator), 3};
        }
        if (henry > 1e-3) {
            return ResonanceResult{ResonanceField::Inductance,
                                   FormatNumber(henry * 1e3, mask, decimalSeparator), 2};
        }
        if (henry > 1e-6) {
            return ResonanceResult{ResonanceField::Inductance,
                                   FormatNumber(henry * 1e6, mask, decimalSeparator), 1};
        }
        return ResonanceResult{ResonanceField::Inductance,
                               FormatNumber(henry * 1e9, mask, decimalSeparator), 0};
    }

    if (input.capacitance.empty()) {
        const auto value = Divide(1.0, omegaSquared * l);
        if (!value) {
            return std::nullopt;
        }
        const double farad = value.value();
        constexpr std::string_view mask = "###0.0###";
        if (farad > 1e-6) {
            return ResonanceResult{ResonanceField::Capacitance,
                                   FormatNumber(farad * 1e6, mask, decimalSeparator), 2};
        }
        if (farad > 1e-9) {
            return ResonanceResult{ResonanceField::Capacitance,
                                   FormatNumber(farad * 1e9, mask, decimalSeparator), 1};
        }
        return ResonanceResult{ResonanceField::Capacitance,
                               FormatNumber(farad * 1e12, mask, decimalSeparator), 0};
    }
    return std::nullopt;
}

} // namespace torvik
