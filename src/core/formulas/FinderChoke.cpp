#include "formulas/FinderChoke.h"

#include "formulas/FinderRules.h"
#include "formulas/TurnsAndWire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

namespace {

struct BandPoint {
    double magnitudeOhm = 0.0;
    double resistanceOhm = 0.0;
};

BandPoint At(const ChokeCase& c, double factor, int turns, std::size_t i) {
    const double frequencyHz = c.band.frequenciesHz()[i];
    const auto z = WindingImpedance(factor, turns, c.band.permeability(c.choice)[i], frequencyHz,
                                    c.r.chokeCapacitancePf * 1e-12);
    // A point the arithmetic cannot give counts as no impedance at all.
    return z ? BandPoint{z.value().magnitudeOhm(), z.value().resistanceOhm} : BandPoint{};
}

// The winding's admittance over the band, |Y|² = S·q² + L·q + K with q = 1/(N²·factor) (see
// ChokeBand): trying a number of turns costs two multiply-adds a frequency.
struct BandAdmittance {
    const std::array<double, kBandSamples>& square;
    const std::array<double, kBandSamples>& linear;
    const std::array<double, kBandSamples>& constant;
    double inverseFactor;

    BandAdmittance(const ChokeCase& c, double factor)
        : square(c.band.admittanceSquare(c.choice))
        , linear(c.band.admittanceLinear(c.choice))
        , constant(c.band.admittanceConstant())
        , inverseFactor(1.0 / factor) {}

    // q for `turns`.
    double perTurn(int turns) const { return inverseFactor / (static_cast<double>(turns) * turns); }
    // |Y|² at frequency i of the band; NaN where Y is not a number.
    double squared(std::size_t i, double q) const {
        return (square[i] * q + linear[i]) * q + constant[i];
    }

    // The frequency of the band where |Z| is lowest with `turns` (the largest |Y|, or the first
    // where Y is not a number).
    std::size_t worstPoint(int turns) const {
        const double q = perTurn(turns);
        std::size_t worst = 0;
        double largest = -1.0;
        for (std::size_t i = 0; i < kBandSamples; ++i) {
            const double value = squared(i, q);
            if (std::isnan(value)) {
                return i;
            }
            if (value > largest) {
                largest = value;
                worst = i;
            }
        }
        return worst;
    }

