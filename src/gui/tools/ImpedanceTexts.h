// The string-table rows of the impedance window's own texts: what the window composes itself
// (list entries, notes, plot labels, messages) rather than a tagged caption.
#pragma once

#include "formulas/WindingStudy.h"

namespace torvik::impedance {

constexpr Text ProblemRow(StudyProblem problem) {
    switch (problem) {
    case StudyProblem::InvalidCore:
        return Text::ImpedanceBadDimensions;
    case StudyProblem::InvalidTurns:
        return Text::ImpedanceBadTurns;
    case StudyProblem::InvalidStack:
        return Text::ImpedanceBadStack;
    case StudyProblem::InvalidRange:
        return Text::ImpedanceBadSweep;
    case StudyProblem::RangeOutsideData:
        return Text::ImpedanceSweepOutside;
    case StudyProblem::InvalidCapacitance:
        return Text::ImpedanceBadCapacitance;
    case StudyProblem::ResonanceNotFittable:
        return Text::ImpedanceCannotFit;
    case StudyProblem::MarkerOutsideData:
        return Text::ImpedanceMarkerOutside;
    case StudyProblem::ResonanceBelowSweep:
        return Text::ImpedanceResonanceBelowSweep;
    case StudyProblem::BiasNotModelled:
        return Text::ImpedanceBiasNotModelled;
    }
    return Text::ImpedanceBadDimensions;
}

} // namespace torvik::impedance
