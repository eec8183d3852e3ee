// The core must not depend on the C library's locale. Core test suites are run twice by CTest,
// once in the C locale and once in German (decimal comma); this check makes sure the German run
// really has the comma in force instead of silently falling back to "C".
#pragma once

#include <QTest>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace torvik::test {

inline void VerifyExpectedCLocale() {
    const char* expected = std::getenv("TORVIK_EXPECT_DECIMAL_POINT");
    if (expected == nullptr) {
        return;
    }
    const char* actual = std::localeconv()->decimal_point;
    QVERIFY2(std::strcmp(actual, expected) == 0,
             qPrintable(QStringLiteral("the C locale's decimal point is \"%1\", expected \"%2\"; "
                                       "is the locale %3 installed (localedef)?")
                            .arg(QString::fromUtf8(actual), QString::fromUtf8(expected),
                                 QString::fromUtf8(std::getenv("LC_ALL")))));
}

} // namespace torvik::test
