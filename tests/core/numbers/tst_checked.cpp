// Rounding and narrowing steps whose faults the calculations pass on.
#include "numbers/Checked.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <limits>

using namespace torvik;

class TestChecked : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the other slots, so this check runs ahead of every
    // comparison in the file.
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void roundHalfEven_data();
    void roundHalfEven();
    void roundToInt32Range();
    void narrowingToSingle();
    void logarithm();
    void divisionAndRoot();
    void faultDescriptions();
};

// Ties go to the even neighbour, so 0.5 and 2.5 round down while 1.5 and -3.5 round away from
// zero. Values that are not ties round to the nearest integer, as 2.4999 and 22.86 show.
void TestChecked::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5 to 0") << 0.5 << 0.0;
    QTest::newRow("1.5 to 2") << 1.5 << 2.0;
    QTest::newRow("2.5 to 2") << 2.5 << 2.0;
    QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
    QTest::newRow("-3.5 to -4") << -3.5 << -4.0;
    QTest::newRow("2.4999 down") << 2.4999 << 2.0;
    QTest::newRow("22.86 up") << 22.86 << 23.0;
}

void TestChecked::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

// The bound applies to the rounded value. 2147483647.4 rounds to the int maximum and is kept,
// while 2147483647.5 rounds to 2147483648 and overflows. NaN is also reported as Overflow.
void TestChecked::roundToInt32Range() {
    QCOMPARE(RoundToInt32(2147483647.4).value(), 2147483647);
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int, so negating it would not give an int.
    QCOMPARE(RoundToInt32(-2147483648.0).value(), -2147483647 - 1);
    QCOMPARE(RoundToInt32(2147483647.5).fault(), Fault::Overflow);
    QCOMPARE(RoundToInt32(1e30).fault(), Fault::Overflow);
    QCOMPARE(RoundToInt32(std::numeric_limits<double>::quiet_NaN()).fault(), Fault::Overflow);
}

// Only a magnitude beyond float's range is a fault. 1e-300 underflows to 0 with no fault.
void TestChecked::narrowingToSingle() {
    QCOMPARE(ToSingle(12.7).value(), 12.7F);
    QCOMPARE(ToSingle(1e300).fault(), Fault::Overflow);
    QCOMPARE(ToSingle(-1e300).fault(), Fault::Overflow);
    QCOMPARE(ToSingle(1e-300).value(), 0.0F);
}

// 0.5 / 25.4 is about 0.019685, whose base-10 logarithm is about -1.705863. Zero, negatives and
// infinity all give InvalidOperation.
void TestChecked::logarithm() {
    TORVIK_COMPARE_NEAR(Log10(1000.0).value(), 3.0, 1e-12);
    TORVIK_COMPARE_NEAR(Log10(0.5 / 25.4).value(), -1.705863, 1e-6);
    QCOMPARE(Log10(0.0).fault(), Fault::InvalidOperation);
    QCOMPARE(Log10(-1.0).fault(), Fault::InvalidOperation);
    QCOMPARE(Log10(std::numeric_limits<double>::infinity()).fault(), Fault::InvalidOperation);
}

// A zero divisor has its own fault, separate from a quotient such as 1e308 / 1e-308 = 1e616 that
// leaves double's range.
void TestChecked::divisionAndRoot() {
    QCOMPARE(Divide(1.0, 0.0).fault(), Fault::DivisionByZero);
    QCOMPARE(Divide(1e308, 1e-308).fault(), Fault::Overflow);
    QCOMPARE(Divide(6.0, 3.0).value(), 2.0);
    QCOMPARE(SquareRoot(-1.0).fault(), Fault::InvalidOperation);
    QCOMPARE(SquareRoot(0.0).value(), 0.0);
}

// The key chooses the language of the description. "cz" has no text of its own and gets the
// English wording.
void TestChecked::faultDescriptions() {
    QCOMPARE(QString::fromStdString(FaultDescription(Fault::Overflow, LanguageFromKey("deutsch"))),
             QStringLiteral("Überlauf"));
    QCOMPARE(QString::fromStdString(FaultDescription(Fault::Overflow, LanguageFromKey("englisch"))),
             QStringLiteral("Overflow"));
    QCOMPARE(
        QString::fromStdString(FaultDescription(Fault::DivisionByZero, LanguageFromKey("franz"))),
        QStringLiteral("Division par zéro"));
    QCOMPARE(
        QString::fromStdString(FaultDescription(Fault::InvalidOperation, LanguageFromKey("ital"))),
        QStringLiteral("Operazione non valida"));
    QCOMPARE(
        QString::fromStdString(FaultDescription(Fault::InvalidOperation, LanguageFromKey("cz"))),
        QStringLiteral("Invalid operation"));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestChecked)
#include "tst_checked.moc"
