/*
 * Produces the measurement window's texts: jig rows, Touchstone faults framed by file name and
 * line, measurement problems, and a summary of a measured material. It also builds the English
 * record and the table a saved material is stored as. MeasuredTable writes DescribeOrigin's record
 * as the table's source and tags it as the user's own measurement. MaterialSource then shows that
 * tag translated, with the date, instead of the English record.
 */
#include "display/MeasureTexts.h"

#include "display/ImpedanceTexts.h"
#include "numbers/NumberText.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

#include <algorithm>

namespace torvik::measure {

namespace {

std::string Caption(Text key, Language language) {
    return std::string(RowCaption(key, language));
}

// A number for the source text: a point, up to six significant digits.
std::string Plain(double value) {
    // The point separator is used whatever the window's language, because this text is the English
    // record kept in the file.
    return FormatSignificant(value, 6, ".");
}

} // namespace

Text JigRow(Jig jig) {
    switch (jig) {
    case Jig::Reflection:
        return Text::MeasureJigReflection;
    case Jig::SeriesThrough:
        return Text::MeasureJigSeries;
    case Jig::ShuntThrough:
        return Text::MeasureJigShunt;
    }
    // Reached only for a value outside the enum's cases.
    return Text::MeasureJigReflection;
}

std::string DescribeFileFault(const TouchstoneFault& fault, int ports, std::string_view fileName,
                              Language language) {
    // Detail carries the offending text from the file, and some rows quote it through their
    // placeholder.
    const std::string_view detail = fault.detail;
    std::string what;
    switch (fault.problem) {
    case TouchstoneProblem::None:
        return {};
    case TouchstoneProblem::TooLarge:
        what = Caption(Text::TouchstoneTooLarge, language);
        break;
    case TouchstoneProblem::NotText:
        what = Caption(Text::TouchstoneNotText, language);
        break;
    case TouchstoneProblem::UnknownPorts:
        what = Caption(Text::TouchstoneUnknownPorts, language);
        break;
    case TouchstoneProblem::Version2:
        what = FillPlaceholders(RowCaption(Text::TouchstoneVersion2, language), {detail});
        break;
    case TouchstoneProblem::BadOptionLine:
        what = FillPlaceholders(RowCaption(Text::TouchstoneBadOption, language), {detail});
        break;
    case TouchstoneProblem::NotScattering:
        what = FillPlaceholders(RowCaption(Text::TouchstoneNotScattering, language), {detail});
        break;
    case TouchstoneProblem::BadReference:
        what = Caption(Text::TouchstoneBadReference, language);
        break;
    case TouchstoneProblem::BadNumber:
        what = FillPlaceholders(RowCaption(Text::TouchstoneBadNumber, language), {detail});
        break;
    case TouchstoneProblem::WrongValueCount: {
        // Each frequency point holds one frequency, plus a real and an imaginary number for each
        // of the ports² parameters. Two ports give 1 + 2·4 = 9 values, and one port gives 3.
        const int perPoint = 1 + 2 * ports * ports;
        what = FillPlaceholders(RowCaption(Text::TouchstoneWrongCount, language),
                                {detail, std::to_string(ports), std::to_string(perPoint)});
        break;
    }
    case TouchstoneProblem::FrequencyNotPositive:
        what = Caption(Text::TouchstoneFrequencyNotPositive, language);
        break;
    case TouchstoneProblem::FrequencyNotRising:
        what = Caption(Text::TouchstoneFrequencyNotRising, language);
        break;
    case TouchstoneProblem::NotFinite:
        what = Caption(Text::TouchstoneNotFinite, language);
        break;
    case TouchstoneProblem::TooManyPoints:
        what = Caption(Text::TouchstoneTooManyPoints, language);
        break;
    case TouchstoneProblem::NoData:
        what = Caption(Text::TouchstoneNoData, language);
        break;
    }
    if (fault.line > 0) {
        return FillPlaceholders(RowCaption(Text::TouchstoneAtLine, language),
                                {fileName, std::to_string(fault.line), what});
    }
    return FillPlaceholders(RowCaption(Text::TouchstoneInFile, language), {fileName, what});
}

std::string DescribeProblem(MeasurementProblem problem, int line, Language language) {
    switch (problem) {
    case MeasurementProblem::None:
        return {};
    case MeasurementProblem::JigNeedsTwoPorts:
        return Caption(Text::MeasureJigNeedsTwoPorts, language);
    case MeasurementProblem::NoImpedance:
        return FillPlaceholders(RowCaption(Text::MeasureNoImpedance, language),
                                {std::to_string(line)});
    // Problems with the core, turns, stack and capacitance reuse the impedance window's rows, so
    // both windows word them alike.
    case MeasurementProblem::InvalidCore:
        return Caption(Text::ImpedanceBadDimensions, language);
    case MeasurementProblem::InvalidTurns:
        return Caption(Text::ImpedanceBadTurns, language);
    case MeasurementProblem::InvalidStack:
        return Caption(Text::ImpedanceBadStack, language);
    case MeasurementProblem::InvalidCapacitance:
        return Caption(Text::ImpedanceBadCapacitance, language);
    case MeasurementProblem::NothingTrusted:
        return Caption(Text::MeasureNothingTrusted, language);
    }
    return {};
}

std::string DescribeMeasurement(const MaterialMeasurement& measurement,
                                std::string_view comparedName, Language language,
                                std::string_view decimalSeparator) {
    // With no points there is nothing to summarise, and front() and back() below would be invalid.
    if (measurement.points.empty()) {
        return {};
    }
    // Frequencies are shown in MHz with at most four significant digits.
    const auto megahertz = [decimalSeparator](double hz) {
        return impedance::Figure(hz / 1e6, 4, decimalSeparator);
    };
    // A point counts as usable only when nothing is distrusted about it.
    const auto usable = std::count_if(
        measurement.points.begin(), measurement.points.end(),
        [](const MeasuredPermeability& point) { return point.distrust == Distrust::None; });
    // Placeholders in order: the number of points, the first and the last point's frequency, and
    // the usable count.
    std::string text = FillPlaceholders(RowCaption(Text::MeasureRead, language),
                                        {std::to_string(measurement.points.size()),
                                         megahertz(measurement.points.front().frequencyHz),
                                         megahertz(measurement.points.back().frequencyHz),
                                         std::to_string(usable)});
    // The resonance line appears only when the measurement found one.
    if (measurement.selfResonanceHz) {
        text += '\n';
        text += FillPlaceholders(RowCaption(Text::MeasureResonance, language),
                                 {megahertz(*measurement.selfResonanceHz)});
    }
    text += '\n';
    const std::string capacitance =
        impedance::Figure(measurement.capacitancePf, 3, decimalSeparator);
    // A missing capacitance wins over a fitted one. A fitted value also names the material it was
    // compared with, and a typed one shows just the figure.
    if (measurement.capacitanceMissing) {
        text += Caption(Text::MeasureCapacitanceMissing, language);
    } else if (measurement.capacitanceFitted) {
        text += FillPlaceholders(RowCaption(Text::MeasureCapacitanceFitted, language),
                                 {capacitance, comparedName});
    } else {
        text +=
            FillPlaceholders(RowCaption(Text::MeasureCapacitanceTyped, language), {capacitance});
    }
    return text;
}

std::string DescribeOrigin(const MeasurementOrigin& origin) {
    // Any jig other than reflection and series-through is described as shunt-through.
    const char* jig = origin.jig == Jig::Reflection      ? "reflection (S11)"
                      : origin.jig == Jig::SeriesThrough ? "series-through (S21)"
                                                         : "shunt-through (S21)";
    std::string text = "Measured with a network analyser on " + origin.date + ", file " +
                       origin.fileName + ": " + origin.core;
    // A single core, or a stack of 1 or less, is not mentioned.
    if (origin.stack > 1) {
        text += ", " + std::to_string(origin.stack) + " cores stacked";
    }
    // Only exactly 1.0 takes the singular, so 1.5 reads "1.5 turns".
    text += ", " + Plain(origin.turns) + (origin.turns == 1.0 ? " turn" : " turns");
    // For example: ", reflection (S11) jig, winding capacitance 4.7 pF as typed and taken away".
    text += ", " + std::string(jig) + " jig, winding capacitance " + Plain(origin.capacitancePf) +
            " pF " + (origin.capacitanceFitted ? "fitted to the self-resonance" : "as typed") +
            " and taken away";
    return text;
}

PermeabilityTable MeasuredTable(const MaterialMeasurement& measurement, std::string name,
                                const MeasurementOrigin& origin,
                                std::optional<MeasuredCore> catalogCore) {
    PermeabilityTable table;
    table.maker = kMeasuredMaker;
    table.name = std::move(name);
    table.source = DescribeOrigin(origin);
    // Said as the user's own measurement in the language of the window; the record above stays
    // in the file.
    table.sourceTag = RowNumber(Text::MaterialOwnMeasurement);
    table.dataDate = origin.date;
    // Only the trusted points are saved. The initial permeability is the first trusted real value,
    // or 0 when no point is trusted.
    table.real = measurement.trustedReal();
    table.imaginary = measurement.trustedImaginary();
    table.initialPermeability = table.real.empty() ? 0.0 : table.real.front().value;
    table.core = std::move(catalogCore);
    return table;
}

} // namespace torvik::measure
