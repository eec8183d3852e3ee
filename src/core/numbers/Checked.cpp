#include "numbers/Checked.h"

#include "text/StringTable.h"

#include <cmath>
#include <limits>

namespace torvik {

Checked<double> Finite(double x) {
    if (std::isnan(x)) {
        return Fault::InvalidOperation;
    }
    if (std::isinf(x)) {
        return Fault::Overflow;
    }
    return x;
}

Checked<double> Divide(double a, double b) {
    if (b == 0.0) {
        return Fault::DivisionByZero;
    }
    if (std::isnan(a) || std::isnan(b)) {
        return Fault::InvalidOperation;
    }
    return Finite(a / b);
}

Checked<double> SquareRoot(double x) {
    if (std::isnan(x) || x < 0.0) {
        return Fault::InvalidOperation;
    }
    return Finite(std::sqrt(x));
}

Checked<double> Log10(double x) {
    if (!std::isfinite(x) || x <= 0.0) {
        return Fault::InvalidOperation;
    }
    return std::log(x) / std::log(10.0);
}

Checked<float> ToSingle(double x) {
    if (std::isnan(x)) {
        return Fault::InvalidOperation;
    }
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) {
        return Fault::Overflow;
    }
    return static_cast<float>(x);
}

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

Checked<std::int32_t> RoundToInt32(double x) {
    const double rounded = RoundHalfEven(x);
    if (!std::isfinite(rounded) ||
        rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return Fault::Overflow;
    }
    return static_cast<std::int32_t>(rounded);
}

std::string FaultDescription(Fault fault, Language language) {
    switch (fault) {
    case Fault::Overflow:
        return std::string(ComposedText(Text::Overflow, language));
    case Fault::DivisionByZero:
        return std::string(ComposedText(Text::DivisionByZero, language));
    case Fault::InvalidOperation:
        break;
    }
    return std::string(ComposedText(Text::InvalidOperation, language));
}

} // namespace torvik
