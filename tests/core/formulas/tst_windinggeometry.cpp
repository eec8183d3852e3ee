// Where the turns of a ring-core winding lie: a layer that just fits, one turn too many, three
// layers, one turn, a stack, windings that cannot be wound or make no sense, and the angles of
// the turns around the leads' gap, against figures worked out by hand.
#include "formulas/WindingGeometry.h"

#include "formulas/CoilFormulas.h"

#include "support/CLocale.h"

#include <QTest>

#include <cmath>

using namespace torvik;

Q_DECLARE_METATYPE(torvik::RingWindingLayout::Verdict)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)
Q_DECLARE_METATYPE(torvik::SolenoidLayout::Verdict)

namespace {

const CoreDimensions kFt50{12.7, 7.15, 4.8};
const CoreDimensions kFt240{61.0, 35.55, 12.7};

// The widest wire of 10 turns in one layer on an FT50, as the turns frame gives it:
// 7.15 · sin 18° / (1 + sin 18°) − 0.001 = 1.68689 mm.
double Ft50TenTurnWire() {
    return static_cast<double>(MaxWireDiameter(10, 7.15F).value());
}

} // namespace

class TestWindingGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void layers_data();
    void layers();
    void anglesAroundTheGap();
    void radiiOfTheLayers();
    void aStackIsHigher();
    void turnsInALayerAgreeWithTheWidestWire();
    void solenoids_data();
    void solenoids();
};

void TestWindingGeometry::layers_data() {
    QTest::addColumn<double>("wire");
    QTest::addColumn<int>("turns");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("insulation");
    QTest::addColumn<RingWindingLayout::Verdict>("verdict");
    QTest::addColumn<std::vector<std::int32_t>>("perLayer");
    using V = RingWindingLayout::Verdict;
    const double ten = Ft50TenTurnWire();
    QTest::newRow("the widest wire of 10 turns just fits all round")
        << ten << 10 << 360.0 << 0.0 << V::OneLayer << std::vector<std::int32_t>{10};
    QTest::newRow("one turn too many")
        << ten << 11 << 360.0 << 0.0 << V::Layers << std::vector<std::int32_t>{10, 1};
    // Over 330° the chord 2 · 2.7316 · sin(330° / 2n) ≥ 1.6869 holds up to n = 9.
    QTest::newRow("the leads' gap takes one")
        << ten << 10 << 330.0 << 0.0 << V::Layers << std::vector<std::int32_t>{9, 1};
    // 0.3 mm: 65, then 59 on a hole of 6.55 mm (59.97 turns' room), then 54 on 5.95 mm.
    QTest::newRow("three layers") << 0.3 << 150 << 330.0 << 0.0 << V::Layers
                                  << std::vector<std::int32_t>{65, 59, 26};
    // The insulation widens the wire: 0.2 mm + 2 · 0.05 mm winds as 0.3 mm.
    QTest::newRow("insulation") << 0.2 << 150 << 330.0 << 0.05 << V::Layers
                                << std::vector<std::int32_t>{65, 59, 26};
    QTest::newRow("one turn") << 5.0 << 1 << 330.0 << 0.0 << V::OneLayer
                              << std::vector<std::int32_t>{1};
    // 1 mm: 17, 11, 5 and 1 turn in holes of 7.15, 5.15, 3.15 and 1.15 mm, then none: 34.
    QTest::newRow("the hole full")
        << 1.0 << 35 << 330.0 << 0.0 << V::CannotBeWound << std::vector<std::int32_t>{};
    QTest::newRow("the hole just full")
        << 1.0 << 34 << 330.0 << 0.0 << V::Layers << std::vector<std::int32_t>{17, 11, 5, 1};
    QTest::newRow("wire wider than the hole")
        << 8.0 << 1 << 330.0 << 0.0 << V::CannotBeWound << std::vector<std::int32_t>{};
    QTest::newRow("more turns than are drawn")
        << 0.001 << 5001 << 330.0 << 0.0 << V::TooManyToDraw << std::vector<std::int32_t>{};
    QTest::newRow("no turns") << 1.0 << 0 << 330.0 << 0.0 << V::Invalid
                              << std::vector<std::int32_t>{};
    QTest::newRow("no wire") << 0.0 << 5 << 330.0 << 0.0 << V::Invalid
                             << std::vector<std::int32_t>{};
    QTest::newRow("no spread") << 1.0 << 5 << 0.0 << 0.0 << V::Invalid
                               << std::vector<std::int32_t>{};
    QTest::newRow("more than a circle")
        << 1.0 << 5 << 400.0 << 0.0 << V::Invalid << std::vector<std::int32_t>{};
    QTest::newRow("negative insulation")
        << 1.0 << 5 << 330.0 << -0.1 << V::Invalid << std::vector<std::int32_t>{};
    QTest::newRow("NaN wire") << std::nan("") << 5 << 330.0 << 0.0 << V::Invalid
                              << std::vector<std::int32_t>{};
}

