// The core finder: a fixture of four cores worked out by hand, chokes on real ferrite data,
// stacks, calibrated cores, bad requirements, and the speed of a search over every catalog.
#include "formulas/CoreFinder.h"

#include "catalog/FamilyFile.h"
#include "catalog/MaterialData.h"
#include "formulas/Impedance.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <fstream>
#include <iterator>
#include <limits>

using namespace torvik;

Q_DECLARE_METATYPE(FinderProblem)

namespace {

const CoreCatalog& FixtureCatalog() {
    static const CoreCatalog catalog = [] {
        std::ifstream in(std::string(TORVIK_FIXTURES) + "/finder-rings.tsv", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        auto family = ReadFamilyFile(text);
        if (!family) {
            qFatal("finder-rings.tsv, line %d: %s", family.error().line,
                   family.error().message.c_str());
        }
        return CoreCatalog(std::vector<FamilyData>{std::move(family).value()});
    }();
    return catalog;
}

const CoreFinderIndex& FixtureIndex() {
    static const CoreFinderIndex index(FixtureCatalog(), BuiltInMaterials());
    return index;
}

const CoreFinderIndex& CatalogIndex() {
    static const CoreFinderIndex index(CoreCatalog::Get(), BuiltInMaterials());
    return index;
}

// 10 µH at 7 MHz with 5 V across, 0.5 mm wire in one layer, at most 2 °C warmer.
FinderRequirement FixtureInductor() {
    FinderRequirement r;
    r.kind = FinderKind::Inductor;
    r.inductanceH = 10e-6;
    r.frequencyMHz = 7.0;
    r.voltage = 5.0;
    r.maxRiseC = 2.0;
    r.wireMm = 0.5;
    r.singleLayer = true;
    r.families = {true};
    r.maxStack = 1;
    r.showRejected = true;
    return r;
}

FinderRequirement AllFamilies(FinderKind kind) {
    FinderRequirement r;
    r.kind = kind;
    r.families = std::vector<bool>(CoreCatalog::Get().families().size(), true);
    r.maxStack = kMaxFinderStack;
    return r;
}

// 22 µH at 7 MHz with 30 V across it in 0.8 mm wire, one layer, at most 40 °C warmer.
FinderRequirement ExampleInductor() {
    FinderRequirement r = AllFamilies(FinderKind::Inductor);
    r.inductanceH = 22e-6;
    r.frequencyMHz = 7.0;
    r.voltage = 30.0;
    r.wireMm = 0.8;
    r.singleLayer = true;
    return r;
}

// At least 1 kΩ from 3.5 to 30 MHz, at most 20 turns.
FinderRequirement ExampleChoke() {
    FinderRequirement r = AllFamilies(FinderKind::Choke);
    r.minImpedanceOhm = 1000.0;
    r.bandLowMHz = 3.5;
    r.bandHighMHz = 30.0;
    r.maxTurns = 20;
    return r;
}

QString Name(const CoreCatalog& catalog, const FinderRow& row) {
    const CoreFamily& family = catalog.families()[static_cast<std::size_t>(row.family)];
    return QString::fromStdString(family.size(row.size).name + "-" +
                                  family.material(row.material).name) +
           QStringLiteral(" x%1").arg(row.stack);
}

} // namespace

class TestCoreFinder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void fixtureWorkedOutByHand();
    void stacksAndCalibratedCores();
    void inductorsOverEveryCatalog();
    void chokesOnFerriteData();
    void chokeOutOfReach_data();
    void chokeOutOfReach();
    void badRequirements_data();
    void badRequirements();
    void stackTextsReadBackAsComputed();
    void windowFill();
    void searchSpeed();
};

