// The application check: max flux, flux, reactance, core loss and temperature rise.
#include "display/ApplicationTexts.h"
#include "formulas/ApplicationCheck.h"
#include "numbers/NumberText.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <algorithm>

using namespace torvik;

namespace {

// Returns a reference into the catalog; FtFifty and IronFifty store its address in input.family.
const CoreFamily& Family(CoreFamilyId id) {
    return CoreCatalog::Get().family(id);
}

// The index of the name in materialNames(). A name that is not found gives the list's size, one
// past the last index, so data rows must name materials the family has.
int MaterialIndex(const CoreFamily& family, const std::string& name) {
    const auto names = family.materialNames();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The FT tab with FT50 in 43, 10 turns, 44 µH, at f MHz and 10 V.
ApplicationCheckInput FtFifty(double frequencyMHz) {
    // shownAl 440 matches the wanted inductance: 440 nH · 10² turns = 44 000 nH = 44 µH. The
    // frequency is in MHz.
    ApplicationCheckInput input;
    input.family = &Family(CoreFamilyId::FerriteFt);
    input.size = 2;
    input.material = 0;
    input.shownAl = 440.0;
    input.frequency = frequencyMHz;
    input.voltage = 10.0;
    input.turns = 10;
    input.wantedInductanceH = 44e-6;
    return input;
}

// The iron-powder tab with T50 in mix 2 (range "1...30"), 10 turns, 0.49 µH.
ApplicationCheckInput IronFifty(double frequencyMHz) {
    // Here 4.9 · 10² = 490 nH, the 0.49 µH wanted.
    ApplicationCheckInput input;
    input.family = &Family(CoreFamilyId::IronPowder);
    input.size = 7;
    input.material = 2;
    input.shownAl = 4.9;
    input.frequency = frequencyMHz;
    input.voltage = 10.0;
    input.turns = 10;
    input.wantedInductanceH = 0.49e-6;
    return input;
}

// An absent field shows "<unchanged>", so a label left as it was differs from one set to "XXX".
QString Shown(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<unchanged>");
}

} // namespace

class TestApplicationCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void ferriteWorkedExample();
    void ironPowderWorkedExample();
    void maxFluxGate_data();
    void maxFluxGate();
    void noFrequency();
    void noTurns();
    void fluxAboveTheMaximumWarns();
    void hotCoreWarns();
    void materialWithoutLossData();
    void reactanceOnlyTabs();
    void fluxUnits();
    void totalLossDecimals();
    void lossBands();
};

void TestApplicationCheck::ferriteWorkedExample() {
    // RunApplicationCheck writes the gauss values into stored. The texts show a tenth of them to
    // two decimals, 56.60 G as "5.66" and 23.85 G as "2.39", which are the millitesla figures (10
    // G = 1 mT).
    StoredFlux stored;
    const auto out = RunApplicationCheck(FtFifty(7.1), stored, ".");
    TORVIK_COMPARE_NEAR(stored.maxFluxGauss, 56.60, 0.01);
    TORVIK_COMPARE_NEAR(stored.fluxGauss, 23.85, 0.01);
    QCOMPARE(Shown(out.maxFlux), QStringLiteral("5.66"));
    QCOMPARE(Shown(out.flux), QStringLiteral("2.39"));
    QCOMPARE(out.fluxWarning, std::optional<bool>(false));
    // 1962.8 Ω, written in kilo-ohms to three decimals with a trailing K.
    QCOMPARE(Shown(out.reactance), QStringLiteral("1.963 K")); // 2π · 7.1 MHz · 44 µH
    QCOMPARE(Shown(out.lossDensity), QStringLiteral("105"));
    QCOMPARE(Shown(out.totalLoss), QStringLiteral("0.04"));
    QCOMPARE(Shown(out.temperatureRise), QStringLiteral("4"));
    QCOMPARE(out.temperatureWarning, std::optional<bool>(false));
    // The cooling surface of the 12.7 × 7.15 × 4.8 mm ring on its own is 7.086 cm².
    TORVIK_COMPARE_NEAR(CoolingSurfaceCm2({12.7, 7.15, 4.8}), 7.086, 0.001);
}

void TestApplicationCheck::ironPowderWorkedExample() {
    StoredFlux stored;
    // With "," every decimal text uses a comma. The reactance 2π · 7.1 MHz · 0.49 µH = 21.859 Ω
    // stays below 1 kΩ and so carries no K.
    const auto out = RunApplicationCheck(IronFifty(7.1), stored, ",");
    QCOMPARE(Shown(out.maxFlux), QStringLiteral("5,66"));
    TORVIK_COMPARE_NEAR(stored.fluxGauss, 26.20, 0.01);
    QCOMPARE(Shown(out.flux), QStringLiteral("2,62"));
    QCOMPARE(Shown(out.reactance), QStringLiteral("21,859"));
    QCOMPARE(Shown(out.lossDensity), QStringLiteral("74"));
    QCOMPARE(Shown(out.totalLoss), QStringLiteral("0,03"));
    QCOMPARE(Shown(out.temperatureRise), QStringLiteral("3"));
}

