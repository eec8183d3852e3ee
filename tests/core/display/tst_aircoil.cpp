// Single-layer air coils and the straight wire, with their display units.
#include "display/AirCoil.h"

#include "support/CLocale.h"

#include <QTest>

using namespace torvik;

namespace {

// A nullopt shows as "<unchanged>", so an expected string tells an output left unset apart from an
// empty one.
QString Shown(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<unchanged>");
}

// Value and unit are joined by one space, so the unit's placement is part of the comparison.
QString Shown(const std::optional<ValueAndUnit>& shown) {
    return shown ? QString::fromStdString(shown->value + " " + shown->unit)
                 : QStringLiteral("<unchanged>");
}

// Metres per inch, used to give the imperial rows' coil sizes in metres.
constexpr double kInch = 0.0254;

} // namespace

class TestAirCoil : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void solenoidTurns_data();
    void solenoidTurns();
    void solenoidTurnsNeedAllInputs();
    void solenoidInductance_data();
    void solenoidInductance();
    void straightWire_data();
    void straightWire();
};

// The inputs are henries and metres in every row. The imperial flag only picks the units of the
// wire length and of the largest wire, which in imperial is shown as a gauge.
void TestAirCoil::solenoidTurns_data() {
    QTest::addColumn<double>("inductanceH");
    QTest::addColumn<double>("diameterM");
    QTest::addColumn<double>("lengthM");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("shown"); // turns | wire length unit | largest wire unit

    // clang-format off
    QTest::newRow("1 µH on 10 x 20 mm") << 1e-6 << 0.01 << 0.02 << false << "15.74 | 49.443 cm | 1.271 mm";
    QTest::newRow("10 µH on 20 x 30 mm") << 10e-6 << 0.02 << 0.03 << false << "31.42 | 1.974 m | 0.955 mm";
    QTest::newRow("wide pitch in cm") << 1e-8 << 0.01 << 0.1 << false << "3.25 | 10.213 cm | 3.076 cm";
    // The imperial rows give their sizes through kInch, here half an inch by one inch.
    QTest::newRow("1 µH on 0.5 x 1 in") << 1e-6 << 0.5 * kInch << kInch << true << "13.97 | 1.828 ft | 13 AWG";
    QTest::newRow("thinner than gauge 40") << 0.1 << 0.005 << 0.01 << true << "7038.3 | 120.907 yd | xxx AWG";
    // clang-format on
}

void TestAirCoil::solenoidTurns() {
    QFETCH(double, inductanceH);
    QFETCH(double, diameterM);
    QFETCH(double, lengthM);
    QFETCH(bool, imperial);
    QFETCH(QString, shown);
    // "." is passed as the decimal separator, so every expected figure uses a point.
    const auto texts = DescribeSolenoidTurns(inductanceH, diameterM, lengthM, imperial, ".");
    QCOMPARE(QStringLiteral("%1 | %2 %3 | %4 %5")
                 .arg(Shown(texts.turns), Shown(texts.wireLength), Shown(texts.wireLengthUnit),
                      Shown(texts.maxWire), Shown(texts.maxWireUnit)),
             shown);
}

// Each array zeroes one input in turn: inductance, then diameter, then length. Any single zero
// must leave turns, wire length and largest wire all unset.
void TestAirCoil::solenoidTurnsNeedAllInputs() {
    for (const auto& inputs :
         {std::array{0.0, 0.01, 0.02}, std::array{1e-6, 0.0, 0.02}, std::array{1e-6, 0.01, 0.0}}) {
        const auto texts = DescribeSolenoidTurns(inputs[0], inputs[1], inputs[2], false, ".");
        QVERIFY(!texts.turns && !texts.wireLength && !texts.maxWire);
    }
}

// Unlike DescribeSolenoidTurns, these diameter and length values are millimetres, or inches when
// imperial is set.
void TestAirCoil::solenoidInductance_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("shown");
    QTest::newRow("10 turns, 10 x 20 mm") << 10.0 << 10.0 << 20.0 << "403.734 nH";
    QTest::newRow("20 turns, 20 x 10 mm") << 20.0 << 20.0 << 10.0 << "8.299 µH";
    QTest::newRow("100 turns, 50 x 100 mm") << 100.0 << 50.0 << 100.0 << "201.867 µH";
    // Ten times the turns of the previous row on the same coil gives a hundredfold inductance:
    // 201.867 µH × 100 = 20.187 mH, with the unit stepping up.
    QTest::newRow("1000 turns, 50 x 100 mm") << 1000.0 << 50.0 << 100.0 << "20.187 mH";
    // All zeros still give a figure, "0.0 nH", rather than nullopt.
    QTest::newRow("all empty") << 0.0 << 0.0 << 0.0 << "0.0 nH";
}

void TestAirCoil::solenoidInductance() {
    QFETCH(double, turns);
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(QString, shown);
    QCOMPARE(Shown(DescribeSolenoidInductance(turns, diameter, length, false, ".")), shown);
    // The same coil in inches gives the same inductance.
    QCOMPARE(Shown(DescribeSolenoidInductance(turns, diameter / 25.4, length / 25.4, true, ".")),
             shown);
}

// Diameter and length are in millimetres, or inches when imperial is set. The "21" that
// straightWire passes to DescribeStraightWire is the gauge its rows are named for.
void TestAirCoil::straightWire_data() {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("withoutSkinEffect");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("1 x 100 mm, direct current") << 1.0 << 100.0 << true << false << "104.829 nH";
    // The skin-effect figure is lower by an amount that grows with length. The gap is 5 nH for 100
    // mm, 0.5 µH for 10000 mm and 5.08 nH for 4 in (101.6 mm).
    QTest::newRow("1 x 100 mm, skin effect") << 1.0 << 100.0 << false << false << "99.829 nH";
    // These rows give a zero diameter in imperial and expect a finite inductance, relying on the
    // gauge "21" passed below.
    QTest::newRow("gauge 21, 4 in, direct current") << 0.0 << 4.0 << true << true << "113.423 nH";
    QTest::newRow("gauge 21, 4 in, skin effect") << 0.0 << 4.0 << false << true << "108.343 nH";
    QTest::newRow("1 x 10000 mm, direct current") << 1.0 << 10000.0 << true << false << "19.693 µH";
    QTest::newRow("1 x 10000 mm, skin effect") << 1.0 << 10000.0 << false << false << "19.193 µH";
    QTest::newRow("both empty") << 0.0 << 0.0 << true << false << "0.0 pH";
    // The formula turns negative for a wire about as thick as long: no inductance is shown.
    QTest::newRow("shorter than thick") << 10.0 << 1.0 << true << false << "XXX nH";
    // clang-format on
}

void TestAirCoil::straightWire() {
    QFETCH(double, diameter);
    QFETCH(double, length);
    QFETCH(bool, withoutSkinEffect);
    QFETCH(bool, imperial);
    QFETCH(QString, shown);
    QCOMPARE(Shown(DescribeStraightWire(diameter, length, withoutSkinEffect, imperial, "21", ".")),
             shown);
}

QTEST_GUILESS_MAIN(TestAirCoil)
#include "tst_aircoil.moc"
