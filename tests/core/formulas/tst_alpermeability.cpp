// AL and µi of an unknown core from a test winding or from its permeability.
#include "display/AlToolTexts.h"

#include "support/CLocale.h"

#include <QTest>

using namespace torvik;

namespace {

// A field the function leaves untouched is nullopt and shows as "<unchanged>", kept apart from an
// empty text such as the AL for µi 0.
QString Shown(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<unchanged>");
}

// Ae | le | le/Ae | AL | µi
QString Summary(const AlToolTexts& texts) {
    // The five fields are joined with " | " in the order of the comment above, so each data row
    // states the whole result in one string.
    return QStringList{Shown(texts.area), Shown(texts.path), Shown(texts.formFactor),
                       Shown(texts.al), Shown(texts.permeability)}
        .join(QStringLiteral(" | "));
}

// The outer diameter is written with "," while the separator passed is "."; the permeability rows
// still give 11.8, 30.7 and 2.6 as "12.7" does, so both marks are read.
const CoreDimensionsText kT50{"12,7", "7.7", "4.83", "0.00"};

} // namespace

class TestAlPermeability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void fromTestWinding_data();
    void fromTestWinding();
    void fromPermeability_data();
    void fromPermeability();
    void valuesBeyondSinglePrecisionAreAFault();
};

void TestAlPermeability::fromTestWinding_data() {
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("inductance");
    QTest::addColumn<QStringList>("core");
    QTest::addColumn<QString>("shown");
    const QStringList t50{"12.7", "7.7", "4.83", "0.00"};
    // clang-format off
    QTest::newRow("10 turns, 4.9 µH on T50 size") << "10" << "4.9" << t50 << "11.8 | 30.7 | 2.6 | 49.0 | 101.4";
    // A 0.05 mm coating shrinks the area from 11.8 to 11.1 and lengthens the path, raising µi from
    // 101.4 to 108.0 while AL stays the same.
    QTest::newRow("with 0.05 mm coating") << "10" << "4.9" << QStringList{"12.7", "7.7", "4.83", "0.05"} << "11.1 | 30.8 | 2.8 | 49.0 | 108.0";
    // Without turns no AL can be formed ("xxx"), while µi shows 0.0 rather than "xxx".
    QTest::newRow("no turns") << "" << "4.9" << t50 << "11.8 | 30.7 | 2.6 | xxx | 0.0";
    // Dimensions that leave no core give "xxx" for every core figure and for µi, while AL, which
    // needs no core, stays 49.0.
    QTest::newRow("inner not smaller") << "10" << "4.9" << QStringList{"7.7", "7.7", "4.83", "0"} << "xxx | xxx | xxx | 49.0 | xxx";
    QTest::newRow("coating closes the hole") << "10" << "4.9" << QStringList{"12.7", "7.7", "4.83", "1.5"} << "xxx | xxx | xxx | 49.0 | xxx";
    QTest::newRow("coating eats the height") << "10" << "4.9" << QStringList{"12.7", "7.7", "1", "0.5"} << "xxx | xxx | xxx | 49.0 | xxx";
    QTest::newRow("nothing typed") << "" << "" << QStringList{"", "", "", ""} << "xxx | xxx | xxx | xxx | xxx";
    // clang-format on
}

void TestAlPermeability::fromTestWinding() {
    QFETCH(QString, turns);
    QFETCH(QString, inductance);
    QFETCH(QStringList, core);
    QFETCH(QString, shown);
    const CoreDimensionsText dimensions{core[0].toStdString(), core[1].toStdString(),
                                        core[2].toStdString(), core[3].toStdString()};
    const auto texts =
        AlFromTestWinding(turns.toStdString(), inductance.toStdString(), dimensions, ".");
    // Blank and impossible entries still succeed and come back as "xxx" texts; only values beyond
    // single precision fail.
    QVERIFY(texts.ok());
    QCOMPARE(Summary(texts.value()), shown);
}

void TestAlPermeability::fromPermeability_data() {
    QTest::addColumn<QString>("permeability");
    QTest::addColumn<QString>("shown");
    QTest::newRow("µi 125") << "125"
                            << "11.8 | 30.7 | 2.6 | 60.4 | <unchanged>";
    // µi 0 gives an empty AL text, not "xxx", and the core figures are still filled.
    QTest::newRow("µi 0 gives no AL") << "0"
                                      << "11.8 | 30.7 | 2.6 |  | <unchanged>";
    QTest::newRow("no µi") << ""
                           << "xxx | xxx | xxx | xxx | <unchanged>";
    // Whitespace alone counts as nothing typed.
    QTest::newRow("blanks only") << "  "
                                 << "xxx | xxx | xxx | xxx | <unchanged>";
}

void TestAlPermeability::fromPermeability() {
    QFETCH(QString, permeability);
    QFETCH(QString, shown);
    // This path never writes µi: every row expects "<unchanged>" in the last field.
    const auto texts = AlFromPermeability(permeability.toStdString(), kT50, ".");
    QVERIFY(texts.ok());
    QCOMPARE(Summary(texts.value()), shown);
}

void TestAlPermeability::valuesBeyondSinglePrecisionAreAFault() {
    // Forty nines is about 1e40, above the largest float (about 3.4e38), so both calls return a
    // fault instead of texts.
    const std::string huge(40, '9');
    QVERIFY(!AlFromTestWinding(huge, "1", kT50, ".").ok());
    QVERIFY(!AlFromPermeability("125", {huge, "7.7", "4.83", "0"}, ".").ok());
}

QTEST_GUILESS_MAIN(TestAlPermeability)
#include "tst_alpermeability.moc"
