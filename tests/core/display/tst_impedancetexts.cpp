// The impedance window's result texts: significant digits with the separator in use, problems
// as lines with the material's range put in, the series row turning capacitive above the
// self-resonance, the cursor readout with its band, in every language.
#include "display/ImpedanceTexts.h"

#include "catalog/CoreCatalog.h"

#include "text/StringTable.h"

#include "support/CLocale.h"
#include "support/Languages.h"

#include <QTest>

using namespace torvik;
using namespace torvik::impedance;

namespace {

QString Shown(const std::string& text) {
    return QString::fromStdString(text);
}

// The caption's size is passed explicitly, so no terminating NUL is assumed after the view. The
// tests fill its placeholders with arg().
QString Row(Text key, Language language) {
    const std::string_view text = RowCaption(key, language);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The problem and range texts print this model's range, 1e5 to 2e8 Hz, as 0.1 to 200 MHz.
const MaterialModel kPowder = MaterialModel::Constant(10.0, 1e5, 2e8);

} // namespace

class TestImpedanceTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void inductiveMarker();
    void capacitiveMarkerAndEmptyFigures();
    void problemsInEveryLanguage();
    void sweepPoint_data();
    void sweepPoint();
    void rangesAndTolerance();
    void exportSaysWhatItShows();
};

void TestImpedanceTexts::inductiveMarker() {
    WindingStudy study;
    // As the texts read the marker, it holds the frequency in Hz, R + jX in ohms, the series
    // inductance in µH, no series capacitance, and Q.
    study.marker = MarkerValues{7.1e6, {12.3456, 987.654}, 22.138, std::nullopt, 80.0};
    study.selfResonanceHz = 31.4159e6;
    study.fittedCapacitancePf = 3.25;
    study.dataAlNh = 53.04;
    study.catalogAlNh = 49.0;
    study.inductanceUh = 22.0;
    study.band = InductanceBand{17.6, 26.4};
    study.bias = BiasValues{12.345, 87.65, 19.28};
    const StudyTexts texts = DescribeStudy(study, kPowder, test::German(), ",");
    QVERIFY(texts.problems.empty());
    // Most figures here keep four significant digits: 12.3456 becomes 12,35, 987.654 becomes 987,7
    // and 31.4159 MHz becomes 31,42. Trailing zeros are dropped, so 49.0 prints as 49.
    QCOMPARE(Shown(texts.resistance), QStringLiteral("12,35"));
    QCOMPARE(Shown(texts.reactance), QStringLiteral("987,7"));
    QCOMPARE(Shown(texts.magnitude), QStringLiteral("987,7"));
    // The phase is atan(987.654 / 12.3456) ≈ 89.28°, shown to one decimal. The magnitude is
    // sqrt(12.3456² + 987.654²) ≈ 987.73.
    QCOMPARE(Shown(texts.phase), QStringLiteral("89,3"));
    QCOMPARE(texts.seriesCaption, Text::ImpedanceSeriesInductance);
    QCOMPARE(Shown(texts.seriesUnit), QStringLiteral("µH"));
    QCOMPARE(Shown(texts.series), QStringLiteral("22,14"));
    QCOMPARE(Shown(texts.quality), QStringLiteral("80"));
    QCOMPARE(Shown(texts.selfResonance), QStringLiteral("31,42"));
    QCOMPARE(Shown(texts.fittedCapacitance), QStringLiteral("3,25"));
    QCOMPARE(Shown(texts.dataAl), QStringLiteral("53,04"));
    QCOMPARE(Shown(texts.catalogAl), QStringLiteral("49"));
    QCOMPARE(Shown(texts.inductance), QStringLiteral("22"));
    QCOMPARE(Shown(texts.lowest), QStringLiteral("17,6"));
    QCOMPARE(Shown(texts.highest), QStringLiteral("26,4"));
    QCOMPARE(Shown(texts.magnetizingForce), QStringLiteral("12,35"));
    QCOMPARE(Shown(texts.remainingPercent), QStringLiteral("87,7"));
    QCOMPARE(Shown(texts.biasedInductance), QStringLiteral("19,28"));
}

