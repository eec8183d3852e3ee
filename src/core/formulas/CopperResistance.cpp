/*
 * Finds copper wire resistance: resistivity over the area πd²/4 gives R at 20 °C, which the linear
 * coefficient then scales to the temperature, each step narrowed to single precision.
 */
#include "formulas/CopperResistance.h"

namespace torvik {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr float kResistivity = 0.0175F;            // Ω·mm²/m at 20 °C
constexpr float kTemperatureCoefficient = 0.0038F; // per kelvin

} // namespace

CopperTemperature CopperTemperatureRange(float celsius) {
    if (celsius < -200.0F) {
        return CopperTemperature::BelowRange;
    }
    return celsius > 250.0F ? CopperTemperature::AboveRange : CopperTemperature::Accepted;
}

Checked<float> CopperResistanceOhm(float lengthM, float diameterMm, float celsius) {
    const auto r20 = ToSingle(static_cast<double>(lengthM) * kResistivity /
                              (kPi / 4.0 * diameterMm * diameterMm));
    if (!r20) {
        return r20.fault();
    }
    // For 1 m of 1 mm wire: 0.0175/0.7854 ≈ 0.02228 Ω at 20 °C, times 1.19 at 70 °C ≈ 0.0265 Ω.
    return ToSingle((1.0 + static_cast<double>(kTemperatureCoefficient) * (celsius - 20.0)) *
                    r20.value());
}

} // namespace torvik
