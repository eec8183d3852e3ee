// The words beside a winding drawing: the dimensions in millimetres or in inches and AWG, the
// turns frame's wire length, and what the layout says, in the language asked for.
#include "display/WindingTexts.h"

#include "support/CLocale.h"
#include "support/Languages.h"

#include <QStringList>
#include <QTest>

using namespace torvik;

namespace {

// Turns the dimension lines into a QStringList, keeping their order, so QCOMPARE can compare whole
// lists and print both on a mismatch; status and warning are read from the texts directly.
QStringList Lines(const WindingDrawingTexts& texts) {
    QStringList lines;
    for (const std::string& line : texts.dimensions) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

const CoreDimensions kFt240{61.0, 35.55, 12.7};

} // namespace

class TestWindingTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void ringInMillimetres();
    void ringInInchesAndAwg();
    void whatTheLayoutSays();
    void airCoil();
};

void TestWindingTexts::ringInMillimetres() {
    // The second field is 2 here and 1 in the inch test, and the shown height doubles with it: 2 ×
    // 12.7 mm gives "h = 25,4 mm".
    const RingWindingLayout layout = LayOutRingWinding({kFt240, 2, 12, 1.0, 0.0, 330.0});
    const WindingDrawingTexts texts =
        DescribeRingWinding(layout, kFt240, 12, 40.5F, false, test::German(), ",");
    QCOMPARE(Lines(texts),
             (QStringList{"Da = 61,0 mm", "Di = 35,55 mm", "h = 25,4 mm", "Draht: 1,0 mm",
                          "Windungszahl: 12", "Verteilt über 330°", "Drahtlänge: 40,5 cm"}));
    // Twelve turns of 1.0 mm fit in a single layer, so the status names one layer and no warning
    // is raised.
    QCOMPARE(QString::fromStdString(texts.status), QStringLiteral("12 Windungen in einer Lage."));
    QVERIFY(!texts.warning);
}

void TestWindingTexts::ringInInchesAndAwg() {
    // 61 mm = 2.402 in, 35.55 mm = 1.4 in, 12.7 mm = 0.5 in; 1.024 mm is AWG 18; 40.5 cm is
    // 1.329 ft, as the turns frame writes it.
    const RingWindingLayout layout = LayOutRingWinding({kFt240, 1, 12, 1.024, 0.0, 330.0});
    // true switches the lengths to inches and the wire to its AWG number.
    const WindingDrawingTexts texts =
        DescribeRingWinding(layout, kFt240, 12, 40.5F, true, test::English(), ".");
    const QStringList lines = Lines(texts);
    QCOMPARE(lines.at(0), QStringLiteral("Da = 2.402 in"));
    QCOMPARE(lines.at(1), QStringLiteral("Di = 1.4 in"));
    QCOMPARE(lines.at(2), QStringLiteral("h = 0.5 in"));
    QCOMPARE(lines.at(3), QStringLiteral("Wire: AWG 18"));
    // The seventh line, index 6, is the wire length; the turns and spread lines between are not
    // checked here.
    QCOMPARE(lines.at(6), QStringLiteral("Length (wire): 1.329 ft"));
}

void TestWindingTexts::whatTheLayoutSays() {
    const CoreDimensions ft50{12.7, 7.15, 4.8};
    // 150 turns of 0.3 mm on the small ring need three layers, and the counts in the status add
    // up: 65 + 59 + 26 = 150.
    const WindingDrawingTexts layers =
        DescribeRingWinding(LayOutRingWinding({ft50, 1, 150, 0.3, 0.0, 330.0}), ft50, 150,
                            std::nullopt, false, test::English(), ".");
    QCOMPARE(QString::fromStdString(layers.status),
             QStringLiteral("150 turns in 3 layers (65 + 59 + 26); from the second layer on, "
                            "turns lie over others (red)."));
    QVERIFY(layers.warning);
    QCOMPARE(Lines(layers).size(), 6); // no wire length without the turns frame's
    const WindingDrawingTexts full =
        DescribeRingWinding(LayOutRingWinding({ft50, 1, 35, 1.0, 0.0, 330.0}), ft50, 35,
                            std::nullopt, false, test::French(), ",");
    QVERIFY(QString::fromStdString(full.status).startsWith(QStringLiteral("Impossible")));
    QVERIFY(full.warning);
    const WindingDrawingTexts invalid =
        DescribeRingWinding(LayOutRingWinding({ft50, 1, 5, -1.0, 0.0, 330.0}), ft50, 5,
                            std::nullopt, false, test::Italian(), ",");
    QVERIFY(invalid.dimensions.empty());
    QVERIFY(invalid.warning);
}

void TestWindingTexts::airCoil() {
    // Turns, diameter and length in that order, as the next call reads them: 10 turns over 30 mm
    // give a pitch of 30 / 10 = 3.0 mm.
    const SolenoidFigures coil{10.0, 20.0, 30.0};
    const WindingDrawingTexts texts =
        DescribeSolenoid(LayOutSolenoid({coil.turns, coil.diameterMm, coil.lengthMm, 0.0}), coil,
                         false, test::English(), ".");
    QCOMPARE(Lines(texts), (QStringList{"D = 20.0 mm", "Length: 30.0 mm", "Turns: 10.0",
                                        "Pitch: 3.0 mm", "Wire: 3.0 mm"}));
    QCOMPARE(QString::fromStdString(texts.status),
             QStringLiteral("10 turns side by side in one layer."));
    const WindingDrawingTexts thick =
        DescribeSolenoid(LayOutSolenoid({coil.turns, coil.diameterMm, coil.lengthMm, 3.5}), coil,
                         false, test::English(), ".");
    QVERIFY(thick.warning);
    QVERIFY(QString::fromStdString(thick.status).contains(QStringLiteral("3.0 mm")));
}

QTEST_GUILESS_MAIN(TestWindingTexts)
#include "tst_windingtexts.moc"