void TestImpedanceTexts::capacitiveMarkerAndEmptyFigures() {
    // Above the self-resonance the row names the capacitance; a lossless winding has no Q, and
    // a study without the band, the bias or a resonance leaves those labels empty.
    WindingStudy study;
    // With R = 0 and X = -250 the phase is exactly -90°, and it still shows its decimal as
    // "-90.0". The series figure comes from the capacitance field because the inductance field is
    // empty.
    study.marker = MarkerValues{60e6, {0.0, -250.0}, std::nullopt, 10.61, std::nullopt};
    const StudyTexts texts = DescribeStudy(study, kPowder, test::English(), ".");
    QCOMPARE(texts.seriesCaption, Text::ImpedanceSeriesCapacitance);
    QCOMPARE(Shown(texts.seriesUnit), QStringLiteral("pF"));
    QCOMPARE(Shown(texts.series), QStringLiteral("10.61"));
    QCOMPARE(Shown(texts.phase), QStringLiteral("-90.0"));
    // Every one of these, problems included, is a std::string, so one list of pointers covers them
    // all.
    for (const std::string* empty :
         {&texts.quality, &texts.selfResonance, &texts.fittedCapacitance, &texts.lowest,
          &texts.highest, &texts.magnetizingForce, &texts.remainingPercent, &texts.biasedInductance,
          &texts.problems}) {
        QVERIFY(empty->empty());
    }
    // Without a marker nothing of it is shown.
    const StudyTexts none = DescribeStudy(WindingStudy{}, kPowder, test::English(), ".");
    // A default study has no marker, and its caption falls back to inductance.
    QVERIFY(none.resistance.empty() && none.phase.empty() && none.series.empty());
    QCOMPARE(none.seriesCaption, Text::ImpedanceSeriesInductance);
}

void TestImpedanceTexts::problemsInEveryLanguage() {
    WindingStudy study;
    // Four problems go in and three lines come out, in the order of this list.
    study.problems = {StudyProblem::InvalidTurns, StudyProblem::RangeOutsideData,
                      StudyProblem::BiasNotModelled, StudyProblem::ResonanceBelowSweep};
    study.selfResonanceHz = 2.5e6;
    for (const Language language : test::AllLanguages()) {
        const QStringList lines =
            Shown(DescribeStudy(study, kPowder, language, ".").problems).split(QLatin1Char('\n'));
        // The DC group says "not modelled" itself, so it is no line here.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), Row(Text::ImpedanceBadTurns, language));
        // The range line is filled from the powder model's 1e5 and 2e8 Hz as "0.1" and "200", and
        // the resonance line from 2.5e6 Hz as "2.5", all with the "." separator.
        QCOMPARE(lines.at(1), Row(Text::ImpedanceSweepOutside, language).arg("0.1", "200"));
        QCOMPARE(lines.at(2), Row(Text::ImpedanceResonanceBelowSweep, language).arg("2.5"));
    }
}

void TestImpedanceTexts::sweepPoint_data() {
    QTest::addColumn<double>("frequencyHz");
    QTest::addColumn<QString>("shown");
    // The point's fields are frequency in Hz, R, X and |Z|, and |Z| = 1234.6 shows as 1235 Ω. A
    // frequency inside a band adds the band's name in parentheses, and fields are separated by
    // four spaces.
    QTest::newRow("in the 40 m band")
        << 7.05e6 << "f = 7,05 MHz (40 m)    |Z| = 1235 Ω    R = 100 Ω    X = -1231 Ω";
    QTest::newRow("between bands")
        << 9.0e6 << "f = 9 MHz    |Z| = 1235 Ω    R = 100 Ω    X = -1231 Ω";
}

void TestImpedanceTexts::sweepPoint() {
    QFETCH(double, frequencyHz);
    QFETCH(QString, shown);
    QCOMPARE(Shown(DescribeSweepPoint({frequencyHz, 100.0, -1231.0, 1234.6}, ",")), shown);
}

void TestImpedanceTexts::rangesAndTolerance() {
    // The range is stored in Hz and printed in MHz.
    QCOMPARE(Shown(DescribeDataRange(kPowder, test::English(), ".")),
             QStringLiteral("Material data from 0.1 to 200 MHz"));
    QCOMPARE(Shown(DescribePowderRange(1e5, 2e8, test::French(), ",")),
             Row(Text::ImpedancePowderRange, test::French()).arg("0,1", "200"));
    QCOMPARE(Shown(DescribeTolerance(25.0, ".")), QStringLiteral("±25 %"));
    QCOMPARE(Shown(DescribeTolerance(2.5, ",")), QStringLiteral("±2,5 %"));
    // A zero tolerance yields empty text.
    QVERIFY(DescribeTolerance(0.0, ".").empty()); // the maker gives none
}

