// Number text: how typed text becomes a number and how numbers become display text.
//
// Nothing here touches the C library's locale. Once a QApplication exists the C locale follows
// the user's (in German strtod("1.5") gives 1 and printf writes a comma), so reading and writing
// go through our own scanner and std::from_chars/std::to_chars only. The display separator is
// handed in by the caller, which takes it from QLocale.
#pragma once

#include "numbers/Checked.h"

#include <string>
#include <string_view>

namespace torvik {

// The number that a text starts with: blanks, tabs and line feeds are skipped wherever they
// occur; an optional sign, digits, one decimal point and an optional exponent (E or D, optional
// sign, digits) are read up to the first character that cannot continue the number. Text
// without a leading number reads as 0. The point is the only decimal separator here.
// A number beyond the double range reads as an Overflow fault; one too small for it reads as 0.
Checked<double> LeadingNumber(std::string_view text);

// What a user's text stands for: the first "," becomes "." and the leading number is read, so
// "12,5" and "12.5" are both 12.5, "1.234,5" is 1.234 and ",5" is 0.5.
Checked<double> ParseInput(std::string_view text);

// A typed field held in single precision, as the tool windows hold their values: an empty field
// reads as 0; a number beyond single precision is an Overflow fault.
Checked<float> ParseSingle(std::string_view text);

// The text of a number under a format mask of "#" and "0" placeholders with at most one ".":
// rounded (an exact half away from zero) to as many decimals as the mask has placeholders after
// the "."; a "0" there is always shown, a "#" only when it is not a trailing zero; the integer
// part is never cut and shows at least as many digits as the mask has "0"s before the ".". The
// mask's "." is written as decimalSeparator. A value that rounds to zero gets no minus sign.
//
// "An exact half" is judged on the value's own decimal precision, 15 significant digits for a
// double and 7 for a float, so that 2.675 shows as 2.68 and a single-precision result rounds as
// the decimal it stands for. A NaN or infinity (which no calculation hands in) gives "XXX", and
// so does a magnitude of kLargestShown or more.
std::string FormatNumber(double value, std::string_view mask, std::string_view decimalSeparator);
std::string FormatNumber(float value, std::string_view mask, std::string_view decimalSeparator);

// A number with at most `digits` significant digits, for values that span many decades
// (impedances, frequencies): 2627, 12.34, 0.05612, 0.01 (trailing zeros after the separator are
// dropped). The integer part is never cut, so a large value shows more digits. "XXX" for a NaN,
// an infinity or a magnitude of kLargestShown or more, like FormatNumber.
std::string FormatSignificant(double value, int digits, std::string_view decimalSeparator);

// The display text of a number that could not be computed on the main window.
inline constexpr std::string_view kNotComputable = "XXX";

// From 10^15 on (in the unit shown) a double no longer holds the units digit, so the digits
// before the separator would be partly invented: such a result, which only absurd input gives
// (a 300-digit number typed into a field), shows "XXX" rather than a row of digits.
inline constexpr double kLargestShown = 1e15;

} // namespace torvik
