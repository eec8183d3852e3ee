// The measurement window's texts: the jigs by name, what went wrong with a file or a
// measurement (with the file and line), the summary of a measured material, and the source a
// saved material carries.
#pragma once

#include "datafile/Touchstone.h"
#include "formulas/Measurement.h"
#include "text/Language.h"
#include "text/TextKeys.h"

#include <string>
#include <string_view>

namespace torvik::measure {

// In the order of the window's jig list.
inline constexpr Jig kJigs[] = {Jig::Reflection, Jig::SeriesThrough, Jig::ShuntThrough};

Text JigRow(Jig jig);

// "choke.s1p, line 12: "abc" is not a number." — the file as the user named it.
std::string DescribeFileFault(const TouchstoneFault& fault, int ports, std::string_view fileName,
                              Language language);

// A measurement's problem in words; empty for none.
std::string DescribeProblem(MeasurementProblem problem, int line, Language language);

// What the window says of a measured material: the points and how many are usable, the
// resonance, and which capacitance was taken away (and with which material it was fitted).
std::string DescribeMeasurement(const MaterialMeasurement& measurement,
                                std::string_view comparedName, Language language,
                                std::string_view decimalSeparator);

// The source a saved material names, in English like the makers' sources: when and from which
// file it was measured, on which core, with how many turns, in which jig and with which
// capacitance taken away.
struct MeasurementOrigin {
    std::string date;     // ISO, "2026-12-13"
    std::string fileName; // without its folder
    std::string core;     // "FT240 (Ferrite FT)", or the dimensions of an own core
    int stack = 1;
    double turns = 0.0;
    Jig jig = Jig::Reflection;
    double capacitancePf = 0.0;
    bool capacitanceFitted = false;
};
std::string DescribeOrigin(const MeasurementOrigin& origin);

// The table a measured material is saved as: maker "measured", the name typed, the usable
// points, µi from the first of them; the core where it is a catalog core.
PermeabilityTable MeasuredTable(const MaterialMeasurement& measurement, std::string name,
                                const MeasurementOrigin& origin,
                                std::optional<MeasuredCore> catalogCore);

} // namespace torvik::measure