void TestWindingGeometry::layers() {
    QFETCH(double, wire);
    QFETCH(int, turns);
    QFETCH(double, spread);
    QFETCH(double, insulation);
    QFETCH(RingWindingLayout::Verdict, verdict);
    QFETCH(std::vector<std::int32_t>, perLayer);
    const RingWindingLayout layout = LayOutRingWinding({kFt50, 1, turns, wire, insulation, spread});
    QCOMPARE(layout.verdict, verdict);
    QCOMPARE(layout.turnsPerLayer, perLayer);
    std::int32_t drawn = 0;
    for (const std::int32_t n : perLayer) {
        drawn += n;
    }
    QCOMPARE(layout.turns.size(), std::size_t(drawn));
    if (!perLayer.empty()) {
        QCOMPARE(drawn, turns);
    }
}

void TestWindingGeometry::anglesAroundTheGap() {
    // 11 turns over 330°: the gap from 255° to 285° at the bottom, a pitch of 30°, each turn in
    // the middle of its share, the first at 300°, the last at 240°.
    const RingWindingLayout layout = LayOutRingWinding({kFt240, 1, 11, 1.0, 0.0, 330.0});
    QCOMPARE(layout.verdict, RingWindingLayout::Verdict::OneLayer);
    QCOMPARE(layout.gapFromDegrees, 255.0);
    QCOMPARE(layout.gapToDegrees, 285.0);
    QCOMPARE(layout.turns.front().angleDegrees, 300.0);
    QCOMPARE(layout.turns[2].angleDegrees, 0.0);
    QCOMPARE(layout.turns.back().angleDegrees, 240.0);
    for (const DrawnTurn& turn : layout.turns) {
        const bool inGap = turn.angleDegrees > 255.0 && turn.angleDegrees < 285.0;
        QVERIFY(!inGap);
    }
    // All round: no gap, the same pitch, starting half a pitch past the bottom.
    const RingWindingLayout round = LayOutRingWinding({kFt240, 1, 12, 1.0, 0.0, 360.0});
    QCOMPARE(round.gapFromDegrees, round.gapToDegrees);
    QCOMPARE(round.turns.front().angleDegrees, 285.0);
}

void TestWindingGeometry::radiiOfTheLayers() {
    // 0.3 mm on an FT50: the wire's centre half a wire inside the hole (3.425 mm), the next layer
    // a wire further in (3.125 mm); outside, half a wire out (6.5 mm), then a wire further.
    const RingWindingLayout layout = LayOutRingWinding({kFt50, 1, 150, 0.3, 0.0, 330.0});
    const DrawnTurn& first = layout.turns.front();
    QCOMPARE(first.layer, 0);
    QVERIFY(std::abs(first.innerRadiusMm - 3.425) < 1e-12);
    QVERIFY(std::abs(first.outerRadiusMm - 6.5) < 1e-12);
    const DrawnTurn& second = layout.turns[65];
    QCOMPARE(second.layer, 1);
    QVERIFY(std::abs(second.innerRadiusMm - 3.125) < 1e-12);
    QVERIFY(std::abs(second.outerRadiusMm - 6.8) < 1e-12);
    QCOMPARE(layout.turns.back().layer, 2);
    QCOMPARE(layout.wireMm, 0.3);
}

void TestWindingGeometry::aStackIsHigher() {
    const RingWindingLayout two = LayOutRingWinding({kFt240, 2, 12, 2.0, 0.0, 330.0});
    QCOMPARE(two.heightMm, 25.4);
    QCOMPARE(two.verdict, RingWindingLayout::Verdict::OneLayer);
    QCOMPARE(LayOutRingWinding({kFt240, 0, 12, 2.0, 0.0, 330.0}).verdict,
             RingWindingLayout::Verdict::Invalid);
}

