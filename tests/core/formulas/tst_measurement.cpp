// A measured test winding: the three jigs' formulas both ways and their limits, the resonance
// found in a measurement, and the round trip from every shipped material's model through a
// Touchstone file (each jig, format and unit) back to the material's µ′ and µ″.
#include "formulas/Measurement.h"

#include "catalog/CoreCatalog.h"

#include "support/CLocale.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace torvik;

Q_DECLARE_METATYPE(torvik::Jig)

namespace {

// A real measurement from the fixtures, read as the window reads a file.
TouchstoneRead ReadFixture(const char* name) {
    QFile file(QStringLiteral(TORVIK_FIXTURES "/touchstone/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no fixture %s", name);
    }
    const QByteArray text = file.readAll();
    return ReadTouchstone(std::string_view(text.constData(), std::size_t(text.size())),
                          TouchstonePorts(name));
}

CoreDimensions CatalogCore(const char* family, const char* size) {
    for (const CoreFamily& f : CoreCatalog::Get().families()) {
        if (f.key() != family) {
            continue;
        }
        for (int s = 0; s < f.sizeCount(); ++s) {
            if (f.size(s).name == size) {
                return f.dimensions(s);
            }
        }
    }
    qFatal("no core %s %s", family, size);
}

QString Number(double value) {
    return QString::number(value, 'g', 17);
}

// A file an analyser would write for a modelled winding in a jig: S in the format and
// frequency unit given (a two-port file for the through jigs, with a matching S11).
std::string ModelFile(const std::vector<SweepPoint>& sweep, Jig jig, TouchstoneFormat format,
                      double unitHz) {
    const double z0 = 50.0;
    const char* unit = unitHz == 1.0 ? "Hz" : "MHz";
    const char* formatName = format == TouchstoneFormat::RealImaginary    ? "RI"
                             : format == TouchstoneFormat::MagnitudeAngle ? "MA"
                                                                          : "DB";
    QString text = QStringLiteral("! modelled\n# %1 S %2 R 50\n").arg(unit, formatName);
    const auto pair = [format](std::complex<double> s) {
        switch (format) {
        case TouchstoneFormat::RealImaginary:
            return Number(s.real()) + ' ' + Number(s.imag());
        case TouchstoneFormat::MagnitudeAngle:
            return Number(std::abs(s)) + ' ' + Number(std::arg(s) * 180.0 / std::numbers::pi);
        case TouchstoneFormat::DecibelAngle:
            return Number(20.0 * std::log10(std::abs(s))) + ' ' +
                   Number(std::arg(s) * 180.0 / std::numbers::pi);
        }
        return QString();
    };
    for (const SweepPoint& point : sweep) {
        const std::complex<double> z(point.resistanceOhm, point.reactanceOhm);
        text += Number(point.frequencyHz / unitHz);
        if (jig == Jig::Reflection) {
            text += ' ' + pair(SFromImpedance(z, jig, z0));
        } else {
            const std::complex<double> s21 = SFromImpedance(z, jig, z0);
            const std::complex<double> s11 =
                jig == Jig::SeriesThrough ? z / (z + 2.0 * z0) : -z0 / (2.0 * z + z0);
            text += ' ' + pair(s11) + ' ' + pair(s21) + ' ' + pair(s21) + ' ' + pair(s11);
        }
        text += '\n';
    }
    return text.toStdString();
}

} // namespace

class TestMeasurement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void jigs_data();
    void jigs();
    void jigLimits();
    void defaultJig();
    void throughJigOnAOnePortFile();
    void resonanceOfAMeasurement();
    void badWindings();
    void roundTripThroughAFile();
    void realMeasurements();
    void coreFromTheFileName_data();
    void coreFromTheFileName();
};