void TestApplicationCheck::maxFluxGate_data() {
    QTest::addColumn<bool>("ironPowder");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("frequencyMHz");
    QTest::addColumn<QString>("maxFlux");
    // FT: the fixed band 0.1 to 30 MHz; iron powder: the mix's range ("0,05...0,5" for mix 3,
    // "0...0,5" for mix 18).
    QTest::newRow("FT at 30 MHz") << false << "43" << 30.0 << "2.9";  // 150 · 30^-0.483 = 29.0 G
    QTest::newRow("FT at 0.1 MHz") << false << "43" << 0.1 << "50.0"; // 150 · 0.1^-0.523 = 500 G
    // 30.01 and 0.09 MHz lie just outside the 0.1 to 30 MHz band, so no maximum is shown.
    QTest::newRow("FT at 30.01 MHz") << false << "43" << 30.01 << "XXX";
    QTest::newRow("FT at 0.09 MHz") << false << "43" << 0.09 << "XXX";
    // 0.08 MHz is inside mix 3's range but below its table, and a maximum is still given.
    QTest::newRow("mix 3 at 0.08 MHz, below the table") << true << "3" << 0.08 << "15.0";
    QTest::newRow("mix 3 at 0.6 MHz, out of range") << true << "3" << 0.6 << "XXX";
    // Mix 18's range ends at 0.5 MHz, and 0.5 itself still counts.
    QTest::newRow("mix 18 from 0 MHz") << true << "18" << 0.5 << "21.55";
}

void TestApplicationCheck::maxFluxGate() {
    QFETCH(bool, ironPowder);
    QFETCH(QString, material);
    QFETCH(double, frequencyMHz);
    QFETCH(QString, maxFlux);
    ApplicationCheckInput input = ironPowder ? IronFifty(frequencyMHz) : FtFifty(frequencyMHz);
    // The material column overrides the base input's material by name; the size stays as set
    // there.
    input.material = MaterialIndex(*input.family, material.toStdString());
    // The flux is stored as 123 beforehand, so a row outside the band can show that the earlier
    // maximum is kept rather than cleared.
    StoredFlux stored{123.0, 0.0};
    const auto out = RunApplicationCheck(input, stored, ".");
    QCOMPARE(Shown(out.maxFlux), maxFlux);
    if (maxFlux == QLatin1String("XXX")) {
        QCOMPARE(stored.maxFluxGauss, 123.0); // kept from before
        QCOMPARE(Shown(out.flux), QStringLiteral("XXX"));
    }
}

void TestApplicationCheck::noFrequency() {
    // The stored values are preset so that the zero frequency can be seen clearing the flux to 0.
    StoredFlux stored{50.0, 20.0};
    const auto out = RunApplicationCheck(FtFifty(0.0), stored, ".");
    QCOMPARE(Shown(out.maxFlux), QStringLiteral("XXX"));
    QCOMPARE(Shown(out.flux), QStringLiteral("XXX"));
    QCOMPARE(Shown(out.reactance), QStringLiteral("XXX"));
    QCOMPARE(stored.fluxGauss, 0.0);
    // With no flux the loss labels keep what they showed.
    QCOMPARE(Shown(out.lossDensity), QStringLiteral("<unchanged>"));
    QCOMPARE(Shown(out.temperatureRise), QStringLiteral("<unchanged>"));
}

void TestApplicationCheck::noTurns() {
    // The turns frame shows nothing or "XXX": no turns. FT shows its reactance only for a
    // winding; iron powder for any core that is made.
    StoredFlux stored;
    ApplicationCheckInput ft = FtFifty(7.1);
    ft.turns = 0;
    // An FT core with no turns has no flux, and its reactance is withheld too.
    const auto ftOut = RunApplicationCheck(ft, stored, ".");
    QCOMPARE(Shown(ftOut.flux), QStringLiteral("XXX"));
    QCOMPARE(Shown(ftOut.reactance), QStringLiteral("XXX"));

    ApplicationCheckInput iron = IronFifty(7.1);
    iron.turns = 0;
    const auto ironOut = RunApplicationCheck(iron, stored, ".");
    QCOMPARE(Shown(ironOut.flux), QStringLiteral("XXX"));
    // This is the same reactance as with ten turns: it follows the wanted 0.49 µH and the
    // frequency, not the turns count.
    QCOMPARE(Shown(ironOut.reactance), QStringLiteral("21.859"));
    QCOMPARE(Shown(ironOut.lossDensity), QStringLiteral("XXX"));
    // The temperature warning is false, not absent, when no loss can be worked out.
    QCOMPARE(ironOut.temperatureWarning, std::optional<bool>(false));
}

void TestApplicationCheck::fluxAboveTheMaximumWarns() {
    StoredFlux stored;
    ApplicationCheckInput input = FtFifty(7.1);
    input.voltage = 30.0; // 71.6 G against 56.6 G
    // The flux grows with the voltage: three times the 23.85 G at 10 V is 71.6 G.
    const auto out = RunApplicationCheck(input, stored, ".");
    QCOMPARE(out.fluxWarning, std::optional<bool>(true));
}

