/*
 * Works out everything the impedance window shows for one winding in one call. StudyWinding checks
 * its inputs in a fixed order and stops at the first failure with that single problem. After the
 * checks, problems are only recorded and the other results are still filled. It picks the core
 * factor from the calibrated AL, else the catalog AL, else the dimensions, and sets a fitted or
 * typed shunt capacitance. From that one WindingModel it then derives the sweep, self-resonance,
 * marker values, inductance with its tolerance band and the DC-bias results.
 */
#include "formulas/WindingStudy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

namespace {

constexpr double kHzPerMHz = 1.0e6;

// A stopped study holds only this problem, since every stop comes before any result is filled.
WindingStudy Stop(WindingStudy study, StudyProblem problem) {
    study.problems.push_back(problem);
    study.stopped = true;
    return study;
}

std::optional<MarkerValues> Marker(const WindingModel& winding, double frequencyHz) {
    const auto z = ImpedanceAt(winding, frequencyHz);
    // When the impedance is absent or failed, there is no marker at all.
    if (!z || !*z) {
        return std::nullopt;
    }
    MarkerValues marker;
    marker.frequencyHz = frequencyHz;
    marker.impedance = z->value();
    const double omega = 2.0 * std::numbers::pi * frequencyHz;
    const double x = marker.impedance.reactanceOhm;
    if (x > 0.0) {
        // A positive reactance reads as a series inductance in µH: X = 62.83 Ω at 1 MHz gives 10
        // µH.
        const double inductance = x / omega * 1e6;
        if (!std::isfinite(inductance)) {
            // Unlike a non-finite capacitance or Q, a non-finite inductance drops the whole
            // marker.
            return std::nullopt;
        }
        marker.seriesInductanceUh = inductance;
    } else if (x < 0.0) {
        // A negative reactance reads as a series capacitance in pF: X = −159.15 Ω at 1 MHz gives
        // 1000 pF. X = 0 gives neither value.
        const double capacitance = -1.0 / (omega * x) * 1e12;
        if (std::isfinite(capacitance)) {
            marker.seriesCapacitancePf = capacitance;
        }
    }
    if (marker.impedance.resistanceOhm > 0.0) {
        // Q needs a positive resistance; with R ≤ 0 it stays empty.
        const double q = std::abs(x) / marker.impedance.resistanceOhm;
        if (std::isfinite(q)) {
            marker.quality = q;
        }
    }
    return marker;
}

} // namespace

std::optional<double> AlFromMaterialData(const MaterialModel& material, const CoreDimensions& mm,
                                         int stack) {
    const auto factor = CoreFactorFromDimensions(mm, stack);
    if (!factor) {
        return std::nullopt;
    }
    // A core so large that its factor underflows has no AL to show, not an AL of 0 nH.
    const double al = factor.value() * material.lowFrequencyPermeability() * 1e9;
    // Zero, negative and non-finite values give nothing.
    return FinitePositive(al) ? std::optional(al) : std::nullopt;
}

