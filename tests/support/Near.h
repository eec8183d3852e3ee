// Comparison of engineering values with an explicit tolerance, for Qt Test.
#pragma once

#include <QTest>

#include <cmath>

namespace torvik::test {

// True when actual lies within tolerance of expected, bounds included: Near(2.5, 2.0, 0.5) gives
// |0.5| <= 0.5, so true. A negative or NaN tolerance makes every comparison false.
inline bool Near(double actual, double expected, double tolerance) {
    // The finiteness check makes a NaN or infinite actual fail even against an equal infinite
    // expected. Without it, that subtraction gives NaN and the comparison is false anyway, so the
    // check mainly makes the rule explicit.
    return std::isfinite(actual) && std::fabs(actual - expected) <= tolerance;
}

} // namespace torvik::test

// Fails with both values in the message when |actual - expected| > tolerance.
#define TORVIK_COMPARE_NEAR(actual, expected, tolerance)                                           \
    do {                                                                                           \
        const double torvikActual_ = static_cast<double>(actual);                                  \
        const double torvikExpected_ = static_cast<double>(expected);                              \
        QVERIFY2(::torvik::test::Near(torvikActual_, torvikExpected_, (tolerance)),                \
                 qPrintable(QStringLiteral("%1 is %2, expected %3 ± %4")                           \
                                .arg(QStringLiteral(#actual))                                      \
                                .arg(torvikActual_, 0, 'g', 17)                                    \
                                .arg(torvikExpected_, 0, 'g', 17)                                  \
                                .arg(static_cast<double>(tolerance))));                            \
    } while (false)
