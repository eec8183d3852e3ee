// The core finder: a fixture of four cores worked out by hand, chokes on real ferrite data,
// stacks, calibrated cores, the user's measured materials on their cores, bad requirements, and
// the speed of a search over every catalog.
#include "formulas/CoreFinder.h"

#include "catalog/FamilyFile.h"
#include "catalog/MaterialData.h"
#include "catalog/UserMaterials.h"
#include "formulas/FinderRules.h"
#include "formulas/Impedance.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <fstream>
#include <iterator>
#include <limits>

using namespace torvik;

Q_DECLARE_METATYPE(FinderProblem)
Q_DECLARE_METATYPE(FinderRejection)
Q_DECLARE_METATYPE(FrequencyVerdict)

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

// The row of a core in a result, or null.
const FinderRow* RowOf(const FinderResult& result, std::string_view family, std::string_view size,
                       std::string_view material, int stack = 1) {
    for (const FinderRow& row : result.rows) {
        const CoreFamily& cores = CoreCatalog::Get().family(row.family);
        if (cores.key() == family && cores.size(row.size).name == size &&
            cores.material(row.material).name == material && row.stack == stack &&
            !row.calibrated) {
            return &row;
        }
    }
    return nullptr;
}

int MaterialIndex(const CoreFamily& family, std::string_view name) {
    for (int m = 0; m < family.materialCount(); ++m) {
        if (family.material(m).name == name) {
            return m;
        }
    }
    qFatal("no material %s", std::string(name).c_str());
}

FinderRequirement Inductor(double microhenries, double megahertz) {
    FinderRequirement r = AllFamilies(FinderKind::Inductor);
    r.inductanceH = microhenries * 1e-6;
    r.frequencyMHz = megahertz;
    r.maxStack = 1;
    r.showRejected = true;
    return r;
}

using RequirementChange = void (*)(FinderRequirement&);

// A ring measured on the bench, its file naming the FT37 it was measured on (9.5 × 4.75 ×
// 3.18 mm): µ′ 1000 up to 1 MHz, µ″ a tenth of it there, lossy above. No loss coefficients;
// a saturation flux density only where given.
PermeabilityTable MeasuredOnFt37(double saturationGauss) {
    PermeabilityTable table;
    table.file = "bench-ft37";
    table.maker = "measured";
    table.name = "FT37 bench";
    table.initialPermeability = 1000.0;
    table.saturationGauss = saturationGauss;
    table.source = "bench";
    table.real = {{1e5, 1000.0}, {1e6, 1000.0}, {1e7, 500.0}, {1e8, 50.0}};
    table.imaginary = {{1e5, 10.0}, {1e6, 100.0}, {1e7, 500.0}, {1e8, 200.0}};
    table.core = MeasuredCore{"ferrite-ft", "FT37"};
    return table;
}

// The built-in materials and the bench ring, with or without its saturation.
const CoreFinderIndex& UserMaterialIndex(bool withSaturation) {
    const auto build = [](double gauss) {
        auto library = std::make_unique<MaterialLibrary>(BuiltInMaterials());
        if (AddUserMaterial(*library, MeasuredOnFt37(gauss), CoreCatalog::Get()) !=
            UserMaterialVerdict::Added) {
            qFatal("the bench ring was not added");
        }
        PermeabilityTable loose = MeasuredOnFt37(gauss);
        loose.name = "no core named";
        loose.core.reset();
        AddUserMaterial(*library, loose, CoreCatalog::Get());
        return library;
    };
    static const auto without = build(0.0);
    static const auto with = build(3000.0);
    static const CoreFinderIndex withoutIndex(CoreCatalog::Get(), *without);
    static const CoreFinderIndex withIndex(CoreCatalog::Get(), *with);
    return withSaturation ? withIndex : withoutIndex;
}

// The user materials alone: no family ticked.
FinderRequirement UserMaterialsOnly(double microhenries, double megahertz) {
    FinderRequirement r = Inductor(microhenries, megahertz);
    r.families.assign(r.families.size(), false);
    r.userMaterials = true;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(RequirementChange)

class TestCoreFinder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void fixtureWorkedOutByHand();
    void stacksAndCalibratedCores();
    void inductorsOverEveryCatalog();
    void chokesOnFerriteData();
    void fluxLimitOfEveryFamily_data();
    void fluxLimitOfEveryFamily();
    void frequencyVerdict_data();
    void frequencyVerdict();
    void copperLossWithSkinEffect();
    void ferriteFluxUnderDc();
    void rejectionsSayWhy_data();
    void rejectionsSayWhy();
    void buildersJobs();
    void chokeOutOfReach_data();
    void chokeOutOfReach();
    void badRequirements_data();
    void badRequirements();
    void stackTextsReadBackAsComputed();
    void userMaterialOnItsCore();
    void userMaterialLacksWhatItsFileDoesNotGive_data();
    void userMaterialLacksWhatItsFileDoesNotGive();
    void windowFill();
    void rejectedFiguresOnDemand_data();
    void rejectedFiguresOnDemand();
    void searchSpeed();
};

