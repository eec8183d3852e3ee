// A network analyser's file, whatever it holds: the Touchstone reader, the three jigs' impedance,
// the material worked out on a test winding, a one-port file written back, and the table a
// measured material is saved as.
//
// Input: one byte (bit 0: two ports, bits 1–2: the jig, bit 3: a typed capacitance), then the
// file's text.
#include "FuzzSupport.h"

#include "catalog/MaterialFile.h"
#include "datafile/Touchstone.h"
#include "display/MeasureTexts.h"
#include "formulas/Measurement.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace torvik;
using namespace torvik::fuzz;

namespace {

// Both the real and the imaginary part must be finite, so a NaN or infinity in either part fails;
// every parsed value and every derived impedance is tested this way.
bool Finite(std::complex<double> z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// A failed read is checked only for where its fault lies and that it can be put into words; a good
// read must have a bounded, non-empty list of points, each finite, with strictly rising frequency
// and source line, and ports² values.
void CheckRead(const TouchstoneRead& read, int ports, int lineCount) {
    if (!read.ok()) {
        FUZZ_CHECK(read.fault.line >= 0 && read.fault.line <= lineCount, "fault at line ",
                   read.fault.line, " of ", lineCount);
        FUZZ_CHECK(!measure::DescribeFileFault(read.fault, ports, "f.s1p", Language(0)).empty(),
                   "a fault without words");
        return;
    }
    const TouchstoneData& data = read.data;
    FUZZ_CHECK(!data.points.empty() && data.points.size() <= kTouchstoneMaxPoints, "points ",
               data.points.size());
    FUZZ_CHECK(data.referenceOhm > 0.0 && std::isfinite(data.referenceOhm), "reference");
    // Starting both at 0 requires the first frequency to be above 0 Hz and the first point's line
    // to be at least 1.
    double previous = 0.0;
    int previousLine = 0;
    for (const TouchstonePoint& point : data.points) {
        FUZZ_CHECK(point.frequencyHz > previous && std::isfinite(point.frequencyHz), "frequency ",
                   point.frequencyHz, " after ", previous);
        FUZZ_CHECK(point.line > previousLine && point.line <= lineCount, "point at line ",
                   point.line);
        // A one-port point carries 1 value and a two-port point 4, so a two-port file read with
        // ports = 2 must give 2 * 2 values per point.
        FUZZ_CHECK(point.values.size() == static_cast<std::size_t>(ports * ports), "values");
        for (const auto& value : point.values) {
            FUZZ_CHECK(Finite(value), "a value that is no number");
        }
        previous = point.frequencyHz;
        previousLine = point.line;
    }
}

// A one-port file written from S11 reads back exactly.
void CheckWriteBack(const TouchstoneData& data) {
    // Only values[0] is kept per point, so the three other values of a two-port file play no part
    // in the write-back.
    std::vector<OnePortPoint> points;
    for (const TouchstonePoint& point : data.points) {
        points.push_back({point.frequencyHz, point.values[0]});
    }
    // The comment passed in holds a newline, so the writer must keep a comment of several lines
    // from breaking the file for the read below to succeed.
    const std::string text = WriteTouchstoneOnePort(points, data.referenceOhm, {"fuzz\nwritten"});
    // The written text is always read as one port, whatever the original file was read as.
    const TouchstoneRead again = ReadTouchstone(text, 1);
    FUZZ_CHECK(again.ok(), "the written file fails at line ", again.fault.line);
    FUZZ_CHECK(again.data.points.size() == points.size(), "points written");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Frequencies and values are compared with exact ==, so the writer must print every double
        // with enough digits to read back bit for bit.
        FUZZ_CHECK(again.data.points[i].frequencyHz == points[i].frequencyHz &&
                       again.data.points[i].values[0] == points[i].s11,
                   "point ", i, " reads back differently");
    }
}

void CheckMaterial(const std::vector<MeasuredImpedance>& impedances, bool typedCapacitance) {
    // Built once for all inputs; it is passed only when no capacitance is typed, so the flag byte
    // selects between a typed capacitance and a compared material.
    static const MaterialModel compared = MaterialModel::Constant(800.0, 1e4, 1e9);
    const TestWinding winding{
        {61.0, 35.55, 12.7}, 1, 5.0, typedCapacitance ? std::optional(2.5) : std::nullopt};
    const MaterialMeasurement measured =
        MeasureMaterial(impedances, winding, typedCapacitance ? nullptr : &compared);
    // Every impedance gives one permeability point, trusted or not.
    FUZZ_CHECK(measured.points.size() == impedances.size(), "one point a frequency");
    FUZZ_CHECK(std::isfinite(measured.capacitancePf) && measured.capacitancePf >= 0.0,
               "capacitance ", measured.capacitancePf);
    std::size_t usable = 0;
    for (const MeasuredPermeability& point : measured.points) {
        FUZZ_CHECK(std::isfinite(point.real) && std::isfinite(point.imaginary), "µ");
        // Only points marked Distrust::None count as usable, and each of them must have a positive
        // real part, a non-negative imaginary part and lie below any self-resonance found.
        if (point.distrust == Distrust::None) {
            ++usable;
            FUZZ_CHECK(point.real > 0.0 && point.imaginary >= 0.0, "an unphysical point used");
            FUZZ_CHECK(!measured.selfResonanceHz || point.frequencyHz < *measured.selfResonanceHz,
                       "a point above the resonance used");
        }
    }
    // The two conditions must agree both ways: zero usable points exactly when the problem is
    // NothingTrusted.
    FUZZ_CHECK((usable == 0) == (measured.problem == MeasurementProblem::NothingTrusted), "usable ",
               usable);
    // The save-and-read round trip is only checked once at least two points are usable.
    if (usable < 2) {
        return;
    }
    // What would be saved reads back as the same table.
    const measure::MeasurementOrigin origin{
        "2026-12-13", "f.s1p",         "FT240 (ferrite-ft)",   1,
        5.0,          Jig::Reflection, measured.capacitancePf, false};
    const PermeabilityTable table = measure::MeasuredTable(measured, "fuzz", origin, std::nullopt);
    // The table is written with an empty second argument and read back under its own file name.
    const auto read = ReadPermeabilityFile(WritePermeabilityFile(table, {}), table.file);
    FUZZ_CHECK(read.ok(), "a saved measurement does not read: ", read.error().message);
    // The whole table is compared with ==, so every field it holds must survive writing and
    // reading.
    FUZZ_CHECK(read.value() == table, "a saved measurement reads differently");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Runs once per process, before the first input.
    TrapCallerErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // Bit 0 gives two ports; bits 1–2 give 0 to 3, and % 3 folds 3 back onto 0, so jig 0 is chosen
    // by two of the four bit patterns.
    const int ports = (data[0] & 1) != 0 ? 2 : 1;
    const Jig jig = static_cast<Jig>(((data[0] >> 1) & 3) % 3);
    const bool typedCapacitance = (data[0] & 8) != 0;
    // Everything after the flag byte is the file's text; an input of exactly one byte gives empty
    // text.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // One more than the newlines: "a\nb" has one newline and counts 2 lines, and empty text counts
    // 1.
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    const TouchstoneRead read = ReadTouchstone(text, ports);
    CheckRead(read, ports, lineCount);
    if (!read.ok()) {
        return 0;
    }
    CheckWriteBack(read.data);
    const ImpedanceMeasurement impedances = MeasuredImpedances(read.data, jig);
    // Any problem must come with no points, and a NoImpedance problem must point at the line of a
    // point that was actually read.
    if (impedances.problem != MeasurementProblem::None) {
        FUZZ_CHECK(impedances.points.empty(), "points beside a problem");
        FUZZ_CHECK(
            impedances.problem != MeasurementProblem::NoImpedance ||
                std::any_of(read.data.points.begin(), read.data.points.end(),
                            [&](const TouchstonePoint& p) { return p.line == impedances.line; }),
            "no impedance at a line without a point");
        return 0;
    }
    for (const MeasuredImpedance& point : impedances.points) {
        FUZZ_CHECK(Finite(point.ohms), "an impedance that is no number");
    }
    // The material is only worked out once every impedance is known to be finite.
    CheckMaterial(impedances.points, typedCapacitance);
    return 0;
}
