// The calculations of the resonant-circuit, copper-resistance and unit-conversion windows.
#include "display/ConversionTexts.h"
#include "display/CopperTexts.h"
#include "display/ResonanceTexts.h"

#include "support/CLocale.h"

#include <QTest>

using namespace torvik;

// Each row-driven slot reads the columns of its matching _data slot by name with QFETCH; QTest
// runs the _data slot first and then the test once per row.
class TestToolCalculations : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot, so the locale check it calls comes before all the
    // number-text comparisons below.
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void resonance_data();
    void resonance();
    void resonanceNeedsTwoValuesAndAnEmptyField_data();
    void resonanceNeedsTwoValuesAndAnEmptyField();
    void copper_data();
    void copper();
    void lengthConversions_data();
    void lengthConversions();
    void gaugeDiameters_data();
    void gaugeDiameters();
    void temperatures();
    void hugeInputsAreFaults();
};

void TestToolCalculations::resonance_data() {
    QTest::addColumn<QStringList>("fields"); // f, L, C as typed
    QTest::addColumn<QList<int>>("units");   // f, L, C unit indexes
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    const auto F = static_cast<int>(ResonanceField::Frequency);
    const auto L = static_cast<int>(ResonanceField::Inductance);
    const auto C = static_cast<int>(ResonanceField::Capacitance);
    // clang-format off
    QTest::newRow("10 µH, 100 pF") << QStringList{"", "10", "100"} << QList<int>{0, 1, 0} << F << "5.03292121" << 0;
    // Worked rows: 1/(2π√(10 µH · 100 pF)) is 5.0329 MHz, frequency unit 0; 7 MHz with 1 µH needs
    // 1/((2π·7e6)² · 1e-6) = 516.9 pF, capacitance unit 0; 1 H with 1 µF resonates at 159.15 Hz,
    // frequency unit 2.
    QTest::newRow("7 MHz, 1 µH") << QStringList{"7", "1", ""} << QList<int>{0, 1, 0} << C << "516.9448" << 0;
    // Typed as "3,5" although "." is passed as the separator, and still solved: 1/((2π·3.5e6)² ·
    // 100 pF) is 20.68 µH, inductance unit 1.
    QTest::newRow("3.5 MHz, 100 pF") << QStringList{"3,5", "", "100"} << QList<int>{0, 1, 0} << L << "20.6778" << 1;
    // 1/((2π·50)² · 1e-4) = 0.1013 H, shown as 101.3212 with inductance unit 2; the 1 kHz, 1 mH
    // row gives 25.33 µF, capacitance unit 2.
    QTest::newRow("50 Hz, 100 µF") << QStringList{"50", "", "100"} << QList<int>{2, 1, 2} << L << "101.3212" << 2;
    QTest::newRow("1 H, 1 µF") << QStringList{"", "1", "1"} << QList<int>{0, 3, 2} << F << "159.154943092" << 2;
    QTest::newRow("1 KHz, 1 mH") << QStringList{"1", "1", ""} << QList<int>{1, 2, 0} << C << "25.3303" << 2;
    // clang-format on
}

void TestToolCalculations::resonance() {
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, units);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, unit);
    const ResonanceInput input{fields[0].toStdString(),
                               fields[1].toStdString(),
                               fields[2].toStdString(),
                               units[0],
                               units[1],
                               units[2]};
    // An empty optional means nothing could be solved; otherwise the result names the solved
    // field, its text and its unit index, all three checked below.
    const auto result = SolveResonance(input, ".");
    QVERIFY(result.has_value());
    QCOMPARE(static_cast<int>(result->field), field);
    QCOMPARE(QString::fromStdString(result->text), text);
    QCOMPARE(result->unit, unit);
}

void TestToolCalculations::resonanceNeedsTwoValuesAndAnEmptyField_data() {
    QTest::addColumn<QStringList>("fields");
    // A solution needs two filled fields and one empty one; each row breaks that, and a typed 0 in
    // the third field still leaves none empty.
    QTest::newRow("all three filled") << QStringList{"7", "1", "100"};
    QTest::newRow("only one") << QStringList{"", "1", ""};
    QTest::newRow("third holds 0") << QStringList{"7", "1", "0"};
    QTest::newRow("nothing") << QStringList{"", "", ""};
}