    // Whether `turns` give at least the |Z| of one turn more at the band's worst frequency (1 /
    // the largest |Y|; a point whose Y is not a number, a permeability of 0 there, counts as no
    // impedance): both worked out in one pass over the band.
    bool noWorseThanOneMore(int turns) const {
        const double fewer = perTurn(turns);
        const double more = perTurn(turns + 1);
        double largestFewer = 0.0;
        double largestMore = 0.0;
        bool numberFewer = true;
        bool numberMore = true;
        for (std::size_t i = 0; i < kBandSamples; ++i) {
            const double squaredFewer = squared(i, fewer);
            const double squaredMore = squared(i, more);
            numberFewer = numberFewer && !std::isnan(squaredFewer);
            numberMore = numberMore && !std::isnan(squaredMore);
            largestFewer = std::max(largestFewer, squaredFewer);
            largestMore = std::max(largestMore, squaredMore);
        }
        const auto ohm = [](bool number, double largest) {
            return number ? 1.0 / std::sqrt(largest) : 0.0;
        };
        return ohm(numberFewer, largestFewer) >= ohm(numberMore, largestMore);
    }
};

// Whether `turns` can be wound with the wire typed, or, with none typed, with a wire of at least
// kThinnestWireMm.
bool Fits(const FinderRequirement& r, const CoreFinderIndex::CoreAsCalculated& core, int turns) {
    const auto winding =
        WindingForTurns(turns, static_cast<float>(core.outerMm), static_cast<float>(core.innerMm),
                        static_cast<float>(core.heightMm));
    if (!winding) {
        return false;
    }
    const double largest = static_cast<double>(winding.value().maxWireDiameterMm);
    if (r.wireMm) {
        return r.singleLayer ? *r.wireMm <= largest
                             : WindingFitsWindow(turns, *r.wireMm, core.innerMm);
    }
    return ThickestWireMm(turns, largest, core.innerMm, r.singleLayer) >= kThinnestWireMm;
}

// The turns in [1, most] with the highest |Z| at the band's worst frequency, the fewer on a tie.
// That |Z| rises with the turns up to where the winding's resonance reaches the band and falls
// beyond (1/|Z| is the largest of convex functions of 1/N²): the best is the first number of
// turns that gives no more than one turn more, found by halving.
int BestTurns(const BandAdmittance& band, int most) {
    int low = 1;
    int high = most;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (band.noWorseThanOneMore(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

} // namespace

int ChokeWindows::mostTurns(const FinderRequirement& r,
                            const CoreFinderIndex::CoreAsCalculated& core) {
    const std::array<double, 3> window{core.outerMm, core.innerMm, core.heightMm};
    if (const auto known = most_.find(window); known != most_.end()) {
        return known->second;
    }
    int most = 0;
    if (Fits(r, core, 1)) {
        // The most turns the wire allows, up to the user's limit: fewer turns always fit better.
        int low = 1;
        int high = std::max(1, r.maxTurns);
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (Fits(r, core, middle)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        most = low;
    }
    most_.emplace(window, most);
    return most;
}

ChokeBand::ChokeBand(const FinderRequirement& requirement,
                     const std::vector<MaterialModel>& models) {
    const double low = requirement.bandLowMHz * 1e6;
    const double high = requirement.bandHighMHz * 1e6;
    for (int i = 0; i < kBandSamples; ++i) {
        frequenciesHz_[static_cast<std::size_t>(i)] = LogStep(low, high, i, kBandSamples);
    }
    permeability_.resize(models.size());
    covered_.resize(models.size(), true);
    for (std::size_t m = 0; m < models.size(); ++m) {
        for (std::size_t i = 0; i < kBandSamples; ++i) {
            const auto mu = models[m].at(frequenciesHz_[i]);
            if (!mu) {
                covered_[m] = false;
                break;
            }
            permeability_[m][i] = *mu;
        }
    }
    // The winding's admittance Y = 1/(jω·factor·N²·µ) + jωC, µ = µ′ − jµ″: with
    // q = 1/(N²·factor), |Y|² = q²/(ω²|µ|²) − 2µ′C·q/|µ|² + (ωC)². A permeability of 0 makes
    // it not a number, which counts as no impedance.
    const double capacitance = requirement.chokeCapacitancePf * 1e-12;
    square_.resize(models.size());
    linear_.resize(models.size());
    for (std::size_t i = 0; i < kBandSamples; ++i) {
        const double omega = 2.0 * std::numbers::pi * frequenciesHz_[i];
        constant_[i] = omega * capacitance * omega * capacitance;
        for (std::size_t m = 0; m < models.size(); ++m) {
            const ComplexPermeability mu = permeability_[m][i];
            const double magnitude = mu.real * mu.real + mu.imaginary * mu.imaginary;
            square_[m][i] = 1.0 / (omega * omega * magnitude);
            linear_[m][i] = -2.0 * mu.real * capacitance / magnitude;
        }
    }
}

bool ChokeBand::covers(int choice) const {
    return choice >= 0 && static_cast<std::size_t>(choice) < covered_.size() &&
           covered_[static_cast<std::size_t>(choice)];
}

const std::array<ComplexPermeability, kBandSamples>& ChokeBand::permeability(int choice) const {
    return permeability_[static_cast<std::size_t>(choice)];
}

void EvaluateChoke(const ChokeCase& c, FinderRow& row) {
    row.volumeCm3 = c.family.size(row.size).path.volumeCm3 * row.stack;
    if (c.model == nullptr || !c.band.covers(c.choice)) {
        row.rejection = FinderRejection::NoImpedanceData;
        return;
    }
    // The stack's AL is the winding's inductance per turn² at the lowest frequency of the data.
    const auto factor = CoreFactorFromAl(c.core.alNanohenries, c.model->lowFrequencyPermeability());
    if (!factor) {
        row.rejection = FinderRejection::NotComputable;
        return;
    }
    const int most = c.windows.mostTurns(c.r, c.core);
    if (most == 0) {
        row.rejection = c.r.wireMm ? FinderRejection::WireDoesNotFit : FinderRejection::WireTooThin;
        return;
    }
    const BandAdmittance admittance(c, factor.value());
    row.turns = BestTurns(admittance, most);
    const auto winding =
        WindingForTurns(row.turns, static_cast<float>(c.core.outerMm),
                        static_cast<float>(c.core.innerMm), static_cast<float>(c.core.heightMm));
    if (!winding) {
        row.rejection = FinderRejection::NotComputable;
        return;
    }
    row.wireLengthCm = winding.value().wireLengthCm;
    row.maxWireDiameterMm = winding.value().maxWireDiameterMm;
    const double turns = row.turns;
    row.woundInductanceUh = turns * turns * c.core.alNanohenries * 1e-3;

    const BandPoint lowEdge = At(c, factor.value(), row.turns, 0);
    const BandPoint highEdge = At(c, factor.value(), row.turns, kBandSamples - 1);
    // The lowest |Z| over the band, worked out with the full model at the frequency where the
    // admittance puts it (the two agree to the last digits; the full model at every frequency
    // cost most of a choke search), most often one of the edges.
    const std::size_t worstPoint = admittance.worstPoint(row.turns);
    const double worst = worstPoint == 0 ? lowEdge.magnitudeOhm
                         : worstPoint == kBandSamples - 1
                             ? highEdge.magnitudeOhm
                             : At(c, factor.value(), row.turns, worstPoint).magnitudeOhm;
    row.impedanceLowOhm = lowEdge.magnitudeOhm;
    row.impedanceHighOhm = highEdge.magnitudeOhm;
    row.worstImpedanceOhm = worst;
    row.impedanceMarginRatio = worst / c.r.minImpedanceOhm;
    if (lowEdge.magnitudeOhm > 0.0) {
        row.resistiveShare = lowEdge.resistanceOhm / lowEdge.magnitudeOhm;
    }
    if (!(worst >= c.r.minImpedanceOhm)) {
        row.rejection = FinderRejection::ImpedanceNotReached;
    }
}

} // namespace torvik
