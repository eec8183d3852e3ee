// The material data files: the readers' checks, and the shipped tables and fits as the program
// carries them.
#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "catalog/MaterialFile.h"

#include "support/CLocale.h"

#include <QTest>

#include <optional>
#include <set>
#include <string>

using namespace torvik;

namespace {

// A complete permeability file. The trailing numbers count its lines from 1, and the error lines
// in brokenTables_data use that count. Rows 10 and 12 each leave one cell empty. So the real
// series gets 1e4, 1e5 and 1e7, and the imaginary series gets 1e5, 1e6 and 1e7: three points each.
const std::string kTable = "[material]\n"                     // 1
                           "trait\tvalue\n"                   // 2
                           "maker\tTest\n"                    // 3
                           "name\tQ1\n"                       // 4
                           "initial_permeability\t50\n"       // 5
                           "source\ta data sheet\n"           // 6
                           "\n"                               // 7
                           "[permeability]\n"                 // 8
                           "frequency_hz\tmu_real\tmu_imag\n" // 9
                           "1e4\t50\t\n"                      // 10
                           "1e5\t52\t1.5\n"                   // 11
                           "1e6\t\t4\n"                       // 12
                           "1e+07\t20\t30\n";                 // 13

const std::string kBias = "[about]\n"                               // 1
                          "trait\tvalue\n"                          // 2
                          "source\tcurve fits\n"                    // 3
                          "[mixes]\n"                               // 4
                          "mix\tinitial_permeability\ta\tb\tc\td\n" // 5
                          "3\t35\t0.01\t3.494e-06\t1.4252\t0\n";    // 6

const std::string kSaturation =
    "[about]\n"                                                        // 1
    "trait\tvalue\n"                                                   // 2
    "source\tdata sheets\n"                                            // 3
    "[materials]\n"                                                    // 4
    "material\tmaker\tbsat_mt\ttemperature_c\tfield_a_per_m\tsource\n" // 5
    "N87\tTDK\t490\t25\t1200\tN87 data sheet\n"                        // 6
    "3C81\tFerroxcube\t320\t100\t1200\t3C81 data sheet\n";             // 7

// Finds the first place where the line is followed by a newline. It replaces only the line's own
// characters, so the newline stays. An empty replacement leaves a blank line, so later lines keep
// their numbers. A replacement with more lines shifts every later line down. Returns nullopt when
// the line is not found, and the callers check for that. A misspelled test row therefore fails
// instead of passing.
std::optional<std::string> Mutated(std::string text, const std::string& line,
                                   const std::string& replacement) {
    const auto at = text.find(line + "\n");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return text.replace(at, line.size(), replacement);
}

} // namespace

class TestMaterialFile : public QObject {
    Q_OBJECT

private slots:
    // Checks the process locale before any test parses or writes numbers.
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void readsATableWithTwoGrids();
    void brokenTables_data();
    void brokenTables();
    void brokenBiasFits_data();
    void brokenBiasFits();
    void readsSaturation();
    void brokenSaturation_data();
    void brokenSaturation();
    void shippedTablesAreSortedPositiveAndSourced();
    void catalogMaterialsFindTheirData();
    void writtenTablesReadBackTheSame();
};

// Reads kTable as it stands. Each series gets three points from four grid rows because an empty
// cell drops only that series' point.
void TestMaterialFile::readsATableWithTwoGrids() {
    const auto read = ReadPermeabilityFile(kTable, "test-q1");
    QVERIFY(read.ok());
    const PermeabilityTable& table = read.value();
    QCOMPARE(table.file, std::string("test-q1"));
    QCOMPARE(table.name, std::string("Q1"));
    QCOMPARE(table.initialPermeability, 50.0);
    // The file has no saturation trait, so the reader leaves the value at 0.
    QCOMPARE(table.saturationGauss, 0.0);
    QCOMPARE(table.real.size(), std::size_t(3));
    QCOMPARE(table.imaginary.size(), std::size_t(3));
    QCOMPARE(table.real.back().frequencyHz, 1e7);
    // Row 10 has no µ″, so the imaginary series starts at row 11's 1e5 rather than at 1e4.
    QCOMPARE(table.imaginary.front().frequencyHz, 1e5);
    // kTable names no core, so the reader must leave the optional empty.
    QVERIFY(!table.core.has_value());

    // A user's measurement names the catalog core it was made on.
    const auto measured = ReadPermeabilityFile(
        *Mutated(kTable, "source\ta data sheet",
                 "source\ta data sheet\ncore_family\tferrite-ft\ncore_size\tFT50"),
        "test-q1");
    // The core_family and core_size lines go in after the source line and together fill the
    // optional core.
    QVERIFY(measured.ok());
    QCOMPARE(measured.value().core, std::optional(MeasuredCore{"ferrite-ft", "FT50"}));
}

