// The core the main window's calculations work on and the winding they worked out, as numbers:
// what the calculation chain keeps for every view that shows or hands on the current winding
// (the impedance window, the finder's opened rows, a drawing of the winding), so that none of
// them reads a label back.
#pragma once

#include "catalog/CoreCatalog.h"
#include "formulas/ApplicationCheck.h"
#include "formulas/TurnsAndWire.h"

#include <optional>

namespace torvik {

// The core of the active tab: a catalog core (family, size, material), or a core of no catalog
// with the dimensions and AL typed on the unknown-core page; none on the air-coil tab.
struct CoreInUse {
    enum class Source { None, Catalog, Unknown };
    Source source = Source::None;
    const CoreFamily* family = nullptr; // the catalog core's family
    int size = -1;                      // the catalog core's size and material indices
    int material = -1;
    int stack = 1;
    // One core as the winding takes it: the catalog's dimensions, or those typed (0 where a
    // field holds no usable number).
    CoreDimensions millimetres;
    // The AL as shown in nH/N²: the catalog pair's, or the unknown-core page's field (0 when
    // there is none).
    double shownAlNanohenries = 0.0;
    friend bool operator==(const CoreInUse&, const CoreInUse&) = default;
};

// What the three frames hold, as numbers; nothing for a field that is empty or unreadable.
struct WindingInputs {
    std::optional<double> wantedInductanceH; // the turns frame
    std::optional<double> turns;             // the inductance frame's own turns
    std::optional<double> frequencyHz;       // the application frame
    std::optional<double> voltage;
    friend bool operator==(const WindingInputs&, const WindingInputs&) = default;
};

// The air-coil page's single-layer coil: the turns its turns frame worked out for the diameter
// and length typed.
struct SolenoidFigures {
    double turns = 0.0;
    double diameterMm = 0.0;
    double lengthMm = 0.0;
    friend bool operator==(const SolenoidFigures&, const SolenoidFigures&) = default;
};

// What the frames show, as numbers; nothing where they show no result or "XXX".
struct WindingFigures {
    std::optional<WindingResult> winding; // turns, wire length and widest single-layer wire
    std::optional<double> inductanceOfTurnsH;
    std::optional<double> reactanceOfTurnsOhm;
    ApplicationFigures application;
    std::optional<SolenoidFigures> solenoid;
    friend bool operator==(const WindingFigures&, const WindingFigures&) = default;
};

struct WindingState {
    CoreInUse core;
    WindingInputs inputs;
    WindingFigures figures;
    // The unit system the main window shows them in, which every view of them follows.
    bool imperialUnits = false;
    friend bool operator==(const WindingState&, const WindingState&) = default;
};

} // namespace torvik
