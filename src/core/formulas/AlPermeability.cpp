/*
 * Computes a ring core's form parameters and converts between AL and initial permeability; the
 * form factor from CoreFormParameters is the one the two conversions take. The arithmetic runs in
 * double, and each result is narrowed to float through ToSingle, with faults passed on as Checked
 * values.
 */
#include "formulas/AlPermeability.h"

#include <cmath>

namespace torvik {

namespace {

constexpr double kPi = 3.14159265358979;

} // namespace

Checked<std::optional<FormParameters>> CoreFormParameters(double outerMm, double innerMm,
                                                          double heightMm, double coatingMm) {
    // The coating shrinks the outer diameter and the height and grows the hole, by twice its
    // thickness each: 20/10/8 mm with 0.5 mm of coating becomes 19/11/7.
    const double outer = outerMm - 2.0 * coatingMm;
    const double inner = innerMm + 2.0 * coatingMm;
    const double height = heightMm - 2.0 * coatingMm;
    if (!(outer > 0.0 && inner > 0.0 && outer > inner && height > 0.0)) {
        return std::optional<FormParameters>{};
    }
    const double ratio = outer / inner;
    const double logRatio = std::log(ratio);
    // le = π·Da·ln(Da/Di)/(Da/Di − 1) and Ae = h·Da·ln²(Da/Di)/(2(Da/Di − 1)). The check above
    // keeps the ratio above 1.
    const auto path = Divide(kPi * outer * logRatio, ratio - 1.0);
    const auto area = Divide(height * outer * logRatio * logRatio, 2.0 * (ratio - 1.0));
    if (!path || !area) {
        return Fault::InvalidOperation;
    }
    const auto formFactor = Divide(path.value(), area.value());
    const auto pathSingle = ToSingle(path.value());
    const auto areaSingle = ToSingle(area.value());
    // A form factor that fails to divide, or a path or area beyond float, is reported as an
    // overflow.
    if (!formFactor || !pathSingle || !areaSingle) {
        return Fault::Overflow;
    }
    const auto formSingle = ToSingle(formFactor.value());
    if (!formSingle) {
        return formSingle.fault();
    }
    return std::optional<FormParameters>{
        FormParameters{areaSingle.value(), pathSingle.value(), formSingle.value()}};
}

// Ten turns measuring 5 µH give 5/100 × 1000 = 50 nH/N².
Checked<float> AlFromTurns(float turns, float inductanceUh) {
    return ToSingle(static_cast<double>(inductanceUh) / (static_cast<double>(turns) * turns) *
                    1000.0);
}

Checked<float> PermeabilityFromAl(float alNanohenries, float formFactorPerMm) {
    return ToSingle(static_cast<double>(alNanohenries) * 2.5 * formFactorPerMm / kPi);
}

Checked<float> AlFromPermeabilityNumber(float permeability, float formFactorPerMm) {
    // k is the µi that gives an AL of 1 nH/N².
    const double k = formFactorPerMm * 2.5 / kPi;
    const auto al = Divide(static_cast<double>(permeability), k);
    return al ? ToSingle(al.value()) : Checked<float>(al.fault());
}

} // namespace torvik
