// Where the turns of a ring-core winding lie, to scale: for a drawing of the core and its wire
// seen from above and cut through. The turns are spread evenly over an angle of the ring (the
// rest is left for the leads), each layer on the inside of the hole; a turn that no longer fits
// beside the others goes into the next layer, over the first.
#pragma once

#include "catalog/CoreModel.h"

#include <cstdint>
#include <vector>

namespace torvik {

// The most turns a drawing shows: beyond, a picture of wire only, and a slow one.
inline constexpr std::int32_t kMostTurnsDrawn = 5000;

// The angle a winding is spread over unless the user says otherwise: 30° left for the leads.
inline constexpr double kDefaultSpreadDegrees = 330.0;

struct RingWindingInput {
    CoreDimensions millimetres; // of one core
    int stack = 1;
    std::int32_t turns = 0;
    double wireMm = 0.0;       // the bare wire
    double insulationMm = 0.0; // on each side, so the wire takes wireMm + 2·insulationMm
    double spreadDegrees = kDefaultSpreadDegrees;
};

struct DrawnTurn {
    double angleDegrees = 0.0; // counter-clockwise from the right, the leads' gap at the bottom
    int layer = 0;             // 0: on the core; 1 and more lie over the layers below
    // The wire's centre on the inside of the hole and on the outside of the ring.
    double innerRadiusMm = 0.0;
    double outerRadiusMm = 0.0;
};

struct RingWindingLayout {
    enum class Verdict {
        Invalid,       // no ring, no turns, no wire, or a spread outside 1° to 360°
        CannotBeWound, // the hole is full, layer upon layer, before every turn is in
        TooManyToDraw, // more than kMostTurnsDrawn
        OneLayer,      // every turn beside the others on the core
        Layers,        // some turns lie over others
    };
    Verdict verdict = Verdict::Invalid;
    double wireMm = 0.0;   // with its insulation
    double heightMm = 0.0; // of the stack
    double spreadDegrees = 0.0;
    // The leads' gap, from its start to its end counter-clockwise (its middle at 270°).
    double gapFromDegrees = 0.0;
    double gapToDegrees = 0.0;
    std::vector<std::int32_t> turnsPerLayer;
    std::vector<DrawnTurn> turns; // layer by layer, each counter-clockwise
};

// How many turns of a wire lie side by side, without touching, on the inside of a hole of this
// diameter over the spread, with their centres on the circle half a wire inside it: the chord
// between neighbours, 2·R·sin(spread / 2n), at least the wire. Over 360° this is the turns for
// which MaxWireDiameter gives this wire. 0 where not even one turn goes in.
std::int32_t TurnsInLayer(double holeDiameterMm, double wireMm, double spreadDegrees);

// The thickest wire of which `turns` lie in one layer over the spread: (Di − d)·sin(spread / 2n)
// = d, less the same hundredth of a millimetre a turn as MaxWireDiameter keeps, which it equals
// over 360°. 0 for no turns, no hole or no spread.
double WidestWireInLayer(std::int32_t turns, double holeDiameterMm, double spreadDegrees);

RingWindingLayout LayOutRingWinding(const RingWindingInput& input);

// A single-layer air coil (solenoid) seen from the side: its turns along its length at the
// pitch length / turns, each wire's centre at (k + ½)·pitch from the coil's start.
struct SolenoidInput {
    double turns = 0.0; // as the air-coil page works them out: not always whole
    double diameterMm = 0.0;
    double lengthMm = 0.0;
    double wireMm = 0.0; // 0: the pitch, the thickest wire the page gives
};

struct SolenoidLayout {
    enum class Verdict {
        Invalid,       // no turns, no diameter, no length, or a wire below 0
        SideBySide,    // every turn beside the next
        Overlapping,   // the wire is thicker than the pitch: turns press into each other
        TooManyToDraw, // more than kMostTurnsDrawn
    };
    Verdict verdict = Verdict::Invalid;
    double pitchMm = 0.0;
    double wireMm = 0.0;
    std::int32_t drawnTurns = 0;   // the turns rounded, at least one
    std::vector<double> centresMm; // along the length, from the coil's start
};

SolenoidLayout LayOutSolenoid(const SolenoidInput& input);

} // namespace torvik