void TestToolCalculations::resonanceNeedsTwoValuesAndAnEmptyField() {
    QFETCH(QStringList, fields);
    const ResonanceInput input{
        fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(), 0, 1, 0};
    QVERIFY(!SolveResonance(input, ".").has_value());
}

void TestToolCalculations::copper_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("diameter"); // mm, or the gauge in imperial units
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("10 m of 0.5 mm") << "10" << "0.5" << "20" << false << "891.2677 m" << "";
    // At 20 °C the rows fit 0.0175 Ω·mm²/m: 0.0175 · 10 / (π · 0.5² / 4) = 0.8913 Ω, shown as
    // 891.2677 with the prefix m; the comma-typed diameter here reads the same, and 100 °C raises
    // it to 1.1622 Ω.
    QTest::newRow("the same at 100 °C") << "10" << "0,5" << "100" << false << "1.1622" << "";
    QTest::newRow("1 m of 1 mm") << "1" << "1" << "20" << false << "22.2817 m" << "";
    QTest::newRow("1000 m of 0.2 mm") << "1000" << "0.2" << "20" << false << "557.0423" << "";
    // 0.0175 · 0.01 / π = 55.70 µΩ, so the prefix becomes µ; 1000 m of 0.2 mm gives 557.0423 Ω
    // with no prefix.
    QTest::newRow("0.01 m of 2 mm") << "0.01" << "2" << "20" << false << "55.7042 µ" << "";
    QTest::newRow("10 ft of gauge 21") << "10" << "21" << "20" << true << "129.962 m" << "";
    QTest::newRow("-200 °C accepted") << "10" << "0.5" << "-200" << false << "XXX-check" << "";
    // Temperatures from −200 °C to 250 °C are accepted; half a degree past either end shows xxx
    // with a message naming that limit, while a negative length shows xxx with no message.
    QTest::newRow("-200.5 °C refused") << "10" << "0.5" << "-200.5" << false << "xxx" << "t < -200 °C";
    QTest::newRow("250.5 °C refused") << "10" << "0.5" << "250.5" << false << "xxx" << "t > 250 °C";
    QTest::newRow("negative length (pasted)") << "-10" << "0.5" << "20" << false << "xxx" << "";
    // An empty length counts as zero and gives a zero resistance shown with the prefix µ.
    QTest::newRow("empty length") << "" << "0.5" << "20" << false << "0.0 µ" << "";
    QTest::newRow("no diameter") << "10" << "" << "20" << false << "xxx" << "";
    // An empty temperature counts as 0 °C: 823.5313 m is the 20 °C value of 891.2677 m times about
    // 0.924.
    QTest::newRow("empty temperature is 0 °C") << "10" << "0.5" << "" << false << "823.5313 m" << "";
    // clang-format on
}

void TestToolCalculations::copper() {
    QFETCH(QString, length);
    QFETCH(QString, diameter);
    QFETCH(QString, temperature);
    QFETCH(bool, imperial);
    QFETCH(QString, resistance);
    QFETCH(QString, message);
    CopperInput input;
    input.length = length.toStdString();
    // The diameter column goes into gauge in imperial mode and into diameterMm otherwise, through
    // the conditional on the next line.
    input.imperialUnits = imperial;
    (imperial ? input.gauge : input.diameterMm) = diameter.toStdString();
    input.temperature = temperature.toStdString();
    const auto texts = CopperResistance(input, ".");
    // Every row, refused ones included, expects a result: range errors come back as xxx and a
    // message, not as a fault.
    QVERIFY(texts.ok());
    // The −200 °C row only checks that some resistance other than xxx is shown, not its exact
    // text.
    if (resistance == QLatin1String("XXX-check")) {
        QVERIFY(texts.value().resistance != "xxx"); // accepted: a resistance is shown
    } else {
        QCOMPARE(QString::fromStdString(texts.value().resistance), resistance);
    }
    QCOMPARE(QString::fromStdString(texts.value().message), message);
}

