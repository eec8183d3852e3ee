/*
 * Works out the inductance of single-layer solenoids and straight wires, the solenoid turns for a
 * wanted inductance, reactance, and the thickest wire a ring's hole takes for N turns. Inputs are
 * first put into centimetres and nanohenries. SolenoidInductance and SolenoidTurns share ShapeOf,
 * which passes the ratio D/ℓ to SolenoidShapeFactor. Every fault from a division, root or
 * non-finite result is passed back unchanged.
 */
#include "formulas/CoilFormulas.h"

#include "numbers/WireGauge.h"

#include <cmath>

namespace torvik {

namespace {

// The constants below are the program's long-standing values; the displayed results were
// established with exactly these digits, not with full-precision π.
constexpr double kPi = 3.14159265358979;
constexpr double kPiSquared = 9.869604401089338;
constexpr double kThreePi = 9.42477796076937;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kTwoOverPi = 0.6366198;

} // namespace

Checked<double> SolenoidShapeFactor(double x) {
    if (std::isnan(x) || x < 0.0) {
        return Fault::InvalidOperation;
    }
    // Two forms meet at x = 1: up to there a series in x², beyond it one in 1/x² with a logarithm.
    // At x = 1 the first gives K ≈ 0.6884.
    if (x <= 1.0) {
        const double x2 = x * x;
        return Finite((1.0 + 0.383901 * x2 + 0.017108 * x2 * x2) / (1.0 + 0.258952 * x2) -
                      4.0 * x / kThreePi);
    }
    // Only reached past the x ≤ 1 branch, where an infinite x would leave log(4x)/x undefined.
    if (std::isinf(x)) {
        return Fault::Overflow;
    }
    const double u = 1.0 / (x * x);
    const double f1 = (1.0 + 0.383901 * u + 0.017108 * u * u) / (1.0 + 0.258952 * u);
    const double f2 = 0.093842 * u + 0.002029 * u * u - 0.000801 * u * u * u;
    return Finite(kTwoOverPi * ((std::log(4.0 * x) - 0.5) * f1 + f2) / x);
}

namespace {

// The ratio x = D/ℓ of a solenoid and its shape factor K, both needed by the solenoid formula.
struct SolenoidShape {
    double ratio;
    double factor;
};

Checked<SolenoidShape> ShapeOf(double diameterCm, double lengthCm) {
    const auto x = Divide(diameterCm, lengthCm);
    if (!x) {
        return x.fault();
    }
    const auto k = SolenoidShapeFactor(x.value());
    if (!k) {
        return k.fault();
    }
    return SolenoidShape{x.value(), k.value()};
}

} // namespace

Checked<double> SolenoidTurns(double inductanceH, double diameterM, double lengthM) {
    const double inductanceNh = inductanceH * 1e9;
    const double diameterCm = diameterM * 100.0;
    const double lengthCm = lengthM * 100.0;
    if (inductanceNh == 0.0 || diameterCm == 0.0) {
        return 0.0;
    }
    const auto shape = ShapeOf(diameterCm, lengthCm);
    if (!shape) {
        return shape.fault();
    }
    // N = √(L / (D·π²·x·K)) with L in nH and D in cm, the inverse of SolenoidInductance. A zero
    // length is left to the division in ShapeOf.
    const auto quotient =
        Divide(inductanceNh, diameterCm * kPiSquared * shape.value().ratio * shape.value().factor);
    if (!quotient) {
        return quotient.fault();
    }
    return SquareRoot(quotient.value());
}

Checked<double> SolenoidInductance(double turns, double diameter, double length,
                                   bool imperialMode) {
    const double diameterCm = imperialMode ? diameter * 2.54 : diameter / 10.0;
    const double lengthCm = imperialMode ? length * 2.54 : length / 10.0;
    if (diameterCm == 0.0 || lengthCm == 0.0 || turns == 0.0) {
        return 0.0;
    }
    const auto shape = ShapeOf(diameterCm, lengthCm);
    if (!shape) {
        return shape.fault();
    }
    // L = N²·π²·D·x·K in nH, divided by 1000 for µH: N = 10 on D = ℓ = 10 mm gives
    // 100·9.8696·1·1·0.6884 ≈ 679 nH, or 0.679 µH.
    return Finite(turns * turns * kPi * kPi * diameterCm * shape.value().ratio *
                  shape.value().factor / 1000.0);
}

Checked<double> StraightWireInductance(double wireDiameterMm, double wireLength,
                                       bool withoutSkinEffect, bool imperialMode,
                                       std::string_view selectedGauge) {
    double diameterCm = wireDiameterMm / 10.0;
    if (imperialMode) {
        const auto fromGauge = DiameterFromAwg(selectedGauge);
        if (!fromGauge) {
            return fromGauge.fault();
        }
        diameterCm = fromGauge.value();
    }
    // Imperial lengths are inches: inches / 10 × 25.4 is inches × 2.54, in centimetres.
    const double lengthCm = imperialMode ? wireLength / 10.0 * 25.4 : wireLength / 10.0;
    const double delta = withoutSkinEffect ? 0.75 : 1.0;
    if (diameterCm == 0.0 || lengthCm == 0.0) {
        return 0.0;
    }
    const auto ratio = Divide(4.0 * lengthCm, diameterCm);
    if (!ratio) {
        return ratio.fault();
    }
    // A negative diameter or length leaves a ratio whose logarithm is undefined.
    if (!(ratio.value() > 0.0)) {
        return Fault::InvalidOperation;
    }
    return Finite(2.0 * lengthCm * (std::log(ratio.value()) - delta));
}

Checked<double> Reactance(double frequency, double inductance) {
    return Finite(kTwoPi * frequency * inductance);
}

Checked<float> MaxWireDiameter(std::int32_t turns, float innerDiameter) {
    if (turns <= 0) {
        return turns == 0 ? Fault::DivisionByZero : Fault::InvalidOperation;
    }
    const double di = static_cast<double>(innerDiameter);
    double diameter = di;
    if (turns != 1) {
        // N wires of diameter d touching around a circle of diameter Di − d give d =
        // Di·sin(π/N)/(1 + sin(π/N)). N = 6 gives Di/3, so Di = 10 yields 3.333 − 0.0017 ≈ 3.332.
        // One turn takes the whole hole.
        const double s = std::sin(kPi / turns);
        diameter = di * s / (1.0 + s);
    }
    return ToSingle(diameter - 0.01 / turns);
}

} // namespace torvik
