// The magnetic constant µ0 in H/m: 4π·10⁻⁷ (the SI value differs only in the tenth digit).
#pragma once

#include <numbers>

namespace torvik {

inline constexpr double kMu0 = 4.0e-7 * std::numbers::pi;

} // namespace torvik
