// Arithmetic faults as values.
//
// A calculation step that overflows, divides by zero or is undefined (square root or logarithm of
// a negative number, a non-finite intermediate) does not crash and never lets "nan" or "inf"
// reach the screen: it returns a Checked<T> that carries the fault instead of a value, and the
// caller decides what the user sees (the common error message, "XXX", or skipping the step).
#pragma once

#include "text/Language.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace torvik {

enum class Fault {
    Overflow,
    DivisionByZero,
    InvalidOperation,
};

template <typename T>
class Checked {
public:
    Checked(T value)
        : value_(std::move(value)) {}
    Checked(Fault fault)
        : fault_(fault) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Throws std::bad_optional_access on a fault: reading a value that is not there is a
    // programming error, and it must not pass silently in a release build either.
    const T& value() const { return value_.value(); }
    T valueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

    // Only meaningful when !ok().
    Fault fault() const { return fault_; }

private:
    std::optional<T> value_;
    Fault fault_ = Fault::InvalidOperation;
};

// The value itself when finite; Overflow for an infinity, InvalidOperation for a NaN.
Checked<double> Finite(double x);

// True for a finite number above zero: what a length, a count or a frequency must be.
inline bool FinitePositive(double x) {
    return x > 0.0 && x < std::numeric_limits<double>::infinity();
}

// a / b, with DivisionByZero for b == 0 and the checks of Finite().
Checked<double> Divide(double a, double b);

// Square root, with InvalidOperation for a negative or NaN argument.
Checked<double> SquareRoot(double x);

// The common logarithm, computed as ln x / ln 10 (not std::log10: the displayed results were
// established with this quotient). InvalidOperation for x <= 0 or a non-finite x.
Checked<double> Log10(double x);

// Narrows to single precision; Overflow when the magnitude is beyond the float range.
Checked<float> ToSingle(double x);

// Nearest whole number, an exact half going to the even neighbour (independent of the
// floating-point environment's rounding mode). Non-finite values are returned unchanged.
double RoundHalfEven(double x);

// RoundHalfEven() into a 32-bit signed integer; Overflow outside its range or for NaN/infinity.
Checked<std::int32_t> RoundToInt32(double x);

// Short description of a fault for the common error message, in the interface language (English
// for an unlisted one).
std::string FaultDescription(Fault fault, Language language);

} // namespace torvik
