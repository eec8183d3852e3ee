// The finder table's cells: the figures in their masks and units, what a row's kind leaves
// empty, the marks of a calibrated core and of a loss from µ″, rejected rows, the score's tool
// tip, every text in the language asked for.
#include "display/FinderTexts.h"

#include "display/FamilyTexts.h"

#include "support/CLocale.h"
#include "support/Languages.h"

#include <QTest>

using namespace torvik;
using namespace torvik::finder;

namespace {

// A wound inductor on the first catalog core, with every figure a search can give.
FinderRow WoundRow() {
    // The figures are chosen so that rounding shows. 0.456 and 0.1234 lose digits in the table but
    // keep them in CSV, and lossFromTable adds the µ″ mark to the loss cell.
    FinderRow row;
    row.turns = 12;
    row.wireLengthCm = 34.5F;
    row.maxWireDiameterMm = 0.8F;
    row.woundInductanceUh = 10.5;
    row.woundDeviation = 0.05;
    row.fluxRatio = 0.456;
    row.totalLossW = 0.1234;
    row.lossFromTable = true;
    row.quality = 143.6;
    row.inductanceAtDcUh = 9.25;
    row.score = 0.8749;
    // Each part appears in the score tip as the figure's value, the points it earned and the
    // weight they are out of. Quality 143.6 earned 2.5 of 3 and volume 0.5 earned 1 of 1.
    row.scoreParts = {{ScoreFigure::Quality, 143.6, 3.0, 2.5},
                      {ScoreFigure::Volume, 0.5, 1.0, 1.0}};
    return row;
}

// Cells are rendered against the shared catalog, so family and size indices refer to its entries.
QString Cell(const FinderRow& row, int column, const CellSetting& setting) {
    return QString::fromStdString(CellText(CoreCatalog::Get(), row, column, setting));
}

} // namespace

class TestFinderTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void woundInductor_data();
    void woundInductor();
    void chokeLeavesTheInductorFiguresEmpty();
    void rowsWithoutAWinding();
    void rejectedRowsAndMarksInEveryLanguage();
    void scoreTip();
    void everyColumnHasAHeadingInEveryLanguage();
    void csvCellsArePlainNumbers_data();
    void csvCellsArePlainNumbers();
    void requirementForAnExport();
};

// The captions are English but the separator is a comma, showing that the separator follows the
// setting and not the language.
void TestFinderTexts::woundInductor_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("stack") << int(Stack) << "1";
    QTest::newRow("turns") << int(Turns) << "12";
    QTest::newRow("wire length") << int(WireLength) << "34,5 cm";
    QTest::newRow("largest wire") << int(MaxWire) << "0,8 mm";
    // A deviation of 0.05 is shown as "(+5 %)" after the inductance, with an explicit sign.
    QTest::newRow("wound inductance and deviation") << int(WoundInductance) << "10,5 µH (+5 %)";
    // 0.456 rounds to a whole percent, 46 %.
    QTest::newRow("flux ratio") << int(FluxRatio) << "46 %";
    QTest::newRow("loss from µ″") << int(Loss) << "0,12 W (from µ″)";
    // The row sets no temperature figure, so this column reads "no data" rather than staying
    // empty.
    QTest::newRow("no temperature data") << int(TemperatureRise) << "no data";
    // Quality 143.6 rounds to 144. The score keeps two decimals, so 0.8749 becomes 0,87.
    QTest::newRow("quality") << int(Quality) << "144";
    QTest::newRow("inductance under DC") << int(InductanceAtDc) << "9,25 µH";
    QTest::newRow("score") << int(Score) << "0,87";
    QTest::newRow("no reason") << int(Reason) << "";
    QTest::newRow("no choke figures") << int(ImpedanceWorst) << "";
    // Any index at or past ColumnCount gives empty text.
    QTest::newRow("beyond the columns") << int(ColumnCount) << "";
}

void TestFinderTexts::woundInductor() {
    QFETCH(int, column);
    QFETCH(QString, text);
    const CellSetting english{FinderKind::Inductor, false, test::English(), ","};
    QCOMPARE(Cell(WoundRow(), column, english), text);
}

