/*
 * Computes iron-powder DC-bias figures: the magnetizing force of a current, the permeability a
 * mix's fit leaves at that force, the force where the fit reaches 50 %, and a sampled
 * inductance-against-current curve built from the other three. Failing arithmetic returns a Fault
 * instead of a value.
 */
#include "formulas/DcBias.h"

#include <cmath>
#include <numbers>

namespace torvik {

Checked<double> MagnetizingForceOersted(double turns, double currentA, double pathLengthCm) {
    if (!std::isfinite(turns) || turns < 0.0 || !std::isfinite(currentA) ||
        !std::isfinite(pathLengthCm) || pathLengthCm <= 0.0) {
        return Fault::InvalidOperation;
    }
    // Example: 10 turns, 2 A, a 5 cm path give 0.4π·10·2 / 5 ≈ 5.03 Oe.
    return Divide(0.4 * std::numbers::pi * turns * std::abs(currentA), pathLengthCm);
}

Checked<double> RemainingPermeabilityPercent(const DcBiasFit& fit, double oersted) {
    if (!std::isfinite(oersted)) {
        return Fault::InvalidOperation;
    }
    const auto power = Finite(std::pow(std::abs(oersted), fit.c));
    if (!power) {
        return power;
    }
    const auto percent = Divide(1.0, fit.a + fit.b * power.value());
    if (!percent) {
        return percent;
    }
    return Finite(percent.value() + fit.d);
}

Checked<double> HalfPermeabilityForceOersted(const DcBiasFit& fit) {
    const auto reciprocal = Divide(1.0, 50.0 - fit.d);
    if (!reciprocal) {
        return reciprocal;
    }
    const auto base = Divide(reciprocal.value() - fit.a, fit.b);
    // A base not above 0 means the fit never reaches 50 %, and a fractional power of it would be
    // no number.
    if (!base || base.value() <= 0.0) {
        return Fault::InvalidOperation;
    }
    return Finite(std::pow(base.value(), 1.0 / fit.c));
}

std::vector<BiasPoint> BiasCurve(const DcBiasFit& fit, double turns, double pathLengthCm,
                                 double inductanceUh, int points) {
    std::vector<BiasPoint> curve;
    const auto half = HalfPermeabilityForceOersted(fit);
    const auto perAmpere = MagnetizingForceOersted(turns, 1.0, pathLengthCm);
    if (!half || !perAmpere || perAmpere.value() <= 0.0 || points < 2 ||
        !std::isfinite(inductanceUh) || inductanceUh <= 0.0) {
        return curve;
    }
    // H grows linearly with current, so dividing the 50 % force by H at 1 A gives the curve's last
    // current.
    const double lastCurrent = half.value() / perAmpere.value();
    curve.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        // With 5 points the currents are 0, ¼, ½, ¾ and all of lastCurrent.
        const double current = lastCurrent * i / (points - 1);
        const auto percent = RemainingPermeabilityPercent(fit, perAmpere.value() * current);
        // A point that fails is skipped, so the curve may hold fewer than `points` entries.
        if (percent) {
            curve.push_back({current, inductanceUh * percent.value() / 100.0});
        }
    }
    return curve;
}

} // namespace torvik