void TestToolCalculations::lengthConversions_data() {
    QTest::addColumn<bool>("toMetric");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    // The unit index picks the typed unit and the function picks the shown one: cm for inches, m
    // for feet and yards.
    QTest::newRow("1 in") << true << "1" << 0 << "2.54 cm";
    QTest::newRow("1 ft") << true << "1" << 1 << "0.3048 m";
    QTest::newRow("1 yd") << true << "1" << 2 << "0.9144 m";
    QTest::newRow("empty in") << true << "" << 0 << "0 cm";
    // Metric indexes read mm, cm and m by the row names; 100 cm and 1 m both show 1.094 yd.
    QTest::newRow("100 mm") << false << "100" << 0 << "3.937 in";
    QTest::newRow("100 cm") << false << "100" << 1 << "1.094 yd";
    QTest::newRow("1 m") << false << "1" << 2 << "1.094 yd";
}

void TestToolCalculations::lengthConversions() {
    QFETCH(bool, toMetric);
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    const auto result = toMetric ? ImperialToMetric(typed.toStdString(), unit, ".")
                                 : MetricToImperial(typed.toStdString(), unit, ".");
    QVERIFY(result.ok());
    // Number and unit come back as separate strings, joined with a space to match the expected
    // column.
    QCOMPARE(QString::fromStdString(result.value().value + " " + result.value().unit), shown);
}

void TestToolCalculations::gaugeDiameters_data() {
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("millimetres");
    QTest::addColumn<QString>("inches");
    QTest::newRow("2") << "2"
                       << "6.5445"
                       << "0.257657 in";
    QTest::newRow("24") << "24"
                        << "0.5105"
                        << "0.020099 in";
    // Gauge 0000 is passed as text; 11.686 mm / 25.4 = 0.460079 in, the inch text carrying six
    // decimals and its unit.
    QTest::newRow("0000") << "0000"
                          << "11.686"
                          << "0.460079 in";
    QTest::newRow("40") << "40"
                        << "0.0798"
                        << "0.003144 in";
}

void TestToolCalculations::gaugeDiameters() {
    QFETCH(QString, gauge);
    QFETCH(QString, millimetres);
    QFETCH(QString, inches);
    const auto shown = GaugeDiameter(gauge.toStdString(), ".");
    QCOMPARE(QString::fromStdString(shown.value().millimetres), millimetres);
    QCOMPARE(QString::fromStdString(shown.value().inches), inches);
}

void TestToolCalculations::temperatures() {
    // The separator argument also shapes the output: (100 − 32) · 5/9 = 37.78 °C shows as 37,8
    // with one decimal.
    QCOMPARE(QString::fromStdString(FahrenheitToCelsius("100", ",").value().converted),
             QStringLiteral("37,8"));
    QCOMPARE(QString::fromStdString(CelsiusToFahrenheit("37", ".").value().converted),
             QStringLiteral("98.6"));
    // Empty input is echoed back as 0 and converted as 0 °F, giving (0 − 32) · 5/9 = −17.8.
    const auto empty = FahrenheitToCelsius("", ".").value();
    QCOMPARE(QString::fromStdString(empty.input), QStringLiteral("0"));
    QCOMPARE(QString::fromStdString(empty.converted), QStringLiteral("-17.8"));
    // A lone minus sign is echoed back as -0 and converted as zero, 32.0 °F.
    const auto minus = CelsiusToFahrenheit("-", ".").value();
    QCOMPARE(QString::fromStdString(minus.input), QStringLiteral("-0"));
    QCOMPARE(QString::fromStdString(minus.converted), QStringLiteral("32.0"));
}

void TestToolCalculations::hugeInputsAreFaults() {
    // Forty nines, about 1e40, lie above the largest float of about 3.4e38; each conversion and
    // the copper calculation below must return a fault, not text.
    const std::string huge(40, '9');
    QVERIFY(!ImperialToMetric(huge, 0, ".").ok());
    QVERIFY(!MetricToImperial(huge, 0, ".").ok());
    QVERIFY(!FahrenheitToCelsius(huge, ".").ok());
    CopperInput input;
    input.length = huge;
    input.diameterMm = "1";
    input.temperature = "20";
    QVERIFY(!CopperResistance(input, ".").ok());
    // GeneralText shows 12345678 with seven significant digits in exponent form.
    QCOMPARE(QString::fromStdString(GeneralText(12345678.0F, ".")), QStringLiteral("1.234568E+07"));
}

QTEST_GUILESS_MAIN(TestToolCalculations)
#include "tst_toolcalculations.moc"