void TestCoreFinder::fixtureWorkedOutByHand() {
    // Bmax at 7 MHz = 150 · 7^−0.49724 = 57.0 G. B = U·100 / (4.44 · f · N · Ae).
    // TA: AL 10: N = √(10 µH / 10 nH) = 31.6 → 32; its largest single-layer wire on Di 5 mm is
    //     5 · sin(π/32) / (1 + sin(π/32)) − 0.01/32 = 0.446 mm: 0.5 mm does not fit.
    // TB: AL 40: N = √250 = 15.8 → 16; Ae = 4 · 1 / 2 mm² = 0.02 cm²: B = 50.3 G (below Bmax),
    //     3.0e-1 W/cm³ over Ve 0.072 cm³ = 22 mW on 4.9 cm² of surface: about 3.5 °C, above 2.
    // TC: Da 20, Di 10, H 8: Ae 0.4 cm², B = 2.5 G; Ve 1.81 cm³ on 18.4 cm².
    // TD: Da 14, Di 6, H 10: Ae 0.4 cm², B = 2.5 G; Ve 1.19 cm³ on 13.2 cm²: smaller, and
    //     cooler for its surface, it beats TC on volume and temperature and ties on turns and
    //     flux margin: 4 against 2.
    const FinderResult result = FindCores(FixtureIndex(), FixtureInductor());
    QCOMPARE(result.problem, FinderProblem::None);
    QCOMPARE(result.candidates, 4);
    QStringList order;
    for (const FinderRow& row : result.rows) {
        order << Name(FixtureCatalog(), row);
    }
    QCOMPARE(order, QStringList({"TD-P10 x1", "TC-P10 x1", "TA-P10 x1", "TB-P10 x1"}));

    const FinderRow& td = result.rows[0];
    const FinderRow& tc = result.rows[1];
    const FinderRow& ta = result.rows[2];
    const FinderRow& tb = result.rows[3];
    QCOMPARE(td.rejection, FinderRejection::None);
    QCOMPARE(tc.rejection, FinderRejection::None);
    QCOMPARE(ta.rejection, FinderRejection::WireDoesNotFit);
    QCOMPARE(tb.rejection, FinderRejection::TooHot);
    QCOMPARE(ta.turns, 32);
    TORVIK_COMPARE_NEAR(ta.maxWireDiameterMm, 0.446, 0.001);
    for (const FinderRow* row : {&tb, &tc, &td}) {
        QCOMPARE(row->turns, 16);
    }
    // Wire: (Da − Di + 2H) · N, rounded up to whole centimetres.
    QCOMPARE(tc.wireLengthCm, 42.0F); // 26 mm · 16 = 41.6 cm
    QCOMPARE(td.wireLengthCm, 45.0F); // 28 mm · 16 = 44.8 cm
    TORVIK_COMPARE_NEAR(tc.maxWireDiameterMm, 1.632, 0.001);
    TORVIK_COMPARE_NEAR(td.maxWireDiameterMm, 0.979, 0.001);
    TORVIK_COMPARE_NEAR(*tb.fluxRatio, 50.3 / 57.0, 0.01);
    TORVIK_COMPARE_NEAR(*tb.temperatureRiseC, 3.5, 0.5);
    TORVIK_COMPARE_NEAR(*td.fluxRatio, 2.51 / 57.0, 0.001);
    QVERIFY(*td.temperatureRiseC < *tc.temperatureRiseC);
    TORVIK_COMPARE_NEAR(td.score, 4.0, 1e-9);
    TORVIK_COMPARE_NEAR(tc.score, 2.0, 1e-9);
    TORVIK_COMPARE_NEAR(td.volumeCm3, 1.19, 0.01);

    // Without rejected rows only the two that pass remain, in the same order.
    FinderRequirement quiet = FixtureInductor();
    quiet.showRejected = false;
    const FinderResult passing = FindCores(FixtureIndex(), quiet);
    QCOMPARE(passing.rows.size(), std::size_t(2));
    QCOMPARE(Name(FixtureCatalog(), passing.rows[0]), QStringLiteral("TD-P10 x1"));

    // A limit of 40 °C lets TB through; a wire of 0.4 mm lets TA through.
    FinderRequirement loose = quiet;
    loose.maxRiseC = 40.0;
    loose.wireMm = 0.4;
    QCOMPARE(FindCores(FixtureIndex(), loose).rows.size(), std::size_t(4));
}

void TestCoreFinder::stacksAndCalibratedCores() {
    FinderRequirement r = FixtureInductor();
    r.maxStack = 2;
    r.showRejected = false;
    r.maxRiseC = 40.0;
    r.wireMm.reset();
    // A calibration of TC at 62.5 nH/N²: 10 µH takes √160 = 12.6 → 13 turns.
    const std::vector<CalibratedCore> calibrated{{0, 2, 0, 62.5}};
    const FinderResult result = FindCores(FixtureIndex(), r, calibrated);
    QCOMPARE(result.candidates, 4 * 2 + 2);
    const auto find = [&](int size, int stack, bool own) -> const FinderRow* {
        for (const FinderRow& row : result.rows) {
            if (row.size == size && row.stack == stack && row.calibrated == own) {
                return &row;
            }
        }
        return nullptr;
    };
    // Two TA stacked: AL 20: N = √500 + 0.5 = 22.9 → 23.
    const FinderRow* taTwo = find(0, 2, false);
    QVERIFY(taTwo != nullptr);
    QCOMPARE(taTwo->turns, 23);
    TORVIK_COMPARE_NEAR(taTwo->volumeCm3, 2.0 * find(0, 1, false)->volumeCm3, 1e-12);
    const FinderRow* own = find(2, 1, true);
    QVERIFY(own != nullptr);
    QCOMPARE(own->turns, 13);
    QCOMPARE(own->alNanohenries, 62.5);
    // Two TD: AL 80: N = √125 + 0.5 = 11.7 → 12 turns on twice the area: B falls to
    // 16 / (2 · 12) of one TD's.
    QCOMPARE(find(3, 2, false)->turns, 12);
    TORVIK_COMPARE_NEAR(*find(3, 2, false)->fluxRatio, *find(3, 1, false)->fluxRatio * 16.0 / 24.0,
                        1e-9);
}