void TestMaterialFile::brokenTables_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("messagePart");
    // clang-format off
    QTest::newRow("source missing") << "source\ta data sheet" << "" << 1 << "\"source\" missing";
    QTest::newRow("unknown trait") << "maker\tTest" << "makers\tTest" << 3 << "unknown trait";
    QTest::newRow("µi zero") << "initial_permeability\t50" << "initial_permeability\t0" << 5 << "positive";
    QTest::newRow("frequencies not rising") << "1e6\t\t4" << "1e5\t\t4" << 12 << "rise";
    QTest::newRow("negative frequency") << "1e4\t50\t" << "-1e4\t50\t" << 10 << "positive";
    QTest::newRow("negative loss") << "1e6\t\t4" << "1e6\t\t-4" << 12 << "not below 0";
    QTest::newRow("row with neither value") << "1e6\t\t4" << "1e6\t\t" << 12 << "µ′, µ″ or both";
    // Rows 12 and 13 become a single "1e+07 20 (empty)" row. The imaginary series is left with
    // only row 11's point, and the error is reported at the [permeability] header.
    QTest::newRow("a series of one row")
        << "1e6\t\t4\n1e+07\t20\t30" << "1e+07\t20\t" << 8 << "at least two rows";
    // µ′ now spans only 1e4 to 1e5 and µ″ spans 1e5 to 1e7. The two series meet at the single
    // frequency 1e5, and the reader rejects that as sharing no range.
    QTest::newRow("series that do not meet")
        << "1e6\t\t4\n1e+07\t20\t30" << "1e6\t\t4\n1e+07\t\t30" << 8 << "share no range";
    QTest::newRow("no permeability section") << "[permeability]" << "[permeabilty]" << 0 << "[permeability]";
    QTest::newRow("core family without size")
        << "source\ta data sheet" << "source\ta data sheet\ncore_family\tferrite-ft" << 7 << "come together";
    QTest::newRow("core size without family")
        << "source\ta data sheet" << "core_size\tFT50\nsource\ta data sheet" << 6 << "come together";
    QTest::newRow("empty core size")
        << "source\ta data sheet" << "source\ta data sheet\ncore_family\tferrite-ft\ncore_size\t" << 8 << "\"core_size\" is empty";
    QTest::newRow("source tag no number")
        << "source\ta data sheet" << "source\ta data sheet\nsource_tag\tx10710" << 7 << "string-table number";
    // clang-format on
}

// Applies one row of brokenTables_data. The read must fail, and the message and line must both
// match.
void TestMaterialFile::brokenTables() {
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(int, errorLine);
    QFETCH(QString, messagePart);
    const auto text = Mutated(kTable, line.toStdString(), replacement.toStdString());
    QVERIFY(text.has_value());
    const auto read = ReadPermeabilityFile(*text, "test");
    QVERIFY2(!read.ok(), "the broken table was read");
    const QString message = QString::fromStdString(read.error().message);
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QCOMPARE(read.error().line, errorLine);
}

void TestMaterialFile::brokenBiasFits_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("messagePart");
    const QString fit = QStringLiteral("3\t35\t0.01\t3.494e-06\t1.4252\t0");
    // clang-format off
    QTest::newRow("not 100 % at H = 0") << fit << "3\t35\t0.02\t3.494e-06\t1.4252\t0" << 6 << "100 %";
    QTest::newRow("rising with H") << fit << "3\t35\t0.01\t-3.494e-06\t1.4252\t0" << 6 << "fall";
    QTest::newRow("a mix twice") << fit << fit + "\n" + fit << 7 << "name of its own";
    QTest::newRow("a cell short") << fit << "3\t35\t0.01\t3.494e-06\t1.4252" << 6 << "short";
    QTest::newRow("source missing") << "source\tcurve fits" << "" << 1 << "\"source\" missing";
    // clang-format on
}

void TestMaterialFile::brokenBiasFits() {
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(int, errorLine);
    QFETCH(QString, messagePart);
    // Reads the untouched fits first, so any failure below comes from the mutation alone.
    QVERIFY(ReadDcBiasFile(kBias).ok());
    const auto text = Mutated(kBias, line.toStdString(), replacement.toStdString());
    QVERIFY(text.has_value());
    const auto read = ReadDcBiasFile(*text);
    QVERIFY2(!read.ok(), "the broken fits were read");
    const QString message = QString::fromStdString(read.error().message);
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QCOMPARE(read.error().line, errorLine);
}