void TestCoreFinder::fixtureWorkedOutByHand() {
    // Bmax at 7 MHz = 150 · 7^−0.49724 = 57.0 G. B = U·100 / (4.44 · f · N · Ae).
    // TA: AL 10: N = √(10 µH / 10 nH) = 31.6 → 32; its largest single-layer wire on Di 5 mm is
    //     5 · sin(π/32) / (1 + sin(π/32)) − 0.01/32 = 0.446 mm: 0.5 mm does not fit.
    // TB: AL 40: N = √250 = 15.8 → 16; Ae = 4 · 1 / 2 mm² = 0.02 cm²: B = 50.3 G (below Bmax),
    //     3.0e-1 W/cm³ over Ve 0.072 cm³ = 22 mW on 4.9 cm² of surface: about 3.5 °C, above 2.
    // TC, TD: Ae 0.4 cm², B = 2.514 G. The iron-powder loss density at µ 10, 7 MHz, 2.514 G:
    //     1e-10 · (π·√10 − 1) · 7e6^1.14062 · 2.514^2.19001 = 0.4311 mW/cm³.
    // TD: Ve 1.19 cm³: 0.513 mW at 5 V, a parallel 48.7 kΩ, in series 450.4² / 48.7 k = 4.16 Ω
    //     beside X = 2π · 7 MHz · 10.24 µH = 450.4 Ω. Copper: 45 cm of 0.5 mm wire with a skin
    //     depth of 25.2 µm at 7 MHz conducts on π · 0.0252 · 0.4748 = 0.0375 mm²: 0.210 Ω.
    //     Q = 450.4 / (4.16 + 0.21) = 103.
    // TC: Ve 1.81 cm³: 6.33 Ω of core and 0.196 Ω of copper (42 cm): Q = 69, below 80 % of TD's,
    //     and TC is the larger core: TD takes all 3 points, TC none.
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
        // 16² · 40 nH: 2.4 % over the wanted, well inside 5 % + 10 %.
        TORVIK_COMPARE_NEAR(row->woundInductanceUh, 10.24, 1e-9);
        TORVIK_COMPARE_NEAR(row->woundDeviation, 0.024, 1e-9);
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
    TORVIK_COMPARE_NEAR(*td.quality, 103.0, 1.5);
    TORVIK_COMPARE_NEAR(*tc.quality, 69.0, 1.0);
    TORVIK_COMPARE_NEAR(td.score, 3.0, 1e-9);
    TORVIK_COMPARE_NEAR(tc.score, 0.0, 1e-9);
    QCOMPARE(td.scoreParts.size(), std::size_t(2));
    QCOMPARE(td.scoreParts[0].figure, ScoreFigure::Quality);
    QCOMPARE(td.scoreParts[1].figure, ScoreFigure::Volume);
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
    // 16 / (2 · 12) of one TD's. But 12² · 80 nH = 11.52 µH is 15.2 % over the wanted, more than
    // the mix's 5 % and 10 % beside: the whole turns are too coarse on this stack.
    const FinderRow* tdTwo = find(3, 2, false);
    QVERIFY(tdTwo != nullptr);
    QCOMPARE(tdTwo->turns, 12);
    TORVIK_COMPARE_NEAR(*tdTwo->fluxRatio, *find(3, 1, false)->fluxRatio * 16.0 / 24.0, 1e-9);
    TORVIK_COMPARE_NEAR(tdTwo->woundDeviation, 0.152, 1e-9);
    QCOMPARE(tdTwo->rejection, FinderRejection::TurnsTooCoarse);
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
        QVERIFY(row.turns > 0);
        // No check passes that was never run: with a voltage every listed core has its flux
        // against a limit, and a tuned circuit its Q.
        QVERIFY(row.fluxRatio && *row.fluxRatio <= 1.0);
        QVERIFY(row.quality && *row.quality > 0.0);
        QVERIFY(!row.temperatureRiseC || *row.temperatureRiseC <= 40.0);
        const CoreFamily& family = CoreCatalog::Get().family(row.family);
        QVERIFY(row.woundDeviation <=
                MaterialAlTolerance(family, row.material).percent / 100.0 + 0.1 + 1e-12);
    }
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
        QVERIFY(*row.worstImpedanceOhm >= 1000.0);
        QVERIFY(*row.impedanceLowOhm >= 1000.0 && *row.impedanceHighOhm >= 1000.0);
        QVERIFY(*row.resistiveShare >= 0.0 && *row.resistiveShare <= 1.0);
    }
    QVERIFY(passing > 5);
    // One row against the impedance model directly, with the winding's 2 pF: its turns give the
    // highest |Z| at the band's worst frequency of any from 1 to 20, and that |Z| is the row's.
    const FinderRow* ft240 = nullptr;
    for (const FinderRow& row : result.rows) {
        const CoreFamily& family = CoreCatalog::Get().family(row.family);
        if (family.key() == "ferrite-ft" && family.size(row.size).name == "FT240" &&
            family.material(row.material).name == "43" && row.stack == 1) {
            ft240 = &row;
        }
    }
    QVERIFY(ft240 != nullptr);
    QCOMPARE(ft240->rejection, FinderRejection::None);
    const MaterialModel model =
        MaterialModel::FromTable(*BuiltInMaterials().ferrite({"Fair-Rite", "43"}));
    const auto factor = CoreFactorFromAl(1075.0, model.lowFrequencyPermeability());
    const auto worst = [&](int turns) {
        double lowest = 1e300;
        for (int i = 0; i < 25; ++i) {
            const double f = 3.5e6 * std::pow(30.0 / 3.5, i / 24.0);
            lowest =
                std::min(lowest, WindingImpedance(factor.value(), turns, *model.at(f), f, 2e-12)
                                     .value()
                                     .magnitudeOhm());
        }
        return lowest;
    };
    TORVIK_COMPARE_NEAR(*ft240->worstImpedanceOhm, worst(ft240->turns), 1e-6 * worst(ft240->turns));
    for (int turns = 1; turns <= 20; ++turns) {
        QVERIFY2(worst(turns) <= worst(ft240->turns) * (1.0 + 1e-12),
                 qPrintable(QStringLiteral("%1 turns give more").arg(turns)));
    }
    // The capacitance counts: without it the same core reaches more at the top of the band.
    FinderRequirement bare = r;
    bare.chokeCapacitancePf = 0.0;
    for (const FinderRow& row : FindCores(CatalogIndex(), bare).rows) {
        if (row.family == ft240->family && row.size == ft240->size &&
            row.material == ft240->material && row.stack == 1) {
            QVERIFY(*row.impedanceHighOhm > *ft240->impedanceHighOhm);
        }
    }
    // Materials without complex-permeability data are rejected, never guessed.
    bool sawNoData = false;
    for (const FinderRow& row : result.rows) {
        sawNoData = sawNoData || row.rejection == FinderRejection::NoImpedanceData;
    }
    QVERIFY(sawNoData);
}

