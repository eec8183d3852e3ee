// A winding at frequency and under DC: the impedance model, the interpolation of the material
// tables, the self-resonance and its capacitance fit, DC bias, tolerance and calibration.
#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "formulas/Calibration.h"
#include "formulas/DcBias.h"
#include "formulas/Impedance.h"
#include "formulas/MaterialChoices.h"
#include "formulas/WindingStudy.h"
#include "numbers/NumberText.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <cmath>

using namespace torvik;

namespace {

// A small table with the two series on different grids, as the TDK tables have them.
PermeabilityTable TwoGridTable() {
    PermeabilityTable table;
    table.file = "test";
    table.name = "T1";
    table.initialPermeability = 100.0;
    table.real = {{1e4, 100.0}, {1e6, 300.0}, {1e8, 50.0}};
    table.imaginary = {{1e5, 10.0}, {1e7, 30.0}, {1e9, 20.0}};
    return table;
}

const PermeabilityTable& Ferrite(const char* name, const char* maker = "Fair-Rite") {
    const PermeabilityTable* table = BuiltInMaterials().ferrite({maker, name});
    if (table == nullptr) {
        qFatal("no table for %s", name);
    }
    return *table;
}

const DcBiasFit& Mix(const char* mix) {
    const DcBiasFit* fit = BuiltInMaterials().biasFit(mix);
    if (fit == nullptr) {
        qFatal("no DC-bias fit for mix %s", mix);
    }
    return *fit;
}

// A change to good inputs that makes them bad, for a table of cases.
using InputChange = void (*)(WindingStudyInputs&);

// FT240: Da 61 mm, Di 35.55 mm, H 12.7 mm.
constexpr CoreDimensions kFt240{61.0, 35.55, 12.7};

WindingStudyInputs Ft240Inputs() {
    WindingStudyInputs inputs;
    inputs.millimetres = kFt240;
    inputs.turns = 10.0;
    inputs.markerMHz = 7.0;
    inputs.pathLengthCm = 14.4;
    inputs.tolerancePercent = 20.0;
    return inputs;
}

} // namespace

Q_DECLARE_METATYPE(InputChange)

class TestImpedance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void publishedFt140Example();
    void ft240On43AgreesWithMeasuredCores();
    void coreConstantOfARingAndAStack();
    void coreConstantRejectsWhatIsNoRing_data();
    void coreConstantRejectsWhatIsNoRing();
    void interpolationAtBetweenAndOutsideRows_data();
    void interpolationAtBetweenAndOutsideRows();
    void modelCoversOnlyWhereBothSeriesHaveValues();
    void sweepIsLogSpacedAndLimitedToTheData();
    void capacitanceFitRoundTrip();
    void measuredResonanceComesBackOnEveryTable_data();
    void measuredResonanceComesBackOnEveryTable();
    void measuredFt240On43ResonanceComesBack();
    void noResonanceFitWherePermeabilityIsNegative();
    void noSelfResonanceWithoutCapacitance();
    void aboveItsResonanceTheWindingIsACapacitor();
    void catalogPairsFollowTheirAl_data();
    void catalogPairsFollowTheirAl();
    void ironPowderMixesKeepToTheirCatalogData();
    void noResonanceWithoutCapacitanceOnALosslessCore();
    void exactResonanceOfALosslessWindingIsAFault();

    void dcBiasCheckValues();
    void biasCurveRunsFromFullToHalfPermeability();

    void toleranceBandAndTurnsRange();
    void calibrationFromATestWinding();

    void studyReportsBadInput_data();
    void studyReportsBadInput();
    void studyOfACatalogCore();
    void studyOfACalibratedStack();
    void sweepSpeed();
};

void TestImpedance::publishedFt140Example() {
    // FT140-43, 10 turns at 21 MHz with µ′ = 140 and µ″ = 180 given directly, AL 885 nH, µi 800.
    const auto factor = CoreFactorFromAl(885.0, 800.0);
    QVERIFY(factor.ok());
    const ComplexPermeability mu{140.0, 180.0};
    const auto bare = WindingImpedance(factor.value(), 10.0, mu, 21e6, 0.0);
    QVERIFY(bare.ok());
    TORVIK_COMPARE_NEAR(bare.value().resistanceOhm, 2627.0, 1.0);
    TORVIK_COMPARE_NEAR(bare.value().reactanceOhm, 2044.0, 1.0);
    const auto shunted = WindingImpedance(factor.value(), 10.0, mu, 21e6, 2e-12);
    QVERIFY(shunted.ok());
    TORVIK_COMPARE_NEAR(shunted.value().resistanceOhm, 3792.0, 1.0);
    TORVIK_COMPARE_NEAR(shunted.value().reactanceOhm, -1270.0, 1.0);
}

void TestImpedance::ft240On43AgreesWithMeasuredCores() {
    // Two measured FT240-43 cores with one turn at 1 MHz gave 0.16 + j5.34 and 0.53 + j6.32 Ω;
    // the model must come within ±25 % of 0.5 + j6 Ω.
    const auto factor = CoreFactorFromDimensions(kFt240, 1);
    QVERIFY(factor.ok());
    const WindingModel winding{MaterialModel::FromTable(Ferrite("43")), factor.value(), 1.0, 0.0};
    const auto z = ImpedanceAt(winding, 1e6);
    QVERIFY(z && z->ok());
    TORVIK_COMPARE_NEAR(z->value().reactanceOhm, 6.0, 1.5);
    TORVIK_COMPARE_NEAR(z->value().resistanceOhm, 0.5, 0.125);
}

