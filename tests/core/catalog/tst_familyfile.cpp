// The family-file reader: the built-in data files against the compiled-in tables, a small
// made-up family read value by value, the errors of broken files with their lines, and the
// frequency-range texts.
#include "catalog/CoreCatalog.h"
#include "catalog/FamilyFile.h"
#include "text/StringFile.h"
#include "text/StringTable.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <algorithm>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using namespace torvik;

namespace {

// Reads the whole file under TORVIK_DATA_DIR in binary mode, so the reader gets the bytes exactly
// as stored with no newline translation; a file that cannot be opened gives nullopt rather than an
// empty text.
std::optional<std::string> ReadDataFile(const std::string& relativePath) {
    std::ifstream in(std::string(TORVIK_DATA_DIR) + "/" + relativePath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Formats an error as "line N: message". brokenFamilies searches this whole string for its
// expected part and checks the line number on its own.
QString Describe(const DataError& error) {
    return QStringLiteral("line %1: %2").arg(error.line).arg(QString::fromStdString(error.message));
}

// The error of a result that should have been read, for a failure message; QVERIFY2 builds its
// message before it looks at the condition.
template <typename T>
QString Why(const DataResult<T>& result) {
    return result.ok() ? QString() : Describe(result.error());
}

// Which part of two families differs first, for a readable failure; empty when none does.
QString FirstDifference(const FamilyData& read, const FamilyData& compiled) {
    // Checks from coarse to fine: traits, the size count, each size, the material count, each
    // material, then the AL table. The last check compares the whole structs, so it catches any
    // difference the earlier steps do not name.
    if (read.traits != compiled.traits) {
        return QStringLiteral("the traits differ");
    }
    // The counts are compared before the loop, so compiled.sizes[i] below stays in range.
    if (read.sizes.size() != compiled.sizes.size()) {
        return QStringLiteral("%1 sizes read, %2 compiled in")
            .arg(read.sizes.size())
            .arg(compiled.sizes.size());
    }
    // Reports the first differing index with the name as read, for example "size 1 (R20) differs".
    for (std::size_t i = 0; i < read.sizes.size(); ++i) {
        if (read.sizes[i] != compiled.sizes[i]) {
            return QStringLiteral("size %1 (%2) differs")
                .arg(i)
                .arg(QString::fromStdString(read.sizes[i].name));
        }
    }
    // As with the sizes, the count comes first so the element loop cannot index past the compiled
    // list.
    if (read.materials.size() != compiled.materials.size()) {
        return QStringLiteral("%1 materials read, %2 compiled in")
            .arg(read.materials.size())
            .arg(compiled.materials.size());
    }
    for (std::size_t i = 0; i < read.materials.size(); ++i) {
        if (read.materials[i] != compiled.materials[i]) {
            return QStringLiteral("material %1 (%2) differs")
                .arg(i)
                .arg(QString::fromStdString(read.materials[i].name));
        }
    }
    if (read.alTable != compiled.alTable) {
        return QStringLiteral("the AL tables differ");
    }
    if (read != compiled) {
        return QStringLiteral("the AL divisor or the defaults differ");
    }
    // An empty QString when nothing differs. QVERIFY2 builds its message even when the families
    // are equal, so this path is taken on every passing row.
    return {};
}

// A made-up family with every kind of section: sizes without Ae/Ve (so the path is derived),
// a range and colours per material, an ordering code, one band loss model.
const std::string kFamily =
    "# A made-up family for the reader's tests.\n"                             // 1
    "\n"                                                                       // 2
    "[family]\n"                                                               // 3
    "trait\tvalue\n"                                                           // 4
    "key\ttest-rings\n"                                                        // 5
    "tab_caption\t&Test\n"                                                     // 6
    "tab_tag\t900\n"                                                           // 7
    "manufacturer\tHersteller: Test\n"                                         // 8
    "manufacturer_tag\t901\n"                                                  // 9
    "al_unit\tµH/100 turns\n"                                                  // 10
    "control_prefix\tTest\n"                                                   // 11
    "size_list\tComboTest\n"                                                   // 12
    "material_list\tComboTestMat\n"                                            // 13
    "da_label\tlbDa\n"                                                         // 14
    "di_label\tlbDi\n"                                                         // 15
    "h_label\tlbH\n"                                                           // 16
    "da_unit_label\tlbDaUnit\n"                                                // 17
    "di_unit_label\tlbDiUnit\n"                                                // 18
    "h_unit_label\tlbHUnit\n"                                                  // 19
    "al_label\tlbAl\n"                                                         // 20
    "mu_label\tlbMu\n"                                                         // 21
    "note_label\tlbNote\n"                                                     // 22
    "da_tag\t48\n"                                                             // 23
    "di_tag\t47\n"                                                             // 24
    "size_caption_tag\t70\n"                                                   // 25
    "size_tooltip_tag\t902\n"                                                  // 26
    "material_tooltip_tag\t901\n"                                              // 27
    "range\tRangeCaption\tFrequenzbereich\t5\tlbRange\n"                       // 28
    "colour_code\tColourCaption\tFarbe\t165\tlbUpper\tlbLower\n"               // 29
    "ordering_code\tX-{size}-{material}\n"                                     // 30
    "note\tordering-code\n"                                                    // 31
    "reactance_gate\tal\n"                                                     // 32
    "default_size\tR20\n"                                                      // 33
    "default_material\tB2\n"                                                   // 34
    "\n"                                                                       // 35
    "[sizes]\n"                                                                // 36
    "name\tda_mm\tdi_mm\th_mm\tda_in\tdi_in\th_in\tordering_code\n"            // 37
    "R10\t10\t5\t4\t0.394\t0.197\t0.157\tS1\n"                                 // 38
    "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2\n"                                // 39
    "\n"                                                                       // 40
    "[materials]\n"                                                            // 41
    "name\tmu_i\trange\tcolour_upper\tcolour_lower\tcode_number\tloss_model\n" // 42
    "A1\t10\t0,5...5\t#ff0000\tface\t7\tiron-powder\n"                         // 43
    "B2\t2000\t0...400 KHz\t#00c000\t#0000ff\t830\tft-gauss\n"                 // 44
    "\n"                                                                       // 45
    "[loss]\n"                                                                 // 46
    "material\tband\ta\tb\tc\n"                                                // 47
    "B2\t0\t26200\t1.252\t2.02\n"                                              // 48
    "B2\t1\t20.1\t1.559\t2.02\n"                                               // 49
    "B2\t2\t0.79\t1.06\t2.85\n"                                                // 50
    "B2\t3\t0.0717\t1.72\t2.66\n"                                              // 51
    "B2\t4\t0.0126\t1.88\t2.29\n"                                              // 52
    "B2\t5\t5.1\t1.559\t3.2\n"                                                 // 53
    "\n"                                                                       // 54
    "[al]\n"                                                                   // 55
    "size\tA1\tB2\n"                                                           // 56
    "R10\t2.5\t0\n"                                                            // 57
    "R20\t12\t1500\n";                                                         // 58

// The family with one whole line replaced (an empty replacement keeps the line numbers of the
// rest); nothing when the line is not there exactly once.
std::optional<std::string> Mutated(std::string text, const std::string& line,
                                   const std::string& replacement) {
    // A newline on each side makes this a whole-line match: "[al]" matches only "\n[al]\n" and not
    // a longer line that contains it. The fixture's first line has no newline before it, so it can
    // never be matched.
    const std::string whole = "\n" + line + "\n";
    const auto at = text.find(whole);
    // The second search starts one past the first match, so occurrences that share a newline are
    // found too. In "\nA\nA\n" the first match is at 0 and the second at 2, which makes the line
    // count as repeated.
    if (at == std::string::npos || text.find(whole, at + 1) != std::string::npos) {
        return std::nullopt;
    }
    // Replaces only the line's own characters after the leading newline, so both newlines stay. A
    // replacement that contains newlines adds lines and moves every later line number down by that
    // many.
    return text.replace(at + 1, line.size(), replacement);
}

// The fixture with Ae and Ve given for each size.
std::string WithCatalogPath() {
    // Appends ae_cm2 and ve_cm3 to the header and to both size rows. The results are dereferenced
    // without a check because each of these lines appears exactly once in kFamily.
    auto text =
        Mutated(kFamily, "name\tda_mm\tdi_mm\th_mm\tda_in\tdi_in\th_in\tordering_code",
                "name\tda_mm\tdi_mm\th_mm\tda_in\tdi_in\th_in\tordering_code\tae_cm2\tve_cm3");
    text = Mutated(*text, "R10\t10\t5\t4\t0.394\t0.197\t0.157\tS1",
                   "R10\t10\t5\t4\t0.394\t0.197\t0.157\tS1\t0.1\t0.25");
    text = Mutated(*text, "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2",
                   "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2\t0.25\t1");
    return *text;
}

} // namespace

// QtTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
class TestFamilyFile : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test function.
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void builtInFilesMatchTheCompiledCatalog_data();
    void builtInFilesMatchTheCompiledCatalog();
    void stringFileMatchesTheCompiledTable();
    void madeUpFamilyReads();
    void magneticPath_data();
    void magneticPath();
    void alUnit_data();
    void alUnit();
    void brokenFamilies_data();
    void brokenFamilies();
    void frequencyRangeText_data();
    void frequencyRangeText();
};

// One row per entry of kAllCoreFamilies, named by the family's key, so a failure shows which data
// file broke.
void TestFamilyFile::builtInFilesMatchTheCompiledCatalog_data() {
    QTest::addColumn<QString>("key");
    for (const CoreFamilyId id : kAllCoreFamilies) {
        // Built from data() and an explicit size, so the key needs no terminating null.
        const auto key = QString::fromUtf8(FamilyKey(id).data(), qsizetype(FamilyKey(id).size()));
        QTest::newRow(qPrintable(key)) << key;
    }
}

void TestFamilyFile::builtInFilesMatchTheCompiledCatalog() {
    QFETCH(QString, key);
    // Each family's file is catalog/<key>.tsv under the data directory, so the file name and the
    // compiled key must agree.
    const auto text = ReadDataFile("catalog/" + key.toStdString() + ".tsv");
    QVERIFY2(text.has_value(), "the data file cannot be read");
    const auto read = ReadFamilyFile(*text);
    QVERIFY2(read.ok(), qPrintable(Why(read)));
    // A null result means no compiled family has this key.
    const CoreFamily* compiled = CoreCatalog::Get().find(key.toStdString());
    QVERIFY(compiled != nullptr);
    // When the structs differ, FirstDifference names the first differing part instead of a bare
    // "false".
    QVERIFY2(read.value() == compiled->data(),
             qPrintable(FirstDifference(read.value(), compiled->data())));
}

void TestFamilyFile::stringFileMatchesTheCompiledTable() {
    const auto text = ReadDataFile("strings.tsv");
    QVERIFY2(text.has_value(), "data/strings.tsv cannot be read");
    const auto read = ReadStringFile(*text);
    QVERIFY2(read.ok(), qPrintable(Why(read)));
    // The parsed strings file must match the built-in string table row for row, in the same order.
    const auto compiled = StringTable::BuiltIn().rows();
    // QCOMPARE returns from the test on failure, so the loop below only runs when both row counts
    // agree.
    QCOMPARE(read.value().rows.size(), compiled.size());
    // The language lists must match in the same order, not only as sets.
    QVERIFY(std::ranges::equal(read.value().languages, StringTable::BuiltIn().languages()));
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        const StringEntry& entry = read.value().rows[i];
        // Both number and text must match, but the message reports only the numbers, which is
        // enough to find the row.
        QVERIFY2(entry.number == compiled[i].number && entry.text == compiled[i].text,
                 qPrintable(QStringLiteral("row %1: %2 read, %3 compiled in")
                                .arg(i)
                                .arg(entry.number)
                                .arg(compiled[i].number)));
    }
}

