// Touchstone files (version 1), as network analysers write them: a one-port (.s1p) or two-port
// (.s2p) network's S-parameters against frequency.
//
// "!" starts a comment anywhere on a line. The first line starting with "#" is the option line:
// frequency unit (Hz, kHz, MHz, GHz; GHz when not given), parameter (S; the other kinds are
// refused), format (RI, MA, DB; MA when not given) and "R n", the reference resistance (50 Ω when
// not given), in any order and any case; further option lines are ignored. Each data line holds
// a frequency and, for n ports, n² value pairs: one pair for a one-port, four for a two-port in
// the order S11, S21, S12, S22. A two-port file's noise parameters, which follow its data with
// the frequency starting again, are skipped. Version 2 keywords ("[Version]" …) are refused.
//
// The reader never changes a file and never throws; what it cannot read it reports with the
// line where it went wrong.
#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

enum class TouchstoneFormat { RealImaginary, MagnitudeAngle, DecibelAngle };

struct TouchstonePoint {
    double frequencyHz = 0.0;
    // n² values in the file's order (S11; or S11, S21, S12, S22).
    std::vector<std::complex<double>> values;
    int line = 0; // where the point starts in the file
};

struct TouchstoneData {
    int ports = 1;
    double referenceOhm = 50.0;
    TouchstoneFormat format = TouchstoneFormat::MagnitudeAngle;
    std::vector<TouchstonePoint> points;
};

enum class TouchstoneProblem {
    None,
    TooLarge,             // more than kTouchstoneMaxBytes
    NotText,              // a NUL byte or text that is not UTF-8
    UnknownPorts,         // the file name says neither .s1p nor .s2p
    Version2,             // a version 2 keyword
    BadOptionLine,        // a word the option line does not know (detail)
    NotScattering,        // Y, Z, H or G parameters
    BadReference,         // R without a positive number
    BadNumber,            // a word that is no number (detail)
    WrongValueCount,      // a data line with another count of values (detail: the count)
    FrequencyNotPositive, // zero or below
    FrequencyNotRising,   // not above the line before
    NotFinite,            // a value beyond the double range
    TooManyPoints,        // more than kTouchstoneMaxPoints
    NoData,               // no data line at all
};

// Where a file went wrong: the 1-based line (0: the file as a whole) and, for some problems, the
// word or count that was wrong.
struct TouchstoneFault {
    TouchstoneProblem problem = TouchstoneProblem::None;
    int line = 0;
    std::string detail;
};

struct TouchstoneRead {
    TouchstoneData data;
    TouchstoneFault fault; // problem None: data holds the file
    bool ok() const { return fault.problem == TouchstoneProblem::None; }
};

// No analyser writes more: a 100 001-point two-port file in full precision is about 20 MB.
inline constexpr std::size_t kTouchstoneMaxBytes = 32u * 1024u * 1024u;
inline constexpr std::size_t kTouchstoneMaxPoints = 200'000;

// 1 for a name ending in ".s1p", 2 for ".s2p" (any case), 0 otherwise.
int TouchstonePorts(std::string_view fileName);

TouchstoneRead ReadTouchstone(std::string_view text, int ports);

// A one-port file of S11 in RI against frequency in Hz, "# Hz S RI R <reference>", each comment
// line written after "! ". Numbers in full precision with a point, whatever the locale.
struct OnePortPoint {
    double frequencyHz = 0.0;
    std::complex<double> s11;
};
std::string WriteTouchstoneOnePort(const std::vector<OnePortPoint>& points, double referenceOhm,
                                   const std::vector<std::string>& comments);

} // namespace torvik