void TestImpedance::coreConstantOfARingAndAStack() {
    // 20/10/5 mm: C1 = 2π / (0.005 m · ln 2) = 1812.94 m⁻¹, by hand.
    const CoreDimensions ring{20.0, 10.0, 5.0};
    const auto single = CoreConstantPerMetre(ring, 1);
    QVERIFY(single.ok());
    TORVIK_COMPARE_NEAR(single.value(), 1812.94, 0.01);
    const auto three = CoreConstantPerMetre(ring, 3);
    QVERIFY(three.ok());
    TORVIK_COMPARE_NEAR(three.value(), 1812.94 / 3.0, 0.01);
    // µ0/C1: three cores give three times the inductance.
    const auto factor = CoreFactorFromDimensions(ring, 3);
    QVERIFY(factor.ok());
    TORVIK_COMPARE_NEAR(factor.value() * 1e9, 3.0 * 0.693147, 1e-5);
}

void TestImpedance::coreConstantRejectsWhatIsNoRing_data() {
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("stack");
    QTest::newRow("Da equal to Di") << 10.0 << 10.0 << 5.0 << 1;
    QTest::newRow("Da below Di") << 8.0 << 10.0 << 5.0 << 1;
    QTest::newRow("no hole") << 10.0 << 0.0 << 5.0 << 1;
    QTest::newRow("no height") << 10.0 << 5.0 << 0.0 << 1;
    QTest::newRow("negative height") << 10.0 << 5.0 << -1.0 << 1;
    QTest::newRow("no cores") << 10.0 << 5.0 << 5.0 << 0;
    QTest::newRow("infinite outside") << HUGE_VAL << 5.0 << 5.0 << 1;
    QTest::newRow("not a number") << std::nan("") << 5.0 << 5.0 << 1;
    QTest::newRow("H·ln(Da/Di) beyond the double range") << 1e308 << 1e-10 << 1e308 << 1;
}

void TestImpedance::coreConstantRejectsWhatIsNoRing() {
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, height);
    QFETCH(int, stack);
    QVERIFY(!CoreConstantPerMetre({outer, inner, height}, stack).ok());
    QVERIFY(!CoreFactorFromDimensions({outer, inner, height}, stack).ok());
}

void TestImpedance::interpolationAtBetweenAndOutsideRows_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("given");
    QTest::addColumn<double>("expected");
    QTest::newRow("on the first row") << 1e4 << true << 100.0;
    QTest::newRow("on a middle row") << 1e6 << true << 300.0;
    QTest::newRow("on the last row") << 1e8 << true << 50.0;
    // Halfway in log(f) between 10 kHz and 1 MHz is 100 kHz: halfway between the values.
    QTest::newRow("halfway in log f") << 1e5 << true << 200.0;
    QTest::newRow("a quarter of the way in log f")
        << std::sqrt(10.0) * 1e6 << true << 300.0 - 0.25 * 250.0;
    QTest::newRow("just below the first row") << 9999.0 << false << 0.0;
    QTest::newRow("above the last row") << 1.0001e8 << false << 0.0;
    QTest::newRow("zero") << 0.0 << false << 0.0;
    QTest::newRow("not a number") << std::nan("") << false << 0.0;
}

void TestImpedance::interpolationAtBetweenAndOutsideRows() {
    QFETCH(double, frequency);
    QFETCH(bool, given);
    QFETCH(double, expected);
    const auto value = InterpolateLogFrequency(TwoGridTable().real, frequency);
    QCOMPARE(value.has_value(), given);
    if (given) {
        TORVIK_COMPARE_NEAR(*value, expected, 1e-9);
    }
}

void TestImpedance::modelCoversOnlyWhereBothSeriesHaveValues() {
    const PermeabilityTable table = TwoGridTable();
    const MaterialModel model = MaterialModel::FromTable(table);
    // µ′ runs from 10 kHz to 100 MHz, µ″ from 100 kHz to 1 GHz: the model from 100 kHz to 100 MHz.
    QCOMPARE(model.lowHz(), 1e5);
    QCOMPARE(model.highHz(), 1e8);
    QVERIFY(!model.at(5e4).has_value());
    QVERIFY(!model.at(2e8).has_value());
    const auto mu = model.at(1e6);
    QVERIFY(mu.has_value());
    TORVIK_COMPARE_NEAR(mu->real, 300.0, 1e-9);
    TORVIK_COMPARE_NEAR(mu->imaginary, 20.0, 1e-9); // halfway between 10 and 30
    QVERIFY(!model.lossless());

    const MaterialModel powder = MaterialModel::Constant(10.0, 1e4, 1e9);
    QVERIFY(powder.lossless());
    QCOMPARE(powder.at(1e6)->real, 10.0);
    QCOMPARE(powder.at(1e6)->imaginary, 0.0);
    QVERIFY(!powder.at(2e9).has_value());
}