void TestFamilyFile::madeUpFamilyReads() {
    // Reads the fixture and checks one value of each kind of trait and table cell against the text
    // in kFamily.
    const auto read = ReadFamilyFile(kFamily);
    QVERIFY2(read.ok(), qPrintable(Why(read)));
    const FamilyData& family = read.value();

    QCOMPARE(family.traits.key, std::string("test-rings"));
    QCOMPARE(family.view.tabTag, 900);
    QCOMPARE(family.traits.note, NoteKind::OrderingCode);
    QCOMPARE(family.traits.orderingCodePattern, std::string("X-{size}-{material}"));
    QVERIFY(!family.traits.fluxCheck);
    const PageControls& controls = family.view.controls;
    QCOMPARE(controls.note, std::string("lbNote"));
    QCOMPARE(controls.materialToolTipTag, 901);
    QCOMPARE(controls.ranges.size(), std::size_t(1));
    // The range trait's four cells, "RangeCaption", "Frequenzbereich", 5 and "lbRange", become the
    // caption's three parts and the value label.
    QCOMPARE(controls.ranges[0].caption, (PageCaption{"RangeCaption", "Frequenzbereich", 5}));
    QCOMPARE(controls.ranges[0].valueName, std::string("lbRange"));
    // The colour_code trait's last cell, "lbLower", becomes lowerName.
    QVERIFY(controls.colourCode.has_value());
    QCOMPARE(controls.colourCode->lowerName, std::string("lbLower"));

    // The defaults by name: R20 and B2 are the second entries of their lists.
    QCOMPARE(family.defaultSize, 1);
    QCOMPARE(family.defaultMaterial, 1);

    QCOMPARE(family.sizes.size(), std::size_t(2));
    const CoreSize& r20 = family.sizes[1];
    QCOMPARE(r20.name, std::string("R20"));
    // Millimetres are read as numbers, while the inch cells stay as the exact texts written, such
    // as "0.787".
    QCOMPARE(r20.millimetres, (CoreDimensions{20.0, 10.0, 5.0}));
    QCOMPARE(r20.inches, (InchTexts{"0.787", "0.394", "0.197"}));
    QCOMPARE(r20.orderingCode, std::string("S2"));

    QCOMPARE(family.materials.size(), std::size_t(2));
    const CoreMaterial& a1 = family.materials[0];
    QCOMPARE(a1.name, std::string("A1"));
    QCOMPARE(a1.initialPermeability, 10.0);
    QCOMPARE(a1.frequencyRanges.size(), std::size_t(1));
    QVERIFY(a1.frequencyRanges[0].known);
    // "0,5...5" uses a decimal comma and has no unit, so it reads as 0.5 to 5 MHz.
    QCOMPARE(a1.frequencyRanges[0].lowMHz, 0.5);
    QCOMPARE(a1.frequencyRanges[0].highMHz, 5.0);
    // "#ff0000" gives red 255, green 0 and blue 0, and the word "face" gives the button-face
    // colour rather than an RGB value.
    QCOMPARE(a1.colours,
             (ColourCode{SwatchColour::FromRgb(255, 0, 0), SwatchColour::ButtonFace()}));
    QCOMPARE(a1.orderingCodeNumber, 7);
    QCOMPARE(a1.lossModel, LossModel::IronPowder);
    // A1 has no rows in [loss], so its band 0 stays default-constructed coefficients.
    QCOMPARE(a1.lossBands[0], LossCoefficients{});

    const CoreMaterial& b2 = family.materials[1];
    // 400 kHz = 0.4 MHz
    TORVIK_COMPARE_NEAR(b2.frequencyRanges[0].highMHz, 0.4, 1e-12);
    // The range text is kept exactly as written, including the capital K of "KHz".
    QCOMPARE(b2.frequencyRanges[0].text, std::string("0...400 KHz"));
    QCOMPARE(b2.colours,
             (ColourCode{SwatchColour::FromRgb(0, 192, 0), SwatchColour::FromRgb(0, 0, 255)}));
    QCOMPARE(b2.orderingCodeNumber, 830);
    QCOMPARE(b2.lossModel, LossModel::FtGauss);
    // Band 0 comes from the row "B2 0 26200 1.252 2.02" and band 5 from the last [loss] row. The
    // band column chooses the slot.
    QCOMPARE(b2.lossBands[0], (LossCoefficients{26200.0, 1.252, 2.02}));
    QCOMPARE(b2.lossBands[5], (LossCoefficients{5.1, 1.559, 3.2}));

    // As stored, in µH per 100 turns; the divisor turns them into nH/N².
    const std::vector<std::vector<double>> al = {{2.5, 0.0}, {12.0, 1500.0}};
    QCOMPARE(family.alTable, al);
}

