/*
 * Places the turns of a ring-core winding and of a single-layer solenoid, to scale, for a drawing.
 * TurnsInLayer and WidestWireInLayer solve one chord condition in opposite directions.
 * LayOutRingWinding calls TurnsInLayer layer by layer: it fills each hole as far as it goes, and
 * the next layer's hole is two wire widths smaller. Input that is rejected gives 0 or a layout
 * left Invalid, not a fault.
 */
#include "formulas/WindingGeometry.h"

#include "numbers/Checked.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

namespace {

// A winding that just fits must be told so, whatever the last bit of the arithmetic says.
constexpr double kFitTolerance = 1e-9;

} // namespace

std::int32_t TurnsInLayer(double holeDiameterMm, double wireMm, double spreadDegrees) {
    if (!FinitePositive(holeDiameterMm) || !FinitePositive(wireMm) ||
        !FinitePositive(spreadDegrees) || wireMm > holeDiameterMm) {
        return 0;
    }
    const double radius = (holeDiameterMm - wireMm) / 2.0; // of the wires' centres
    // Two turns side by side need the hole two wires wide; short of that, one turn fills it.
    if (wireMm >= 2.0 * radius) {
        return 1;
    }
    // The spread is capped at 360°. The count is the spread divided by the angle one wire takes on
    // the centres' circle. Example: hole 20 and wire 1 give R 9.5 and 2·asin(1/19) ≈ 0.1053 rad,
    // so 360° (6.283 rad) holds 59.66, floored to 59.
    const double spread = std::min(spreadDegrees, 360.0) * std::numbers::pi / 180.0;
    const double turns = spread / (2.0 * std::asin(wireMm / (2.0 * radius)));
    // At least 1, since the check above has already let one turn in.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::floor(turns + kFitTolerance)));
}

double WidestWireInLayer(std::int32_t turns, double holeDiameterMm, double spreadDegrees) {
    if (turns < 1 || !FinitePositive(holeDiameterMm) || !FinitePositive(spreadDegrees)) {
        return 0.0;
    }
    // A single turn may take the whole hole.
    double wire = holeDiameterMm;
    if (turns > 1) {
        const double spread = std::min(spreadDegrees, 360.0) * std::numbers::pi / 180.0;
        const double s = std::sin(spread / (2.0 * turns));
        // Solving (D − d)·s = d for d gives d = D·s/(1 + s). Example: D 20 and 60 turns over 360°
        // give s = sin 3° ≈ 0.0523, so d ≈ 0.995 mm.
        wire = holeDiameterMm * s / (1.0 + s);
    }
    // 0.01/n mm is taken off, so 60 turns lose about 0.00017 mm; the max keeps the result from
    // going below 0.
    return std::max(0.0, wire - 0.01 / turns);
}

