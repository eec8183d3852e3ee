// Everything the impedance window shows for one winding, worked out in one call from the numbers
// its fields hold: the sweep, the values at the marker, the self-resonance, the AL the material
// data give beside the catalog's, the tolerance band and the inductance under DC.
#pragma once

#include "catalog/CoreModel.h"
#include "catalog/MaterialData.h"
#include "formulas/Calibration.h"
#include "formulas/DcBias.h"
#include "formulas/Impedance.h"

#include <optional>
#include <vector>

namespace torvik {

// The limits of what the window accepts.
inline constexpr double kMaxStudyTurns = 100000.0;
// Ten metres: no ring is larger, and beyond it results would run to hundreds of digits.
inline constexpr double kMaxDimensionMm = 10000.0;
inline constexpr double kMaxShuntCapacitancePf = 1.0e6;
inline constexpr int kMaxStack = 10;
inline constexpr int kSweepPoints = 1000;
inline constexpr int kBiasCurvePoints = 101;

struct WindingStudyInputs {
    CoreDimensions millimetres;
    int stack = 1;
    double turns = 0.0;
    std::optional<double> shuntCapacitancePf;
    std::optional<double> selfResonanceMHz; // when given, Cs is fitted to it
    double fromMHz = 0.1;
    double toMHz = 100.0;
    std::optional<double> markerMHz;
    // Of one core: the AL the catalog gives for the core and material, and the user's own.
    std::optional<double> catalogAlNh;
    std::optional<double> calibratedAlNh;
    double tolerancePercent = 0.0;
    std::optional<double> dcCurrentA;
    double pathLengthCm = 0.0; // le of one core, for the magnetizing force
};

// What keeps a result from being shown. The first group stops the study; the rest leave the
// other results standing.
enum class StudyProblem {
    InvalidCore,          // Da ≤ Di, a dimension not positive, or one beyond kMaxDimensionMm
    InvalidTurns,         // not positive, or beyond kMaxStudyTurns
    InvalidStack,         // outside 1 … kMaxStack
    InvalidRange,         // fmin or fmax not positive, or fmin ≥ fmax
    RangeOutsideData,     // the sweep does not meet the material's data at all
    InvalidCapacitance,   // negative or beyond kMaxShuntCapacitancePf
    ResonanceNotFittable, // the measured resonance is outside the data, or µ′ ≤ 0 there
    MarkerOutsideData,    // the marker frequency is not within the material's data
    ResonanceBelowSweep,  // the resonance lies below the start of the sweep
    BiasNotModelled,      // a DC current on a material without a DC-bias fit
};

// The winding at the marker as a series circuit: an inductance X/ω below its self-resonance, a
// capacitance −1/(ωX) above it (where the shunt capacitance wins), never a negative inductance.
struct MarkerValues {
    double frequencyHz = 0.0;
    Impedance impedance;
    std::optional<double> seriesInductanceUh;  // X > 0
    std::optional<double> seriesCapacitancePf; // X < 0
    std::optional<double> quality;             // |X|/R; none for a lossless winding
};

struct BiasValues {
    double magnetizingForceOersted = 0.0;
    double remainingPercent = 0.0;
    double inductanceUh = 0.0;
};

struct WindingStudy {
    std::vector<StudyProblem> problems;
    bool stopped = false; // a problem of the first group: nothing else is filled
    double sweepFromHz = 0.0;
    double sweepToHz = 0.0;
    std::vector<SweepPoint> sweep;
    std::optional<MarkerValues> marker;
    // Only for a winding with a shunt capacitance (typed or fitted).
    std::optional<double> selfResonanceHz;
    std::optional<double> fittedCapacitancePf;
    // Where the material's µ′ turns negative, anywhere in its data: the reactance of any winding
    // on it changes sign there, capacitance or not.
    std::optional<double> realPartSignChangeHz;
    // AL of the stack: from the dimensions and µ′ at the lowest frequency of the data, and from
    // the catalog. The model itself works from the calibrated AL, else the catalog's (or the
    // unknown-core page's), else the dimensions: a maker's AL is measured on the real core, whose
    // rounded edges and density the dimensions do not know.
    std::optional<double> dataAlNh;
    std::optional<double> catalogAlNh;
    // The winding's inductance at low frequency, from the calibrated, else the catalog's, else
    // the data's AL, and the band the maker's tolerance allows around it (none once calibrated).
    std::optional<double> inductanceUh;
    std::optional<InductanceBand> band;
    std::optional<BiasValues> bias;
    std::vector<BiasPoint> biasCurve;

    bool has(StudyProblem problem) const;
};

// AL in nH/N² of a stack of rings from their dimensions and µ′ at the lowest frequency of the
// material's data ("AL from material data"); nothing for dimensions that make no ring.
std::optional<double> AlFromMaterialData(const MaterialModel& material, const CoreDimensions& mm,
                                         int stack);

// biasFit is null for a material without DC-bias data (every ferrite).
WindingStudy StudyWinding(const MaterialModel& material, const DcBiasFit* biasFit,
                          const WindingStudyInputs& inputs);

} // namespace torvik
