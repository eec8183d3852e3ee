// The impedance window's results as it shows them: the study's figures with their significant
// digits, the problems as lines of text, the cursor's readout and the material's ranges, in the
// language and with the decimal separator asked for.
#pragma once

#include "catalog/CoreCatalog.h"
#include "formulas/WindingStudy.h"
#include "text/Language.h"
#include "text/TextKeys.h"

#include <string>
#include <string_view>
#include <vector>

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

// The window's result labels for a study; empty where the study has no such figure.
struct StudyTexts {
    std::string problems; // one line per problem; the DC group's own note says "not modelled"
    std::string resistance;
    std::string reactance;
    std::string magnitude;
    std::string phase;
    // Above the self-resonance the series row shows the capacitance the winding has become.
    Text seriesCaption = Text::ImpedanceSeriesInductance;
    std::string seriesUnit = "µH";
    std::string series;
    std::string quality;
    std::string selfResonance; // MHz
    std::string fittedCapacitance;
    std::string dataAl;
    std::string catalogAl;
    std::string inductance;
    std::string lowest; // the tolerance band
    std::string highest;
    std::string magnetizingForce;
    std::string remainingPercent;
    std::string biasedInductance;
};

// The material's data range bounds the problems that name it.
StudyTexts DescribeStudy(const WindingStudy& study, const MaterialModel& material,
                         Language language, std::string_view decimalSeparator);

// A figure with at most `digits` significant digits, as every result of the window shows it.
std::string Figure(double value, int digits, std::string_view decimalSeparator);

// "Material data from 1 to 1000 MHz" (the cursor line while no point is under the pointer).
std::string DescribeDataRange(const MaterialModel& material, Language language,
                              std::string_view decimalSeparator);

// "f = 7.1 MHz (40 m)    |Z| = … Ω    R = … Ω    X = … Ω" for the point under the pointer.
std::string DescribeSweepPoint(const SweepPoint& point, std::string_view decimalSeparator);

// An iron-powder mix's range from the catalog, which bounds its model.
std::string DescribePowderRange(double lowHz, double highHz, Language language,
                                std::string_view decimalSeparator);

// What an export of a study says about it besides the study itself.
struct ExportFacts {
    const CoreFamily* family = nullptr;   // null: the user's own core
    std::string size;                     // the catalog size's name
    std::string material;                 // as the window's list names it
    std::string source;                   // where the material's data come from, in the language
    std::string note;                     // a line of its own about the material's model
    std::optional<double> calibratedAlNh; // the user's calibration of one core, when in use
    std::string calibrationDate;
    std::string date; // of the export, ISO 8601
};

// The lines that say what an export shows: the core (family, size, dimensions, stack), the
// material and its source, the calibration where there is one, the turns, the capacitance, the
// sweep, the marker with its values, and the date; after a heading with the window's title.
std::vector<std::string> DescribeExport(const ExportFacts& facts, const WindingStudyInputs& inputs,
                                        const WindingStudy& study, Language language,
                                        std::string_view decimalSeparator);

// "±25 %", or empty for a tolerance the maker does not give.
std::string DescribeTolerance(double percent, std::string_view decimalSeparator);

} // namespace torvik::impedance