void TestFinderTexts::chokeLeavesTheInductorFiguresEmpty() {
    FinderRow row = WoundRow();
    row.worstImpedanceOhm = 812.4;
    row.impedanceLowOhm = 1234.5;
    row.impedanceHighOhm = 812.4;
    row.resistiveShare = 0.714;
    // For a choke the inductance is shown bare, so this deviation must not appear.
    row.woundDeviation = -0.2; // a choke wants no inductance, so none is shown off
    const CellSetting choke{FinderKind::Choke, false, test::German(), ","};
    // Loss-, flux- and quality-related columns are empty for a choke, here with a German setting.
    for (const int column : {FluxRatio, Loss, TemperatureRise, Quality}) {
        QVERIFY2(Cell(row, column, choke).isEmpty(), qPrintable(QString::number(column)));
    }
    QCOMPARE(Cell(row, WoundInductance, choke), QStringLiteral("10,5 µH"));
    // Impedances round to whole ohms (812.4 to 812, 1234.5 to 1235), and the resistive share 0.714
    // shows as 71 %.
    QCOMPARE(Cell(row, ImpedanceWorst, choke), QStringLiteral("812 Ω"));
    QCOMPARE(Cell(row, ImpedanceLow, choke), QStringLiteral("1235 Ω"));
    QCOMPARE(Cell(row, ResistiveShare, choke), QStringLiteral("71 %"));
}

void TestFinderTexts::rowsWithoutAWinding() {
    // A core on which no winding came out shows its name and nothing it does not have.
    FinderRow row = WoundRow();
    // Zero turns marks a core with no winding. Every winding-derived column empties, even though
    // WoundRow's other figures are still set.
    row.turns = 0;
    const CellSetting setting{FinderKind::Inductor, true, test::English(), "."};
    for (const int column :
         {Turns, WireLength, MaxWire, WoundInductance, FluxRatio, Loss, TemperatureRise}) {
        QVERIFY2(Cell(row, column, setting).isEmpty(), qPrintable(QString::number(column)));
    }
    QVERIFY(!Cell(row, Size, setting).isEmpty());
    // In imperial units the largest wire is a gauge.
    row.turns = 12;
    // With the turns restored MaxWire comes back, and because the setting is imperial it is a
    // gauge.
    QVERIFY(Cell(row, MaxWire, setting).endsWith(QStringLiteral(" AWG")));
}

void TestFinderTexts::rejectedRowsAndMarksInEveryLanguage() {
    FinderRow row = WoundRow();
    // The row is rejected and calibrated at once. The reason column shows the rejection caption,
    // and the score must be blank.
    row.rejection = FinderRejection::NotMade;
    row.calibrated = true;
    const CoreFamily& family = CoreCatalog::Get().families().front();
    for (const Language language : test::AllLanguages()) {
        const CellSetting setting{FinderKind::Inductor, false, language, "."};
        QCOMPARE(Cell(row, Reason, setting),
                 QString::fromUtf8(RowCaption(Text::FinderNotMade, language).data()));
        QVERIFY(Cell(row, Score, setting).isEmpty());
        // The material cell is the first family's material 0 name, followed by the calibrated
        // caption in parentheses.
        QCOMPARE(Cell(row, Material, setting),
                 QString::fromStdString(family.material(0).name) + QStringLiteral(" (") +
                     QString::fromUtf8(RowCaption(Text::FinderCalibrated, language).data()) +
                     QLatin1Char(')'));
        const QString name = Cell(row, Family, setting);
        QVERIFY(!name.isEmpty());
        // Family names must come out without any '&'.
        QVERIFY(!name.contains(QLatin1Char('&')));
    }
    // The texts differ by language, so none of them fell back to another's.
    const CellSetting french{FinderKind::Inductor, false, test::French(), "."};
    // A literal French string proves the captions do not all fall back to one language.
    QCOMPARE(Cell(row, Reason, french), QStringLiteral("non fabriqué"));
    // A user's material is named by its maker and name; the program's own measurements say
    // "measured" in the language.
    row.userMaterial = MaterialKey{"measured", "My 43"};
    // A maker of "measured" is replaced by the language's own word, here "mesuré". Any other maker
    // is printed as given before the name.
    QCOMPARE(Cell(row, Material, french), QStringLiteral("mesuré My 43"));
    row.userMaterial = MaterialKey{"Fair-Rite", "43 remeasured"};
    QCOMPARE(Cell(row, Material, french), QStringLiteral("Fair-Rite 43 remeasured"));
}