RingWindingLayout LayOutRingWinding(const RingWindingInput& input) {
    RingWindingLayout layout;
    const CoreDimensions& mm = input.millimetres;
    // The wire's width includes the insulation on both sides: 0.5 mm bare wire with 0.05 mm
    // insulation takes 0.6 mm.
    const double wire = input.wireMm + 2.0 * input.insulationMm;
    // Rejects input that makes no ring or no winding; the negated comparisons also reject NaN. The
    // layout then stays Invalid with nothing filled.
    if (!FinitePositive(mm.outerDiameterMm) || !FinitePositive(mm.innerDiameterMm) ||
        !FinitePositive(mm.heightMm) || mm.innerDiameterMm >= mm.outerDiameterMm ||
        input.stack < 1 || input.turns < 1 || !FinitePositive(input.wireMm) ||
        !(input.insulationMm >= 0.0) || !std::isfinite(wire) || !(input.spreadDegrees >= 1.0) ||
        !(input.spreadDegrees <= 360.0)) {
        return layout;
    }
    layout.wireMm = wire;
    // A stack is drawn as one ring with the heights added up.
    layout.heightMm = mm.heightMm * input.stack;
    layout.spreadDegrees = input.spreadDegrees;
    const double gap = 360.0 - input.spreadDegrees;
    // The gap is centred at 270°: a 330° spread leaves 30°, from 255° to 285°.
    layout.gapFromDegrees = 270.0 - gap / 2.0;
    layout.gapToDegrees = 270.0 + gap / 2.0;
    // For TooManyToDraw the wire, height and gap are already set; only the turns stay empty.
    if (input.turns > kMostTurnsDrawn) {
        layout.verdict = RingWindingLayout::Verdict::TooManyToDraw;
        return layout;
    }
    std::int32_t left = input.turns;
    for (int layer = 0; left > 0; ++layer) {
        // Each layer lies on the one below: its hole is two wires smaller.
        const double hole = mm.innerDiameterMm - 2.0 * wire * layer;
        const std::int32_t room = TurnsInLayer(hole, wire, input.spreadDegrees);
        // The hole is full before the turns are in.
        if (room <= 0) {
            layout.verdict = RingWindingLayout::Verdict::CannotBeWound;
            // Layers placed so far are dropped, so a CannotBeWound layout holds no turns.
            layout.turnsPerLayer.clear();
            layout.turns.clear();
            return layout;
        }
        const std::int32_t here = std::min(left, room);
        layout.turnsPerLayer.push_back(here);
        // Inside, the centres lie half a wire within this layer's hole. Outside, each layer lies
        // one wire further out than the one below.
        const double inner = hole / 2.0 - wire / 2.0;
        const double outer = mm.outerDiameterMm / 2.0 + wire / 2.0 + wire * layer;
        // The turns of a layer share its spread evenly, each in the middle of its share.
        const double pitch = input.spreadDegrees / here;
        for (std::int32_t k = 0; k < here; ++k) {
            // Turns start after the gap's end and go counter-clockwise. Example: 330° with 10
            // turns gives a pitch of 33°, the first turn at 285 + 16.5 = 301.5° and the fourth at
            // 400.5 − 360 = 40.5°.
            double angle = layout.gapToDegrees + (k + 0.5) * pitch;
            angle -= angle >= 360.0 ? 360.0 : 0.0;
            layout.turns.push_back({angle, layer, inner, outer});
        }
        left -= here;
    }
    layout.verdict = layout.turnsPerLayer.size() == 1 ? RingWindingLayout::Verdict::OneLayer
                                                      : RingWindingLayout::Verdict::Layers;
    return layout;
}

SolenoidLayout LayOutSolenoid(const SolenoidInput& input) {
    SolenoidLayout layout;
    if (!FinitePositive(input.turns) || !FinitePositive(input.diameterMm) ||
        !FinitePositive(input.lengthMm) || !(input.wireMm >= 0.0) || !std::isfinite(input.wireMm)) {
        return layout;
    }
    if (input.turns > kMostTurnsDrawn) {
        layout.verdict = SolenoidLayout::Verdict::TooManyToDraw;
        return layout;
    }
    // The pitch comes from the turns as given, which may be fractional: 10.5 turns over 21 mm give
    // 2 mm.
    layout.pitchMm = input.lengthMm / input.turns;
    // A wire of 0 is drawn as wide as the pitch, so it touches its neighbours.
    layout.wireMm = input.wireMm > 0.0 ? input.wireMm : layout.pitchMm;
    layout.drawnTurns =
        std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(input.turns)));
    for (std::int32_t k = 0; k < layout.drawnTurns; ++k) {
        layout.centresMm.push_back((k + 0.5) * layout.pitchMm);
    }
    // The tolerance keeps a wire that equals the pitch up to rounding SideBySide.
    layout.verdict = layout.wireMm > layout.pitchMm * (1.0 + kFitTolerance)
                         ? SolenoidLayout::Verdict::Overlapping
                         : SolenoidLayout::Verdict::SideBySide;
    return layout;
}

} // namespace torvik