void TestCoreFinder::inductorsOverEveryCatalog() {
    const FinderRequirement r = ExampleInductor();
    const FinderResult result = FindCores(CatalogIndex(), r);
    QVERIFY(result.rows.size() > 10);
    QVERIFY(result.candidates > 1000);
    double previous = result.rows.front().score + 1.0;
    for (const FinderRow& row : result.rows) {
        QCOMPARE(row.rejection, FinderRejection::None);
        QVERIFY(row.score <= previous);
        previous = row.score;
        QVERIFY(row.maxWireDiameterMm >= 0.8F);
        QVERIFY(!row.fluxRatio || *row.fluxRatio <= 1.0);
        QVERIFY(!row.temperatureRiseC || *row.temperatureRiseC <= 40.0);
        QVERIFY(row.turns > 0);
    }
    // Families without loss data say nothing about heat rather than guess.
    bool sawNoData = false;
    for (const FinderRow& row : result.rows) {
        const auto& traits = CoreCatalog::Get().families()[std::size_t(row.family)].traits();
        if (!traits.fluxCheck) {
            QVERIFY(!row.temperatureRiseC && !row.fluxRatio);
            sawNoData = true;
        }
    }
    QVERIFY(sawNoData);
}

void TestCoreFinder::chokesOnFerriteData() {
    FinderRequirement r = ExampleChoke();
    r.showRejected = true;
    const FinderResult result = FindCores(CatalogIndex(), r);
    int passing = 0;
    for (const FinderRow& row : result.rows) {
        if (row.rejection != FinderRejection::None) {
            continue;
        }
        ++passing;
        QVERIFY(row.turns >= 1 && row.turns <= 20);
        QVERIFY(*row.impedanceMarginRatio >= 1.0);
        QVERIFY(*row.impedanceLowOhm >= 1000.0 && *row.impedanceHighOhm >= 1000.0);
    }
    QVERIFY(passing > 5);
    // Check one row against the impedance model directly: fewest turns first.
    const FinderRow* ft240 = nullptr;
    for (const FinderRow& row : result.rows) {
        const CoreFamily& family = CoreCatalog::Get().families()[std::size_t(row.family)];
        if (family.key() == "ferrite-ft" && family.size(row.size).name == "FT240" &&
            family.material(row.material).name == "43" && row.stack == 1) {
            ft240 = &row;
        }
    }
    QVERIFY(ft240 != nullptr);
    QCOMPARE(ft240->rejection, FinderRejection::None);
    const CoreFamily& ft = CoreCatalog::Get().families()[0];
    const auto factor = CoreFactorFromDimensions(ft.dimensions(ft240->size), 1);
    const MaterialModel model = MaterialModel::FromTable(*BuiltInMaterials().ferrite("43"));
    const auto z = [&](double turns, double f) {
        return WindingImpedance(factor.value(), turns, *model.at(f), f, 0.0).value().magnitudeOhm();
    };
    QVERIFY(std::min(z(ft240->turns, 3.5e6), z(ft240->turns, 30e6)) >= 1000.0);
    QVERIFY(z(ft240->turns - 1, 3.5e6) < 1000.0 || z(ft240->turns - 1, 30e6) < 1000.0 ||
            ft240->turns == 1);
    // Materials without complex-permeability data are rejected, never guessed.
    bool sawNoData = false;
    for (const FinderRow& row : result.rows) {
        sawNoData = sawNoData || row.rejection == FinderRejection::NoImpedanceData;
    }
    QVERIFY(sawNoData);
}

void TestCoreFinder::chokeOutOfReach_data() {
    QTest::addColumn<double>("minImpedanceOhm");
    // Turns past 2^53, where adding one turn no longer changes the count, used to hang the search.
    QTest::newRow("turns beyond double precision") << 1e35;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
}