void TestCoreFinder::fluxLimitOfEveryFamily_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("frequencyMHz");
    QTest::addColumn<double>("limitGauss"); // 0: none
    // clang-format off
    // The FT rule: 150 · 7^−0.49724 = 57.0 G at 7 MHz, whatever the material.
    QTest::newRow("FT 43 at 7 MHz, the family's rule") << "ferrite-ft" << "43" << 7.0 << 57.02;
    // Below 0.1 MHz the FT rule does not hold; 43 saturates at 2200 G: a twentieth, 110 G.
    QTest::newRow("FT 43 at 50 kHz, from its saturation") << "ferrite-ft" << "43" << 0.05 << 110.0;
    QTest::newRow("FT 72 at 50 kHz, nothing known") << "ferrite-ft" << "72" << 0.05 << 0.0;
    // N27 saturates at 500 mT: 5000 G / 20 = 250 G below 0.1 MHz, and at 1 MHz derated as the
    // rule is: 250 · 150 · 1^−0.49724 / 150 = 250 G.
    QTest::newRow("SIFERRIT N27 at 50 kHz") << "siferrit" << "N27" << 0.05 << 250.0;
    QTest::newRow("SIFERRIT N27 at 1 MHz") << "siferrit" << "N27" << 1.0 << 250.0;
    // 14 MHz: 150 · 14^−0.48685 = 41.5 G, times 5000 / 20 / 150.
    QTest::newRow("SIFERRIT N27 at 14 MHz") << "siferrit" << "N27" << 14.0 << 69.2;
    QTest::newRow("SIFERRIT N67, no saturation known") << "siferrit" << "N67" << 0.05 << 0.0;
    QTest::newRow("Ferroxcube 3C90 at 50 kHz") << "ferroxcube" << "3C90" << 0.05 << 235.0;
    QTest::newRow("WE 4W620, nothing known") << "we-ferrite" << "4W620" << 1.0 << 0.0;
    QTest::newRow("iron powder 2 at 7 MHz, the rule") << "iron-powder" << "2" << 7.0 << 57.02;
    // clang-format on
}

