// Solenoid, straight-wire, reactance and largest-wire formulas.
#include "formulas/CoilFormulas.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

using namespace torvik;

class TestCoilFormulas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void shapeFactor_data();
    void shapeFactor();
    void shapeFactorBranchesMeetAtOne();
    void solenoidInductanceAndTurnsAreInverse();
    void solenoidInductanceInInches();
    void solenoidZeroInputs();
    void solenoidFaults();
    void straightWire_data();
    void straightWire();
    void straightWireFaults();
    void reactance();
    void maxWireDiameter_data();
    void maxWireDiameter();
    void maxWireDiameterNeedsATurn();
};

void TestCoilFormulas::shapeFactor_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // x near zero is the long-coil end, where the factor tends to 1. It falls as x grows, down to
    // 0.203 at 10, and the tolerance widens with x.
    QTest::newRow("very long coil") << 1e-9 << 1.0 << 1e-6;
    QTest::newRow("x = 0.5") << 0.5 << 0.81813 << 1e-4;
    QTest::newRow("x = 1") << 1.0 << 0.68842 << 1e-4;
    QTest::newRow("x = 10") << 10.0 << 0.203 << 1e-3;
}

void TestCoilFormulas::shapeFactor() {
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const auto k = SolenoidShapeFactor(x);
    QVERIFY(k.ok());
    TORVIK_COMPARE_NEAR(k.value(), expected, tolerance);
}

void TestCoilFormulas::shapeFactorBranchesMeetAtOne() {
    // 1 and the next value above it land on either side of the branch point, so each form is
    // evaluated once.
    const double shortBranch = SolenoidShapeFactor(1.0).value();
    const double longBranch = SolenoidShapeFactor(1.0 + 1e-12).value();
    // Lundin's two forms agree to a few millionths where they meet.
    TORVIK_COMPARE_NEAR(longBranch, shortBranch, 1e-5);
}

void TestCoilFormulas::solenoidInductanceAndTurnsAreInverse() {
    // 10 turns on 10 mm diameter, 20 mm length: about 0.404 µH, and back to 10 turns.
    const auto inductanceUh = SolenoidInductance(10.0, 10.0, 20.0, false);
    QVERIFY(inductanceUh.ok());
    TORVIK_COMPARE_NEAR(inductanceUh.value(), 0.4037, 0.0001);

    // SolenoidTurns takes henries and metres, so the µH result is scaled by 1e-6, and 10 mm and 20
    // mm become 0.01 m and 0.02 m.
    const auto turns = SolenoidTurns(inductanceUh.value() * 1e-6, 0.01, 0.02);
    QVERIFY(turns.ok());
    TORVIK_COMPARE_NEAR(turns.value(), 10.0, 1e-9);
    // The rounded 0.404 µH still gives ten turns within 0.005.
    TORVIK_COMPARE_NEAR(SolenoidTurns(0.404e-6, 0.01, 0.02).value(), 10.0, 0.005);
}

void TestCoilFormulas::solenoidInductanceInInches() {
    const double metric = SolenoidInductance(10.0, 10.0, 20.0, false).value();
    // Both sizes are divided by 25.4 and passed with true for inches; the result must match the
    // metric µH to 1e-12.
    const double imperial = SolenoidInductance(10.0, 10.0 / 25.4, 20.0 / 25.4, true).value();
    TORVIK_COMPARE_NEAR(imperial, metric, 1e-12);
}

void TestCoilFormulas::solenoidZeroInputs() {
    // A zero inductance, diameter or turns count gives a valid 0, not a fault.
    QCOMPARE(SolenoidTurns(0.0, 0.01, 0.02).value(), 0.0);
    QCOMPARE(SolenoidTurns(1e-6, 0.0, 0.02).value(), 0.0);
    QCOMPARE(SolenoidTurns(0.0, 0.01, 0.0).value(), 0.0); // zero inductance wins, no division
    QCOMPARE(SolenoidInductance(0.0, 10.0, 20.0, false).value(), 0.0);
    QCOMPARE(SolenoidInductance(10.0, 0.0, 20.0, false).value(), 0.0);
    QCOMPARE(SolenoidInductance(10.0, 10.0, 0.0, true).value(), 0.0);
}

void TestCoilFormulas::solenoidFaults() {
    // Zero length with a nonzero inductance is the one case here reported as DivisionByZero.
    const auto zeroLength = SolenoidTurns(1e-6, 0.01, 0.0);
    QVERIFY(!zeroLength.ok());
    QCOMPARE(zeroLength.fault(), Fault::DivisionByZero);
    QVERIFY(!SolenoidTurns(-1e-6, 0.01, 0.02).ok());             // root of a negative number
    QVERIFY(!SolenoidInductance(10.0, -10.0, 20.0, false).ok()); // negative shape ratio
    QVERIFY(!SolenoidInductance(1e200, 1e200, 1.0, false).ok()); // overflow
}