void TestFinderTexts::scoreTip() {
    const CellSetting german{FinderKind::Inductor, false, test::German(), ","};
    // The tip is a heading line followed by one line per score part. Each line holds the caption
    // and the value as the table shows it, then "→", the points to two decimals, "of" and the
    // weight.
    QCOMPARE(QString::fromStdString(ScoreTip(WoundRow(), german)),
             QStringLiteral("Die Wertung wog:\n") +
                 QString::fromUtf8(RowCaption(Text::FinderScoreQuality, test::German()).data()) +
                 QStringLiteral(": 144 → 2,50 von 3\nKernvolumen / cm³: 0,5 → 1,00 von 1"));
}

void TestFinderTexts::everyColumnHasAHeadingInEveryLanguage() {
    for (const Language language : test::AllLanguages()) {
        for (int column = 0; column < ColumnCount; ++column) {
            QVERIFY2(!Heading(column, language).empty(), qPrintable(QString::number(column)));
        }
        // As with cells, ColumnCount has no heading in any language.
        QVERIFY(Heading(ColumnCount, language).empty());
    }
}

// A German setting with a comma checks that CSV numbers still use a point and carry no unit, the
// unit moving into the heading.
void TestFinderTexts::csvCellsArePlainNumbers_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("cells");
    // Whatever separator the table shows, a point; the unit in the heading, not the cell.
    QTest::newRow("wire length") << int(WireLength) << false << QStringList{"Drahtlänge (cm)"}
                                 << QStringList{"34.5"};
    // 34.5 cm / 2.54 = 13.5827 in.
    QTest::newRow("wire length in inches")
        << int(WireLength) << true << QStringList{"Drahtlänge (in)"} << QStringList{"13.5827"};
    QTest::newRow("largest wire") << int(MaxWire) << false << QStringList{"max. Draht (mm)"}
                                  << QStringList{"0.8"};
    // 0.8 mm lies between AWG 20 (0.812 mm) and 21 (0.723 mm): the nearest, as the turns frame
    // shows it.
    QTest::newRow("largest wire as a gauge")
        << int(MaxWire) << true << QStringList{"max. Draht (AWG)"} << QStringList{"20"};
    // The wound inductance splits into two CSV columns, the value and the deviation, with 0.05
    // written as 5.
    QTest::newRow("wound inductance and its deviation apart")
        << int(WoundInductance) << false << QStringList{"L gewickelt (µH)", "Abweichung (%)"}
        << QStringList{"10.5", "5"};
    // The flux ratio goes out as an unrounded percentage: 0.456 becomes 45.6, where the table
    // shows 46.
    QTest::newRow("flux ratio in percent")
        << int(FluxRatio) << false << QStringList{"B/Bmax (%)"} << QStringList{"45.6"};
    // The loss keeps all its digits and drops the µ″ mark that the table cell shows.
    QTest::newRow("loss, its mark left to the table")
        << int(Loss) << false << QStringList{"Verlust (W)"} << QStringList{"0.1234"};
    // What the table shows as "no data" is an empty CSV cell.
    QTest::newRow("no data is an empty cell")
        << int(TemperatureRise) << false << QStringList{"ΔT (°C)"} << QStringList{""};
    QTest::newRow("score") << int(Score) << false << QStringList{"Wertung"}
                           << QStringList{"0.8749"};
    // Text columns export the catalog name as it stands.
    QTest::newRow("a text column")
        << int(Size) << false << QStringList{"Größe"}
        << QStringList{QString::fromStdString(CoreCatalog::Get().families()[0].size(0).name)};
}

void TestFinderTexts::csvCellsArePlainNumbers() {
    QFETCH(int, column);
    QFETCH(bool, imperial);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, cells);
    const CellSetting german{FinderKind::Inductor, imperial, test::German(), ","};
    QStringList shownHeadings;
    // CsvHeadings can give several headings for one column, matching the cells CsvCells gives for
    // it one to one.
    for (const std::string& heading : CsvHeadings(column, german)) {
        shownHeadings << QString::fromStdString(heading);
    }
    QStringList shownCells;
    for (const std::string& cell : CsvCells(CoreCatalog::Get(), WoundRow(), column, german)) {
        shownCells << QString::fromStdString(cell);
    }
    QCOMPARE(shownHeadings, headings);
    QCOMPARE(shownCells, cells);
}