void TestApplicationCheck::hotCoreWarns() {
    StoredFlux stored;
    ApplicationCheckInput input = FtFifty(7.1);
    input.voltage = 100.0;
    // At 100 V the flux is ten times that of the first example, and the rise read back from its
    // text is at least 50.
    const auto out = RunApplicationCheck(input, stored, ".");
    QCOMPARE(out.temperatureWarning, std::optional<bool>(true));
    QVERIFY(LeadingNumber(*out.temperatureRise).value() >= 50.0);
}

void TestApplicationCheck::materialWithoutLossData() {
    StoredFlux stored;
    ApplicationCheckInput input = FtFifty(7.1);
    input.material = 2; // "63"
    // The flux needs no loss data and is still shown; all three loss figures become "XXX".
    const auto out = RunApplicationCheck(input, stored, ".");
    QCOMPARE(Shown(out.flux), QStringLiteral("2.39"));
    QCOMPARE(Shown(out.lossDensity), QStringLiteral("XXX"));
    QCOMPARE(Shown(out.totalLoss), QStringLiteral("XXX"));
    QCOMPARE(Shown(out.temperatureRise), QStringLiteral("XXX"));
}

void TestApplicationCheck::reactanceOnlyTabs() {
    // Families without a flux check, and an unknown core (no family): the reactance alone,
    // once the core's AL is there.
    for (const CoreFamily* family :
         {&Family(CoreFamilyId::Ferroxcube), &Family(CoreFamilyId::Siferrit),
          &Family(CoreFamilyId::WeFerrite), static_cast<const CoreFamily*>(nullptr)}) {
        // FtFifty's 7.1 MHz and 44 µH go with another family; zero turns show that these tabs need
        // no winding for the reactance.
        ApplicationCheckInput input = FtFifty(7.1);
        input.family = family;
        input.turns = 0;
        // stored is preset to {1, 2} to show that these tabs never write the flux.
        StoredFlux stored{1.0, 2.0};
        const auto out = RunApplicationCheck(input, stored, ".");
        QCOMPARE(Shown(out.reactance), QStringLiteral("1.963 K"));
        QCOMPARE(Shown(out.flux), QStringLiteral("<unchanged>"));
        QCOMPARE(Shown(out.lossDensity), QStringLiteral("<unchanged>"));
        QCOMPARE(stored.fluxGauss, 2.0);
        // AL 0 withholds the reactance even though 44 µH is still wanted.
        input.shownAl = 0.0;
        QCOMPARE(Shown(RunApplicationCheck(input, stored, ".").reactance), QStringLiteral("XXX"));
    }
}

void TestApplicationCheck::fluxUnits() {
    // true gives a tenth of the gauss value to two decimals; false gives whole gauss, so 56.599
    // becomes 57.
    QCOMPARE(QString::fromStdString(DescribeFlux(56.599, true, ".")), QStringLiteral("5.66"));
    QCOMPARE(QString::fromStdString(DescribeFlux(56.599, false, ".")), QStringLiteral("57"));
    StoredFlux stored;
    // With both flags false the maximum and the flux come out in whole gauss, 57 and 24 from 56.60
    // and 23.85 G.
    const auto out = RunApplicationCheck(FtFifty(7.1), stored, ".", FluxUnits{false, false});
    QCOMPARE(Shown(out.maxFlux), QStringLiteral("57"));
    QCOMPARE(Shown(out.flux), QStringLiteral("24"));
}

void TestApplicationCheck::totalLossDecimals() {
    // Below 0.01 the loss keeps two significant digits (0.00525 → 0.0053) and drops a trailing
    // zero (0.005); from 0.01 on it has at most two decimals (1.234 → 1.23).
    QCOMPARE(QString::fromStdString(DescribeTotalLoss(0.005, ".")), QStringLiteral("0.005"));
    QCOMPARE(QString::fromStdString(DescribeTotalLoss(0.00525, ".")), QStringLiteral("0.0053"));
    QCOMPARE(QString::fromStdString(DescribeTotalLoss(0.01, ".")), QStringLiteral("0.01"));
    QCOMPARE(QString::fromStdString(DescribeTotalLoss(1.234, ".")), QStringLiteral("1.23"));
}

void TestApplicationCheck::lossBands() {
    // Each lower edge belongs to its band: 10, 20, 100, 500 and 1000 start bands 1 to 5, and
    // anything under 10 is band 0.
    QCOMPARE(LossBand(9.99), 0);
    QCOMPARE(LossBand(10.0), 1);
    QCOMPARE(LossBand(20.0), 2);
    QCOMPARE(LossBand(100.0), 3);
    QCOMPARE(LossBand(500.0), 4);
    QCOMPARE(LossBand(1000.0), 5);
}

QTEST_GUILESS_MAIN(TestApplicationCheck)
#include "tst_applicationcheck.moc"