void TestFamilyFile::magneticPath_data() {
    // catalogPath chooses the fixture: false reads kFamily, where the path is derived from the
    // dimensions, and true reads WithCatalogPath, where Ae and Ve are given.
    QTest::addColumn<bool>("catalogPath");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("areaCm2");
    QTest::addColumn<double>("lengthCm");
    QTest::addColumn<double>("volumeCm3");

    // Derived from the dimensions; Da/Di = 2 in both sizes, ln 2 = 0.693147.
    // R10, Da 10, Di 5, H 4 mm: le = π·5/0.693147 = 22.6618 mm = 2.26618 cm,
    //   Ae = 4·5/2 = 10 mm² = 0.1 cm², Ve = 2.26618 · 0.1 = 0.226618 cm³.
    // R20, Da 20, Di 10, H 5 mm: le = π·10/0.693147 = 45.3236 mm = 4.53236 cm,
    //   Ae = 5·10/2 = 25 mm² = 0.25 cm², Ve = 4.53236 · 0.25 = 1.13309 cm³.
    // From the catalog: le = Ve/Ae, R10 0.25/0.1 = 2.5 cm, R20 1/0.25 = 4 cm.
    // clang-format off
    QTest::newRow("derived R10") << false << 0 << 0.1 << 2.26618 << 0.226618;
    QTest::newRow("derived R20") << false << 1 << 0.25 << 4.53236 << 1.13309;
    // With Ae 0.1 cm² and Ve 0.25 cm³ given, area and volume are taken as written and only le is
    // computed.
    QTest::newRow("catalog R10") << true << 0 << 0.1 << 2.5 << 0.25;
    QTest::newRow("catalog R20") << true << 1 << 0.25 << 4.0 << 1.0;
    // clang-format on
}