// Reads both rows. The checks cover the mT-to-gauss conversion, the maker and source strings, and
// the second row's 100 °C temperature.
void TestMaterialFile::readsSaturation() {
    const auto read = ReadSaturationFile(kSaturation);
    QVERIFY(read.ok());
    QCOMPARE(read.value().entries.size(), std::size_t(2));
    // Millitesla in the file, gauss in the program: 490 mT is 4900 G.
    QCOMPARE(read.value().entries[0],
             (SaturationEntry{"N87", "TDK", 4900.0, 25.0, "N87 data sheet"}));
    QCOMPARE(read.value().entries[1].temperatureC, 100.0);
}

// Both unit mistakes are rejected and reported against the bsat_mt column of row 6. The values are
// 0,49, written with a decimal comma, and 4900, a gauss figure.
void TestMaterialFile::brokenSaturation_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("messagePart");
    const QString row = QStringLiteral("N87\tTDK\t490\t25\t1200\tN87 data sheet");
    // clang-format off
    QTest::newRow("in tesla, not millitesla") << row << "N87\tTDK\t0,49\t25\t1200\tN87 data sheet" << 6 << "bsat_mt";
    QTest::newRow("in gauss, not millitesla") << row << "N87\tTDK\t4900\t25\t1200\tN87 data sheet" << 6 << "bsat_mt";
    // An empty last cell counts as a missing source, not as a short row.
    QTest::newRow("without its source") << row << "N87\tTDK\t490\t25\t1200\t" << 6 << "source";
    QTest::newRow("a material twice") << row << row + "\n" + row << 7 << "name of its own";
    QTest::newRow("a cell short") << row << "N87\tTDK\t490\t25" << 6 << "short";
    QTest::newRow("no source of the file") << "source\tdata sheets" << "" << 1 << "\"source\" missing";
    // clang-format on
}

void TestMaterialFile::brokenSaturation() {
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(int, errorLine);
    QFETCH(QString, messagePart);
    const auto text = Mutated(kSaturation, line.toStdString(), replacement.toStdString());
    QVERIFY(text.has_value());
    const auto read = ReadSaturationFile(*text);
    QVERIFY2(!read.ok(), "the broken list was read");
    const QString message = QString::fromStdString(read.error().message);
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    QCOMPARE(read.error().line, errorLine);
}

// Checks every shipped ferrite table. It requires a unique name, a maker and a source, a positive
// µi, at least two points per series at positive and strictly rising frequencies, and µ″ never
// below zero. The µ′ values themselves are not bounded.
void TestMaterialFile::shippedTablesAreSortedPositiveAndSourced() {
    const MaterialLibrary& library = BuiltInMaterials();
    QCOMPARE(library.ferrites.size(), std::size_t(30));
    std::set<std::string> names;
    for (const PermeabilityTable& table : library.ferrites) {
        const QByteArray key = QByteArray::fromStdString(table.file);
        QVERIFY2(names.insert(table.name).second, key.constData());
        QVERIFY2(!table.source.empty() && !table.maker.empty(), key.constData());
        QVERIFY2(table.initialPermeability > 0.0, key.constData());
        // Both series go through the same loop by way of pointers. The failure message names the
        // table's file.
        for (const auto* series : {&table.real, &table.imaginary}) {
            QVERIFY2(series->size() >= 2, key.constData());
            for (std::size_t i = 0; i < series->size(); ++i) {
                QVERIFY2((*series)[i].frequencyHz > 0.0, key.constData());
                QVERIFY2(i == 0 || (*series)[i].frequencyHz > (*series)[i - 1].frequencyHz,
                         key.constData());
            }
        }
        for (const PermeabilityPoint& point : table.imaginary) {
            QVERIFY2(point.value >= 0.0, key.constData());
        }
    }
    QVERIFY(!library.ironPowderBias.source.empty());
    // A table's own saturation comes first; the list fills in where a table has none.
    const MaterialKey fairRite43{"Fair-Rite", "43"};
    // Fair-Rite 43's figure must equal the table's own, whatever that value is. N87 must take 4900
    // G from the list, and an unknown material must return 0.
    QCOMPARE(library.saturationGauss(fairRite43), library.ferrite(fairRite43)->saturationGauss);
    QCOMPARE(library.saturationGauss({"TDK", "N87"}), 4900.0);
    QCOMPARE(library.saturationGauss({"TDK", "no such material"}), 0.0);
    // The list's figure is the maker's own: another maker's N87 is not TDK's.
    QCOMPARE(library.saturationGauss({"Ferroxcube", "N87"}), 0.0);
}

