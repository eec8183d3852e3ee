/*
 * Turns a winding study's results into the impedance window's texts and its export lines.
 * DescribeStudy joins the study's problems into newline-separated lines, filling in data-range or
 * resonance figures where the pattern takes them. It also formats the marker, resonance, AL,
 * inductance and bias figures as significant-digit numbers, and a missing optional becomes an
 * empty string. The smaller helpers write the data and powder ranges, a sweep point with its
 * amateur band, and a tolerance. DescribeExport lists the core, material, winding, capacitance,
 * sweep and marker under a heading, using the same figure formatting.
 */
#include "display/ImpedanceTexts.h"

#include "display/ExportTexts.h"
#include "display/FamilyTexts.h"
#include "formulas/AmateurBands.h"
#include "numbers/NumberText.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik::impedance {

// A thin wrapper so that every impedance figure goes through FormatSignificant with a count of
// significant digits.
std::string Figure(double value, int digits, std::string_view decimalSeparator) {
    return FormatSignificant(value, digits, decimalSeparator);
}

StudyTexts DescribeStudy(const WindingStudy& study, const MaterialModel& material,
                         Language language, std::string_view decimalSeparator) {
    const auto figure = [decimalSeparator](const std::optional<double>& value, int digits) {
        return value ? Figure(*value, digits, decimalSeparator) : std::string();
    };
    // Takes hertz and shows megahertz with four significant digits.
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
        // Data-range problems name the material's low and high frequencies in MHz. The resonance
        // problem names the self-resonance only when the study found one; otherwise the pattern is
        // used as it stands.
        if (problem == StudyProblem::RangeOutsideData ||
            problem == StudyProblem::MarkerOutsideData) {
            line = FillPlaceholders(pattern,
                                    {megahertz(material.lowHz()), megahertz(material.highHz())});
        } else if (problem == StudyProblem::ResonanceBelowSweep && study.selfResonanceHz) {
            line = FillPlaceholders(pattern, {megahertz(*study.selfResonanceHz)});
        } else {
            line = pattern;
        }
        // Newlines separate the lines rather than ending them, so a single problem has no newline.
        if (!texts.problems.empty()) {
            texts.problems += '\n';
        }
        texts.problems += line;
    }

    // Without a marker, all the marker fields stay empty.
    if (const auto& marker = study.marker) {
        texts.resistance = figure(marker->impedance.resistanceOhm, 4);
        texts.reactance = figure(marker->impedance.reactanceOhm, 4);
        texts.magnitude = figure(marker->impedance.magnitudeOhm(), 4);
        texts.phase = FormatNumber(marker->impedance.phaseDegrees(), "0.0", decimalSeparator);
        // With a series capacitance, the series row switches its caption and unit to pF. Otherwise
        // it keeps StudyTexts' own caption and unit and shows the series inductance.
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
    // Each figure is empty when the study has no value for it. The two AL figures keep five
    // significant digits and the rest keep four.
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

// The material's data range is filled into the pattern in MHz, with four significant digits.
std::string DescribeDataRange(const MaterialModel& material, Language language,
                              std::string_view decimalSeparator) {
    return FillPlaceholders(RowCaption(Text::ImpedanceDataRange, language),
                            {Figure(material.lowHz() / 1e6, 4, decimalSeparator),
                             Figure(material.highHz() / 1e6, 4, decimalSeparator)});
}

// Converts the frequency to MHz and appends the band name when AmateurBandAt finds one at that
// frequency. The fields are separated by four spaces.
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

// A tolerance of zero or less gives an empty text rather than "±0 %".
std::string DescribeTolerance(double percent, std::string_view decimalSeparator) {
    return percent > 0.0 ? "±" + Figure(percent, 2, decimalSeparator) + " %" : std::string();
}

std::vector<std::string> DescribeExport(const ExportFacts& facts, const WindingStudyInputs& inputs,
                                        const WindingStudy& study, Language language,
                                        std::string_view decimalSeparator) {
    const auto number = [decimalSeparator](double value) {
        return ExportNumber(value, decimalSeparator);
    };
    const auto caption = [language](Text key) { return std::string(RowCaption(key, language)); };
    std::vector<std::string> lines{ExportHeading(RowCaption(Text::ImpedanceTitle, language))};

    const CoreDimensions& mm = inputs.millimetres;
    // A catalog core is named by its size and family. Without a family, the own-core caption is
    // used instead. The dimensions follow in both cases.
    std::string core = facts.family != nullptr
                           ? facts.size + " (" + FamilyName(facts.family->view(), language) + ')'
                           : caption(Text::ImpedanceOwnCore);
    core += ", " + caption(Text::ImpedanceOuterDiameter) + ' ' + number(mm.outerDiameterMm) +
            " mm, " + caption(Text::ImpedanceInnerDiameter) + ' ' + number(mm.innerDiameterMm) +
            " mm, h = " + number(mm.heightMm) + " mm";
    lines.push_back(ExportLine(Text::ImpedanceCore, core, language));
    lines.push_back(ExportLine(Text::ImpedanceStack, std::to_string(inputs.stack), language));
    lines.push_back(ExportLine(Text::ImpedanceMaterial, facts.material, language));
    // The source and note lines appear only when they are given. The source line is the caption
    // plus the text, not an ExportLine.
    if (!facts.source.empty()) {
        lines.push_back(caption(Text::ImpedanceSource) + ' ' + facts.source);
    }
    if (!facts.note.empty()) {
        lines.push_back(facts.note);
    }
    // A calibrated AL is written in nH/N² with its calibration date filled into the pattern.
    if (facts.calibratedAlNh) {
        lines.push_back(
            ExportLine("AL",
                       number(*facts.calibratedAlNh) + " nH/N² (" +
                           FillPlaceholders(RowCaption(Text::ImpedanceCalibratedOn, language),
                                            {facts.calibrationDate}) +
                           ')',
                       language));
    }
    lines.push_back(ExportLine(Text::ImpedanceTurns, number(inputs.turns), language));
    std::string capacitance;
    // The fitted capacitance is used when a self-resonance was given and the study fitted one.
    // Otherwise the typed shunt capacitance is used, and failing that the none caption.
    if (inputs.selfResonanceMHz && study.fittedCapacitancePf) {
        capacitance = FillPlaceholders(
            RowCaption(Text::ExportFittedCapacitance, language),
            {number(*study.fittedCapacitancePf), number(*inputs.selfResonanceMHz)});
    } else if (inputs.shuntCapacitancePf) {
        capacitance = number(*inputs.shuntCapacitancePf) + " pF";
    } else {
        capacitance = caption(Text::ExportNone);
    }
    lines.push_back(ExportLine(Text::ImpedanceCapacitance, capacitance, language));
    // The sweep line gives the range in MHz and then the number of points the study computed.
    lines.push_back(ExportLine(
        Text::ExportSweep,
        MegahertzRange(study.sweepFromHz / 1e6, study.sweepToHz / 1e6, language, decimalSeparator) +
            ", " +
            FillPlaceholders(RowCaption(Text::ExportPoints, language),
                             {std::to_string(study.sweep.size())}),
        language));
    // The marker line appears only when a marker frequency was typed. Its R, X and |Z| follow only
    // if the study computed the marker.
    if (inputs.markerMHz) {
        std::string marker = number(*inputs.markerMHz) + " MHz";
        if (study.marker) {
            const Impedance& z = study.marker->impedance;
            marker += ": R = " + Figure(z.resistanceOhm, 4, decimalSeparator) +
                      " Ω, X = " + Figure(z.reactanceOhm, 4, decimalSeparator) +
                      " Ω, |Z| = " + Figure(z.magnitudeOhm(), 4, decimalSeparator) + " Ω";
        }
        lines.push_back(ExportLine(Text::ImpedanceMarker, marker, language));
    }
    lines.push_back(ExportLine(Text::ExportDate, facts.date, language));
    return lines;
}

} // namespace torvik::impedance