void TestFamilyFile::magneticPath() {
    QFETCH(bool, catalogPath);
    QFETCH(int, size);
    QFETCH(double, areaCm2);
    QFETCH(double, lengthCm);
    QFETCH(double, volumeCm3);
    // Both fixtures are read in full for every row, so a read error in either one fails this test,
    // not only the path check.
    const auto read = ReadFamilyFile(catalogPath ? WithCatalogPath() : kFamily);
    QVERIFY2(read.ok(), qPrintable(Why(read)));
    // The row's size is an index into the list in file order: 0 is R10 and 1 is R20.
    const MagneticPath& path = read.value().sizes[static_cast<std::size_t>(size)].path;
    TORVIK_COMPARE_NEAR(path.areaCm2, areaCm2, 1e-9);
    // Length and volume get the looser 1e-5 because the expected values above are rounded to six
    // significant digits, while the area is exact up to rounding.
    TORVIK_COMPARE_NEAR(path.lengthCm, lengthCm, 1e-5);
    TORVIK_COMPARE_NEAR(path.volumeCm3, volumeCm3, 1e-5);
    // fromCatalog must follow the fixture: true only when the Ae and Ve columns were read.
    QCOMPARE(path.fromCatalog, catalogPath);
}

void TestFamilyFile::alUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("divisor");
    // Stored values are divided by the divisor. 12 µH per 100 turns is 12e-6 H / 10⁴ = 1.2 nH/N²,
    // which is 12 / 10.
    QTest::newRow("µH per 100 turns") << QStringLiteral("µH/100 turns") << 10.0;
    QTest::newRow("nH per turn squared") << QStringLiteral("nH/N²") << 1.0;
}