bool WindingStudy::has(StudyProblem problem) const {
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

WindingStudy StudyWinding(const MaterialModel& material, const DcBiasFit* biasFit,
                          const WindingStudyInputs& inputs) {
    WindingStudy study;
    const CoreDimensions& mm = inputs.millimetres;
    // A core whose constant cannot be worked out, or one beyond the size limit, stops the study
    // before any other check.
    if (!CoreConstantPerMetre(mm, 1) || mm.outerDiameterMm > kMaxDimensionMm ||
        mm.heightMm > kMaxDimensionMm) {
        return Stop(std::move(study), StudyProblem::InvalidCore);
    }
    if (!FinitePositive(inputs.turns) || inputs.turns > kMaxStudyTurns) {
        return Stop(std::move(study), StudyProblem::InvalidTurns);
    }
    if (inputs.stack < 1 || inputs.stack > kMaxStack) {
        return Stop(std::move(study), StudyProblem::InvalidStack);
    }
    if (!FinitePositive(inputs.fromMHz) || !FinitePositive(inputs.toMHz) ||
        inputs.fromMHz >= inputs.toMHz) {
        return Stop(std::move(study), StudyProblem::InvalidRange);
    }
    // The sweep is clipped to the material's data, so asking 0.1–100 MHz of data ending at 30 MHz
    // sweeps 0.1–30 MHz.
    study.sweepFromHz = std::max(inputs.fromMHz * kHzPerMHz, material.lowHz());
    study.sweepToHz = std::min(inputs.toMHz * kHzPerMHz, material.highHz());
    // Written negated so that NaN bounds and a range that lies wholly outside the data both stop
    // the study.
    if (!(study.sweepFromHz < study.sweepToHz)) {
        return Stop(std::move(study), StudyProblem::RangeOutsideData);
    }
    // A capacitance of exactly 0 passes the check.
    if (inputs.shuntCapacitancePf &&
        (!std::isfinite(*inputs.shuntCapacitancePf) || *inputs.shuntCapacitancePf < 0.0 ||
         *inputs.shuntCapacitancePf > kMaxShuntCapacitancePf)) {
        return Stop(std::move(study), StudyProblem::InvalidCapacitance);
    }

    const double stack = static_cast<double>(inputs.stack);
    // A calibrated AL counts only when it is positive and finite; otherwise the catalog AL
    // decides, and otherwise the dimensions.
    const auto calibrated = inputs.calibratedAlNh && FinitePositive(*inputs.calibratedAlNh);
    const bool catalog = inputs.catalogAlNh && FinitePositive(*inputs.catalogAlNh);
    const double reference = material.lowFrequencyPermeability();
    // Both AL values are per core, so they are multiplied by the stack before the core factor is
    // worked out against µ′ at the data's lowest frequency.
    const auto factor = calibrated ? CoreFactorFromAl(*inputs.calibratedAlNh * stack, reference)
                        : catalog  ? CoreFactorFromAl(*inputs.catalogAlNh * stack, reference)
                                   : CoreFactorFromDimensions(inputs.millimetres, inputs.stack);
    if (!factor) {
        return Stop(std::move(study), StudyProblem::InvalidCore);
    }
    // The shunt capacitance starts at 0 F and is set below.
    WindingModel winding{material, factor.value(), inputs.turns, 0.0};

    // A resonance to fit comes before a typed capacitance. When the fit fails, the winding keeps 0
    // F and the study goes on.
    if (inputs.selfResonanceMHz) {
        const auto cs = FitShuntCapacitance(winding, *inputs.selfResonanceMHz * kHzPerMHz);
        // A winding of next to no inductance would need more farads than picofarads can count.
        if (cs && std::isfinite(*cs * 1e12)) {
            winding.shuntCapacitanceF = *cs;
            study.fittedCapacitancePf = *cs * 1e12;
        } else {
            study.problems.push_back(StudyProblem::ResonanceNotFittable);
        }
    } else if (inputs.shuntCapacitancePf) {
        winding.shuntCapacitanceF = *inputs.shuntCapacitancePf * 1e-12;
    }

    study.sweep = ImpedanceSweep(winding, study.sweepFromHz, study.sweepToHz, kSweepPoints);
    // It searches the material's whole data, not only the sweep, so a resonance below the sweep's
    // start is found and reported.
    study.selfResonanceHz = SelfResonantFrequency(winding, material.lowHz(), material.highHz());
    study.realPartSignChangeHz = material.realPartSignChange(material.lowHz(), material.highHz());
    if (study.selfResonanceHz && *study.selfResonanceHz < study.sweepFromHz) {
        study.problems.push_back(StudyProblem::ResonanceBelowSweep);
    }
    if (inputs.markerMHz) {
        const double markerHz = *inputs.markerMHz * kHzPerMHz;
        // The marker is checked against the material's data, not against the clipped sweep.
        if (!material.covers(markerHz)) {
            study.problems.push_back(StudyProblem::MarkerOutsideData);
        } else {
            study.marker = Marker(winding, markerHz);
        }
    }

    // The data AL always comes from the dimensions, whichever factor the model used.
    study.dataAlNh = AlFromMaterialData(material, inputs.millimetres, inputs.stack);
    if (catalog) {
        study.catalogAlNh = *inputs.catalogAlNh * stack;
    }
    // The same order as the factor: the calibrated AL, the catalog AL, then the data AL, each for
    // the whole stack.
    const std::optional<double> al = calibrated ? std::optional(*inputs.calibratedAlNh * stack)
                                     : study.catalogAlNh ? study.catalogAlNh
                                                         : study.dataAlNh;
    if (al) {
        // L in µH = AL (nH) × N² / 1000: 2000 nH with 10 turns gives 200 µH.
        const double inductance = *al * inputs.turns * inputs.turns * 1e-3;
        if (std::isfinite(inductance)) {
            study.inductanceUh = inductance;
            // There is no band once calibrated, nor for a tolerance of 0 or less.
            if (!calibrated && inputs.tolerancePercent > 0.0) {
                study.band = ToleranceBand(inductance, inputs.tolerancePercent);
            }
        }
    }

    if (inputs.dcCurrentA) {
        // A current without a bias fit is recorded as a problem; the other results stand.
        if (biasFit == nullptr) {
            study.problems.push_back(StudyProblem::BiasNotModelled);
        } else {
            const auto force =
                MagnetizingForceOersted(inputs.turns, *inputs.dcCurrentA, inputs.pathLengthCm);
            // When the force fails, percent holds that same failure, so the check below rejects
            // both.
            const auto percent =
                force ? RemainingPermeabilityPercent(*biasFit, force.value()) : force;
            if (force && percent && study.inductanceUh) {
                // The biased inductance is the low-frequency one scaled by the remaining
                // permeability: 200 µH at 80 % gives 160 µH.
                study.bias = BiasValues{force.value(), percent.value(),
                                        *study.inductanceUh * percent.value() / 100.0};
            }
        }
    }
    // The curve needs only the fit and an inductance, so it is made even when no DC current is
    // given.
    if (biasFit != nullptr && study.inductanceUh) {
        study.biasCurve = BiasCurve(*biasFit, inputs.turns, inputs.pathLengthCm,
                                    *study.inductanceUh, kBiasCurvePoints);
    }
    return study;
}

} // namespace torvik