void TestFinderTexts::requirementForAnExport() {
    const CoreCatalog& catalog = CoreCatalog::Get();
    FinderRequirement inductor;
    inductor.inductanceH = 22e-6;
    inductor.frequencyMHz = 7.0;
    inductor.voltage = 30.0;
    inductor.maxRiseC = 40.0;
    inductor.purpose = FinderPurpose::Power;
    inductor.wireMm = 0.8;
    inductor.singleLayer = true;
    // Every family is off except the first two. The Familien line lists those by name, joined with
    // ", ".
    inductor.families.assign(catalog.families().size(), false);
    inductor.families[0] = true;
    inductor.families[1] = true;
    inductor.userMaterials = true;
    inductor.maxStack = 2;
    RequirementFacts facts;
    facts.inductanceUnit = 1;
    facts.calibratedCores = false;
    facts.date = "2026-05-06";
    QStringList lines;
    for (const std::string& line :
         DescribeRequirement(catalog, inductor, facts, test::German(), ",")) {
        lines << QString::fromStdString(line);
    }
    // The expected family names come from FamilyName, so the check does not hard-code catalog
    // wording.
    const QString families =
        QString::fromStdString(FamilyName(catalog.families()[0].view(), test::German()) + ", " +
                               FamilyName(catalog.families()[1].view(), test::German()));
    // There is one line per requirement in a fixed order: title, kind, figures with units, yes/no
    // flags, families, the facts, and the date last.
    QCOMPARE(lines,
             (QStringList{
                 QStringLiteral("Torvik – Kernsuche"), QStringLiteral("Anforderung: Spule"),
                 QStringLiteral("Induktivität: 22 µH"), QStringLiteral("Frequenz: 7 MHz"),
                 QStringLiteral("Spannung (eff.): 30 V"), QStringLiteral("max. Erwärmung: 40 °C"),
                 QStringLiteral("Zweck: Leistung"), QStringLiteral("Drahtdurchmesser: 0,8 mm"),
                 QStringLiteral("einlagig: ja"), QStringLiteral("Familien: ") + families,
                 QStringLiteral("eigene gemessene Materialien: ja"),
                 QStringLiteral("eigene kalibrierte Kerne: nein"),
                 QStringLiteral("max. Kerne gestapelt: 2"),
                 QStringLiteral("verworfene zeigen: nein"), QStringLiteral("Datum: 2026-05-06")}));

    // A choke in French, its wire a gauge, no family chosen.
    FinderRequirement choke;
    // Only the choke's own fields are set. singleLayer and families stay at their defaults, which
    // print as "non" and "aucune". The facts carry over from the inductor, now with a wire gauge.
    choke.kind = FinderKind::Choke;
    choke.minImpedanceOhm = 1000.0;
    choke.bandLowMHz = 3.5;
    choke.bandHighMHz = 30.0;
    choke.maxTurns = 12;
    choke.chokeCapacitancePf = 2.0;
    choke.wireMm = 0.643;
    // With a gauge in the facts, the wire line shows "22 AWG" instead of 0.643 mm.
    facts.wireGauge = "22";
    lines.clear();
    for (const std::string& line :
         DescribeRequirement(catalog, choke, facts, test::French(), ".")) {
        lines << QString::fromStdString(line);
    }
    // mid(1, 7) skips the title and takes the next seven lines. French puts a space before each
    // colon, and the "." separator gives "3.5".
    QCOMPARE(lines.mid(1, 7), (QStringList{QStringLiteral("Exigence : Self de choc"),
                                           QStringLiteral("|Z| minimale : 1000 Ω"),
                                           QStringLiteral("Bande : 3.5 à 30 MHz"),
                                           QStringLiteral("Spires max. : 12"),
                                           QStringLiteral("Capacité du bobinage : 2 pF"),
                                           QStringLiteral("Diamètre du fil : 22 AWG"),
                                           QStringLiteral("Une seule couche : non")}));
    // Index 8, the line right after those seven, names the families and says that none was chosen.
    QCOMPARE(lines.at(8), QStringLiteral("Familles : aucune"));
}

QTEST_GUILESS_MAIN(TestFinderTexts)
#include "tst_findertexts.moc"