void TestImpedance::sweepIsLogSpacedAndLimitedToTheData() {
    const PermeabilityTable table = TwoGridTable();
    const WindingModel winding{MaterialModel::FromTable(table), 1e-9, 10.0, 0.0};
    const auto sweep = ImpedanceSweep(winding, 1e3, 1e7, 5);
    QCOMPARE(sweep.size(), std::size_t(5));
    // Starts where the data start (100 kHz), not at the asked 1 kHz; steps of √10.
    QCOMPARE(sweep.front().frequencyHz, 1e5);
    QCOMPARE(sweep.back().frequencyHz, 1e7);
    TORVIK_COMPARE_NEAR(sweep[2].frequencyHz, 1e6, 1e-6);
    for (const SweepPoint& point : sweep) {
        TORVIK_COMPARE_NEAR(point.magnitudeOhm, std::hypot(point.resistanceOhm, point.reactanceOhm),
                            1e-9);
        QVERIFY(point.resistanceOhm > 0.0);
    }
    QVERIFY(ImpedanceSweep(winding, 1e9, 2e9, 10).empty());
    QVERIFY(ImpedanceSweep(winding, 1e6, 1e5, 10).empty());

    // A range only a few doubles wide: no step may round past either end or step back.
    for (int width = 1; width <= 8; ++width) {
        double from = 1e7;
        for (int k = 0; k < width; ++k) {
            from = std::nextafter(from, 0.0);
        }
        const auto narrow = ImpedanceSweep(winding, from, 1e7, 400);
        QCOMPARE(narrow.size(), std::size_t(400));
        double previous = from;
        for (const SweepPoint& point : narrow) {
            QVERIFY2(point.frequencyHz >= previous && point.frequencyHz <= 1e7,
                     qPrintable(QString::number(point.frequencyHz, 'g', 17)));
            previous = point.frequencyHz;
        }
    }
}

void TestImpedance::capacitanceFitRoundTrip() {
    // On a lossless core, the fitted Cs puts the resonance exactly where it was measured.
    const MaterialModel powder = MaterialModel::Constant(10.0, 1e4, 1e9);
    WindingModel winding{powder, 2e-9, 20.0, 0.0};
    const auto cs = FitShuntCapacitance(winding, 12e6);
    QVERIFY(cs.has_value());
    // L′ = 2 nH · 400 · 10 = 8 µH; Cs = 1 / ((2π·12 MHz)² · 8 µH) = 21.99 pF by hand.
    TORVIK_COMPARE_NEAR(*cs * 1e12, 21.99, 0.01);
    winding.shuntCapacitanceF = *cs;
    const auto resonance = SelfResonantFrequency(winding, 1e5, 1e9);
    QVERIFY(resonance.has_value());
    TORVIK_COMPARE_NEAR(*resonance / 1e6, 12.0, 1e-6);

    // On a ferrite the loss moves the crossing only a little.
    WindingModel ferrite{MaterialModel::FromTable(Ferrite("61")), 1e-9, 10.0, 0.0};
    const auto ferriteCs = FitShuntCapacitance(ferrite, 20e6);
    QVERIFY(ferriteCs.has_value());
    ferrite.shuntCapacitanceF = *ferriteCs;
    const auto ferriteResonance = SelfResonantFrequency(ferrite, 1e5, 1e9);
    QVERIFY(ferriteResonance.has_value());
    TORVIK_COMPARE_NEAR(*ferriteResonance / 1e6, 20.0, 1.0);

    QVERIFY(!FitShuntCapacitance(winding, 5e9).has_value()); // outside the data
}

void TestImpedance::measuredResonanceComesBackOnEveryTable_data() {
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("table");
    QTest::addColumn<double>("resonanceHz");
    // Three resonances on each table, spread in log(f) over the stretch where µ′ is positive:
    // low in the data, in its middle and near the top (or near where µ′ turns negative).
    for (const PermeabilityTable& table : BuiltInMaterials().ferrites) {
        const MaterialModel model = MaterialModel::FromTable(table);
        const double top =
            model.realPartSignChange(model.lowHz(), model.highHz()).value_or(model.highHz());
        // A winding resonates above 100 kHz; lower down Cs would be microfarads.
        const double bottom = std::max(model.lowHz(), 1e5);
        for (const double share : {0.15, 0.5, 0.85}) {
            const double f = bottom * std::pow(top / bottom, share);
            QTest::addRow("%s %s at %.4g MHz", table.maker.c_str(), table.name.c_str(), f / 1e6)
                << QString::fromStdString(table.maker) << QString::fromStdString(table.name) << f;
        }
    }
}

void TestImpedance::measuredResonanceComesBackOnEveryTable() {
    // Typing a measured self-resonance fits Cs; the study must then show the resonance where it
    // was measured, with the winding resistive there. Typing the fitted Cs as the window shows it
    // (four significant digits) must give the resonance back as well.
    QFETCH(QString, maker);
    QFETCH(QString, table);
    QFETCH(double, resonanceHz);
    const MaterialModel material =
        MaterialModel::FromTable(Ferrite(qPrintable(table), qPrintable(maker)));
    WindingStudyInputs inputs;
    inputs.millimetres = kFt240;
    inputs.turns = 8.0;
    inputs.catalogAlNh = 1000.0;
    inputs.fromMHz = material.lowHz() / 1e6;
    inputs.toMHz = material.highHz() / 1e6;
    inputs.selfResonanceMHz = resonanceHz / 1e6;
    inputs.markerMHz = resonanceHz / 1e6;
    const WindingStudy fitted = StudyWinding(material, nullptr, inputs);
    QVERIFY(!fitted.has(StudyProblem::ResonanceNotFittable));
    QVERIFY(fitted.fittedCapacitancePf.has_value());
    QVERIFY(fitted.selfResonanceHz.has_value());
    QVERIFY2(std::abs(*fitted.selfResonanceHz / resonanceHz - 1.0) < 0.005,
             qPrintable(QStringLiteral("%1 MHz shown").arg(*fitted.selfResonanceHz / 1e6)));
    QVERIFY(fitted.marker.has_value());
    const Impedance& z = fitted.marker->impedance;
    QVERIFY(std::abs(z.reactanceOhm) < 1e-6 * z.magnitudeOhm());

    inputs.selfResonanceMHz.reset();
    const std::string shown = FormatSignificant(*fitted.fittedCapacitancePf, 4, ".");
    inputs.shuntCapacitancePf = ParseInput(shown).valueOr(0.0);
    const WindingStudy typed = StudyWinding(material, nullptr, inputs);
    QVERIFY(typed.selfResonanceHz.has_value());
    QVERIFY2(std::abs(*typed.selfResonanceHz / resonanceHz - 1.0) < 0.005,
             qPrintable(QStringLiteral("%1 pF gives %2 MHz")
                            .arg(QString::fromStdString(shown))
                            .arg(*typed.selfResonanceHz / 1e6)));
}

