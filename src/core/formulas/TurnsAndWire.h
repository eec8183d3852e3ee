// Turns, wire length and the thickest single-layer wire for a wanted inductance on a ring core.
//
// The core is given by its AL value and its dimensions, from a catalog or described by hand.
// The steps work in single precision exactly where the program always has (the dimensions,
// the wire diameter and the wire length), because the printed results depend on it.
#pragma once

#include "numbers/Checked.h"

#include <cstdint>

namespace torvik {

struct WindingInput {
    double inductanceH = 0.0;           // wanted inductance
    double alHenryPerTurnSquared = 0.0; // AL in nH/N² × 1e-9; must not be 0
    double outerDiameterMm = 0.0;       // Da, narrowed to single precision
    double innerDiameterMm = 0.0;       // Di, narrowed to single precision
    double heightMm = 0.0;              // H, narrowed to single precision
};

struct WindingResult {
    std::int32_t turns = 0;
    float maxWireDiameterMm = 0.0F;
    float wireLengthCm = 0.0F; // a whole number of centimetres
    friend bool operator==(const WindingResult&, const WindingResult&) = default;
};

// N = √(L/AL) + 0.5 rounded half to even, so any fractional turn count rounds up; the wire
// length is the ring's cross-section perimeter (Da − Di + 2H) times N, rounded up to whole
// centimetres when the fraction is 0.01 cm or more. Faults: Overflow when N leaves the 32-bit
// range or a dimension the single range, DivisionByZero for AL = 0, InvalidOperation for a
// negative L/AL.
Checked<WindingResult> CalculateWinding(const WindingInput& input);

// The wire length and the thickest single-layer wire of a given number of turns, with the
// dimensions already in single precision: the second half of CalculateWinding.
Checked<WindingResult> WindingForTurns(std::int32_t turns, float outerMm, float innerMm,
                                       float heightMm);

// A catalog dimension as the winding calculation takes it: rounded to at most three decimals
// (the display mask "##0.00#") and read back in single precision.
float CatalogDimensionForWinding(float dimensionMm);

// The check of a core described by hand on the unknown-core page: AL, Da, Di and H must be
// greater than 0, and Di smaller than Da. When the check fails the page empties the fields
// flagged here, so that the user types them again.
struct UnknownCoreVerdict {
    bool valid = false;
    bool emptyAl = false;
    bool emptyOuterDiameter = false;
    bool emptyInnerDiameter = false;
    bool emptyHeight = false;
};

UnknownCoreVerdict CheckUnknownCore(double alNhPerTurnSquared, double outerDiameterMm,
                                    double innerDiameterMm, double heightMm);

} // namespace torvik
