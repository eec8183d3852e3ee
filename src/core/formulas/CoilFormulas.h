// Coil formulas shared by the winding, application-check and air-coil calculations.
//
// Each function is pure: the imperial unit mode and the wire gauge chosen in the main window
// are arguments, never read from program state. Faults (a zero divisor, the logarithm of a
// non-positive number, an overflow) come back as Checked faults for the caller to handle.
#pragma once

#include "numbers/Checked.h"

#include <cstdint>
#include <string_view>

namespace torvik {

// Lundin's approximation of Nagaoka's coefficient K for a solenoid with x = diameter / length.
Checked<double> SolenoidShapeFactor(double x);

// Turns of a single-layer solenoid for inductance L (H), diameter D (m) and length len (m);
// not rounded. A wanted inductance or a diameter of exactly 0 gives 0 turns.
Checked<double> SolenoidTurns(double inductanceH, double diameterM, double lengthM);

// Inductance in µH of N turns on a solenoid of diameter D and length len, both in mm, or in
// inches when imperialMode is set. A zero N, D or len gives 0.
Checked<double> SolenoidInductance(double turns, double diameter, double length, bool imperialMode);

// Inductance in nH of a straight round wire far from other conductors. In metric mode the
// diameter and length are in mm; in imperial mode the length is in inches and the diameter is
// that of the AWG designation selectedGauge (wireDiameterMm is then not used). withoutSkinEffect
// selects the direct-current form (0.75 instead of 1.0 in the bracket). A zero diameter or
// length gives 0.
Checked<double> StraightWireInductance(double wireDiameterMm, double wireLength,
                                       bool withoutSkinEffect, bool imperialMode,
                                       std::string_view selectedGauge);

// 2π·f·L; the unit of the result follows from the units of the arguments.
Checked<double> Reactance(double frequency, double inductance);

// The largest wire diameter (in Di's unit) with which N turns fit side by side in one layer
// along the inside of a ring core's hole of diameter Di, less a clearance of 0.01/N.
// Needs N >= 1; N <= 0 is a caller error and reported as a fault.
Checked<float> MaxWireDiameter(std::int32_t turns, float innerDiameter);

} // namespace torvik