void TestCoreFinder::fluxLimitOfEveryFamily() {
    QFETCH(QString, family);
    QFETCH(QString, material);
    QFETCH(double, frequencyMHz);
    QFETCH(double, limitGauss);
    const CoreFamily& cores = *CoreCatalog::Get().find(family.toStdString());
    const int m = MaterialIndex(cores, material.toStdString());
    const bool powder = cores.traits().permeabilityData == PermeabilityData::IronPowder;
    const double saturation = powder
                                  ? 0.0
                                  : BuiltInMaterials().saturationGauss(
                                        {cores.traits().permeabilityMaker, material.toStdString()});
    const auto limit = LargestRecommendedFluxGauss(cores, m, saturation, frequencyMHz);
    if (limitGauss == 0.0) {
        QVERIFY(!limit.has_value());
    } else {
        QVERIFY(limit.has_value());
        TORVIK_COMPARE_NEAR(*limit, limitGauss, 0.1);
    }
}

void TestCoreFinder::frequencyVerdict_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("frequencyMHz");
    QTest::addColumn<FrequencyVerdict>("verdict");
    // clang-format off
    // 43 at 7 MHz: µ″ ≈ µ′ in its table, and its resonant-circuit range ends at 1 MHz.
    QTest::newRow("FT 43 at 7 MHz") << "ferrite-ft" << "43" << 7.0 << FrequencyVerdict::Outside;
    QTest::newRow("FT 43 at 0.5 MHz, its table") << "ferrite-ft" << "43" << 0.5 << FrequencyVerdict::Usable;
    QTest::newRow("FT 61 at 7 MHz") << "ferrite-ft" << "61" << 7.0 << FrequencyVerdict::Usable;
    QTest::newRow("FT K at 14 MHz, its range") << "ferrite-ft" << "K" << 14.0 << FrequencyVerdict::Usable;
    QTest::newRow("FT K at 50 MHz") << "ferrite-ft" << "K" << 50.0 << FrequencyVerdict::Outside;
    QTest::newRow("iron powder 2 at 7 MHz") << "iron-powder" << "2" << 7.0 << FrequencyVerdict::Usable;
    QTest::newRow("iron powder 26 at 7 MHz") << "iron-powder" << "26" << 7.0 << FrequencyVerdict::Outside;
    QTest::newRow("WE 4W620, no data") << "we-ferrite" << "4W620" << 1.0 << FrequencyVerdict::NoData;
    QTest::newRow("Ferroxcube 3E25, no data") << "ferroxcube" << "3E25" << 0.1 << FrequencyVerdict::NoData;
    // clang-format on
}

void TestCoreFinder::frequencyVerdict() {
    QFETCH(QString, family);
    QFETCH(QString, material);
    QFETCH(double, frequencyMHz);
    QFETCH(FrequencyVerdict, verdict);
    const CoreFamily& cores = *CoreCatalog::Get().find(family.toStdString());
    const CoreMaterial& data = cores.material(MaterialIndex(cores, material.toStdString()));
    const PermeabilityTable* table =
        cores.traits().permeabilityData == PermeabilityData::Ferrite
            ? BuiltInMaterials().ferrite({cores.traits().permeabilityMaker, data.name})
            : nullptr;
    const std::optional<MaterialModel> model =
        table != nullptr ? std::optional(MaterialModel::FromTable(*table)) : std::nullopt;
    QCOMPARE(InductorFrequencyVerdict(data, model ? &*model : nullptr, frequencyMHz), verdict);
}

void TestCoreFinder::copperLossWithSkinEffect() {
    // 1 m of 1 mm copper, 0.0175 Ω·mm²/m: 0.02228 Ω at DC. At 7 MHz the skin depth is
    // √(1.75e-8 / (π · 7e6 · 4π·1e-7)) = 25.17 µm; the current flows in π · 0.02517 · 0.97483 =
    // 0.07707 mm²: 0.2271 Ω.
    TORVIK_COMPARE_NEAR(WireResistanceOhm(1.0, 1.0, 0.0).value(), 0.02228, 1e-5);
    TORVIK_COMPARE_NEAR(WireResistanceOhm(1.0, 1.0, 7e6).value(), 0.2271, 1e-4);
    // A wire thinner than two skin depths carries the current in all of it.
    TORVIK_COMPARE_NEAR(WireResistanceOhm(1.0, 0.04, 7e6).value(),
                        WireResistanceOhm(1.0, 0.04, 0.0).value(), 1e-12);
    QVERIFY(!WireResistanceOhm(0.0, 1.0, 7e6).ok());
    QVERIFY(!WireResistanceOhm(1.0, 0.0, 7e6).ok());
    // The thickest wire of a multi-layer winding: 40 % of a 10 mm hole, 31.4 mm², over 31 turns
    // is 1.013 mm² a turn: 1.006 mm.
    TORVIK_COMPARE_NEAR(ThickestWireMm(31, 0.5, 10.0, false), 1.0066, 1e-4);
    QCOMPARE(ThickestWireMm(31, 0.5, 10.0, true), 0.5);
}

