// A test winding measured with a network analyser: from the S-parameters its jig gives to the
// winding's impedance, and from that impedance to the core material's complex permeability.
//
// The three jigs: reflection (the winding across port 1), series-through (in series between two
// ports) and shunt-through (across the line between two ports). Each tells an impedance well only
// in its own range: towards its ends a small error of the measured S makes a large error of Z.
// What an analyser's calibration leaves is larger in a reflection (about −54 dB of directivity
// and source match) than in a transmission (about −74 dB of noise and leakage), which is why a
// through jig reaches much higher impedances. With that error allowed to move |Z| by 3 %, a
// reflection reads about 1.8 Ω to 1.4 kΩ, series-through about 0.7 Ω to 15 kΩ (the jig for
// chokes of hundreds of ohms and more), shunt-through about 0.2 Ω to 3.7 kΩ.
#pragma once

#include "catalog/CoreCatalog.h"
#include "catalog/CoreModel.h"
#include "datafile/Touchstone.h"
#include "formulas/Impedance.h"

#include <complex>
#include <optional>
#include <vector>

namespace torvik {

enum class Jig { Reflection, SeriesThrough, ShuntThrough };

// What a file suggests: reflection for a one-port file, series-through for a two-port one (it
// suits chokes of hundreds of ohms and more).
Jig DefaultJig(int ports);

// The error an analyser's calibration leaves in S, and how far it may move |Z| before a point
// is not trusted.
inline constexpr double kReflectionError = 0.002;
inline constexpr double kTransmissionError = 0.0002;
inline constexpr double kJigLimitMargin = 0.03;

// Z from S: reflection Z0·(1 + S11)/(1 − S11); series-through 2·Z0·(1 − S21)/S21; shunt-through
// Z0·S21/(2·(1 − S21)). Nothing where the formula divides by zero.
std::optional<std::complex<double>> ImpedanceFromS(std::complex<double> s, Jig jig,
                                                   double referenceOhm);
// The way back, for files written from the model: S11 of a one-port, or S21 of a through jig.
std::complex<double> SFromImpedance(std::complex<double> z, Jig jig, double referenceOhm);
// How much |Z| moves, relatively, for the analyser's error ε in S: 2ε/|1 − S²| for a
// reflection, ε/(|S|·|1 − S|) for the through jigs.
double ImpedanceSensitivity(std::complex<double> s, Jig jig);
// Whether that is more than kJigLimitMargin: the point lies at the end of the jig's range.
bool NearJigLimit(std::complex<double> s, Jig jig);

struct MeasuredImpedance {
    double frequencyHz = 0.0;
    std::complex<double> ohms;
    bool nearJigLimit = false;
    int line = 0; // in the file
    friend bool operator==(const MeasuredImpedance&, const MeasuredImpedance&) = default;
};

enum class MeasurementProblem {
    None,
    JigNeedsTwoPorts, // a through jig on a one-port file
    NoImpedance,      // at `line` the jig's formula divides by zero (S21 = 0, S11 = 1 …)
    InvalidCore,      // dimensions that make no ring
    InvalidTurns,
    InvalidStack,
    InvalidCapacitance,
    NothingTrusted, // every point lies beyond the resonance or near the jig's limits
};

struct ImpedanceMeasurement {
    std::vector<MeasuredImpedance> points;
    MeasurementProblem problem = MeasurementProblem::None;
    int line = 0;
};

// The winding's impedance at each point of a file, by the jig (S11 for reflection, S21 for the
// through jigs).
ImpedanceMeasurement MeasuredImpedances(const TouchstoneData& data, Jig jig);

// Where the measured reactance first turns from inductive to capacitive (interpolated in log f),
// or nothing.
std::optional<double> MeasuredSelfResonance(const std::vector<MeasuredImpedance>& points);

struct TestWinding {
    CoreDimensions millimetres;
    int stack = 1;
    double turns = 0.0;
    // Typed in pF; nothing: fitted so that the compared material's model resonates where the
    // measurement does.
    std::optional<double> capacitancePf;
};

// Why a point is not trusted: it lies at or beyond the measured resonance, at the end of the
// jig's range, or it is no core's (a loss below zero, a gain, or µ′ at or below zero below the
// resonance): an error of the calibration.
enum class Distrust { None, AboveResonance, NearJigLimit, NotPhysical };

struct MeasuredPermeability {
    double frequencyHz = 0.0;
    double real = 0.0;      // µ′
    double imaginary = 0.0; // µ″
    Distrust distrust = Distrust::None;
};

struct MaterialMeasurement {
    std::vector<MeasuredPermeability> points;
    std::optional<double> selfResonanceHz;
    double capacitancePf = 0.0; // the one removed
    bool capacitanceFitted = false;
    // None typed and none fitted (no resonance measured, no material compared, or one that
    // cannot place it): the points are worked out without a capacitance.
    bool capacitanceMissing = false;
    MeasurementProblem problem = MeasurementProblem::None;

    // The points that are trusted, in order.
    std::vector<PermeabilityPoint> trustedReal() const;
    std::vector<PermeabilityPoint> trustedImaginary() const;
};

// µ′ = X/(ω·L0·N²), µ″ = R/(ω·L0·N²) of what remains once the winding's capacitance is taken
// away, with L0 the core factor of the dimensions and stack. `compared` fits the capacitance
// when none is typed; without it (or without a measured resonance) nothing is fitted.
MaterialMeasurement MeasureMaterial(const std::vector<MeasuredImpedance>& impedances,
                                    const TestWinding& winding, const MaterialModel* compared);

// The catalog core (and material) a measurement file's name gives, as analysers' users name
// their files ("ft240-43.s1p", "T130-2 12t.s2p"): the longest size name the name starts with
// (case, blanks, "-", "_" and "." aside), then the longest material name of that family after
// it, if any.
struct CoreFromName {
    int family = 0;
    int size = 0;
    std::string material; // empty when the name gives none
};
std::optional<CoreFromName> CoreFromFileName(const CoreCatalog& catalog, std::string_view name);

} // namespace torvik
