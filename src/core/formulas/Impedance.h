// A winding on a ring core at frequency: the core's complex permeability µ = µ′ − jµ″ turns the
// winding's inductance into an impedance Z_L = jωL0(µ′ − jµ″) = ωL0µ″ + jωL0µ′ with
// L0 = N²·µ0/C1, and a shunt capacitance Cs across the winding gives Z = 1 / (1/Z_L + jωCs).
#pragma once

#include "catalog/CoreModel.h"
#include "catalog/MaterialData.h"
#include "numbers/Checked.h"

#include <optional>
#include <vector>

namespace torvik {

struct ComplexPermeability {
    double real = 0.0;      // µ′
    double imaginary = 0.0; // µ″
};

// Step i of n steps from a to b (0 < a <= b), evenly in log(f): exactly a and b at the ends, and
// every step inside [a, b] and rising, however narrow the range.
double LogStep(double a, double b, int i, int n);

// One series of a table at a frequency: linear in log(frequency) between its rows, exactly the
// row's value on a row, and nothing outside the first and last row.
std::optional<double> InterpolateLogFrequency(const std::vector<PermeabilityPoint>& points,
                                              double frequencyHz);

// What the impedance model knows of a material: a ferrite's measured table, or a constant real
// permeability with no loss, the approximation used for iron-powder mixes.
class MaterialModel {
public:
    static MaterialModel FromTable(const PermeabilityTable& table);
    static MaterialModel Constant(double permeability, double lowHz, double highHz);

    // Where the model has values: for a table, the stretch that both series cover.
    double lowHz() const { return lowHz_; }
    double highHz() const { return highHz_; }
    bool covers(double frequencyHz) const;
    std::optional<ComplexPermeability> at(double frequencyHz) const;
    // The maker's initial permeability (the constant itself for a constant model).
    double initialPermeability() const { return initialPermeability_; }
    // µ′ at the lowest frequency of the data, where a catalog's or a test winding's AL is
    // measured: the permeability that an AL stands for. The initial permeability where the table
    // gives nothing there.
    double lowFrequencyPermeability() const;
    // The lowest frequency in [fromHz, toHz] where µ′ turns from positive to zero or below, as the
    // table interpolates it; a property of the material, not of a winding.
    std::optional<double> realPartSignChange(double fromHz, double toHz) const;
    bool lossless() const { return table_ == nullptr; }

private:
    const PermeabilityTable* table_ = nullptr;
    double initialPermeability_ = 0.0;
    double lowHz_ = 0.0;
    double highHz_ = 0.0;
};

// C1 = le/Ae of a rectangular ring in 1/m, 2π / (H·ln(Da/Di)) with the lengths in metres; n
// identical cores stacked share le and add their Ae, so C1 is divided by n. A fault for
// dimensions that make no ring (Di ≥ Da, a non-positive value), a ring beyond the double range,
// or a stack below 1.
Checked<double> CoreConstantPerMetre(const CoreDimensions& mm, int stack);

// The inductance of one turn per unit of relative permeability, in henries: µ0/C1 from the
// dimensions, or AL/µi from a catalog (or measured) AL in nH/N² and the material's µi.
Checked<double> CoreFactorFromDimensions(const CoreDimensions& mm, int stack);
Checked<double> CoreFactorFromAl(double alNanohenries, double initialPermeability);

struct Impedance {
    double resistanceOhm = 0.0;
    double reactanceOhm = 0.0;
    double magnitudeOhm() const;
    double phaseDegrees() const;
};

// Z of N turns at a frequency for a given µ, with an optional shunt capacitance (0 for none).
Checked<Impedance> WindingImpedance(double coreFactorH, double turns, ComplexPermeability mu,
                                    double frequencyHz, double shuntCapacitanceF);

// A winding on a core: what the sweep, the marker and the resonance search need.
struct WindingModel {
    MaterialModel material;
    double coreFactorH = 0.0;
    double turns = 0.0;
    double shuntCapacitanceF = 0.0;
};

// Z of the winding at a frequency; nothing outside the material's data, a fault where the
// arithmetic fails (at an exact parallel resonance of a lossless winding).
std::optional<Checked<Impedance>> ImpedanceAt(const WindingModel& winding, double frequencyHz);

struct SweepPoint {
    double frequencyHz = 0.0;
    double resistanceOhm = 0.0;
    double reactanceOhm = 0.0;
    double magnitudeOhm = 0.0;
    friend bool operator==(const SweepPoint&, const SweepPoint&) = default;
};

// Z at `points` frequencies spaced evenly in log(f) from fromHz to toHz (both included), limited
// to the material's data; a frequency where Z cannot be computed is left out.
std::vector<SweepPoint> ImpedanceSweep(const WindingModel& winding, double fromHz, double toHz,
                                       int points);

// The lowest frequency in [fromHz, toHz] where the reactance of a winding with a shunt
// capacitance turns from inductive to capacitive; nothing when it does not, and nothing for a
// winding without capacitance: where a bare winding's reactance changes sign, µ′ does, which is
// the material's doing (MaterialModel::realPartSignChange), not a resonance.
std::optional<double> SelfResonantFrequency(const WindingModel& winding, double fromHz,
                                            double toHz);

// The shunt capacitance that puts the winding's resonance at a measured frequency. The winding's
// admittance 1/(jωL0(µ′ − jµ″)) has the susceptance −µ′/(ωL0(µ′² + µ″²)), L0 = coreFactor·N², so
// the reactance vanishes where Cs = µ′ / (ω²·L0·(µ′² + µ″²)). Leaving µ″ out (Cs = 1/(ω²L0µ′))
// would make Cs several times too large on a lossy ferrite, and the resonance come out far below
// the measured one. Nothing when the frequency is outside the material's data or µ′ is not
// positive there (no positive capacitance can cancel a capacitive winding).
std::optional<double> FitShuntCapacitance(const WindingModel& winding, double resonanceHz);

} // namespace torvik