void TestCoreFinder::ferriteFluxUnderDc() {
    // µi 2000, 10 turns, 1 A round a 5 cm path: H = 200 A/m, B = µ0 · 2000 · 200 = 0.5027 T,
    // 5027 G, plus an AC peak of 30 G.
    TORVIK_COMPARE_NEAR(FerriteDcPeakFluxGauss(2000.0, 10.0, 1.0, 5.0, 30.0), 5056.5, 0.1);
    TORVIK_COMPARE_NEAR(FerriteDcPeakFluxGauss(2000.0, 10.0, -1.0, 5.0, 0.0), 5026.5, 0.1);
}

void TestCoreFinder::rejectionsSayWhy_data() {
    QTest::addColumn<RequirementChange>("requirement");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("material");
    QTest::addColumn<FinderRejection>("rejection");
    // clang-format off
    // 2 µH on FT150A in K (AL 450): √(2000/450) = 2.1 → 3 turns, 4.05 µH, twice the wanted.
    QTest::newRow("turns too coarse: FT150A-K for 2 µH")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(2.0, 14.0); })
        << "ferrite-ft" << "FT150A" << "K" << FinderRejection::TurnsTooCoarse;
    QTest::newRow("43 is no inductor at 7 MHz")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(10.0, 7.0); })
        << "ferrite-ft" << "FT240" << "43" << FinderRejection::FrequencyOutside;
    QTest::newRow("mix 26 is rated to 1 MHz")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(10.0, 7.0); })
        << "iron-powder" << "T50" << "26" << FinderRejection::FrequencyOutside;
    QTest::newRow("WE ferrite: no frequency data")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(100.0, 1.0); })
        << "we-ferrite" << "WE-TOF 191" << "4W620" << FinderRejection::NoFrequencyData;
    QTest::newRow("N67 with a voltage: no flux data")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(100.0, 0.2); r.voltage = 5.0; })
        << "siferrit" << "R25" << "N67" << FinderRejection::NoFluxData;
    QTest::newRow("N49 for a tuned circuit: no loss data for Q")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(100.0, 0.5); })
        << "siferrit" << "R16" << "N49" << FinderRejection::NoLossData;
    // 46 turns on T50-2 at 70 V and 7 MHz: 40.5 G of 57 G, 71 %: fine for a filter, too much for
    // a power inductor, which keeps to half.
    QTest::newRow("power: flux above half the largest")
        << RequirementChange([](FinderRequirement& r) {
               r = Inductor(10.0, 7.0); r.voltage = 70.0; r.purpose = FinderPurpose::Power; })
        << "iron-powder" << "T50" << "2" << FinderRejection::FluxAbovePowerLimit;
    // 10 turns on FT240-43 with 2 A: µ0 · 850 · 10 · 2 A / 14.04 cm = 1522 G, beyond a quarter of
    // its 2200 G.
    QTest::newRow("ungapped ferrite under 2 A")
        << RequirementChange([](FinderRequirement& r) {
               r = Inductor(100.0, 0.1); r.voltage = 5.0; r.dcCurrentA = 2.0;
               r.purpose = FinderPurpose::StorageChoke; })
        << "ferrite-ft" << "FT240" << "43" << FinderRejection::SaturatesUnderDc;
    QTest::newRow("FT 72 under DC: no DC data")
        << RequirementChange([](FinderRequirement& r) {
               r = Inductor(100.0, 0.1); r.dcCurrentA = 0.1; r.purpose = FinderPurpose::StorageChoke; })
        << "ferrite-ft" << "FT240" << "72" << FinderRejection::NoDcData;
    // 1 mH on T12-2 (2 nH): 708 turns round a 1.57 mm hole.
    QTest::newRow("no wire typed: the turns need wire below 0.2 mm")
        << RequirementChange([](FinderRequirement& r) { r = Inductor(1000.0, 2.0); })
        << "iron-powder" << "T12" << "2" << FinderRejection::WireTooThin;
    // clang-format on
}