void TestFamilyFile::alUnit() {
    QFETCH(QString, unit);
    QFETCH(double, divisor);
    // Swaps only the unit line. The µH literal here has to match the fixture's bytes exactly, or
    // Mutated finds nothing.
    const auto text = Mutated(kFamily, "al_unit\tµH/100 turns", "al_unit\t" + unit.toStdString());
    QVERIFY(text.has_value());
    const auto read = ReadFamilyFile(*text);
    QVERIFY2(read.ok(), qPrintable(Why(read)));
    // The unit text alone chooses the divisor.
    QCOMPARE(read.value().alDivisor, divisor);
    QCOMPARE(read.value().alTable[1][0], 12.0); // the entry itself stays as written
}

void TestFamilyFile::brokenFamilies_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("messagePart");

    // Errors about the family as a whole (a trait missing, a default not listed) name the
    // [family] line 3, those about one trait its line, those about one table the table's
    // [section] line.
    // clang-format off
    QTest::newRow("unknown trait")
        << "note_label\tlbNote" << "note_lable\tlbNote" << 22 << "unknown trait";
    QTest::newRow("required trait missing")
        << "mu_label\tlbMu" << "" << 3 << "\"mu_label\" missing";
    QTest::newRow("trait given twice")
        << "h_label\tlbH" << "da_label\tlbDa" << 16 << "given twice";
    QTest::newRow("trait with a value too many")
        << "reactance_gate\tal" << "reactance_gate\tal\tturns" << 32 << "wants 1";
    // The C++ literal "lb\\Note" puts one backslash into the file, and the parser reports it
    // before any trait check runs.
    QTest::newRow("bad escape, from the parser")
        << "note_label\tlbNote" << "note_label\tlb\\Note" << 22 << "backslash";
    QTest::newRow("two sizes of one name")
        << "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2" << "R10\t20\t10\t5\t0.787\t0.394\t0.197\tS2"
        << 39 << "listed twice";
    QTest::newRow("Da equal to Di")
        << "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2" << "R20\t10\t10\t5\t0.787\t0.394\t0.197\tS2"
        << 39 << "Da > Di";
    QTest::newRow("Da below Di")
        << "R10\t10\t5\t4\t0.394\t0.197\t0.157\tS1" << "R10\t5\t10\t4\t0.394\t0.197\t0.157\tS1"
        << 38 << "Da > Di";
    // The derived Ae is H·(Da−Di)/2, so 1e300 · (1e308 − 10) / 2 overflows the double range.
    QTest::newRow("derived Ae beyond the double range")
        << "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2" << "R20\t1e308\t10\t1e300\t0.787\t0.394\t0.197\tS2"
        << 39 << "Ae, le and Ve";
    // 5e-324 is about the smallest positive double, so the values derived from this height fall
    // below the double range.
    QTest::newRow("derived Ae below the double range")
        << "R20\t20\t10\t5\t0.787\t0.394\t0.197\tS2" << "R20\t20\t10\t5e-324\t0.787\t0.394\t0.197\tS2"
        << 39 << "Ae, le and Ve";
    QTest::newRow("size row a cell short")
        << "R10\t10\t5\t4\t0.394\t0.197\t0.157\tS1" << "R10\t10\t5\t4\t0.394\t0.197\t0.157"
        << 38 << "cells";
    // An AL cell must be a plain number with a decimal point. R10's B2 cell of 0 in the fixture is
    // accepted, so zero passes and only negative values fail.
    QTest::newRow("AL with a decimal comma") << "R20\t12\t1500" << "R20\t1,2\t1500" << 58 << "not an AL";
    QTest::newRow("AL as a dash") << "R20\t12\t1500" << "R20\t12\t-" << 58 << "not an AL";
    QTest::newRow("negative AL") << "R20\t12\t1500" << "R20\t-12\t1500" << 58 << "not an AL";
    QTest::newRow("[al] columns not in material order")
        << "size\tA1\tB2" << "size\tB2\tA1" << 55 << "[al] column 2";
    QTest::newRow("[al] row missing") << "R20\t12\t1500" << "" << 55 << "one row per size";
    QTest::newRow("[al] rows not in size order")
        << "R10\t2.5\t0" << "R20\t2.5\t0" << 57 << "\"R10\" expected";
    QTest::newRow("range with two points")
        << "A1\t10\t0,5...5\t#ff0000\tface\t7\tiron-powder"
        << "A1\t10\t0,5..5\t#ff0000\tface\t7\tiron-powder" << 43 << "not a frequency range";
    QTest::newRow("colour by name")
        << "A1\t10\t0,5...5\t#ff0000\tface\t7\tiron-powder"
        << "A1\t10\t0,5...5\tred\tface\t7\tiron-powder" << 43 << "colour";
    QTest::newRow("colour with five digits")
        << "B2\t2000\t0...400 KHz\t#00c000\t#0000ff\t830\tft-gauss"
        << "B2\t2000\t0...400 KHz\t#00c000\t#0000f\t830\tft-gauss" << 44 << "colour";
    QTest::newRow("loss rows for a material without a band model")
        << "B2\t2000\t0...400 KHz\t#00c000\t#0000ff\t830\tft-gauss"
        << "B2\t2000\t0...400 KHz\t#00c000\t#0000ff\t830\tnone" << 48 << "without a band loss model";
    QTest::newRow("band model missing a band")
        << "B2\t3\t0.0717\t1.72\t2.66" << "" << 46 << "lacks loss bands";
    QTest::newRow("band past the last")
        << "B2\t5\t5.1\t1.559\t3.2" << "B2\t6\t5.1\t1.559\t3.2" << 53 << "band 0 to 5";
    QTest::newRow("default material not listed")
        << "default_material\tB2" << "default_material\tC3" << 3 << "not listed";
    QTest::newRow("ordering-code note without its pattern")
        << "ordering_code\tX-{size}-{material}" << "" << 31 << "ordering_code pattern";
    QTest::newRow("a bad value names its trait's line")
        << "da_tag\t48" << "da_tag\tx48" << 23 << "string-table number";
    QTest::newRow("unknown note kind") << "note\tordering-code" << "note\tordering code" << 31 << "note is";
    QTest::newRow("unknown column")
        << "name\tmu_i\trange\tcolour_upper\tcolour_lower\tcode_number\tloss_model"
        << "name\tmu_i\trange\tcolour_upper\tcolour_lower\tcode_no\tloss_model" << 41 << "unknown column";
    // Without the colour_code trait, the colour columns of [materials] are rejected on that
    // section's line, 41.
    QTest::newRow("colour columns without the colour_code trait")
        << "colour_code\tColourCaption\tFarbe\t165\tlbUpper\tlbLower" << "" << 41 << "colour_code trait";
    QTest::newRow("AL tolerance of 100 %")
        << "reactance_gate\tal" << "reactance_gate\tal\nal_tolerance_percent\t100\tdata sheet" << 33 << "al_tolerance_percent";
    QTest::newRow("AL tolerance without its source")
        << "reactance_gate\tal" << "reactance_gate\tal\nal_tolerance_percent\t20\t" << 33 << "al_tolerance_percent";
    QTest::newRow("AL tolerance's row of the string table no number")
        << "reactance_gate\tal" << "reactance_gate\tal\nal_tolerance_percent\t20\tdata sheet\nal_tolerance_tag\tx" << 34 << "string-table number";
    QTest::newRow("a row of the string table for no AL tolerance")
        << "reactance_gate\tal" << "reactance_gate\tal\nal_tolerance_tag\t10713" << 33 << "without a tolerance";
    QTest::newRow("unknown kind of permeability data")
        << "reactance_gate\tal" << "reactance_gate\tal\npermeability_data\tpowder" << 33 << "permeability_data is";
    QTest::newRow("ferrite data without the maker of its tables")
        << "reactance_gate\tal" << "reactance_gate\tal\npermeability_data\tferrite" << 33 << "permeability_maker";
    QTest::newRow("a maker of tables for a family without them")
        << "reactance_gate\tal" << "reactance_gate\tal\npermeability_maker\tFair-Rite" << 33 << "permeability_maker";
    QTest::newRow("material tolerance for a material not listed")
        << "[al]" << "[al_tolerance]\nmaterial\tpercent\tsource\nC3\t10\tdata sheet\n\n[al]" << 57 << "not listed";
    QTest::newRow("material tolerance without its source")
        << "[al]" << "[al_tolerance]\nmaterial\tpercent\tsource\nA1\t10\t\n\n[al]" << 57 << "with its source";
    QTest::newRow("material tolerance of 0 %")
        << "[al]" << "[al_tolerance]\nmaterial\tpercent\tsource\nA1\t0\tdata sheet\n\n[al]" << 57 << "percentage";
    QTest::newRow("material tolerance's row of the string table no number")
        << "[al]" << "[al_tolerance]\nmaterial\tpercent\tsource\tsource_tag\nA1\t10\tdata sheet\t-3\n\n[al]" << 57 << "string-table number";
    QTest::newRow("material tolerance given twice")
        << "[al]" << "[al_tolerance]\nmaterial\tpercent\tsource\nA1\t10\tx\nA1\t12\ty\n\n[al]" << 58 << "given twice";
    QTest::newRow("unknown section") << "[loss]" << "[lost]" << 46 << "unknown section";
    QTest::newRow("a section given twice") << "[loss]" << "[al]" << 55 << "given twice";
    // clang-format on
}

