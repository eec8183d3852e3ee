// Turns, wire length and largest single-layer wire for a wanted inductance.
#include "display/TurnsDisplay.h"
#include "formulas/TurnsAndWire.h"
#include "numbers/NumberText.h"

#include "support/CLocale.h"
#include "support/Languages.h"
#include "support/Near.h"

#include <QTest>

using namespace torvik;

namespace {

// AL is typed in nH/N² and inductances are built from µH; both factors bring them to henries.
constexpr double kNano = 1e-9;
constexpr double kMicro = 1e-6;

// Builds a WindingInput with inductance and AL in henries (AL times 1e-9), leaving Da, Di and H in
// millimetres.
WindingInput Core(double inductanceH, double alNh, double da, double di, double h) {
    return WindingInput{inductanceH, alNh * kNano, da, di, h};
}

} // namespace

class TestTurnsAndWire : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void workedExample();
    void turnsRounding_data();
    void turnsRounding();
    void wireLengthIsWholeCentimetres_data();
    void wireLengthIsWholeCentimetres();
    void zeroInductanceGivesNoWinding();
    void holeTooSmallForAnyWireShowsXXX();
    void faults_data();
    void faults();
    void catalogDimensionsRoundedToThreeDecimals_data();
    void catalogDimensionsRoundedToThreeDecimals();
    void unknownCoreCheck_data();
    void unknownCoreCheck();
};

void TestTurnsAndWire::workedExample() {
    // 10 µH on AL 20 nH/N², Da 12.7, Di 7.7, H 4.83 mm: 23 turns, 34 cm, 0.92 mm.
    const auto result = CalculateWinding(Core(10 * kMicro, 20, 12.7, 7.7, 4.83));
    // Traced: 10e-6 / 20e-9 = 500, √500 = 22.36, rounded up to 23 turns; each turn takes 12.7 −
    // 7.7 + 2 · 4.83 = 14.66 mm, so 23 turns need 33.718 cm, shown as 34.
    QVERIFY(result.ok());
    QCOMPARE(result.value().turns, 23);
    QCOMPARE(result.value().wireLengthCm, 34.0F);
    // 7.7 · sin(π/23) / (1 + sin(π/23)) − 0.01/23 = 0.9224 mm.
    TORVIK_COMPARE_NEAR(result.value().maxWireDiameterMm, 0.9224, 0.0001);

    const WindingResult& shown = result.value();
    // The pattern shows one or two decimals and the last argument sets the separator, so 34 shows
    // as 34,0.
    QCOMPARE(FormatNumber(shown.maxWireDiameterMm, "###0.0#", "."), std::string("0.92"));
    QCOMPARE(FormatNumber(shown.maxWireDiameterMm, "###0.0#", ","), std::string("0,92"));
    QCOMPARE(FormatNumber(shown.wireLengthCm, "##0.0#", ","), std::string("34,0"));
}

void TestTurnsAndWire::turnsRounding_data() {
    QTest::addColumn<double>("ratio"); // L / AL in turns squared
    QTest::addColumn<int>("turns");

    // Turns are the square root rounded up, except that a whole odd root is raised to the next
    // even number; a whole even root stays.
    QTest::newRow("22.36 rounds up") << 500.0 << 23;
    QTest::newRow("10.4 rounds up") << 108.16 << 11;
    QTest::newRow("whole odd 1 gives 2") << 1.0 << 2;
    QTest::newRow("whole even 2 stays") << 4.0 << 2;
    QTest::newRow("whole odd 3 gives 4") << 9.0 << 4;
    QTest::newRow("whole even 10 stays") << 100.0 << 10;
    QTest::newRow("a quarter gives 1") << 0.25 << 1;
    QTest::newRow("tiny gives 1") << 1e-12 << 1;
    // A root of 2147483646.2 rounds up to 2147483647, the largest 32-bit int, and still succeeds;
    // one turn more is an overflow in the fault rows.
    QTest::newRow("largest 32-bit") << 2147483646.2 * 2147483646.2 << 2147483647;
}

void TestTurnsAndWire::turnsRounding() {
    QFETCH(double, ratio);
    QFETCH(int, turns);
    // AL of 1 H/N² keeps L/AL exact, so the ties are real ties.
    const auto result = CalculateWinding(WindingInput{ratio, 1.0, 12.7, 7.7, 4.83});
    QVERIFY(result.ok());
    QCOMPARE(result.value().turns, turns);
}

