// The resistance of a round copper wire at a temperature: resistivity 0.0175 Ω·mm²/m and a
// linear temperature coefficient of 0.0038 per kelvin, both referred to 20 °C.
#pragma once

#include "numbers/Checked.h"

namespace torvik {

// Temperatures from −200 °C to 250 °C are accepted.
enum class CopperTemperature { Accepted, BelowRange, AboveRange };
CopperTemperature CopperTemperatureRange(float celsius);

// R in ohms of a wire of the length (m) and diameter (mm) at the temperature, worked in single
// precision as the window shows it; a fault for a value beyond single precision.
Checked<float> CopperResistanceOhm(float lengthM, float diameterMm, float celsius);

} // namespace torvik
