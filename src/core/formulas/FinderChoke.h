// The finder's chokes: a winding with its own shunt capacitance on a material with impedance
// data must keep |Z| at or above the wanted over the whole band. Each core gets the turns that
// give the highest |Z| at the band's worst frequency within the largest number of turns and the
// wire; with a capacitance across it more turns do not always help, since past its resonance a
// winding is a capacitor.
#pragma once

#include "formulas/CoreFinder.h"
#include "formulas/Impedance.h"

#include <array>
#include <map>
#include <vector>

namespace torvik {

// A choke must reach its |Z| at every one of these frequencies, spread evenly in log(f) over the
// band with both edges among them.
inline constexpr int kBandSamples = 25;

// The band's frequencies and each material's permeability there, worked out once a search.
class ChokeBand {
public:
    ChokeBand() = default;
    ChokeBand(const FinderRequirement& requirement, const std::vector<MaterialModel>& models);

    // Whether material choice `choice` has data over the whole band.
    bool covers(int choice) const;
    const std::array<double, kBandSamples>& frequenciesHz() const { return frequenciesHz_; }
    const std::array<ComplexPermeability, kBandSamples>& permeability(int choice) const;
    // A winding's |Y|² over the band is S·q² + L·q + K with q = 1/(N²·core factor): S and L of
    // a material, K of the band's shunt capacitance.
    const std::array<double, kBandSamples>& admittanceSquare(int choice) const {
        return square_[static_cast<std::size_t>(choice)];
    }
    const std::array<double, kBandSamples>& admittanceLinear(int choice) const {
        return linear_[static_cast<std::size_t>(choice)];
    }
    const std::array<double, kBandSamples>& admittanceConstant() const { return constant_; }

private:
    std::array<double, kBandSamples> frequenciesHz_{};
    std::vector<std::array<ComplexPermeability, kBandSamples>> permeability_;
    std::vector<bool> covered_;
    std::vector<std::array<double, kBandSamples>> square_;
    std::vector<std::array<double, kBandSamples>> linear_;
    std::array<double, kBandSamples> constant_{};
};

// The most turns each core's window takes with the requirement's wire (0 where not even one
// fits), by the core's diameters and height: a size's many materials and calibrations share its
// window, and a search works each window out once instead of once a row.
class ChokeWindows {
public:
    int mostTurns(const FinderRequirement& r, const CoreFinderIndex::CoreAsCalculated& core);

private:
    std::map<std::array<double, 3>, int> most_;
};

struct ChokeCase {
    const CoreFamily& family;
    const FinderRequirement& r;
    const MaterialModel* model; // null for a material without impedance data
    const ChokeBand& band;
    int choice = -1;
    const CoreFinderIndex::CoreAsCalculated& core;
    ChokeWindows& windows;
};

void EvaluateChoke(const ChokeCase& c, FinderRow& row);

} // namespace torvik
