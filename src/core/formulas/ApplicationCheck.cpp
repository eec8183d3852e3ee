#include "formulas/ApplicationCheck.h"

#include "formulas/CoilFormulas.h"
#include "formulas/InductanceFromTurns.h"
#include "numbers/NumberText.h"
#include "numbers/UnitLists.h"

#include <cmath>

namespace torvik {

namespace {

constexpr double kPi = 3.14159265358979;

// A caption read as a number, with either decimal separator (captions follow the locale).
double CaptionNumber(std::string_view caption) {
    return ParseInput(caption).valueOr(0.0);
}

std::string NotComputable() {
    return std::string(kNotComputable);
}

Checked<double> Power(double base, double exponent) {
    if (base < 0.0) {
        return Fault::InvalidOperation;
    }
    return Finite(std::pow(base, exponent));
}

std::optional<std::string> ReactanceOrNothing(double frequencyHz, double inductanceH,
                                              std::string_view decimalSeparator) {
    const auto reactance = Reactance(frequencyHz, inductanceH);
    if (!reactance) {
        return std::nullopt;
    }
    return DescribeReactance(reactance.value(), decimalSeparator);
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
                              int materialIndex) {
    const auto frequencyTerm = Power(frequencyKHz, band.b);
    // The makers give the first materials' coefficients for gauss with a factor of 1e-10, the
    // others' for kilogauss.
    const bool gaussForm = materialIndex < 8;
    const auto fluxTerm = Power(gaussForm ? fluxGauss : fluxGauss / 1000.0, band.c);
    if (!frequencyTerm || !fluxTerm) {
        return Fault::InvalidOperation;
    }
    return Finite((gaussForm ? 1e-10 : 1.0) * band.a * frequencyTerm.value() * fluxTerm.value());
}

Checked<double> IronPowderLossDensity(double frequencyHz, double fluxGauss,
                                      double initialPermeability) {
    const double mu = initialPermeability;
    const auto frequencyTerm = Power(frequencyHz, mu / 2166.66 + 1.136);
    const auto fluxTerm = Power(fluxGauss, 2.1977 - mu / 1300.0);
    const auto root = SquareRoot(mu);
    if (!frequencyTerm || !fluxTerm || !root) {
        return Fault::InvalidOperation;
    }
    return Finite(1e-10 * (kPi * root.value() - 1.0) * frequencyTerm.value() * fluxTerm.value());
}

double CoolingSurfaceCm2(const CoreDimensions& mm) {
    const double da = mm.outerDiameterMm;
    const double di = mm.innerDiameterMm;
    return 1.5 * (kPi / 2.0) * ((da * da - di * di) + 2.0 * mm.heightMm * (da + di)) / 100.0;
}

Checked<double> TemperatureRise(double totalLossW, double coolingSurfaceCm2) {
    const auto density = Divide(totalLossW * 1000.0, coolingSurfaceCm2);
    if (!density) {
        return density.fault();
    }
    return Power(density.value(), 0.833);
}

FrequencyRange ParseFrequencyRange(std::string_view rangeText) {
    const auto first = rangeText.find('.');
    const auto last = rangeText.rfind('.');
    if (first == std::string_view::npos) {
        return {};
    }
    return {ParseInput(rangeText.substr(0, first)).valueOr(0.0),
            ParseInput(rangeText.substr(last + 1)).valueOr(0.0)};
}

std::string DescribeTotalLoss(double watts, std::string_view decimalSeparator) {
    return FormatNumber(watts, watts >= 0.01 ? "###0.00" : "###0.000#", decimalSeparator);
}

std::string DescribeFlux(double gauss, bool inMilliTesla, std::string_view decimalSeparator) {
    return inMilliTesla ? FormatNumber(gauss / 10.0, "####0.0#", decimalSeparator)
                        : FormatNumber(gauss, "####0", decimalSeparator);
}

ApplicationCheckTexts RunApplicationCheck(const ApplicationCheckInput& input, StoredFlux& stored,
                                          std::string_view decimalSeparator) {
    ApplicationCheckTexts out;
    if (input.tab < 1 || input.tab > 6) {
        return out;
    }
    const double frequencyHz = input.frequency * FrequencyListFactorHz(input.frequencyUnit);
    if (input.tab >= 3) {
        // Reactance only; a core without AL has no inductance to speak of.
        const double f = CaptionNumber(input.alCaption) == 0.0 ? 0.0 : frequencyHz;
        out.reactance = f > 0.0 ? ReactanceOrNothing(f, input.wantedInductanceH, decimalSeparator)
                                : NotComputable();
        return out;
    }

    const bool ft = input.tab == 1;
    const CoreFamily& family =
        CoreCatalog::Get().family(ft ? CoreFamilyId::FerriteFt : CoreFamilyId::IronPowder);
    const double frequencyMHz = input.frequency * FrequencyListFactorMHz(input.frequencyUnit);

    // The largest recommended flux, within the frequencies the material is meant for.
    bool inRange = false;
    if (ft) {
        inRange = frequencyMHz >= 0.1 && frequencyMHz <= 30.0;
    } else if (const auto single = ToSingle(frequencyMHz)) {
        const FrequencyRange range = ParseFrequencyRange(input.ironRangeText);
        const double f = static_cast<double>(single.value());
        inRange = range.lowMHz <= f && f <= range.highMHz;
    }
    if (!inRange) {
        out.maxFlux = NotComputable();
    } else if (const auto maxFlux = MaxFluxGauss(frequencyMHz)) {
        stored.maxFluxGauss = maxFlux.value();
        out.maxFlux = DescribeFlux(maxFlux.value(), input.maxFluxInMilliTesla, decimalSeparator);
    }

    // The flux of this winding at this voltage.
    const int turns = RoundToInt32(CaptionNumber(input.turnsCaption)).valueOr(0);
    std::optional<double> flux;
    if (frequencyMHz > 0.0 && turns > 0) {
        const double formConstant = ft ? kFerriteFormConstant : kIronPowderFormConstant;
        const double area = family.size(input.size).effectiveAreaCm2;
        if (const auto b =
                FluxDensityGauss(input.voltage, frequencyMHz, turns, area, formConstant)) {
            flux = b.value();
            stored.fluxGauss = b.value();
            out.flux = DescribeFlux(b.value(), input.fluxInMilliTesla, decimalSeparator);
        }
    } else {
        flux = 0.0;
        stored.fluxGauss = 0.0;
        out.flux = NotComputable();
    }
    if (flux) {
        out.fluxWarning = *flux > stored.maxFluxGauss;
    }
    if (out.maxFlux.value_or(input.maxFluxCaption) == kNotComputable) {
        out.flux = NotComputable();
        out.fluxWarning = false;
    }

    // The reactance of the wanted inductance.
    if (ft) {
        const double f = CaptionNumber(input.turnsCaption) == 0.0 ? 0.0 : frequencyHz;
        out.reactance = f > 0.0 && input.wantedInductanceH > 0.0
                            ? ReactanceOrNothing(f, input.wantedInductanceH, decimalSeparator)
                            : NotComputable();
    } else {
        const double f = CaptionNumber(input.alCaption) == 0.0 ? 0.0 : frequencyHz;
        out.reactance = f > 0.0 ? ReactanceOrNothing(f, input.wantedInductanceH, decimalSeparator)
                                : NotComputable();
    }

    // Core loss: FT from the makers' coefficients, iron powder from its permeability.
    Checked<double> lossDensity = Fault::InvalidOperation;
    if (ft) {
        const double frequencyKHz = frequencyMHz * 1000.0;
        const bool hasLossData = FtLossCoefficients(family, input.material, 0).a != 0.0;
        if (stored.fluxGauss > 0.0 && hasLossData) {
            lossDensity = FtLossDensity(
                frequencyKHz, stored.fluxGauss,
                FtLossCoefficients(family, input.material, LossBand(frequencyKHz)), input.material);
        } else if (!hasLossData) {
            out.lossDensity = out.totalLoss = out.temperatureRise = NotComputable();
            return out;
        } else {
            return out;
        }
    } else if (stored.fluxGauss > 0.0) {
        lossDensity = IronPowderLossDensity(frequencyMHz * 1e6, stored.fluxGauss,
                                            family.initialPermeability(input.material));
    } else {
        out.lossDensity = out.totalLoss = out.temperatureRise = NotComputable();
        out.temperatureWarning = false;
        return out;
    }
    if (!lossDensity) {
        return out;
    }

    out.lossDensity = FormatNumber(lossDensity.value(), "###0", decimalSeparator);
    const double totalLoss =
        lossDensity.value() * family.size(input.size).effectiveVolumeCm3 / 1000.0;
    out.totalLoss = DescribeTotalLoss(totalLoss, decimalSeparator);
    const auto rise = TemperatureRise(totalLoss, CoolingSurfaceCm2(family.dimensions(input.size)));
    if (rise) {
        out.temperatureWarning = rise.value() >= 50.0;
        out.temperatureRise = FormatNumber(rise.value(), "##0", decimalSeparator);
    }
    return out;
}

} // namespace torvik