void TestImpedance::measuredFt240On43ResonanceComesBack() {
    // 11 turns on an FT240-43 measured to resonate at 13 MHz: there µ″ is larger than µ′, and a
    // fit that left µ″ out put 3.75 pF across the winding and showed the resonance at 7.2 MHz.
    WindingStudyInputs inputs = Ft240Inputs();
    inputs.turns = 11.0;
    inputs.catalogAlNh = 1075.0;
    inputs.selfResonanceMHz = 13.0;
    const MaterialModel material = MaterialModel::FromTable(Ferrite("43"));
    const auto mu = material.at(13e6);
    QVERIFY(mu && mu->imaginary > mu->real);
    const WindingStudy study = StudyWinding(material, nullptr, inputs);
    QVERIFY(study.selfResonanceHz.has_value());
    TORVIK_COMPARE_NEAR(*study.selfResonanceHz / 1e6, 13.0, 0.065);
    // Cs = µ′ / (ω²·L0·(µ′² + µ″²)), a fraction µ′²/(µ′² + µ″²) of the lossless fit.
    const double l0 = 121.0 * 1075e-9 / material.lowFrequencyPermeability();
    const double omega = 2.0 * M_PI * 13e6;
    const double lossless = 1.0 / (omega * omega * l0 * mu->real) * 1e12;
    const double share =
        mu->real * mu->real / (mu->real * mu->real + mu->imaginary * mu->imaginary);
    TORVIK_COMPARE_NEAR(*study.fittedCapacitancePf, lossless * share, 1e-9);
    QVERIFY(*study.fittedCapacitancePf < 0.5 * lossless);
}

void TestImpedance::noResonanceFitWherePermeabilityIsNegative() {
    // Above the frequency where µ′ of 43 turns negative the bare winding is capacitive already:
    // no positive Cs can put a resonance there, and the study says so instead of inventing one.
    const MaterialModel material = MaterialModel::FromTable(Ferrite("43"));
    const auto signChange = material.realPartSignChange(material.lowHz(), material.highHz());
    QVERIFY(signChange.has_value());
    WindingStudyInputs inputs = Ft240Inputs();
    inputs.selfResonanceMHz = *signChange * 1.5 / 1e6;
    const WindingStudy study = StudyWinding(material, nullptr, inputs);
    QVERIFY(study.has(StudyProblem::ResonanceNotFittable));
    QVERIFY(!study.fittedCapacitancePf.has_value());
    QVERIFY(!study.selfResonanceHz.has_value());
}

void TestImpedance::noSelfResonanceWithoutCapacitance() {
    // FT240-43 without a capacitance: its reactance turns negative where µ′ does, near 328 MHz
    // for any turns. That is the material's property, shown apart, not a self-resonance.
    const MaterialModel material = MaterialModel::FromTable(Ferrite("43"));
    for (const double turns : {1.0, 11.0, 40.0}) {
        WindingStudyInputs inputs = Ft240Inputs();
        inputs.turns = turns;
        const WindingStudy study = StudyWinding(material, nullptr, inputs);
        QVERIFY(!study.selfResonanceHz.has_value());
        QVERIFY(!study.has(StudyProblem::ResonanceBelowSweep));
        QVERIFY(study.realPartSignChangeHz.has_value());
        TORVIK_COMPARE_NEAR(*study.realPartSignChangeHz / 1e6, 328.0, 3.0);
        // µ′ interpolated there is zero.
        TORVIK_COMPARE_NEAR(material.at(*study.realPartSignChangeHz)->real, 0.0, 1e-6);
    }
    // A material whose µ′ stays positive has no such frequency.
    const MaterialModel powder = MaterialModel::Constant(10.0, 1e6, 3e7);
    QVERIFY(!powder.realPartSignChange(1e6, 3e7).has_value());
}

