// The rules by which the core finder accepts a core, each a function that can be checked on its
// own: which flux a material may carry, at which frequencies it is an inductor at all, how thin a
// wire a winding may need, what a ferrite does under DC, and the copper loss of a winding with
// the skin effect. The finder combines them in CoreFinder.cpp.
#pragma once

#include "catalog/CoreCatalog.h"
#include "formulas/Impedance.h"
#include "numbers/Checked.h"

#include <cstdint>
#include <optional>

namespace torvik {

// A material counts as an inductor at a frequency where its table gives a loss tangent
// µ″/µ′ of at most this (a core Q of 10 or more), or where its catalog range says so.
inline constexpr double kLossTangentLimit = 0.1;

// Without a wire typed, a winding that would need a wire thinner than this to fit is refused:
// thinner wire is hard to wind and its copper loss spoils the coil.
inline constexpr double kThinnestWireMm = 0.2;

// The FT ferrites' rule allows 150 G below 100 kHz, about a twentieth of their materials'
// saturation flux density (2200 to 4900 G). A ferrite of a family without a rule gets the same
// share of its own saturation, derated with frequency as that rule is.
inline constexpr double kSaturationShare = 1.0 / 20.0;

// An ungapped ferrite loses its permeability long before it saturates: the reversible
// permeability of MnZn and NiZn ferrites falls by a fifth and more once the DC flux passes about
// a quarter of the saturation flux density. Under DC a ferrite winding is taken to keep its
// inductance while the peak flux (DC plus AC) stays below this share, and to lose it beyond.
inline constexpr double kDcSaturationShare = 0.25;

// A winding whose whole turns give more inductance than the wanted by more than the maker's AL
// tolerance plus this is too coarse on its core.
inline constexpr double kCoarseTurnsAllowance = 0.10;

// The share of the ring's hole that a multi-layer winding may fill with the turns' square
// cross-sections (d × d each): the fill a careful hand winding reaches on a ring.
inline constexpr double kWindowFill = 0.4;

// Copper: 0.0175 Ω·mm²/m at 20 °C, as the copper-resistance window takes it.
inline constexpr double kCopperOhmMm2PerM = 0.0175;

// The largest recommended flux density in gauss at f MHz for a material of a family: the
// family's rule where it has one that applies at f, else kSaturationShare of the material's
// saturation flux density (saturationGauss, 0 when unknown) with the same derating; nothing when
// neither is known.
std::optional<double> LargestRecommendedFluxGauss(const CoreFamily& family, int material,
                                                  double saturationGauss, double frequencyMHz);

// kSaturationShare of a saturation flux density in gauss (0 when unknown), derated with frequency
// as the FT rule is; nothing when the saturation is unknown. For a material no family rule covers.
std::optional<double> SaturationFluxLimitGauss(double saturationGauss, double frequencyMHz);

// The flux density B = U·100 / (k·f·N·Ae) in gauss (peak, for a sine), with the family's form
// constant where it has a flux rule and 4.44 elsewhere; Ae in cm² of the whole stack.
Checked<double> FinderFluxGauss(const CoreFamily& family, double voltage, double frequencyMHz,
                                std::int32_t turns, double areaCm2);

enum class FrequencyVerdict {
    Usable,  // the table's loss tangent or the catalog range allows the frequency
    Outside, // the material has data, and it says no
    NoData,  // neither a table covering the frequency nor a known catalog range
};

// Whether a material is an inductor at f MHz: its table (null for none) by the loss tangent, or
// its first catalog range (the resonant-circuit range where a family gives several).
FrequencyVerdict InductorFrequencyVerdict(const CoreMaterial& material, const MaterialModel* table,
                                          double frequencyMHz);

// The thickest wire a winding of `turns` takes: in one layer the largest single-layer wire, in
// several the wire whose square cross-sections fill the window as WindingFitsWindow allows.
double ThickestWireMm(std::int32_t turns, double largestSingleLayerMm, double innerDiameterMm,
                      bool singleLayer);

// The AC resistance of a round copper wire: the current flows in a skin of depth
// δ = √(ρ / (π·f·µ0)), so the conducting area is π·δ·(d − δ) once the wire is thicker than 2δ,
// and the whole cross-section below that. A fault for a length or diameter not above 0.
Checked<double> WireResistanceOhm(double lengthM, double diameterMm, double frequencyHz);

// The peak flux density in gauss of an ungapped ferrite winding under DC: µ0·µi·N·I/le plus the
// AC peak; le in cm.
double FerriteDcPeakFluxGauss(double initialPermeability, double turns, double currentA,
                              double pathLengthCm, double acPeakGauss);

} // namespace torvik
