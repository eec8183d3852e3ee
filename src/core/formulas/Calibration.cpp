/*
 * Turns a wanted inductance, AL and tolerance into an inductance band or a turns range, and
 * calibrates a core's AL and effective permeability from a test winding. Inputs are checked first,
 * and failures come back as faults in Checked values.
 */
#include "formulas/Calibration.h"

#include "formulas/MagneticConstant.h"

#include <cmath>
#include <numbers>

namespace torvik {

// A ±t % band: 10 µH at 5 % gives 9.5 to 10.5 µH.
InductanceBand ToleranceBand(double inductanceUh, double tolerancePercent) {
    const double t = tolerancePercent / 100.0;
    return {inductanceUh * (1.0 - t), inductanceUh * (1.0 + t)};
}

Checked<TurnsRange> TurnsRangeForInductance(double wantedH, double alNanohenries,
                                            double tolerancePercent) {
    if (!FinitePositive(wantedH) || !FinitePositive(alNanohenries) ||
        !std::isfinite(tolerancePercent) || tolerancePercent < 0.0 || tolerancePercent >= 100.0) {
        return Fault::InvalidOperation;
    }
    // The fewest turns pair with the high end of AL, the most with the low end. 10 µH on 100 nH/N²
    // at 5 % gives √(1e-5/1.05e-7) ≈ 9.76 to √(1e-5/9.5e-8) ≈ 10.26 turns. A tolerance below 100
    // keeps 1 − t positive.
    const double t = tolerancePercent / 100.0;
    const double al = alNanohenries * 1e-9;
    const auto fewest = SquareRoot(wantedH / (al * (1.0 + t)));
    const auto most = SquareRoot(wantedH / (al * (1.0 - t)));
    if (!fewest || !most) {
        return Fault::InvalidOperation;
    }
    // Only the larger root needs checking, since the other is smaller and positive.
    const auto high = Finite(most.value());
    if (!high) {
        return high.fault();
    }
    return TurnsRange{fewest.value(), high.value()};
}

Checked<double> EffectivePermeability(double alNanohenries, double singleCoreConstantPerMetre) {
    if (!FinitePositive(alNanohenries) || !FinitePositive(singleCoreConstantPerMetre)) {
        return Fault::InvalidOperation;
    }
    // µe = AL·C1/µ0, with AL in henries and C1 per metre.
    return Finite(alNanohenries * 1e-9 * singleCoreConstantPerMetre / kMu0);
}

bool CalibratedAlWithinLimits(double alNanohenries) {
    return std::isfinite(alNanohenries) && alNanohenries >= kMinCalibratedAlNanohenries &&
           alNanohenries <= kMaxCalibratedAlNanohenries;
}

Checked<CoreCalibration> CalibrateFromTestWinding(double turns, double measuredUh,
                                                  double singleCoreConstantPerMetre, int stack) {
    if (!FinitePositive(turns) || !FinitePositive(measuredUh) ||
        !FinitePositive(singleCoreConstantPerMetre) || stack < 1) {
        return Fault::InvalidOperation;
    }
    // The stack's AL is µH × 1000 over N², shared evenly among the stacked cores: 20 turns at 40
    // µH on 2 cores give 100, then 50 nH/N².
    const auto stackAl = Divide(measuredUh * 1000.0, turns * turns);
    if (!stackAl) {
        return stackAl.fault();
    }
    const double al = stackAl.value() / stack;
    // The negated comparison makes a NaN AL fail the lower limit too.
    if (!(al >= kMinCalibratedAlNanohenries) || al > kMaxCalibratedAlNanohenries) {
        return Fault::InvalidOperation;
    }
    const auto mu = EffectivePermeability(al, singleCoreConstantPerMetre);
    if (!mu) {
        return mu.fault();
    }
    // An AL so small that µe vanishes below the double range is no measurement either.
    if (!(mu.value() > 0.0)) {
        return Fault::InvalidOperation;
    }
    return CoreCalibration{al, mu.value()};
}

} // namespace torvik