void TestImpedance::aboveItsResonanceTheWindingIsACapacitor() {
    // 20 turns of a 2 nH core factor at µ 10 (8 µH) with 10 pF: resonance at
    // 1/(2π·√(8 µH · 10 pF)) = 17.79 MHz. At 30 MHz the winding is capacitive: no negative
    // inductance, but the capacitance −1/(ωX), and Q as |X|/R.
    WindingStudyInputs inputs;
    inputs.millimetres = kFt240;
    inputs.turns = 20.0;
    inputs.catalogAlNh = 20.0; // 2 nH per unit of µ at µ 10
    inputs.shuntCapacitancePf = 10.0;
    inputs.fromMHz = 1.0;
    inputs.toMHz = 50.0;
    inputs.markerMHz = 30.0;
    const WindingStudy lossless =
        StudyWinding(MaterialModel::Constant(10.0, 1e4, 1e8), nullptr, inputs);
    QVERIFY(lossless.selfResonanceHz.has_value());
    TORVIK_COMPARE_NEAR(*lossless.selfResonanceHz / 1e6, 17.79, 0.01);
    QVERIFY(lossless.marker.has_value());
    QVERIFY(!lossless.marker->seriesInductanceUh.has_value());
    QVERIFY(lossless.marker->seriesCapacitancePf.has_value());
    // At 30 MHz: 1/(ωL) = 1/1508.0 Ω = 0.6631 mS, ωC = 1.8850 mS, so Z = 1/(j·1.2219 mS) and
    // X = −818.4 Ω; −1/(ωX) = 1.2219 mS / ω = 6.483 pF.
    TORVIK_COMPARE_NEAR(lossless.marker->impedance.reactanceOhm, -818.4, 0.2);
    TORVIK_COMPARE_NEAR(*lossless.marker->seriesCapacitancePf, 6.483, 0.002);
    QVERIFY(!lossless.marker->quality.has_value());

    // On a lossy ferrite above its resonance Q is positive: |X|/R.
    WindingStudyInputs ferrite = Ft240Inputs();
    ferrite.catalogAlNh = 1075.0;
    ferrite.shuntCapacitancePf = 5.0;
    ferrite.markerMHz = 90.0;
    const WindingStudy lossy =
        StudyWinding(MaterialModel::FromTable(Ferrite("43")), nullptr, ferrite);
    QVERIFY(lossy.marker && lossy.marker->seriesCapacitancePf && lossy.marker->quality);
    QVERIFY(*lossy.marker->quality > 0.0);
    TORVIK_COMPARE_NEAR(
        *lossy.marker->quality,
        -lossy.marker->impedance.reactanceOhm / lossy.marker->impedance.resistanceOhm, 1e-12);
}

void TestImpedance::catalogPairsFollowTheirAl_data() {
    QTest::addColumn<int>("family");
    const CoreCatalog& catalog = CoreCatalog::Get();
    for (int f = 0; f < catalog.familyCount(); ++f) {
        if (catalog.family(f).traits().permeabilityData != PermeabilityData::None) {
            QTest::newRow(catalog.family(f).key().c_str()) << f;
        }
    }
}

void TestImpedance::catalogPairsFollowTheirAl() {
    // Every made pair with material data: the model's inductance at the lowest frequency of the
    // data is N²·AL·stack, the catalog's, not what the sharp-cornered dimensions would give
    // (T106-26 with 33 turns read 112.1 µH against the maker's 98).
    QFETCH(int, family);
    const CoreCatalog& catalog = CoreCatalog::Get();
    const CoreFamily& cores = catalog.family(family);
    const auto choices = ImpedanceMaterialChoices(catalog, BuiltInMaterials());
    int pairs = 0;
    for (int m = 0; m < cores.materialCount(); ++m) {
        const int choice = ChoiceForCatalogMaterial(choices, cores, cores.material(m).name);
        if (choice < 0) {
            continue;
        }
        const MaterialModel material =
            choices[static_cast<std::size_t>(choice)].model(BuiltInMaterials());
        for (int s = 0; s < cores.sizeCount(); ++s) {
            const double al = ShownAl(cores, s, m);
            if (al <= 0.0) {
                continue;
            }
            for (const int stack : {1, 3}) {
                WindingStudyInputs inputs;
                inputs.millimetres = cores.dimensions(s);
                inputs.stack = stack;
                inputs.turns = 33.0;
                inputs.catalogAlNh = al;
                inputs.fromMHz = material.lowHz() / 1e6;
                inputs.toMHz = material.highHz() / 1e6;
                inputs.markerMHz = material.lowHz() / 1e6;
                const WindingStudy study = StudyWinding(material, nullptr, inputs);
                QVERIFY(study.marker && study.marker->seriesInductanceUh);
                const double expected = 33.0 * 33.0 * al * stack * 1e-3;
                QVERIFY2(std::abs(*study.marker->seriesInductanceUh / expected - 1.0) < 1e-9,
                         qPrintable(QStringLiteral("%1 %2: %3 µH, N²·AL·n = %4 µH")
                                        .arg(QString::fromStdString(cores.size(s).name),
                                             QString::fromStdString(cores.material(m).name))
                                        .arg(*study.marker->seriesInductanceUh)
                                        .arg(expected)));
                TORVIK_COMPARE_NEAR(*study.inductanceUh, expected, 1e-9 * expected);
                ++pairs;
            }
        }
    }
    QVERIFY(pairs > 0);
}

