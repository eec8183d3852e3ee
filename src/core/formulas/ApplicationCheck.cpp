/*
 * Runs the application check: the reactance of the wanted inductance, the largest recommended
 * flux, the actual flux, the core loss and the temperature rise. CheckApplication drives the free
 * functions in that order. It reads and writes StoredFlux, so later steps compare against stored
 * values that can come from an earlier run. Each result is a CheckOutcome that keeps the shown
 * value, marks it not computable or carries a number, and a faulting step mostly leaves it kept.
 * Families without a flux check stop after the reactance.
 */
#include "formulas/ApplicationCheck.h"

#include "formulas/CoilFormulas.h"
#include "numbers/UnitLists.h"

#include <cmath>

namespace torvik {

namespace {

constexpr double kPi = 3.14159265358979;

// Negative bases are refused before pow; non-finite results fault through Finite.
Checked<double> Power(double base, double exponent) {
    if (base < 0.0) {
        return Fault::InvalidOperation;
    }
    return Finite(std::pow(base, exponent));
}

} // namespace

double MaxFluxExponent(double frequencyMHz) {
    if (frequencyMHz < 0.1) {
        return 0.0;
    }
    if (frequencyMHz < 1.0) {
        return 0.52287875;
    }
    if (frequencyMHz <= 7.1) {
        return 0.49723983;
    }
    if (frequencyMHz <= 14.1) {
        return 0.48685;
    }
    if (frequencyMHz <= 21.1) {
        return 0.46874884;
    }
    return 0.48299494;
}

// A zero exponent short-cuts to 150 G. At 3.5 MHz the result is 150·3.5^−0.49724 ≈ 80.5 G.
Checked<double> MaxFluxGauss(double frequencyMHz) {
    const double exponent = MaxFluxExponent(frequencyMHz);
    if (exponent == 0.0) {
        return 150.0;
    }
    const auto power = Power(frequencyMHz, -exponent);
    if (!power) {
        return power.fault();
    }
    return Finite(150.0 * power.value());
}

Checked<double> FluxDensityGauss(double voltage, double frequencyMHz, int turns, double areaCm2,
                                 double formConstant) {
    return Divide(voltage * 100.0, formConstant * frequencyMHz * turns * areaCm2);
}

// Returns a band index from 0 to 5: 250 kHz falls in band 3, and 3.5 MHz (3500 kHz) in band 5.
int LossBand(double frequencyKHz) {
    if (frequencyKHz < 10.0) {
        return 0;
    }
    if (frequencyKHz < 20.0) {
        return 1;
    }
    if (frequencyKHz < 100.0) {
        return 2;
    }
    if (frequencyKHz < 500.0) {
        return 3;
    }
    if (frequencyKHz < 1000.0) {
        return 4;
    }
    return 5;
}

Checked<double> FtLossDensity(double frequencyKHz, double fluxGauss, const LossCoefficients& band,
                              LossModel model) {
    const auto frequencyTerm = Power(frequencyKHz, band.b);
    // The makers give some materials' coefficients for gauss with a factor of 1e-10, the
    // others' for kilogauss.
    const bool gaussForm = model == LossModel::FtGauss;
    // Kilogauss materials get B/1000; gauss materials keep B and carry the 1e-10 factor on the
    // result.
    const auto fluxTerm = Power(gaussForm ? fluxGauss : fluxGauss / 1000.0, band.c);
    if (!frequencyTerm || !fluxTerm) {
        return Fault::InvalidOperation;
    }
    return Finite((gaussForm ? 1e-10 : 1.0) * band.a * frequencyTerm.value() * fluxTerm.value());
}

Checked<double> IronPowderLossDensity(double frequencyHz, double fluxGauss,
                                      double initialPermeability) {
    const double mu = initialPermeability;
    // Both exponents depend on µi. For µi = 10 the frequency exponent is about 1.1406 and the flux
    // exponent about 2.1900.
    const auto frequencyTerm = Power(frequencyHz, mu / 2166.66 + 1.136);
    const auto fluxTerm = Power(fluxGauss, 2.1977 - mu / 1300.0);
    const auto root = SquareRoot(mu);
    if (!frequencyTerm || !fluxTerm || !root) {
        return Fault::InvalidOperation;
    }
    return Finite(1e-10 * (kPi * root.value() - 1.0) * frequencyTerm.value() * fluxTerm.value());
}

// Both faces, π/2·(Da² − Di²), plus both cylinders, π·h·(Da + Di), in mm², divided by 100 for cm².
double CoolingSurfaceCm2(const CoreDimensions& mm) {
    const double da = mm.outerDiameterMm;
    const double di = mm.innerDiameterMm;
    return 1.5 * (kPi / 2.0) * ((da * da - di * di) + 2.0 * mm.heightMm * (da + di)) / 100.0;
}

// The loss per cm² of cooling surface, in mW, raised to 0.833: 1 W over 20 cm² is 50 mW/cm², and
// 50^0.833 ≈ 26 °C.
Checked<double> TemperatureRise(double totalLossW, double coolingSurfaceCm2) {
    const auto density = Divide(totalLossW * 1000.0, coolingSurfaceCm2);
    if (!density) {
        return density.fault();
    }
    return Power(density.value(), 0.833);
}

// Single precision makes a frequency equal to a label's edge value compare as the label shows it.
// A missing or unknown first range means no max flux.
bool MaxFluxApplies(const FluxCheck& check, const CoreMaterial& material, double frequencyMHz) {
    if (!check.materialRange) {
        return frequencyMHz >= check.lowMHz && frequencyMHz <= check.highMHz;
    }
    // The material's range as its label shows it, compared in single precision.
    const auto single = ToSingle(frequencyMHz);
    if (!single || material.frequencyRanges.empty() || !material.frequencyRanges.front().known) {
        return false;
    }
    const FrequencyRange& range = material.frequencyRanges.front();
    const double f = static_cast<double>(single.value());
    return range.lowMHz <= f && f <= range.highMHz;
}

Checked<double> CoreLossDensity(const CoreFamily& family, int material, double frequencyMHz,
                                double fluxGauss) {
    // Only the FT models use band coefficients, with MHz turned into kHz to choose the band; iron
    // powder takes Hz.
    const CoreMaterial& data = family.material(material);
    switch (data.lossModel) {
    case LossModel::FtGauss:
    case LossModel::FtKilogauss: {
        const double frequencyKHz = frequencyMHz * 1000.0;
        return FtLossDensity(frequencyKHz, fluxGauss,
                             LossBandCoefficients(family, material, LossBand(frequencyKHz)),
                             data.lossModel);
    }
    case LossModel::IronPowder:
        return IronPowderLossDensity(frequencyMHz * 1e6, fluxGauss, data.initialPermeability);
    case LossModel::None:
        break;
    }
    // LossModel::None, or any value not listed, falls through to the fault.
    return Fault::InvalidOperation;
}

ApplicationFigures ApplicationCheckResult::figures() const {
    // Only Value outcomes become numbers; Kept and NotComputable both become empty.
    const auto number = [](const CheckOutcome& outcome) {
        return outcome.kind == CheckOutcome::Kind::Value ? std::optional(outcome.value)
                                                         : std::nullopt;
    };
    ApplicationFigures figures;
    figures.reactanceOhm = number(reactanceOhm);
    figures.maxFluxGauss = number(maxFluxGauss);
    figures.fluxGauss = number(fluxGauss);
    figures.lossDensityMwPerCm3 = number(lossDensityMwPerCm3);
    figures.totalLossW = number(totalLossW);
    figures.temperatureRiseC = number(temperatureRiseC);
    return figures;
}

ApplicationCheckResult CheckApplication(const ApplicationCheckInput& input, StoredFlux& stored) {
    ApplicationCheckResult out;
    // The same typed value gives Hz here for the reactance and MHz below for the flux steps.
    const double frequencyHz = input.frequency * FrequencyListFactorHz(input.frequencyUnit);
    const CoreFamily* family = input.family;
    const std::optional<FluxCheck> check =
        family != nullptr ? family->traits().fluxCheck : std::nullopt;

    // The reactance of the wanted inductance, once the core (or the winding) is there; a step
    // that faults leaves the reactance shown as it is.
    const bool turnsGate =
        family != nullptr && family->traits().reactanceGate == ReactanceGate::Turns;
    // A core without AL has no inductance to speak of.
    const bool gateOpen =
        turnsGate ? input.turns != 0 && input.wantedInductanceH > 0.0 : input.shownAl != 0.0;
    // A faulting Reactance leaves reactanceOhm kept; a closed gate or a frequency that is not
    // positive marks it not computable.
    if (gateOpen && frequencyHz > 0.0) {
        if (const auto reactance = Reactance(frequencyHz, input.wantedInductanceH)) {
            out.reactanceOhm = CheckOutcome::Of(reactance.value());
        }
    } else {
        out.reactanceOhm = CheckOutcome::None();
    }
    if (!check) {
        return out;
    }

    const double frequencyMHz = input.frequency * FrequencyListFactorMHz(input.frequencyUnit);
    const CoreMaterial& material = family->material(input.material);

    // Out of range, the max flux is not computable. If MaxFluxGauss faults, the flag stays as
    // shown before the run and the stored maximum stays as it was.
    const bool inRange = MaxFluxApplies(*check, material, frequencyMHz);
    bool maxFluxNotComputable = input.maxFluxShownNotComputable;
    if (!inRange) {
        out.maxFluxGauss = CheckOutcome::None();
        maxFluxNotComputable = true;
    } else if (const auto maxFlux = MaxFluxGauss(frequencyMHz)) {
        stored.maxFluxGauss = maxFlux.value();
        out.maxFluxGauss = CheckOutcome::Of(maxFlux.value());
        maxFluxNotComputable = false;
    }

    // The flux of this winding at this voltage.
    const CoreSize& size = family->size(input.size);
    std::optional<double> flux;
    // No frequency or no turns stores a zero flux. A faulting formula keeps the stored flux and
    // the outcome as they were, and leaves flux empty, so the warning is not set.
    if (frequencyMHz > 0.0 && input.turns > 0) {
        if (const auto b = FluxDensityGauss(input.voltage, frequencyMHz, input.turns,
                                            size.path.areaCm2, check->formConstant)) {
            flux = b.value();
            stored.fluxGauss = b.value();
            out.fluxGauss = CheckOutcome::Of(b.value());
        }
    } else {
        flux = 0.0;
        stored.fluxGauss = 0.0;
        out.fluxGauss = CheckOutcome::None();
    }
    if (flux) {
        // Compared with the stored maximum, which can come from an earlier run when this run
        // computed none.
        out.fluxWarning = *flux > stored.maxFluxGauss;
    }
    // A max flux that is not computable hides the flux and clears the warning, even when a flux
    // was computed.
    if (maxFluxNotComputable) {
        out.fluxGauss = CheckOutcome::None();
        out.fluxWarning = false;
    }

    // Core loss: from the makers' band coefficients, or for iron powder from its permeability.
    const auto noLoss = [&out] {
        out.lossDensityMwPerCm3 = out.totalLossW = out.temperatureRiseC = CheckOutcome::None();
    };
    // These checks read the stored flux, so a flux that faulted this run reuses the last one. FT
    // materials without flux leave the loss results kept; iron powder marks them not computable
    // and clears the temperature warning.
    switch (material.lossModel) {
    case LossModel::FtGauss:
    case LossModel::FtKilogauss:
        if (stored.fluxGauss <= 0.0) {
            return out;
        }
        break;
    case LossModel::IronPowder:
        if (stored.fluxGauss <= 0.0) {
            noLoss();
            out.temperatureWarning = false;
            return out;
        }
        break;
    case LossModel::None:
        noLoss();
        return out;
    }
    const auto lossDensity =
        CoreLossDensity(*family, input.material, frequencyMHz, stored.fluxGauss);
    if (!lossDensity) {
        return out;
    }
    out.lossDensityMwPerCm3 = CheckOutcome::Of(lossDensity.value());
    // mW/cm³ times cm³ gives mW, divided by 1000 for W: 200 mW/cm³ in 2 cm³ gives 0.4 W.
    const double totalLoss = lossDensity.value() * size.path.volumeCm3 / 1000.0;
    out.totalLossW = CheckOutcome::Of(totalLoss);
    if (const auto rise = TemperatureRise(totalLoss, CoolingSurfaceCm2(size.millimetres))) {
        // Set only when a rise was computed; a faulting rise leaves the warning and the rise
        // outcome as they were.
        out.temperatureWarning = rise.value() >= 50.0;
        out.temperatureRiseC = CheckOutcome::Of(rise.value());
    }
    return out;
}

} // namespace torvik