void TestWindingGeometry::turnsInALayerAgreeWithTheWidestWire() {
    // Over a full circle the widest single-layer wire of n turns gives room for n turns again.
    for (const float hole : {3.05F, 7.15F, 12.7F, 35.55F}) {
        for (const std::int32_t n : {1, 2, 3, 7, 10, 24, 60}) {
            const double wire = static_cast<double>(MaxWireDiameter(n, hole).value());
            QCOMPARE(TurnsInLayer(hole, wire, 360.0), n);
        }
    }
    // And the widest wire over any spread just fits that many over it.
    for (const double spread : {90.0, 180.0, 300.0, 330.0, 360.0}) {
        for (const std::int32_t n : {1, 2, 5, 12, 40}) {
            QCOMPARE(TurnsInLayer(35.55, WidestWireInLayer(n, 35.55, spread), spread), n);
        }
    }
    QVERIFY(std::abs(WidestWireInLayer(10, 7.15, 360.0) -
                     static_cast<double>(MaxWireDiameter(10, 7.15F).value())) < 1e-6);
    QCOMPARE(WidestWireInLayer(0, 7.15, 330.0), 0.0);
    QCOMPARE(TurnsInLayer(7.15, 8.0, 360.0), 0);
    QCOMPARE(TurnsInLayer(7.15, 4.0, 360.0), 1); // no room for a second beside it
    QCOMPARE(TurnsInLayer(7.15, 1.0, -5.0), 0);
}

void TestWindingGeometry::solenoids_data() {
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("wire");
    QTest::addColumn<SolenoidLayout::Verdict>("verdict");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<int>("drawn");
    using V = SolenoidLayout::Verdict;
    // 10 turns over 20 mm: a pitch of 2 mm, the first centre at 1 mm, the last at 19 mm.
    QTest::newRow("the page's wire") << 10.0 << 20.0 << 0.0 << V::SideBySide << 2.0 << 10;
    QTest::newRow("thinner wire") << 10.0 << 20.0 << 1.5 << V::SideBySide << 2.0 << 10;
    QTest::newRow("thicker wire") << 10.0 << 20.0 << 2.1 << V::Overlapping << 2.0 << 10;
    // 12.4 turns over 31 mm: a pitch of 2.5 mm, 12 turns drawn.
    QTest::newRow("not a whole number") << 12.4 << 31.0 << 0.0 << V::SideBySide << 2.5 << 12;
    QTest::newRow("less than one turn") << 0.3 << 3.0 << 0.0 << V::SideBySide << 10.0 << 1;
    QTest::newRow("too many") << 5001.0 << 100.0 << 0.0 << V::TooManyToDraw << 0.0 << 0;
    QTest::newRow("no turns") << 0.0 << 20.0 << 0.0 << V::Invalid << 0.0 << 0;
    QTest::newRow("no length") << 10.0 << 0.0 << 0.0 << V::Invalid << 0.0 << 0;
    QTest::newRow("negative wire") << 10.0 << 20.0 << -1.0 << V::Invalid << 0.0 << 0;
}

void TestWindingGeometry::solenoids() {
    QFETCH(double, turns);
    QFETCH(double, length);
    QFETCH(double, wire);
    QFETCH(SolenoidLayout::Verdict, verdict);
    QFETCH(double, pitch);
    QFETCH(int, drawn);
    const SolenoidLayout layout = LayOutSolenoid({turns, 15.0, length, wire});
    QCOMPARE(layout.verdict, verdict);
    QVERIFY(std::abs(layout.pitchMm - pitch) < 1e-12);
    QCOMPARE(layout.drawnTurns, drawn);
    QCOMPARE(layout.centresMm.size(), std::size_t(drawn));
    if (drawn > 0) {
        QVERIFY(std::abs(layout.centresMm.front() - pitch / 2.0) < 1e-12);
        QCOMPARE(layout.wireMm, wire > 0.0 ? wire : pitch);
    }
}

QTEST_GUILESS_MAIN(TestWindingGeometry)
#include "tst_windinggeometry.moc"