void TestImpedance::ironPowderMixesKeepToTheirCatalogData() {
    const CoreCatalog& catalog = CoreCatalog::Get();
    const CoreFamily& powder = catalog.family(CoreFamilyId::IronPowder);
    const auto choices = ImpedanceMaterialChoices(catalog, BuiltInMaterials());
    const auto mix = [&](const char* name) -> const MaterialChoice& {
        for (const MaterialChoice& choice : choices) {
            if (choice.ironPowder() && choice.key.name == name) {
                return choice;
            }
        }
        qFatal("no mix %s", name);
    };
    const auto materialIndex = [&](const char* name) {
        const auto names = powder.materialNames();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    // The lossless model claims nothing outside the mix's range: 26 is rated to 1 MHz (its
    // range starts at 0, so at the lowest frequency of the tables), 2 from 1 to 30 MHz.
    QCOMPARE(mix("26").model(BuiltInMaterials()).lowHz(), 1e4);
    QCOMPARE(mix("26").model(BuiltInMaterials()).highHz(), 1e6);
    QCOMPARE(mix("2").model(BuiltInMaterials()).lowHz(), 1e6);
    QCOMPARE(mix("2").model(BuiltInMaterials()).highHz(), 30e6);
    WindingStudyInputs inputs = Ft240Inputs();
    inputs.catalogAlNh = 90.0;
    const WindingStudy at7MHz = StudyWinding(mix("26").model(BuiltInMaterials()),
                                             mix("26").biasFit(BuiltInMaterials()), inputs);
    QVERIFY(at7MHz.has(StudyProblem::MarkerOutsideData));
    QCOMPARE(at7MHz.sweepToHz, 1e6);

    // T106-26 with 33 turns at 0.1 MHz lands inside the band of its own ±10 %: 98.01 µH.
    inputs.markerMHz = 0.1;
    inputs.turns = 33.0;
    inputs.tolerancePercent = MaterialAlTolerance(powder, materialIndex("26")).percent;
    const WindingStudy t106 = StudyWinding(mix("26").model(BuiltInMaterials()),
                                           mix("26").biasFit(BuiltInMaterials()), inputs);
    QVERIFY(t106.marker && t106.band);
    TORVIK_COMPARE_NEAR(*t106.marker->seriesInductanceUh, 98.01, 1e-9);
    QVERIFY(t106.band->lowestUh <= 98.01 && 98.01 <= t106.band->highestUh);
    TORVIK_COMPARE_NEAR(t106.band->lowestUh, 88.209, 1e-9);

    // The power mixes hold ±10 %, the RF mixes the family's ±5 %.
    QCOMPARE(MaterialAlTolerance(powder, materialIndex("26")).percent, 10.0);
    QCOMPARE(MaterialAlTolerance(powder, materialIndex("18")).percent, 10.0);
    QCOMPARE(MaterialAlTolerance(powder, materialIndex("2")).percent, 5.0);
    QCOMPARE(MaterialAlTolerance(catalog.family(CoreFamilyId::FerriteFt), 0).percent, 20.0);
}

void TestImpedance::noResonanceWithoutCapacitanceOnALosslessCore() {
    const WindingModel winding{MaterialModel::Constant(35.0, 1e4, 1e9), 1e-9, 30.0, 0.0};
    QVERIFY(!SelfResonantFrequency(winding, 1e4, 1e9).has_value());
}

void TestImpedance::exactResonanceOfALosslessWindingIsAFault() {
    // 1 turn, 1 µH/µ, µ = 1: L = 1 µH; with 1/(ω²L) at 1 MHz the admittance is exactly 0 only in
    // exact arithmetic, so force it with values that cancel in floating point.
    const double omega = 2.0 * M_PI * 1e6;
    const double cs = 1.0 / (omega * omega * 1e-6);
    const auto z = WindingImpedance(1e-6, 1.0, {1.0, 0.0}, 1e6, cs);
    // Either the exact cancellation (a fault) or a huge but finite value; never a NaN or infinity.
    if (z.ok()) {
        QVERIFY(std::isfinite(z.value().reactanceOhm));
        QVERIFY(std::isfinite(z.value().resistanceOhm));
    }
    QVERIFY(!WindingImpedance(1e-6, 0.0, {1.0, 0.0}, 1e6, 0.0).ok());
    QVERIFY(!WindingImpedance(1e-6, 1.0, {1.0, 0.0}, 1e6, -1e-12).ok());

    // R and X each just below the double range (ωL0 = 10^306, µ′ = µ″ = 150): |Z| is beyond it,
    // and the impedance is an overflow, not a value whose magnitude reads "inf".
    const auto huge = WindingImpedance(1e300, 1.0, {150.0, 150.0}, 1e6 / (2.0 * M_PI), 0.0);
    QVERIFY(!huge.ok());
    QCOMPARE(huge.fault(), Fault::Overflow);
}

void TestImpedance::dcBiasCheckValues() {
    // The maker's fit: mix 3 at 100 Oe keeps 80.15 %; mix 26 falls to 50 % at 56.5 Oe.
    const auto kept = RemainingPermeabilityPercent(Mix("3"), 100.0);
    QVERIFY(kept.ok());
    TORVIK_COMPARE_NEAR(kept.value(), 80.15, 0.005);
    const auto half = HalfPermeabilityForceOersted(Mix("26"));
    QVERIFY(half.ok());
    TORVIK_COMPARE_NEAR(half.value(), 56.5, 0.05);
    TORVIK_COMPARE_NEAR(RemainingPermeabilityPercent(Mix("26"), 0.0).value(), 100.0, 1e-9);
    // H = 0.4π · 10 turns · 1 A / 3.18 cm = 3.9517 Oe, by hand.
    const auto force = MagnetizingForceOersted(10.0, 1.0, 3.18);
    QVERIFY(force.ok());
    TORVIK_COMPARE_NEAR(force.value(), 3.9517, 1e-4);
    // The direction of the current does not matter; a path of no length is a fault.
    QCOMPARE(MagnetizingForceOersted(10.0, -1.0, 3.18).value(), force.value());
    QVERIFY(!MagnetizingForceOersted(10.0, 1.0, 0.0).ok());
}

void TestImpedance::biasCurveRunsFromFullToHalfPermeability() {
    const auto curve = BiasCurve(Mix("26"), 20.0, 5.0, 100.0, 51);
    QCOMPARE(curve.size(), std::size_t(51));
    QCOMPARE(curve.front().currentA, 0.0);
    TORVIK_COMPARE_NEAR(curve.front().inductanceUh, 100.0, 1e-9);
    TORVIK_COMPARE_NEAR(curve.back().inductanceUh, 50.0, 1e-6);
    // 56.5 Oe · 5 cm / (0.4π · 20) = 11.24 A, by hand.
    TORVIK_COMPARE_NEAR(curve.back().currentA, 11.24, 0.01);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        QVERIFY(curve[i].inductanceUh < curve[i - 1].inductanceUh);
    }
    QVERIFY(BiasCurve(Mix("26"), 0.0, 5.0, 100.0, 51).empty());
}