// For each catalog family, collects the materials that have a shipped table and compares that set
// exactly with the expected one. Extra matches fail the test just as missing ones do.
void TestMaterialFile::catalogMaterialsFindTheirData() {
    // The AMIDON FT materials with a number are Fair-Rite's, the SIFERRIT ones TDK's, 3C90 is
    // Ferroxcube's; every iron-powder mix but the carrier-only mix 0 has a DC-bias fit.
    const MaterialLibrary& library = BuiltInMaterials();
    // Pairs a catalog family key with the material names expected to have permeability tables.
    const struct {
        const char* family;
        std::set<std::string> withData;
    } expected[] = {
        {"ferrite-ft", {"43", "61", "67", "68", "75", "77"}},
        {"ferroxcube", {"3C90"}},
        {"siferrit", {"N27", "N30", "T38", "K1", "M33"}},
    };
    for (const auto& family : expected) {
        const CoreFamily* found = CoreCatalog::Get().find(family.family);
        QVERIFY(found != nullptr);
        QCOMPARE(found->traits().permeabilityData, PermeabilityData::Ferrite);
        std::set<std::string> withData;
        for (const CoreMaterial& material : found->data().materials) {
            // Tables are looked up by the family's permeabilityMaker trait, not by the material's
            // own maker.
            if (library.ferrite({found->traits().permeabilityMaker, material.name}) != nullptr) {
                withData.insert(material.name);
            }
        }
        QCOMPARE(withData, family.withData);
    }
    const CoreFamily* powder = CoreCatalog::Get().find("iron-powder");
    QVERIFY(powder != nullptr);
    QCOMPARE(powder->traits().permeabilityData, PermeabilityData::IronPowder);
    QCOMPARE(powder->traits().alTolerance.percent, 5.0);
    for (const CoreMaterial& material : powder->data().materials) {
        // A fit must exist exactly when the mix name is not "0". A fit for mix 0 fails the test as
        // much as a missing fit elsewhere.
        QCOMPARE(library.biasFit(material.name) != nullptr, material.name != "0");
    }
    // Every family in the catalog, not just those above, must give a positive AL tolerance with a
    // source.
    for (const CoreFamily& family : CoreCatalog::Get().families()) {
        QVERIFY(family.traits().alTolerance.percent > 0.0);
        QVERIFY(!family.traits().alTolerance.source.empty());
    }
}

// Writes each table and reads it back. The result must compare equal as a whole, so strings and
// doubles must survive exactly.
void TestMaterialFile::writtenTablesReadBackTheSame() {
    // Every shipped table, and a measured one with a core, odd texts and full-precision numbers.
    std::vector<PermeabilityTable> tables = BuiltInMaterials().ferrites;
    PermeabilityTable measured;
    measured.maker = "measured";
    // The name holds a tab, which is the cell separator, plus a backslash and a hash. The source
    // holds quotes and a newline. The writer must escape all of these so the reader recovers them.
    measured.name = "My 43\tcore \\ #1";
    measured.initialPermeability = 812.345678901234;
    measured.source = "file \"choke.s1p\"\nFT240-43, 12 turns, series-through";
    measured.dataDate = "2026-12-13";
    measured.core = MeasuredCore{"ferrite-ft", "FT240"};
    // µ′ includes a negative value and 1/3 at full precision. µ″ includes 0 and 2e-300. The ==
    // comparison fails on any rounding.
    measured.real = {{1e5, 812.345678901234}, {1.5e5, -0.1}, {3.3e7, 1.0 / 3.0}};
    measured.imaginary = {{1e5, 0.0}, {1.5e5, 2e-300}, {3.3e7, 440.0}};
    tables.push_back(measured);
    for (const PermeabilityTable& table : tables) {
        // The heading lines, one of which holds a newline, must not disturb the line the reader
        // parses.
        const std::string text = WritePermeabilityFile(table, {"A heading", "second\nline"});
        const auto read = ReadPermeabilityFile(text, table.file);
        // Reads the error only when the read failed, since a successful result has none.
        QVERIFY2(read.ok(),
                 qPrintable(QString::fromStdString(read.ok() ? "" : read.error().message)));
        // Passing table.file on reading makes the file field match too, so equality covers every
        // field.
        QVERIFY2(read.value() == table, qPrintable(QString::fromStdString(table.name)));
    }
}

QTEST_GUILESS_MAIN(TestMaterialFile)
#include "tst_materialfile.moc"