void TestCoilFormulas::straightWire_data() {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("withoutSkinEffect");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<double>("expectedNh");

    // 2 × ℓ × (ln(4ℓ/d) − δ), ℓ and d in cm: 2 × 10 × (ln 400 − 1) = 99.83.
    QTest::newRow("1 mm, 100 mm, skin effect") << 1.0 << 100.0 << false << false << "" << 99.829;
    // Without skin effect δ is 0.75 instead of 1: 20 × (ln 400 − 0.75) = 104.83.
    QTest::newRow("1 mm, 100 mm, direct current") << 1.0 << 100.0 << true << false << "" << 104.829;
    // AWG 18 is 0.10236 cm; 3.937 in is 10.0 cm: 20 × (ln(40 / 0.10236) − 1) = 99.36.
    QTest::newRow("AWG 18, 3.937 in") << 99.0 << 3.937 << false << true << "18" << 99.36;
    // A zero diameter or zero length gives 0 nH, not a fault.
    QTest::newRow("zero diameter") << 0.0 << 100.0 << false << false << "" << 0.0;
    QTest::newRow("zero length") << 1.0 << 0.0 << false << false << "" << 0.0;
}

void TestCoilFormulas::straightWire() {
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(bool, withoutSkinEffect);
    QFETCH(bool, imperial);
    QFETCH(QString, gauge);
    QFETCH(double, expectedNh);
    const auto inductance =
        StraightWireInductance(diameter, length, withoutSkinEffect, imperial, gauge.toStdString());
    QVERIFY(inductance.ok());
    TORVIK_COMPARE_NEAR(inductance.value(), expectedNh, 0.01);
}

void TestCoilFormulas::straightWireFaults() {
    QVERIFY(!StraightWireInductance(-1.0, 100.0, false, false, "").ok());
    // A gauge text of 1e999 overflows a double, so the call fails.
    QVERIFY(!StraightWireInductance(1.0, 100.0, false, true, "1e999").ok());
}

void TestCoilFormulas::reactance() {
    // 2π · 1 MHz · 1 µH = 2π Ω. Zero frequency gives 0, and 1e300 × 1e300 overflows and fails.
    TORVIK_COMPARE_NEAR(Reactance(1e6, 1e-6).value(), 6.28318530717958, 1e-12);
    QCOMPARE(Reactance(0.0, 1.0).value(), 0.0);
    QVERIFY(!Reactance(1e300, 1e300).ok());
}

void TestCoilFormulas::maxWireDiameter_data() {
    QTest::addColumn<int>("turns");
    QTest::addColumn<float>("innerDiameter");
    QTest::addColumn<double>("expected");

    // A single turn gets the whole hole less 0.01: 7.7 − 0.01 = 7.69.
    QTest::newRow("one turn") << 1 << 7.7F << 7.69;
    // From two turns on, the values follow Di · sin(π/N) / (1 + sin(π/N)) − 0.01/N: 7.7 · 1 / 2 −
    // 0.005 = 3.845.
    QTest::newRow("two turns") << 2 << 7.7F << 3.845;
    // sin(π/6) = 0.5, so 9 · 0.5 / 1.5 = 3.0, less 0.01/6.
    QTest::newRow("six turns") << 6 << 9.0F << 3.0 - 0.01 / 6;
    // sin(π/23) = 0.13617, so 7.7 · 0.13617 / 1.13617 − 0.01/23 = 0.9224.
    QTest::newRow("23 turns on 7.7 mm") << 23 << 7.7F << 0.9224;
}

void TestCoilFormulas::maxWireDiameter() {
    QFETCH(int, turns);
    QFETCH(float, innerDiameter);
    QFETCH(double, expected);
    const auto diameter = MaxWireDiameter(turns, innerDiameter);
    QVERIFY(diameter.ok());
    TORVIK_COMPARE_NEAR(diameter.value(), expected, 1e-4);
}

void TestCoilFormulas::maxWireDiameterNeedsATurn() {
    // Zero or negative turns give a fault rather than a diameter.
    QVERIFY(!MaxWireDiameter(0, 7.7F).ok());
    QVERIFY(!MaxWireDiameter(-3, 7.7F).ok());
}

QTEST_GUILESS_MAIN(TestCoilFormulas)
#include "tst_coilformulas.moc"