void TestImpedance::toleranceBandAndTurnsRange() {
    const InductanceBand band = ToleranceBand(10.0, 20.0);
    TORVIK_COMPARE_NEAR(band.lowestUh, 8.0, 1e-12);
    TORVIK_COMPARE_NEAR(band.highestUh, 12.0, 1e-12);
    // 10 µH on AL 100 nH/N² ± 20 %: √(10 µH / 120 nH) = 9.129 to √(10 µH / 80 nH) = 11.180.
    const auto turns = TurnsRangeForInductance(10e-6, 100.0, 20.0);
    QVERIFY(turns.ok());
    TORVIK_COMPARE_NEAR(turns.value().fewest, 9.129, 0.001);
    TORVIK_COMPARE_NEAR(turns.value().most, 11.180, 0.001);
    QVERIFY(!TurnsRangeForInductance(10e-6, 0.0, 20.0).ok());
    QVERIFY(!TurnsRangeForInductance(10e-6, 100.0, 100.0).ok());
    QVERIFY(!TurnsRangeForInductance(-1.0, 100.0, 20.0).ok());
}

void TestImpedance::calibrationFromATestWinding() {
    // 10 turns measuring 50 µH on two stacked 20/10/5 mm rings: 500 nH/N² for the stack, 250 for
    // one core; µe = 250 nH · 1812.94 m⁻¹ / µ0 = 360.7, by hand.
    const auto c1 = CoreConstantPerMetre({20.0, 10.0, 5.0}, 1);
    const auto calibration = CalibrateFromTestWinding(10.0, 50.0, c1.value(), 2);
    QVERIFY(calibration.ok());
    TORVIK_COMPARE_NEAR(calibration.value().alNanohenries, 250.0, 1e-9);
    TORVIK_COMPARE_NEAR(calibration.value().effectivePermeability, 360.7, 0.1);
    QVERIFY(!CalibrateFromTestWinding(0.0, 50.0, c1.value(), 1).ok());
    QVERIFY(!CalibrateFromTestWinding(10.0, -5.0, c1.value(), 1).ok());
    QVERIFY(!CalibrateFromTestWinding(10.0, 50.0, c1.value(), 0).ok());
    // A slip of the finger (an inductance in henries typed as µH, a 300-digit number) is refused.
    QVERIFY(!CalibrateFromTestWinding(1.0, 2e6, c1.value(), 1).ok());
    QVERIFY(!CalibrateFromTestWinding(1.0, 1e300, c1.value(), 1).ok());
    // So is a winding whose AL is so small that µe underflows to 0.
    QVERIFY(!CalibrateFromTestWinding(1e12, 1e-300, c1.value(), 1).ok());
}

void TestImpedance::studyReportsBadInput_data() {
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<int>("problem");
    QTest::addColumn<bool>("stopped");
    const auto row = [](const char* name, InputChange change, StudyProblem problem, bool stopped) {
        QTest::newRow(name) << change << static_cast<int>(problem) << stopped;
    };
    using Inputs = WindingStudyInputs;
    // clang-format off
    row("Da equal to Di", [](Inputs& in) { in.millimetres.innerDiameterMm = in.millimetres.outerDiameterMm; }, StudyProblem::InvalidCore, true);
    row("a ring of a kilometre", [](Inputs& in) { in.millimetres.heightMm = 1e6; }, StudyProblem::InvalidCore, true);
    row("no turns", [](Inputs& in) { in.turns = 0.0; }, StudyProblem::InvalidTurns, true);
    row("negative turns", [](Inputs& in) { in.turns = -3.0; }, StudyProblem::InvalidTurns, true);
    row("a million turns", [](Inputs& in) { in.turns = 1e6; }, StudyProblem::InvalidTurns, true);
    row("eleven cores", [](Inputs& in) { in.stack = 11; }, StudyProblem::InvalidStack, true);
    row("range upside down", [](Inputs& in) { in.fromMHz = 50.0; in.toMHz = 10.0; }, StudyProblem::InvalidRange, true);
    row("range below the data", [](Inputs& in) { in.fromMHz = 0.0001; in.toMHz = 0.005; }, StudyProblem::RangeOutsideData, true);
    row("negative capacitance", [](Inputs& in) { in.shuntCapacitancePf = -2.0; }, StudyProblem::InvalidCapacitance, true);
    row("marker beyond the data", [](Inputs& in) { in.markerMHz = 5000.0; }, StudyProblem::MarkerOutsideData, false);
    row("resonance below the sweep", [](Inputs& in) { in.fromMHz = 10.0; in.shuntCapacitancePf = 10000.0; }, StudyProblem::ResonanceBelowSweep, false);
    row("measured resonance beyond the data", [](Inputs& in) { in.selfResonanceMHz = 5000.0; }, StudyProblem::ResonanceNotFittable, false);
    row("resonance of a winding whose Cs overflows in pF", [](Inputs& in) { in.turns = 1e-155; in.selfResonanceMHz = 10.0; }, StudyProblem::ResonanceNotFittable, false);
    row("DC on a ferrite", [](Inputs& in) { in.dcCurrentA = 1.0; }, StudyProblem::BiasNotModelled, false);
    // clang-format on
}