void TestTurnsAndWire::wireLengthIsWholeCentimetres_data() {
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<float>("wireLengthCm");

    // Turn length Da − Di + 2H (mm) × N / 10 gives the length in cm before rounding.
    QTest::newRow("33.718 cm shows 34") << 12.7 << 7.7 << 4.83 << 500.0 << 34.0F;
    // (24.66 − 10) mm × √100 turns = 146.6 mm, 14.66 cm, shown as 15.
    QTest::newRow("14.66 cm shows 15") << 24.66 << 10.0 << 0.0 << 100.0 << 15.0F;
    // √0.5 gives one turn of 200.05 mm; 20.005 cm stays 20 while 20.02 cm becomes 21, so a tiny
    // excess over a whole centimetre is not rounded up.
    QTest::newRow("20.005 cm shows 20") << 210.05 << 10.0 << 0.0 << 0.5 << 20.0F;
    QTest::newRow("20.02 cm shows 21") << 210.2 << 10.0 << 0.0 << 0.5 << 21.0F;
}

void TestTurnsAndWire::wireLengthIsWholeCentimetres() {
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, height);
    QFETCH(double, ratio);
    QFETCH(float, wireLengthCm);
    // ratio · 1e-6 H over an AL of 1e3 nH = 1e-6 H makes L/AL equal to the ratio column.
    const auto result = CalculateWinding(Core(ratio * 1e-6, 1e3, outer, inner, height));
    QVERIFY(result.ok());
    QCOMPARE(result.value().wireLengthCm, wireLengthCm);
}

void TestTurnsAndWire::zeroInductanceGivesNoWinding() {
    // Zero inductance succeeds with zero turns, wire and length, and the zero wire formats as 0,0.
    const auto result = CalculateWinding(Core(0.0, 440, 12.7, 7.15, 4.8));
    QVERIFY(result.ok());
    QCOMPARE(result.value().turns, 0);
    QCOMPARE(result.value().maxWireDiameterMm, 0.0F);
    QCOMPARE(result.value().wireLengthCm, 0.0F);
    QCOMPARE(FormatNumber(result.value().maxWireDiameterMm, "###0.0#", ","), std::string("0,0"));

    // Anything above zero is at least one turn, with the whole hole for the wire.
    const auto oneTurn = CalculateWinding(Core(1e-15, 440, 12.7, 7.15, 4.8));
    QCOMPARE(oneTurn.value().turns, 1);
    // For one turn the 7.15 mm hole less 0.01 mm is left for the wire.
    TORVIK_COMPARE_NEAR(oneTurn.value().maxWireDiameterMm, 7.14, 1e-5);
}

void TestTurnsAndWire::holeTooSmallForAnyWireShowsXXX() {
    // 100 turns through a 0.1 mm hole: 0.1 · sin(π/100) / (1 + sin(π/100)) − 0.01/100 mm is
    // 0.0029 mm, but through 0.002 mm it is −0.00004 mm: no wire, not a negative one.
    const auto fits = CalculateWinding(Core(100e-6, 10, 12.7, 0.1, 4.8));
    QVERIFY(fits.ok());
    // The 0.0029 mm wire lies below the format's last decimal and shows as 0.0.
    QCOMPARE(DescribeWinding(fits.value(), false, test::German(), ".").maxWireDiameter,
             std::string("0.0"));
    const auto none = CalculateWinding(Core(100e-6, 10, 12.7, 0.002, 4.8));
    QVERIFY(none.ok());
    QVERIFY(none.value().maxWireDiameterMm < 0.0F);
    // A negative diameter is not shown as a number: XXX when the second argument is false, xxx
    // when it is true.
    QCOMPARE(DescribeWinding(none.value(), false, test::German(), ".").maxWireDiameter,
             std::string("XXX"));
    QCOMPARE(DescribeWinding(none.value(), true, test::German(), ".").maxWireDiameter,
             std::string("xxx"));
}