void TestCoreFinder::rejectionsSayWhy() {
    QFETCH(RequirementChange, requirement);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, material);
    QFETCH(FinderRejection, rejection);
    FinderRequirement r;
    requirement(r);
    const FinderResult result = FindCores(CatalogIndex(), r);
    QCOMPARE(result.problem, FinderProblem::None);
    const FinderRow* row =
        RowOf(result, family.toStdString(), size.toStdString(), material.toStdString());
    QVERIFY(row != nullptr);
    QCOMPARE(row->rejection, rejection);
    // Shown only with "Show rejected".
    r.showRejected = false;
    QVERIFY(RowOf(FindCores(CatalogIndex(), r), family.toStdString(), size.toStdString(),
                  material.toStdString()) == nullptr);
}

void TestCoreFinder::buildersJobs() {
    // The everyday jobs that put absurd cores first before the finder knew the builders' rules,
    // with what an experienced builder would wind.
    const auto first = [](const FinderRequirement& r, int count) {
        std::vector<const FinderRow*> rows;
        static FinderResult result;
        result = FindCores(CatalogIndex(), r);
        for (const FinderRow& row : result.rows) {
            if (row.rejection == FinderRejection::None && static_cast<int>(rows.size()) < count) {
                rows.push_back(&row);
            }
        }
        return rows;
    };
    const auto name = [](const FinderRow* row) {
        const CoreFamily& family = CoreCatalog::Get().family(row->family);
        return family.size(row->size).name + "-" + family.material(row->material).name;
    };

    // A 10 µH low-pass coil for 7 MHz at 100 W (70 V), 1 mm wire: medium T cores in mix 2 or 6,
    // not an FT240 in 61.
    FinderRequirement filter = Inductor(10.0, 7.0);
    filter.voltage = 70.0;
    filter.wireMm = 1.0;
    filter.singleLayer = true;
    const auto filters = first(filter, 5);
    QCOMPARE(filters.size(), std::size_t(5));
    for (const FinderRow* row : filters) {
        const CoreFamily& family = CoreCatalog::Get().family(row->family);
        QVERIFY2(family.key() == "iron-powder", name(row).c_str());
        const std::string mix = family.material(row->material).name;
        QVERIFY2(mix == "2" || mix == "6" || mix == "7", name(row).c_str());
        QVERIFY2(row->volumeCm3 < 12.0, name(row).c_str()); // T157 at most
        QVERIFY(*row->quality > 100.0);
    }

    // 1.5 µH for 28 MHz: low-permeability iron powder, never a bead of µ 10 000 with one turn.
    FinderRequirement ten = Inductor(1.5, 28.0);
    ten.voltage = 5.0;
    ten.wireMm = 0.5;
    ten.singleLayer = true;
    for (const FinderRow* row : first(ten, 5)) {
        const CoreFamily& family = CoreCatalog::Get().family(row->family);
        QVERIFY2(family.material(row->material).initialPermeability <= 10.0, name(row).c_str());
        QVERIFY2(row->turns >= 10, name(row).c_str());
    }

    // A 100 µH storage choke for 2 A at 100 kHz: iron powder that keeps its inductance, not an
    // ungapped ferrite (only rings of 140 mm keep their flux low enough, far down the list).
    FinderRequirement storage = Inductor(100.0, 0.1);
    storage.voltage = 5.0;
    storage.dcCurrentA = 2.0;
    storage.wireMm = 0.5;
    storage.singleLayer = false;
    storage.purpose = FinderPurpose::StorageChoke;
    const auto stores = first(storage, 5);
    QCOMPARE(stores.size(), std::size_t(5));
    for (const FinderRow* row : stores) {
        QVERIFY2(CoreCatalog::Get().family(row->family).traits().permeabilityData ==
                     PermeabilityData::IronPowder,
                 name(row).c_str());
        QVERIFY(*row->inductanceAtDcUh >= 90.0);
        QVERIFY(*row->dcMarginRatio > 0.9);
    }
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
    QTest::newRow("power without a voltage") << 10 << FinderProblem::PowerNeedsVoltage;
    QTest::newRow("storage choke without a current") << 11 << FinderProblem::StorageNeedsCurrent;
    QTest::newRow("choke with a negative capacitance") << 12 << FinderProblem::InvalidCapacitance;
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
        [&] {
            r.voltage.reset();
            r.purpose = FinderPurpose::Power;
        },
        [&] {
            r.dcCurrentA = 0.0;
            r.purpose = FinderPurpose::StorageChoke;
        },
        [&] {
            r = choke;
            r.chokeCapacitancePf = -1.0;
        },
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

void TestCoreFinder::rejectedFiguresOnDemand_data() {
    QTest::addColumn<double>("microhenries");
    QTest::addColumn<double>("megahertz");
    QTest::addColumn<RequirementChange>("change");
    const RequirementChange none = [](FinderRequirement&) {};
    // Iron powder's mixes and the low-frequency ferrites are ruled out at these frequencies, the
    // HF ferrites at 0.1 MHz; with a voltage, a DC current, several stacks, and a wire that fits
    // almost nowhere (an earlier check's reason).
    QTest::newRow("10 uH at 30 MHz") << 10.0 << 30.0 << none;
    QTest::newRow("100 uH at 0.1 MHz, 20 V, 3 stacks")
        << 100.0 << 0.1 << RequirementChange([](FinderRequirement& r) {
               r.voltage = 20.0;
               r.maxStack = 3;
           });
    QTest::newRow("47 uH at 1.8 MHz, 2 A DC")
        << 47.0 << 1.8 << RequirementChange([](FinderRequirement& r) {
               r.dcCurrentA = 2.0;
               r.maxStack = 2;
           });
    QTest::newRow("2 uH at 14 MHz, 3 mm wire")
        << 2.0 << 14.0 << RequirementChange([](FinderRequirement& r) {
               r.wireMm = 3.0;
               r.singleLayer = true;
           });
}

void TestCoreFinder::rejectedFiguresOnDemand() {
    // The rows a search leaves pending, once worked out, are those a search that works out every
    // row lists, figure for figure, with calibrated cores among them; and the counts are the same.
    QFETCH(double, microhenries);
    QFETCH(double, megahertz);
    QFETCH(RequirementChange, change);
    FinderRequirement r = Inductor(microhenries, megahertz);
    change(r);
    const std::vector<CalibratedCore> calibrated{{0, 3, 0, 60.0}, {2, 5, 1, 10.0}};
    const FinderResult full = FindCores(CatalogIndex(), r, calibrated);
    r.rejectedFiguresOnDemand = true;
    // Handed the rows of a search before for their memory, as the window does.
    FinderResult lazy = FindCores(CatalogIndex(), r, calibrated,
                                  FindCores(CatalogIndex(), Inductor(1.0, 1.0)).rows);
    QCOMPARE(lazy.candidates, full.candidates);
    QCOMPARE(lazy.rows.size(), full.rows.size());
    const auto pending = std::count_if(lazy.rows.begin(), lazy.rows.end(),
                                       [](const FinderRow& row) { return row.figuresPending; });
    QVERIFY(pending > 0);
    for (std::size_t i = 0; i < lazy.rows.size(); ++i) {
        FinderRow& row = lazy.rows[i];
        const bool wasPending = row.figuresPending;
        if (wasPending) {
            // Listed for the frequency until worked out.
            QVERIFY(row.rejection == FinderRejection::FrequencyOutside ||
                    row.rejection == FinderRejection::NoFrequencyData);
        }
        CompleteFinderRow(CatalogIndex(), r, row);
        const FinderRow& expected = full.rows[i];
        const QString where =
            QStringLiteral("row %1 (%2)").arg(i).arg(Name(CoreCatalog::Get(), expected));
        QVERIFY2(!row.figuresPending, qPrintable(where));
        QVERIFY2(row.family == expected.family && row.size == expected.size &&
                     row.material == expected.material && row.stack == expected.stack &&
                     row.calibrated == expected.calibrated &&
                     row.alNanohenries == expected.alNanohenries,
                 qPrintable(where));
        QVERIFY2(row.rejection == expected.rejection, qPrintable(where));
        QVERIFY2(row.turns == expected.turns && row.wireLengthCm == expected.wireLengthCm &&
                     row.maxWireDiameterMm == expected.maxWireDiameterMm &&
                     row.volumeCm3 == expected.volumeCm3 &&
                     row.woundInductanceUh == expected.woundInductanceUh &&
                     row.woundDeviation == expected.woundDeviation,
                 qPrintable(where));
        QVERIFY2(row.fluxRatio == expected.fluxRatio && row.totalLossW == expected.totalLossW &&
                     row.temperatureRiseC == expected.temperatureRiseC &&
                     row.lossFromTable == expected.lossFromTable &&
                     row.quality == expected.quality &&
                     row.inductanceAtDcUh == expected.inductanceAtDcUh &&
                     row.dcMarginRatio == expected.dcMarginRatio,
                 qPrintable(where));
        // A row worked out again stays as it is.
        const FinderRow before = row;
        CompleteFinderRow(CatalogIndex(), r, row);
        QVERIFY(row.turns == before.turns && row.rejection == before.rejection);
    }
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

void TestCoreFinder::userMaterialOnItsCore() {
    FinderRequirement r = UserMaterialsOnly(10.0, 0.5);
    r.maxStack = 2;
    const FinderResult result = FindCores(UserMaterialIndex(false), r);
    QCOMPARE(result.problem, FinderProblem::None);
    // Only the ring whose file names its core, once per stack.
    QCOMPARE(result.candidates, 2);
    QCOMPARE(result.rows.size(), std::size_t(2));
    const FinderRow& one = result.rows.front().stack == 1 ? result.rows[0] : result.rows[1];
    QVERIFY(one.userMaterial.has_value());
    QCOMPARE(one.userMaterial->name, std::string("FT37 bench"));
    QCOMPARE(one.material, -1);
    QVERIFY(!one.calibrated);
    const CoreFamily& family = CoreCatalog::Get().family(one.family);
    QCOMPARE(family.key(), std::string("ferrite-ft"));
    QCOMPARE(family.size(one.size).name, std::string("FT37"));
    // AL from µ′ = 1000 at the lowest frequency of the data and the FT37's dimensions:
    // µ0 · µ′ · H · ln(Da/Di) / 2π = 2e-7 · 1000 · 3.18e-3 m · ln 2 = 440.84 nH/N², not the
    // catalog's 43 (350) or any other.
    TORVIK_COMPARE_NEAR(one.alNanohenries, 440.8416, 1e-3);
    // 10 µH: √(10000 / 440.84) + 0.5 = 5.26 → 5 turns, 25 · 440.84 nH = 11.02 µH.
    QCOMPARE(one.turns, 5);
    TORVIK_COMPARE_NEAR(one.woundInductanceUh, 11.021, 1e-3);
    // At 0.5 MHz µ″/µ′ = 0.073 (10 + log10(5) · 90 = 72.9 over 1000): an inductor, with Q from
    // its table.
    QCOMPARE(one.rejection, FinderRejection::None);
    QVERIFY(one.quality.has_value());

    // Untick it and nothing is searched: no family either.
    r.userMaterials = false;
    QCOMPARE(FindCores(UserMaterialIndex(false), r).problem, FinderProblem::NoFamily);
    // With the catalogs but without it, no row is the user's.
    r.families.assign(r.families.size(), true);
    for (const FinderRow& row : FindCores(UserMaterialIndex(false), r).rows) {
        QVERIFY(!row.userMaterial.has_value());
    }
    // An index without user materials says "no family" even with the tick.
    QCOMPARE(FindCores(CatalogIndex(), UserMaterialsOnly(10.0, 0.5)).problem,
             FinderProblem::NoFamily);
}

void TestCoreFinder::userMaterialLacksWhatItsFileDoesNotGive_data() {
    QTest::addColumn<RequirementChange>("requirement");
    QTest::addColumn<bool>("withSaturation");
    QTest::addColumn<FinderRejection>("rejection");
    // clang-format off
    QTest::newRow("a voltage, no saturation in the file: no flux data")
        << RequirementChange([](FinderRequirement& r) { r = UserMaterialsOnly(10.0, 0.5); r.voltage = 1.0; })
        << false << FinderRejection::NoFluxData;
    // 3000 G / 20 = 150 G at low frequency, derated as the FT rule to 0.5 MHz:
    // 150 G · 0.5^−0.5229 = 215.5 G; 1 V on 5 turns of 0.076 cm² at 0.5 MHz:
    // 100 / (4.44 · 0.5 · 5 · 0.076) = 118.5 G, 55 % of it.
    QTest::newRow("a voltage, saturation in the file: within its share")
        << RequirementChange([](FinderRequirement& r) { r = UserMaterialsOnly(10.0, 0.5); r.voltage = 1.0; })
        << true << FinderRejection::None;
    QTest::newRow("a DC current, no saturation in the file: no DC data")
        << RequirementChange([](FinderRequirement& r) { r = UserMaterialsOnly(10.0, 0.5); r.dcCurrentA = 0.01; })
        << false << FinderRejection::NoDcData;
    // At 7 MHz µ″/µ′ = 438 / 578: the table says no, and no catalog range says otherwise.
    QTest::newRow("beyond its loss tangent")
        << RequirementChange([](FinderRequirement& r) { r = UserMaterialsOnly(10.0, 7.0); })
        << false << FinderRejection::FrequencyOutside;
    // clang-format on
}

void TestCoreFinder::userMaterialLacksWhatItsFileDoesNotGive() {
    QFETCH(RequirementChange, requirement);
    QFETCH(bool, withSaturation);
    QFETCH(FinderRejection, rejection);
    FinderRequirement r;
    requirement(r);
    const FinderResult result = FindCores(UserMaterialIndex(withSaturation), r);
    QCOMPARE(result.problem, FinderProblem::None);
    QCOMPARE(result.rows.size(), std::size_t(1));
    QCOMPARE(result.rows.front().rejection, rejection);
    QVERIFY(result.rows.front().userMaterial.has_value());
}

QTEST_GUILESS_MAIN(TestCoreFinder)
#include "tst_corefinder.moc"
