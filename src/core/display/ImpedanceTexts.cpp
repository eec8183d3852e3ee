#include "display/ImpedanceTexts.h"

#include "formulas/AmateurBands.h"
#include "numbers/NumberText.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik::impedance {

std::string Figure(double value, int digits, std::string_view decimalSeparator) {
    return FormatSignificant(value, digits, decimalSeparator);
}

StudyTexts DescribeStudy(const WindingStudy& study, const MaterialModel& material,
                         Language language, std::string_view decimalSeparator) {
    const auto figure = [decimalSeparator](const std::optional<double>& value, int digits) {
        return value ? Figure(*value, digits, decimalSeparator) : std::string();
    };
    const auto megahertz = [decimalSeparator](double hz) {
        return Figure(hz / 1e6, 4, decimalSeparator);
    };
    StudyTexts texts;
    for (const StudyProblem problem : study.problems) {
        if (problem == StudyProblem::BiasNotModelled) {
            continue; // the DC group's own note says so
        }
        const std::string_view pattern = RowCaption(ProblemRow(problem), language);
        std::string line;
        if (problem == StudyProblem::RangeOutsideData ||
            problem == StudyProblem::MarkerOutsideData) {
            line = FillPlaceholders(pattern,
                                    {megahertz(material.lowHz()), megahertz(material.highHz())});
        } else if (problem == StudyProblem::ResonanceBelowSweep && study.selfResonanceHz) {
            line = FillPlaceholders(pattern, {megahertz(*study.selfResonanceHz)});
        } else {
            line = pattern;
        }
        if (!texts.problems.empty()) {
            texts.problems += '\n';
        }
        texts.problems += line;
    }

    if (const auto& marker = study.marker) {
        texts.resistance = figure(marker->impedance.resistanceOhm, 4);
        texts.reactance = figure(marker->impedance.reactanceOhm, 4);
        texts.magnitude = figure(marker->impedance.magnitudeOhm(), 4);
        texts.phase = FormatNumber(marker->impedance.phaseDegrees(), "0.0", decimalSeparator);
        if (marker->seriesCapacitancePf) {
            texts.seriesCaption = Text::ImpedanceSeriesCapacitance;
            texts.seriesUnit = "pF";
            texts.series = figure(marker->seriesCapacitancePf, 4);
        } else {
            texts.series = figure(marker->seriesInductanceUh, 4);
        }
        texts.quality = figure(marker->quality, 3);
    }
    if (study.selfResonanceHz) {
        texts.selfResonance = megahertz(*study.selfResonanceHz);
    }
    texts.fittedCapacitance = figure(study.fittedCapacitancePf, 4);
    texts.dataAl = figure(study.dataAlNh, 5);
    texts.catalogAl = figure(study.catalogAlNh, 5);
    texts.inductance = figure(study.inductanceUh, 4);
    if (study.band) {
        texts.lowest = figure(study.band->lowestUh, 4);
        texts.highest = figure(study.band->highestUh, 4);
    }
    if (const auto& bias = study.bias) {
        texts.magnetizingForce = figure(bias->magnetizingForceOersted, 4);
        texts.remainingPercent = FormatNumber(bias->remainingPercent, "0.0", decimalSeparator);
        texts.biasedInductance = figure(bias->inductanceUh, 4);
    }
    return texts;
}

std::string DescribeDataRange(const MaterialModel& material, Language language,
                              std::string_view decimalSeparator) {
    return FillPlaceholders(RowCaption(Text::ImpedanceDataRange, language),
                            {Figure(material.lowHz() / 1e6, 4, decimalSeparator),
                             Figure(material.highHz() / 1e6, 4, decimalSeparator)});
}

std::string DescribeSweepPoint(const SweepPoint& point, std::string_view decimalSeparator) {
    const double megahertz = point.frequencyHz / 1e6;
    std::string text = "f = " + Figure(megahertz, 4, decimalSeparator) + " MHz";
    if (const AmateurBand* band = AmateurBandAt(megahertz)) {
        text += " (" + std::string(band->name) + ')';
    }
    text += "    |Z| = " + Figure(point.magnitudeOhm, 4, decimalSeparator) + " Ω";
    text += "    R = " + Figure(point.resistanceOhm, 4, decimalSeparator) + " Ω";
    text += "    X = " + Figure(point.reactanceOhm, 4, decimalSeparator) + " Ω";
    return text;
}

std::string DescribePowderRange(double lowHz, double highHz, Language language,
                                std::string_view decimalSeparator) {
    return FillPlaceholders(
        RowCaption(Text::ImpedancePowderRange, language),
        {Figure(lowHz / 1e6, 4, decimalSeparator), Figure(highHz / 1e6, 4, decimalSeparator)});
}

std::string DescribeTolerance(double percent, std::string_view decimalSeparator) {
    return percent > 0.0 ? "±" + Figure(percent, 2, decimalSeparator) + " %" : std::string();
}

} // namespace torvik::impedance