void TestImpedanceTexts::exportSaysWhatItShows() {
    // Ten turns on two stacked FT240 in 43, Cs fitted to a resonance measured at 13 MHz, the
    // marker at 7 MHz: every figure of the study named, in German with a comma and in French
    // with its space before the colon.
    const CoreFamily* ft = CoreCatalog::Get().find("ferrite-ft");
    QVERIFY(ft != nullptr);
    WindingStudyInputs inputs;
    // Outer diameter, inner diameter and height in millimetres, printed as Da, Di and h in German
    // and De, Di and h in French.
    inputs.millimetres = {61.0, 35.55, 12.7};
    inputs.stack = 2;
    inputs.turns = 10.0;
    inputs.selfResonanceMHz = 13.0;
    inputs.markerMHz = 7.0;
    WindingStudy study;
    study.sweepFromHz = 0.1e6;
    study.sweepToHz = 100e6;
    // Only the sweep's size enters the export, as "400 Punkte". The points themselves stay
    // default.
    study.sweep.resize(400);
    // The fitted capacitance keeps six significant digits (2.345678 becomes 2,34568) and names the
    // resonance it was fitted to, taken from inputs.
    study.fittedCapacitancePf = 2.345678;
    study.marker = MarkerValues{7e6, {12.3456, 987.654}, 22.138, std::nullopt, 80.0};
    ExportFacts facts;
    facts.family = ft;
    facts.size = "FT240";
    facts.material = "Fair-Rite 43";
    facts.source = "a data sheet";
    // A calibrated AL fills the AL line together with its calibration date.
    facts.calibratedAlNh = 1234.5;
    facts.calibrationDate = "2026-03-04";
    facts.date = "2026-05-06";
    const auto german = DescribeExport(facts, inputs, study, test::German(), ",");
    const QStringList expected{
        QStringLiteral("Torvik – Impedanz und Gleichstrom"),
        QStringLiteral("Kern: FT240 (Ferrit FT), Da = 61 mm, Di = 35,55 mm, h = 12,7 mm"),
        QStringLiteral("Kerne gestapelt: 2"),
        QStringLiteral("Material: Fair-Rite 43"),
        QStringLiteral("Quelle: a data sheet"),
        QStringLiteral("AL: 1234,5 nH/N² (kalibriert am 2026-03-04)"),
        QStringLiteral("Windungen: 10"),
        QStringLiteral("Parallelkapazität: 2,34568 pF, angepasst an die Eigenresonanz bei 13 MHz"),
        QStringLiteral("Frequenzbereich: 0,1 bis 100 MHz, 400 Punkte"),
        QStringLiteral("Marker: 7 MHz: R = 12,35 Ω, X = 987,7 Ω, |Z| = 987,7 Ω"),
        QStringLiteral("Datum: 2026-05-06"),
    };
    QStringList shown;
    for (const std::string& line : german) {
        shown << Shown(line);
    }
    QCOMPARE(shown, expected);

    // An own core without a calibration, the capacitance typed, no marker; then none at all.
    facts.family = nullptr;
    // With no family the core reads "noyau propre", and the note takes the source's place. A typed
    // capacitance drops the fitting clause. With no calibrated AL and no marker, two lines go,
    // leaving nine.
    facts.calibratedAlNh.reset();
    facts.source.clear();
    facts.note = "µ′ = µi";
    inputs.selfResonanceMHz.reset();
    inputs.shuntCapacitancePf = 2.0;
    inputs.markerMHz.reset();
    const auto french = DescribeExport(facts, inputs, study, test::French(), ".");
    QCOMPARE(Shown(french.at(1)),
             QStringLiteral("Noyau : noyau propre, De = 61 mm, Di = 35.55 mm, h = 12.7 mm"));
    QCOMPARE(Shown(french.at(4)), QStringLiteral("µ′ = µi"));
    QCOMPARE(Shown(french.at(6)), QStringLiteral("Capacité parallèle : 2 pF"));
    QCOMPARE(Shown(french.back()), QStringLiteral("Date : 2026-05-06"));
    QCOMPARE(french.size(), std::size_t(9));
    inputs.shuntCapacitancePf.reset();
    const auto english = DescribeExport(facts, inputs, study, test::English(), ".");
    // With no capacitance at all, the line stays and says none.
    QCOMPARE(Shown(english.at(6)), QStringLiteral("Shunt capacitance: none"));
}

QTEST_GUILESS_MAIN(TestImpedanceTexts)
#include "tst_impedancetexts.moc"