void TestMeasurement::jigs_data() {
    QTest::addColumn<Jig>("jig");
    QTest::addColumn<double>("sReal");
    QTest::addColumn<double>("sImag");
    QTest::addColumn<double>("zReal");
    QTest::addColumn<double>("zImag");
    QTest::newRow("reflection, matched") << Jig::Reflection << 0.0 << 0.0 << 50.0 << 0.0;
    QTest::newRow("reflection, short") << Jig::Reflection << -1.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("reflection, j50") << Jig::Reflection << 0.0 << 1.0 << 0.0 << 50.0;
    QTest::newRow("series, 100 Ω") << Jig::SeriesThrough << 0.5 << 0.0 << 100.0 << 0.0;
    QTest::newRow("series, through") << Jig::SeriesThrough << 1.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("shunt, 25 Ω") << Jig::ShuntThrough << 0.5 << 0.0 << 25.0 << 0.0;
    QTest::newRow("shunt, short") << Jig::ShuntThrough << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestMeasurement::jigs() {
    QFETCH(Jig, jig);
    QFETCH(double, sReal);
    QFETCH(double, sImag);
    QFETCH(double, zReal);
    QFETCH(double, zImag);
    const auto z = ImpedanceFromS({sReal, sImag}, jig, 50.0);
    QVERIFY(z.has_value());
    QVERIFY(std::abs(*z - std::complex<double>(zReal, zImag)) < 1e-12);
    // And back: each jig's formula is the other's inverse, for any impedance.
    for (const std::complex<double> any :
         {std::complex<double>(3.0, 700.0), {1200.0, -40.0}, {0.2, 0.01}}) {
        const auto again = ImpedanceFromS(SFromImpedance(any, jig, 50.0), jig, 50.0);
        QVERIFY(again && std::abs(*again - any) < 1e-9 * std::abs(any));
    }
}

void TestMeasurement::jigLimits() {
    // Where the formula divides by zero there is no impedance.
    QVERIFY(!ImpedanceFromS({1.0, 0.0}, Jig::Reflection, 50.0));
    QVERIFY(!ImpedanceFromS({0.0, 0.0}, Jig::SeriesThrough, 50.0));
    QVERIFY(!ImpedanceFromS({1.0, 0.0}, Jig::ShuntThrough, 50.0));
    // Towards the ends of a jig's range a measurement is not trusted.
    QVERIFY(NearJigLimit({0.98, 0.0}, Jig::Reflection));  // 5 kΩ
    QVERIFY(NearJigLimit({-0.98, 0.0}, Jig::Reflection)); // 0.5 Ω
    QVERIFY(!NearJigLimit({0.9, 0.0}, Jig::Reflection));  // 950 Ω
    // A pure reactance near Z0 reflects fully and is read well all the same.
    QVERIFY(!NearJigLimit({0.0, -0.98}, Jig::Reflection));
    QVERIFY(NearJigLimit({0.0, 0.0}, Jig::SeriesThrough));
    QVERIFY(NearJigLimit({1.0, 0.0}, Jig::ShuntThrough));
    // The ranges the window states.
    const auto range = [](Jig jig, double ohms) {
        return !NearJigLimit(SFromImpedance({ohms, 0.0}, jig, 50.0), jig);
    };
    QVERIFY(range(Jig::Reflection, 1.8) && range(Jig::Reflection, 1390.0));
    QVERIFY(!range(Jig::Reflection, 1.7) && !range(Jig::Reflection, 1410.0));
    QVERIFY(range(Jig::SeriesThrough, 0.68) && range(Jig::SeriesThrough, 14700.0));
    QVERIFY(!range(Jig::SeriesThrough, 0.67) && !range(Jig::SeriesThrough, 14900.0));
    QVERIFY(range(Jig::ShuntThrough, 0.17) && range(Jig::ShuntThrough, 3690.0));
    QVERIFY(!range(Jig::ShuntThrough, 0.16) && !range(Jig::ShuntThrough, 3710.0));
}

void TestMeasurement::defaultJig() {
    QCOMPARE(DefaultJig(1), Jig::Reflection);
    QCOMPARE(DefaultJig(2), Jig::SeriesThrough);
}

void TestMeasurement::throughJigOnAOnePortFile() {
    const TouchstoneRead read = ReadTouchstone("# MHz S RI R 50\n1 0 0.5\n2 0.5 0\n", 1);
    QVERIFY(read.ok());
    QCOMPARE(MeasuredImpedances(read.data, Jig::SeriesThrough).problem,
             MeasurementProblem::JigNeedsTwoPorts);
    const TouchstoneRead open = ReadTouchstone("# MHz S RI R 50\n1 0 0.5\n2 1 0\n", 1);
    const ImpedanceMeasurement measured = MeasuredImpedances(open.data, Jig::Reflection);
    QCOMPARE(measured.problem, MeasurementProblem::NoImpedance);
    QCOMPARE(measured.line, 3);
    QVERIFY(measured.points.empty());
}

void TestMeasurement::resonanceOfAMeasurement() {
    // X from +10 at 1 MHz to -10 at 4 MHz: zero halfway in log f, at 2 MHz.
    const std::vector<MeasuredImpedance> points{
        {0.5e6, {1.0, 5.0}}, {1e6, {1.0, 10.0}}, {4e6, {1.0, -10.0}}, {8e6, {1.0, -5.0}}};
    const auto resonance = MeasuredSelfResonance(points);
    QVERIFY(resonance.has_value());
    QVERIFY(std::abs(*resonance - 2e6) < 1.0);
    QVERIFY(!MeasuredSelfResonance({points[0], points[1]}));
    // A reactance so small that its susceptance is beyond the double range: the resonance is
    // taken at the next point rather than lost as a NaN.
    const auto shorted = MeasuredSelfResonance({{1e6, {0.0, 1e-310}}, {2e6, {0.0, -1e-310}}});
    QVERIFY(shorted.has_value());
    QCOMPARE(*shorted, 2e6);
}

void TestMeasurement::badWindings() {
    const std::vector<MeasuredImpedance> points{{1e6, {1.0, 10.0}}};
    const CoreDimensions ft240{61.0, 35.55, 12.7};
    struct Case {
        TestWinding winding;
        MeasurementProblem problem;
    };
    const Case cases[] = {
        {{ft240, 1, 0.0, std::nullopt}, MeasurementProblem::InvalidTurns},
        {{ft240, 1, std::nan(""), std::nullopt}, MeasurementProblem::InvalidTurns},
        {{ft240, 0, 12.0, std::nullopt}, MeasurementProblem::InvalidStack},
        {{{35.0, 61.0, 12.7}, 1, 12.0, std::nullopt}, MeasurementProblem::InvalidCore},
        {{ft240, 1, 12.0, -1.0}, MeasurementProblem::InvalidCapacitance},
        {{ft240, 1, 12.0, HUGE_VAL}, MeasurementProblem::InvalidCapacitance},
    };
    for (const Case& c : cases) {
        const MaterialMeasurement measured = MeasureMaterial(points, c.winding, nullptr);
        QCOMPARE(measured.problem, c.problem);
        QVERIFY(measured.points.empty());
    }
    // No capacitance typed and nothing to fit it with: worked out without one, and said so.
    const MaterialMeasurement bare =
        MeasureMaterial(points, {ft240, 1, 12.0, std::nullopt}, nullptr);
    QCOMPARE(bare.problem, MeasurementProblem::None);
    QVERIFY(bare.capacitanceMissing);
    QCOMPARE(bare.points.size(), std::size_t(1));
    // A resistance below zero is a calibration's error, never a core's.
    const MaterialMeasurement gain =
        MeasureMaterial({{1e6, {-0.5, 10.0}}, {2e6, {1.0, 20.0}}}, {ft240, 1, 12.0, 0.0}, nullptr);
    QCOMPARE(gain.points.at(0).distrust, Distrust::NotPhysical);
    QCOMPARE(gain.points.at(1).distrust, Distrust::None);
    QCOMPARE(gain.trustedReal().size(), std::size_t(1));
}

void TestMeasurement::roundTripThroughAFile() {
    const CoreCatalog& catalog = CoreCatalog::Get();
    const CoreFamily& ft = catalog.families().front();
    const int sizes[] = {0, ft.sizeCount() / 2, ft.sizeCount() - 1};
    const double turns[] = {5.0, 12.0, 20.0};
    const double capacitances[] = {0.0, 2.5, 5.0};
    const TouchstoneFormat formats[] = {TouchstoneFormat::RealImaginary,
                                        TouchstoneFormat::MagnitudeAngle,
                                        TouchstoneFormat::DecibelAngle};
    int run = 0;
    int trustedPoints = 0;
    int untrusted = 0;
    int unfitted = 0;
    for (const PermeabilityTable& table : BuiltInMaterials().ferrites) {
        const MaterialModel material = MaterialModel::FromTable(table);
        for (int variant = 0; variant < 6; ++variant, ++run) {
            const Jig jig = static_cast<Jig>(run % 3);
            const TouchstoneFormat format = formats[(run / 3) % 3];
            const double unitHz = run % 2 == 0 ? 1.0 : 1e6;
            const CoreDimensions mm = ft.dimensions(sizes[run % 3]);
            const double n = turns[(run / 2) % 3];
            const double cPf = capacitances[(run / 5) % 3];
            // Every second run fits the capacitance from the resonance, the others are told it.
            const bool fit = variant % 2 == 1 && cPf > 0.0;
            const auto factor = CoreFactorFromDimensions(mm, 1);
            QVERIFY(factor);
            const WindingModel winding{material, factor.value(), n, cPf * 1e-12};
            const auto sweep = ImpedanceSweep(winding, material.lowHz(), material.highHz(), 301);
            QVERIFY(!sweep.empty());

            const std::string file = ModelFile(sweep, jig, format, unitHz);
            const TouchstoneRead read = ReadTouchstone(file, jig == Jig::Reflection ? 1 : 2);
            QVERIFY2(read.ok(), qPrintable(QString::number(read.fault.line)));
            const ImpedanceMeasurement impedances = MeasuredImpedances(read.data, jig);
            QCOMPARE(impedances.problem, MeasurementProblem::None);
            const TestWinding test{mm, 1, n, fit ? std::nullopt : std::optional(cPf)};
            const MaterialMeasurement measured =
                MeasureMaterial(impedances.points, test, fit ? &material : nullptr);
            const QString where = QStringLiteral("%1 %2 turns %3 pF jig %4 run %5")
                                      .arg(QString::fromStdString(table.name))
                                      .arg(n)
                                      .arg(cPf)
                                      .arg(int(jig))
                                      .arg(run);
            // A jig may be unable to tell anything of a winding far from its range (a
            // reflection on a few turns of a low-µ material): then nothing is trusted.
            QVERIFY2(measured.problem == MeasurementProblem::None ||
                         measured.problem == MeasurementProblem::NothingTrusted,
                     qPrintable(where + QString::number(int(measured.problem))));
            untrusted += measured.problem == MeasurementProblem::NothingTrusted ? 1 : 0;
            if (fit && !measured.selfResonanceHz) {
                // The resonance lies beyond the data: nothing to fit the capacitance to, which
                // is said, and the figures are not the table's.
                QVERIFY(measured.capacitanceMissing);
                ++unfitted;
                continue;
            }
            QCOMPARE(measured.capacitanceFitted, fit);

            // Where the measurement is trusted it gives the table back within 1 %.
            for (const MeasuredPermeability& point : measured.points) {
                if (point.distrust != Distrust::None) {
                    continue;
                }
                ++trustedPoints;
                const auto mu = material.at(point.frequencyHz);
                QVERIFY(mu.has_value());
                const double magnitude = std::hypot(mu->real, mu->imaginary);
                QVERIFY2(std::abs(point.real - mu->real) <= 0.01 * magnitude &&
                             std::abs(point.imaginary - mu->imaginary) <= 0.01 * magnitude,
                         qPrintable(where + QStringLiteral(" at %1 Hz: %2 %3 for %4 %5")
                                                .arg(point.frequencyHz)
                                                .arg(point.real)
                                                .arg(point.imaginary)
                                                .arg(mu->real)
                                                .arg(mu->imaginary)));
            }
            // Beyond a measured resonance nothing is trusted.
            if (measured.selfResonanceHz) {
                for (const MeasuredPermeability& point : measured.points) {
                    if (point.frequencyHz >= *measured.selfResonanceHz) {
                        QCOMPARE(point.distrust, Distrust::AboveResonance);
                    }
                }
            }
        }
    }
    QVERIFY(trustedPoints > 1000);
    QVERIFY2(untrusted * 10 < run, qPrintable(QString::number(untrusted)));
    QVERIFY2(unfitted * 10 < run, qPrintable(QString::number(unfitted)));
}

void TestMeasurement::realMeasurements() {
    // An FT240-43 with one turn on a NanoVNA: inductive and lossy as mix 43 is, and at the
    // lowest trusted frequency within the maker's ±20 % of µi of Fair-Rite's table.
    const TouchstoneRead ft240 = ReadFixture("ft240-43.s1p");
    QVERIFY(ft240.ok());
    QCOMPARE(ft240.data.points.size(), std::size_t(2020));
    const ImpedanceMeasurement ftImpedance = MeasuredImpedances(ft240.data, DefaultJig(1));
    QCOMPARE(ftImpedance.problem, MeasurementProblem::None);
    const MaterialModel mix43 =
        MaterialModel::FromTable(*BuiltInMaterials().ferrite({"Fair-Rite", "43"}));
    const MaterialMeasurement ft = MeasureMaterial(
        ftImpedance.points, {CatalogCore("ferrite-ft", "FT240"), 1, 1.0, 0.0}, &mix43);
    QCOMPARE(ft.problem, MeasurementProblem::None);
    QVERIFY(!ft.selfResonanceHz); // one turn resonates far above 200 MHz
    const auto real = ft.trustedReal();
    const auto imaginary = ft.trustedImaginary();
    QVERIFY(real.size() > 1900);
    // The first points, below a few ohms, lie at the end of the reflection's range.
    QCOMPARE(ft.points.front().distrust, Distrust::NearJigLimit);
    for (std::size_t i = 0; i < real.size(); ++i) {
        QVERIFY(real[i].value > 0.0);
        QVERIFY(imaginary[i].value >= 0.0);
    }
    const double lowest = mix43.at(real.front().frequencyHz)->real;
    QVERIFY2(std::abs(real.front().value - lowest) <= 0.2 * lowest,
             qPrintable(QStringLiteral("%1 at %2 Hz against %3")
                            .arg(real.front().value)
                            .arg(real.front().frequencyHz)
                            .arg(lowest)));
    // Above 10 MHz mix 43 is mostly loss: µ″ above µ′, as the table has it.
    const auto at = [&](double hz) {
        return std::find_if(ft.points.begin(), ft.points.end(),
                            [hz](const MeasuredPermeability& p) { return p.frequencyHz >= hz; });
    };
    QVERIFY(at(20e6)->imaginary > at(20e6)->real);
    QVERIFY(mix43.at(20e6)->imaginary > mix43.at(20e6)->real);

    // A T130-2 whose calibration gives back more than it sends: read without complaint, but no
    // point is trusted, since each has a resistance below zero or lies at the end of the range.
    const TouchstoneRead t130 = ReadFixture("t130-2.s1p");
    QVERIFY(t130.ok());
    const MaterialMeasurement iron =
        MeasureMaterial(MeasuredImpedances(t130.data, Jig::Reflection).points,
                        {CatalogCore("iron-powder", "T130"), 1, 1.0, 0.0}, nullptr);
    QCOMPARE(iron.problem, MeasurementProblem::NothingTrusted);
    QVERIFY(std::any_of(iron.points.begin(), iron.points.end(), [](const MeasuredPermeability& p) {
        return p.distrust == Distrust::NotPhysical;
    }));

    // A small ferrite part of unknown size: whatever core is assumed, µ′ and µ″ come out
    // positive wherever the measurement is trusted.
    const TouchstoneRead part = ReadFixture("ferrit_1.s1p");
    QVERIFY(part.ok());
    const MaterialMeasurement small =
        MeasureMaterial(MeasuredImpedances(part.data, Jig::Reflection).points,
                        {{9.5, 4.75, 3.2}, 1, 1.0, 0.0}, nullptr);
    QCOMPARE(small.problem, MeasurementProblem::None);
    QVERIFY(small.trustedReal().size() > 500);
    for (const auto& point : small.trustedReal()) {
        QVERIFY(point.value > 0.0);
    }
}

void TestMeasurement::coreFromTheFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("material");
    QTest::newRow("FT240-43") << "ft240-43.s1p"
                              << "ferrite-ft"
                              << "FT240"
                              << "43";
    QTest::newRow("T130-2") << "t130-2.s1p"
                            << "iron-powder"
                            << "T130"
                            << "2";
    QTest::newRow("blanks and case") << "FT 240_61 choke.s2p"
                                     << "ferrite-ft"
                                     << "FT240"
                                     << "61";
    QTest::newRow("size alone") << "FT240.s1p"
                                << "ferrite-ft"
                                << "FT240"
                                << "";
    QTest::newRow("no core") << "ferrit_1.s1p"
                             << ""
                             << ""
                             << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestMeasurement::coreFromTheFileName() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, material);
    const CoreCatalog& catalog = CoreCatalog::Get();
    const auto found = CoreFromFileName(catalog, name.toStdString());
    QCOMPARE(found.has_value(), !family.isEmpty());
    if (found) {
        const CoreFamily& f = catalog.families()[std::size_t(found->family)];
        QCOMPARE(QString::fromStdString(f.key()), family);
        QCOMPARE(QString::fromStdString(f.size(found->size).name), size);
        QCOMPARE(QString::fromStdString(found->material), material);
    }
}

QTEST_GUILESS_MAIN(TestMeasurement)
#include "tst_measurement.moc"