void TestTurnsAndWire::faults_data() {
    QTest::addColumn<double>("inductanceH");
    QTest::addColumn<double>("alNh");
    QTest::addColumn<double>("outer");
    QTest::addColumn<int>("fault");

    // clang-format off
    QTest::newRow("turns beyond 32 bits") << 1e10 << 1.0 << 12.7 << static_cast<int>(Fault::Overflow);
    // 2147483648² · 1e-9 H over an AL of 1 nH gives a root of 2147483648, one above the largest
    // 32-bit int.
    QTest::newRow("turns just beyond 32 bits") << 2147483648.0 * 2147483648.0 * 1e-9 << 1.0 << 12.7 << static_cast<int>(Fault::Overflow);
    // An AL of zero is a division by zero, a negative inductance an invalid operation, and an
    // outer diameter of 1e300, beyond single range, an overflow.
    QTest::newRow("AL of zero") << 1e-6 << 0.0 << 12.7 << static_cast<int>(Fault::DivisionByZero);
    QTest::newRow("negative inductance") << -1e-6 << 20.0 << 12.7 << static_cast<int>(Fault::InvalidOperation);
    QTest::newRow("dimension beyond single") << 1e-6 << 20.0 << 1e300 << static_cast<int>(Fault::Overflow);
    // clang-format on
}

void TestTurnsAndWire::faults() {
    QFETCH(double, inductanceH);
    QFETCH(double, alNh);
    QFETCH(double, outer);
    QFETCH(int, fault);
    // Di and H stay at 7.7 and 4.83 mm so only the three columns vary.
    const auto result = CalculateWinding(Core(inductanceH, alNh, outer, 7.7, 4.83));
    QVERIFY(!result.ok());
    QCOMPARE(static_cast<int>(result.fault()), fault);
}

void TestTurnsAndWire::catalogDimensionsRoundedToThreeDecimals_data() {
    QTest::addColumn<float>("catalog");
    QTest::addColumn<float>("used");
    QTest::newRow("already short") << 12.7F << 12.7F;
    // The catalog value is rounded to three decimals either way; 0.0004 rounds to zero.
    QTest::newRow("fourth decimal down") << 4.8251F << 4.825F;
    QTest::newRow("fourth decimal up") << 7.1249F << 7.125F;
    QTest::newRow("below a thousandth") << 0.0004F << 0.0F;
}

void TestTurnsAndWire::catalogDimensionsRoundedToThreeDecimals() {
    QFETCH(float, catalog);
    QFETCH(float, used);
    QCOMPARE(CatalogDimensionForWinding(catalog), used);
}

void TestTurnsAndWire::unknownCoreCheck_data() {
    QTest::addColumn<double>("al");
    QTest::addColumn<double>("da");
    QTest::addColumn<double>("di");
    QTest::addColumn<double>("h");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("emptied"); // A = AL, O = Da, I = Di, H = H

    QTest::newRow("valid core") << 20.0 << 12.7 << 7.7 << 4.83 << true << "";
    // Da must exceed Di, and when it does not both diameters are emptied; each value that is not
    // positive is emptied on its own.
    QTest::newRow("Da equals Di") << 20.0 << 10.0 << 10.0 << 4.0 << false << "OI";
    QTest::newRow("Di above Da") << 20.0 << 7.0 << 10.0 << 4.0 << false << "OI";
    QTest::newRow("Di zero") << 20.0 << 12.7 << 0.0 << 4.83 << false << "I";
    QTest::newRow("AL and H not positive") << 0.0 << 12.7 << 7.7 << -1.0 << false << "AH";
    // Da and Di are only compared when both are positive: all zero empties each field once, and a
    // zero Da with a valid Di empties only Da.
    QTest::newRow("all zero, order not checked") << 0.0 << 0.0 << 0.0 << 0.0 << false << "AOIH";
    QTest::newRow("zero Da wins over order") << 20.0 << 0.0 << 7.7 << 4.83 << false << "O";
}

void TestTurnsAndWire::unknownCoreCheck() {
    QFETCH(double, al);
    QFETCH(double, da);
    QFETCH(double, di);
    QFETCH(double, h);
    QFETCH(bool, valid);
    QFETCH(QString, emptied);
    const auto verdict = CheckUnknownCore(al, da, di, h);
    QCOMPARE(verdict.valid, valid);
    // The flags are appended in the fixed order A, O, I, H so the set compares as one string.
    QString actual;
    actual += verdict.emptyAl ? "A" : "";
    actual += verdict.emptyOuterDiameter ? "O" : "";
    actual += verdict.emptyInnerDiameter ? "I" : "";
    actual += verdict.emptyHeight ? "H" : "";
    QCOMPARE(actual, emptied);
}

QTEST_GUILESS_MAIN(TestTurnsAndWire)
#include "tst_turnsandwire.moc"
