// The air-coil page's results as it shows them: turns, wire length and largest wire of a
// single-layer solenoid for a wanted inductance; the inductance of a given solenoid; and the
// inductance of a straight wire, each in a unit that fits. The numbers come from the coil
// formulas (formulas/CoilFormulas.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvik {

// The texts of the turns frame; an empty optional leaves that label as it is (a step that
// faulted, or no calculation at all because an input is 0).
struct SolenoidTurnsTexts {
    std::optional<std::string> turns;
    std::optional<std::string> wireLength;
    std::optional<std::string> wireLengthUnit;
    std::optional<std::string> maxWire;
    std::optional<std::string> maxWireUnit;
};

// Turns for inductance L (H) on a coil of diameter D and length ℓ in metres; the wire length in
// cm or m (inches, feet or yards in imperial units); the pitch of the turns as the largest wire,
// in mm or cm (an AWG gauge in imperial units).
SolenoidTurnsTexts DescribeSolenoidTurns(double inductanceH, double diameterM, double lengthM,
                                         bool imperialUnits, std::string_view decimalSeparator);

struct ValueAndUnit {
    std::string value; // "#####0.0##"
    std::string unit;
};

// The inductance of N turns on a coil of diameter D and length ℓ (mm, or inches in imperial
// units) in nH, µH or mH; nothing when a step faults.
std::optional<ValueAndUnit> DescribeSolenoidInductance(double turns, double diameter, double length,
                                                       bool imperialUnits,
                                                       std::string_view decimalSeparator);

// The inductance of a straight wire in pH, nH or µH; nothing when a step faults. In imperial
// units the length is in inches and the diameter that of the chosen gauge.
std::optional<ValueAndUnit> DescribeStraightWire(double wireDiameterMm, double wireLength,
                                                 bool withoutSkinEffect, bool imperialUnits,
                                                 std::string_view selectedGauge,
                                                 std::string_view decimalSeparator);

} // namespace torvik
