// Inductance and reactance of a given number of turns, and their displays.
#include "display/InductanceTexts.h"
#include "formulas/InductanceFromTurns.h"

#include "support/CLocale.h"

#include <QTest>

using namespace torvik;

namespace {

// Lets std::string results be compared with QString expectations in QCOMPARE; fromStdString reads
// the bytes as UTF-8, which the µ in unit texts relies on.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class TestInductanceFromTurns : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this slot before all the others, so a locale mismatch is reported before any number
    // text is compared.
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void workedExample();
    void inductanceDisplay_data();
    void inductanceDisplay();
    void reactanceDisplay_data();
    void reactanceDisplay();
    void nothingToComputeShowsXXX_data();
    void nothingToComputeShowsXXX();
};

// L = AL·N² = 20 nH × 529 = 10580 nH, shown as 10.58 µH; X = 2π·7.1e6·10.58e-6 ≈ 471.98 Ω. The
// last argument sets the decimal separator of the output.
void TestInductanceFromTurns::workedExample() {
    // AL 20 nH/N², 23 turns, 7.1 MHz: 10.58 µH and 471.98 Ω.
    const auto texts = DescribeInductanceFromTurns("23", 20.0, 7.1e6, ",");
    QVERIFY(texts.ok());
    QCOMPARE(Text(texts.value().inductance), QStringLiteral("10,58"));
    QCOMPARE(Text(texts.value().inductanceUnit), QStringLiteral("µH"));
    QCOMPARE(Text(texts.value().reactance.value()), QStringLiteral("471,98"));

    // Fractional turns: 2.5 on AL 100 is 625 nH; no frequency gives 0.00 m.
    const auto fractional = DescribeInductanceFromTurns("2,5", 100.0, 0.0, ".");
    // The turns text "2,5" is read as 2.5 even though the output separator is ".", so both
    // separators are accepted on input: 100 × 2.5² = 625 nH.
    QCOMPARE(Text(fractional.value().inductance), QStringLiteral("625.0"));
    QCOMPARE(Text(fractional.value().inductanceUnit), QStringLiteral("nH"));
    QCOMPARE(Text(fractional.value().reactance.value()), QStringLiteral("0.00 m"));
}

// The rows pin the unit boundaries. Exactly 1 H stays in H, but exactly 1 mH and exactly 1 µH drop
// to the next smaller unit and show as 1000.0. nH is the smallest unit, so 0.4 nH is not rescaled.
void TestInductanceFromTurns::inductanceDisplay_data() {
    QTest::addColumn<double>("henry");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("1 H exactly") << 1.0 << "1.0"
                                 << "H";
    QTest::newRow("1 mH exactly is µH") << 1e-3 << "1000.0"
                                        << "µH";
    QTest::newRow("2.2 mH") << 2.2e-3 << "2.2"
                            << "mH";
    QTest::newRow("1 µH exactly is nH") << 1e-6 << "1000.0"
                                        << "nH";
    QTest::newRow("below 1 nH stays nH") << 4e-10 << "0.4"
                                         << "nH";
}

void TestInductanceFromTurns::inductanceDisplay() {
    QFETCH(double, henry);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    const InductanceText shown = DescribeInductance(henry, ".");
    QCOMPARE(Text(shown.value), value);
    QCOMPARE(Text(shown.unit), unit);
}

// Ohms get two decimals and a prefix after a space. Exact powers of 1000 stay in the smaller
// prefix, giga shows three decimals, and milli is the smallest prefix, so zero reads "0.00 m".
void TestInductanceFromTurns::reactanceDisplay_data() {
    QTest::addColumn<double>("ohm");
    QTest::addColumn<QString>("text");
    QTest::newRow("1000 exactly has no prefix") << 1000.0 << "1000.00";
    QTest::newRow("a million exactly is K") << 1e6 << "1000.00 K";
    QTest::newRow("mega") << 2.5e6 << "2.50 M";
    QTest::newRow("giga") << 3.1234e9 << "3.123 G";
    QTest::newRow("one ohm") << 1.0 << "1.00";
    QTest::newRow("milli") << 0.0125 << "12.50 m";
    QTest::newRow("zero") << 0.0 << "0.00 m";
}

void TestInductanceFromTurns::reactanceDisplay() {
    QFETCH(double, ohm);
    QFETCH(QString, text);
    QCOMPARE(Text(DescribeReactance(ohm, ".")), text);
}

// Each row leaves exactly one input unusable, so that input alone must cause the placeholder.
void TestInductanceFromTurns::nothingToComputeShowsXXX_data() {
    QTest::addColumn<QString>("turns");
    QTest::addColumn<double>("al");
    QTest::newRow("empty turns") << "" << 20.0;
    QTest::newRow("zero turns") << "0" << 20.0;
    QTest::newRow("no AL") << "10" << 0.0;
}

void TestInductanceFromTurns::nothingToComputeShowsXXX() {
    QFETCH(QString, turns);
    QFETCH(double, al);
    // A real frequency is given, so a missing reactance can only come from the turns or AL.
    const auto texts = DescribeInductanceFromTurns(turns.toStdString(), al, 7.1e6, ".");
    QCOMPARE(Text(texts.value().inductance), QStringLiteral("XXX"));
    QCOMPARE(Text(texts.value().reactance.value()), QStringLiteral("XXX"));
    // The result is still a value rather than an error: placeholders fill both texts and the unit
    // stays empty.
    QVERIFY(texts.value().inductanceUnit.empty());
}

QTEST_GUILESS_MAIN(TestInductanceFromTurns)
#include "tst_inductancefromturns.moc"