void TestFamilyFile::brokenFamilies() {
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(int, errorLine);
    QFETCH(QString, messagePart);
    // Each row changes one line of kFamily. A row whose line is missing or appears twice fails
    // here before anything is read.
    const auto text = Mutated(kFamily, line.toStdString(), replacement.toStdString());
    QVERIFY2(text.has_value(), "the line to replace is not in the family once");
    const auto read = ReadFamilyFile(*text);
    QVERIFY2(!read.ok(), "the broken family was read");
    const QString message = Describe(read.error());
    // The expected part is only a substring of "line N: message", so the rest of the message can
    // change without breaking these rows.
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    // The line is checked separately and needs an exact match.
    QVERIFY2(read.error().line == errorLine, qPrintable(message));
}

void TestFamilyFile::frequencyRangeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("lowMHz");
    QTest::addColumn<double>("highMHz");

    // clang-format off
    QTest::newRow("decimal comma, MHz by default") << "0,5...5" << true << true << 0.5 << 5.0;
    QTest::newRow("spaced dash") << "0.01 - 1" << true << true << 0.01 << 1.0;
    // Capital "KHz" is accepted like "kHz", and 400 kHz reads as 0.4 MHz.
    QTest::newRow("KHz as one page writes it") << "0...400 KHz" << true << true << 0.0 << 0.4;
    QTest::newRow("kHz, 300 kHz = 0.3 MHz") << "300...1000 kHz" << true << true << 0.3 << 1.0;
    QTest::newRow("MHz written out") << "1,5...12 MHz" << true << true << 1.5 << 12.0;
    // "-" parses, but as a range marked not known.
    QTest::newRow("not given") << "-" << true << false << 0.0 << 0.0;
    QTest::newRow("low above high") << "5...1" << false << false << 0.0 << 0.0;
    QTest::newRow("text") << "abc" << false << false << 0.0 << 0.0;
    // Exactly three dots separate the bounds, so "1..2" fails, like the two-point row in
    // brokenFamilies.
    QTest::newRow("two points") << "1..2" << false << false << 0.0 << 0.0;
    QTest::newRow("empty") << "" << false << false << 0.0 << 0.0;
    // The leading minus makes this a negative low bound, which is rejected, not read as the "-" of
    // an unknown range.
    QTest::newRow("negative low") << "-1...2" << false << false << 0.0 << 0.0;
    QTest::newRow("unknown unit") << "1...2 GHz" << false << false << 0.0 << 0.0;
    // clang-format on
}

void TestFamilyFile::frequencyRangeText() {
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    QFETCH(bool, known);
    QFETCH(double, lowMHz);
    QFETCH(double, highMHz);
    const auto range = ParseFrequencyRangeText(text.toStdString());
    QCOMPARE(range.has_value(), parsed);
    // Rows that are not parsed end here, so their other columns are never compared.
    if (!parsed) {
        return;
    }
    // The parsed range keeps its input text verbatim, unit and spacing included.
    QCOMPARE(QString::fromStdString(range->text), text);
    QCOMPARE(range->known, known);
    // 1e-12 allows for kHz values such as 400/1000, which have no exact binary form.
    TORVIK_COMPARE_NEAR(range->lowMHz, lowMHz, 1e-12);
    TORVIK_COMPARE_NEAR(range->highMHz, highMHz, 1e-12);
}

// Provides main() with a non-GUI application object. The .moc include below is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFamilyFile)
#include "tst_familyfile.moc"