void TestImpedance::studyReportsBadInput() {
    QFETCH(InputChange, change);
    QFETCH(int, problem);
    QFETCH(bool, stopped);
    WindingStudyInputs inputs = Ft240Inputs();
    change(inputs);
    const MaterialModel material = MaterialModel::FromTable(Ferrite("43"));
    const WindingStudy study = StudyWinding(material, nullptr, inputs);
    QVERIFY(study.has(static_cast<StudyProblem>(problem)));
    QCOMPARE(study.stopped, stopped);
    if (stopped) {
        QVERIFY(study.sweep.empty());
        QVERIFY(!study.marker.has_value());
    } else {
        QVERIFY(!study.sweep.empty());
    }
}

void TestImpedance::studyOfACatalogCore() {
    WindingStudyInputs inputs = Ft240Inputs();
    inputs.catalogAlNh = 1075.0;
    const MaterialModel material = MaterialModel::FromTable(Ferrite("43"));
    const WindingStudy study = StudyWinding(material, nullptr, inputs);
    QVERIFY(study.problems.empty());
    QCOMPARE(study.sweep.size(), std::size_t(kSweepPoints));
    TORVIK_COMPARE_NEAR(study.sweepFromHz, 1e5, 1e-6);
    TORVIK_COMPARE_NEAR(study.sweepToHz, 1e8, 1e-3);
    QVERIFY(study.marker.has_value());
    TORVIK_COMPARE_NEAR(study.marker->frequencyHz, 7e6, 1e-6);
    QVERIFY(study.marker->quality.has_value());
    // The data's AL at 10 kHz: µ0·816/C1 for FT240, about 1.12 µH; the catalog's beside it.
    QVERIFY(study.dataAlNh.has_value());
    TORVIK_COMPARE_NEAR(*study.dataAlNh, 1120.0, 15.0);
    QCOMPARE(*study.catalogAlNh, 1075.0);
    // The inductance follows the catalog's AL: 100 · 1075 nH = 107.5 µH ± 20 %.
    TORVIK_COMPARE_NEAR(*study.inductanceUh, 107.5, 1e-9);
    QVERIFY(study.band.has_value());
    TORVIK_COMPARE_NEAR(study.band->lowestUh, 86.0, 1e-9);
    TORVIK_COMPARE_NEAR(study.band->highestUh, 129.0, 1e-9);
    QVERIFY(!study.bias.has_value());
    QVERIFY(study.biasCurve.empty());
}

void TestImpedance::studyOfACalibratedStack() {
    // An iron-powder stack of two with a calibrated AL: the inductance follows the calibration,
    // the band is gone, and the DC bias works on it.
    WindingStudyInputs inputs = Ft240Inputs();
    inputs.stack = 2;
    inputs.catalogAlNh = 1000.0;
    inputs.calibratedAlNh = 900.0;
    inputs.dcCurrentA = 0.0;
    const MaterialModel material = MaterialModel::Constant(75.0, 1e4, 1e9);
    const WindingStudy study = StudyWinding(material, &Mix("26"), inputs);
    QVERIFY(study.problems.empty());
    TORVIK_COMPARE_NEAR(*study.inductanceUh, 180.0, 1e-9); // 100 turns² · 2 · 900 nH
    QVERIFY(!study.band.has_value());
    QCOMPARE(*study.catalogAlNh, 2000.0);
    // The data's AL stays what the dimensions and µ′ give, for comparison: FT240 ×2 at µ 75,
    // 2 · 75 · µ0 / 916.3 m⁻¹ = 205.7 nH; the model itself runs on the calibration.
    TORVIK_COMPARE_NEAR(*study.dataAlNh, 205.7, 0.05);
    QVERIFY(study.bias.has_value());
    TORVIK_COMPARE_NEAR(study.bias->remainingPercent, 100.0, 1e-9);
    TORVIK_COMPARE_NEAR(study.bias->inductanceUh, 180.0, 1e-9);
    QCOMPARE(study.biasCurve.size(), std::size_t(kBiasCurvePoints));
    QVERIFY(!study.marker->quality.has_value()); // lossless: no Q
    QVERIFY(!study.selfResonanceHz.has_value());

    // A calibration at the bottom of the double range: the model's factor underflows to 0, and
    // the study shows no curve and no marker rather than an impedance of 0 Ω.
    inputs.calibratedAlNh = 1e-316;
    const WindingStudy tiny = StudyWinding(material, &Mix("26"), inputs);
    QVERIFY(tiny.sweep.empty());
    QVERIFY(!tiny.marker.has_value());
}

void TestImpedance::sweepSpeed() {
    // The window redraws on every keystroke and marker drag: a sweep of 1000 frequencies with
    // interpolation must stay well under a millisecond.
    const WindingModel winding{MaterialModel::FromTable(Ferrite("43")), 1.4e-9, 10.0, 3e-12};
    QBENCHMARK {
        const auto sweep = ImpedanceSweep(winding, 1e5, 1e8, kSweepPoints);
        QVERIFY(sweep.size() == std::size_t(kSweepPoints));
    }
}

QTEST_GUILESS_MAIN(TestImpedance)
#include "tst_impedance.moc"
