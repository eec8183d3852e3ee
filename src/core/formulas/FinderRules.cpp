#include "formulas/FinderRules.h"

#include "formulas/ApplicationCheck.h"
#include "formulas/MagneticConstant.h"

#include <cmath>
#include <numbers>

namespace torvik {

namespace {

// The form constant of B = U / (k·f·N·Ae) for a sine: √2·π.
constexpr double kSineFormConstant = 4.44;
// The largest recommended flux of the FT rule below 100 kHz, to which its derating is relative.
constexpr double kRuleFluxAtLowFrequencyGauss = 150.0;

} // namespace

std::optional<double> LargestRecommendedFluxGauss(const CoreFamily& family, int material,
                                                  double saturationGauss, double frequencyMHz) {
    const auto rule = MaxFluxGauss(frequencyMHz);
    if (!rule || !(rule.value() > 0.0)) {
        return std::nullopt;
    }
    if (const auto& check = family.traits().fluxCheck;
        check && MaxFluxApplies(*check, family.material(material), frequencyMHz)) {
        return rule.value();
    }
    return SaturationFluxLimitGauss(saturationGauss, frequencyMHz);
}

std::optional<double> SaturationFluxLimitGauss(double saturationGauss, double frequencyMHz) {
    const auto rule = MaxFluxGauss(frequencyMHz);
    if (!rule || !(rule.value() > 0.0) || !(saturationGauss > 0.0)) {
        return std::nullopt;
    }
    return saturationGauss * kSaturationShare * rule.value() / kRuleFluxAtLowFrequencyGauss;
}

Checked<double> FinderFluxGauss(const CoreFamily& family, double voltage, double frequencyMHz,
                                std::int32_t turns, double areaCm2) {
    const auto& check = family.traits().fluxCheck;
    return FluxDensityGauss(voltage, frequencyMHz, turns, areaCm2,
                            check ? check->formConstant : kSineFormConstant);
}

FrequencyVerdict InductorFrequencyVerdict(const CoreMaterial& material, const MaterialModel* table,
                                          double frequencyMHz) {
    bool known = false;
    const double frequencyHz = frequencyMHz * 1e6;
    if (table != nullptr && table->covers(frequencyHz)) {
        known = true;
        const auto mu = table->at(frequencyHz);
        if (mu && mu->real > 0.0 && mu->imaginary <= kLossTangentLimit * mu->real) {
            return FrequencyVerdict::Usable;
        }
    }
    if (!material.frequencyRanges.empty() && material.frequencyRanges.front().known) {
        known = true;
        // The range as its label shows it, compared as the application check compares it.
        if (MaxFluxApplies(FluxCheck{0.0, true, 0.0, 0.0}, material, frequencyMHz)) {
            return FrequencyVerdict::Usable;
        }
    }
    return known ? FrequencyVerdict::Outside : FrequencyVerdict::NoData;
}

double ThickestWireMm(std::int32_t turns, double largestSingleLayerMm, double innerDiameterMm,
                      bool singleLayer) {
    if (singleLayer) {
        return largestSingleLayerMm;
    }
    if (turns <= 0) {
        return 0.0;
    }
    const double hole = std::numbers::pi / 4.0 * innerDiameterMm * innerDiameterMm;
    return std::sqrt(kWindowFill * hole / static_cast<double>(turns));
}

Checked<double> WireResistanceOhm(double lengthM, double diameterMm, double frequencyHz) {
    if (!FinitePositive(lengthM) || !FinitePositive(diameterMm) || !std::isfinite(frequencyHz)) {
        return Fault::InvalidOperation;
    }
    const double rho = kCopperOhmMm2PerM * 1e-6; // Ω·m
    const double d = diameterMm * 1e-3;
    double area = std::numbers::pi / 4.0 * d * d;
    if (frequencyHz > 0.0) {
        const double depth = std::sqrt(rho / (std::numbers::pi * frequencyHz * kMu0));
        if (d > 2.0 * depth) {
            area = std::numbers::pi * depth * (d - depth);
        }
    }
    return Divide(rho * lengthM, area);
}

double FerriteDcPeakFluxGauss(double initialPermeability, double turns, double currentA,
                              double pathLengthCm, double acPeakGauss) {
    const double fieldAPerM = turns * std::abs(currentA) / (pathLengthCm * 1e-2);
    return kMu0 * initialPermeability * fieldAPerM * 1e4 + acPeakGauss;
}

} // namespace torvik