void TestCoreFinder::chokeOutOfReach() {
    QFETCH(double, minImpedanceOhm);
    FinderRequirement r = ExampleChoke();
    r.minImpedanceOhm = minImpedanceOhm;
    r.maxTurns = 1000000;
    r.showRejected = true;
    const FinderResult result = FindCores(CatalogIndex(), r);
    QVERIFY(!result.rows.empty());
    for (const FinderRow& row : result.rows) {
        QVERIFY2(row.rejection == FinderRejection::ImpedanceNotReached ||
                     row.rejection == FinderRejection::NoImpedanceData ||
                     row.rejection == FinderRejection::NotMade,
                 qPrintable(Name(CoreCatalog::Get(), row)));
    }
}

void TestCoreFinder::badRequirements_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<FinderProblem>("problem");
    QTest::newRow("no inductance") << 0 << FinderProblem::NoInductance;
    QTest::newRow("zero frequency") << 1 << FinderProblem::NoFrequency;
    QTest::newRow("temperature limit of zero") << 2 << FinderProblem::InvalidRise;
    QTest::newRow("negative current") << 3 << FinderProblem::InvalidCurrent;
    QTest::newRow("band low above high") << 4 << FinderProblem::InvalidBand;
    QTest::newRow("choke without |Z|") << 5 << FinderProblem::NoImpedance;
    QTest::newRow("choke without turns") << 6 << FinderProblem::InvalidTurns;
    QTest::newRow("no family") << 7 << FinderProblem::NoFamily;
    QTest::newRow("wire of no thickness") << 8 << FinderProblem::InvalidWire;
    QTest::newRow("negative voltage") << 9 << FinderProblem::InvalidVoltage;
}

void TestCoreFinder::badRequirements() {
    QFETCH(int, change);
    QFETCH(FinderProblem, problem);
    FinderRequirement r = FixtureInductor();
    FinderRequirement choke = r;
    choke.kind = FinderKind::Choke;
    choke.minImpedanceOhm = 500.0;
    choke.bandLowMHz = 1.8;
    choke.bandHighMHz = 30.0;
    choke.maxTurns = 20;
    const std::function<void()> changes[] = {
        [&] { r.inductanceH = 0.0; },
        [&] { r.frequencyMHz = 0.0; },
        [&] { r.maxRiseC = 0.0; },
        [&] { r.dcCurrentA = -1.0; },
        [&] {
            r = choke;
            r.bandLowMHz = 40.0;
        },
        [&] {
            r = choke;
            r.minImpedanceOhm = 0.0;
        },
        [&] {
            r = choke;
            r.maxTurns = 0;
        },
        [&] { r.families = {false}; },
        [&] { r.wireMm = 0.0; },
        [&] { r.voltage = -5.0; },
    };
    changes[change]();
    const FinderResult result = FindCores(FixtureIndex(), r);
    QCOMPARE(result.problem, problem);
    QVERIFY(result.rows.empty());
}

void TestCoreFinder::stackTextsReadBackAsComputed() {
    const StackTexts texts = DescribeStack({12.7, 7.15, 4.8}, 49.0, 3, ",");
    QCOMPARE(QString::fromStdString(texts.al), QStringLiteral("147,0"));
    QCOMPARE(QString::fromStdString(texts.outerDiameter), QStringLiteral("12,7"));
    QCOMPARE(QString::fromStdString(texts.innerDiameter), QStringLiteral("7,15"));
    QCOMPARE(QString::fromStdString(texts.height), QStringLiteral("14,4"));
}

void TestCoreFinder::windowFill() {
    // A hole of 10 mm: 78.5 mm², 40 % of it 31.4 mm²; 1 mm wire as 1 mm² per turn: 31 turns fit.
    QVERIFY(WindingFitsWindow(31, 1.0, 10.0));
    QVERIFY(!WindingFitsWindow(32, 1.0, 10.0));
    QVERIFY(!WindingFitsWindow(0, 1.0, 10.0));
}

void TestCoreFinder::searchSpeed() {
    // The window searches as the user types: every catalog, stacks up to four, both kinds.
    const FinderRequirement inductor = ExampleInductor();
    const FinderRequirement choke = ExampleChoke();
    QBENCHMARK {
        QVERIFY(!FindCores(CatalogIndex(), inductor).rows.empty());
        QVERIFY(!FindCores(CatalogIndex(), choke).rows.empty());
    }
}

QTEST_GUILESS_MAIN(TestCoreFinder)
#include "tst_corefinder.moc"
