// Wire gauges and imperial lengths of the imperial unit mode.
#include "numbers/ImperialLength.h"
#include "numbers/WireGauge.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <limits>

using namespace torvik;

class TestWireGauge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void awgFromDiameter_data();
    void awgFromDiameter();
    void diameterFromAwg_data();
    void diameterFromAwg();
    void everyListedGaugeSurvivesTheRoundTrip();
    void diameterFromUnreadableGaugeIsAFault();

    void imperialLength_data();
    void imperialLength();
};

// AwgFromDiameter takes millimetres as a float and returns the gauge as text. Diameters below the
// gauge 40 band give "xxx", as do zero, negative, NaN, infinite and denormal inputs. Diameters
// past 0000, such as 13 mm, still give "0000".
void TestWireGauge::awgFromDiameter_data() {
    QTest::addColumn<float>("diameterMm");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1.0 mm") << 1.0F << "18";
    QTest::newRow("0.5 mm") << 0.5F << "24";
    QTest::newRow("0.08 mm, gauge 40") << 0.08F << "40";
    QTest::newRow("0.0762 mm, gauge 40") << 0.0762F << "40";
    QTest::newRow("0.075 mm, gauge 41") << 0.075F << "xxx";
    QTest::newRow("0.07 mm, gauge 41") << 0.07F << "xxx";
    QTest::newRow("7.35 mm") << 7.35F << "1";
    QTest::newRow("8.25 mm") << 8.25F << "0";
    QTest::newRow("9.27 mm") << 9.27F << "00";
    QTest::newRow("10.4 mm") << 10.4F << "000";
    QTest::newRow("11.68 mm") << 11.68F << "0000";
    QTest::newRow("13 mm") << 13.0F << "0000";
    QTest::newRow("zero") << 0.0F << "xxx";
    QTest::newRow("negative") << -1.0F << "xxx";
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "xxx";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "xxx";
    QTest::newRow("smallest single") << std::numeric_limits<float>::denorm_min() << "xxx";
}

void TestWireGauge::awgFromDiameter() {
    QFETCH(float, diameterMm);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(AwgFromDiameter(diameterMm)), expected);
}

// Gauges are read from text and the diameter comes back in centimetres. "00" counts as -1 and
// "0000" as -3, a comma reads like a point, and a fractional gauge rounds half to even. For gauge
// 24: (24 + 9.6954) / 19.8578 ≈ 1.6968, then 10^-1.6968 ≈ 0.020097, and times 2.54 ≈ 0.05105.
void TestWireGauge::diameterFromAwg_data() {
    QTest::addColumn<QString>("designation");
    QTest::addColumn<double>("expectedCm");

    // 2.54 × 10^(−(g + 9.6954) / 19.8578), worked by hand.
    QTest::newRow("24") << "24" << 0.05105;
    QTest::newRow("18") << "18" << 0.10236;
    QTest::newRow("0") << "0" << 0.8253;
    QTest::newRow("00 is -1") << "00" << 0.9267;
    QTest::newRow("0000 is -3") << "0000" << 1.1686;
    QTest::newRow("24,4 rounds to 24") << "24,4" << 0.05105;
    QTest::newRow("24.5 rounds to even 24") << "24.5" << 0.05105;
}

void TestWireGauge::diameterFromAwg() {
    QFETCH(QString, designation);
    QFETCH(double, expectedCm);
    const auto diameter = DiameterFromAwg(designation.toStdString());
    QVERIFY(diameter.ok());
    // The tolerance of 0.00005 cm is half a unit in the last digit of the hand-worked values.
    TORVIK_COMPARE_NEAR(diameter.value(), expectedCm, 0.00005);
}

void TestWireGauge::everyListedGaugeSurvivesTheRoundTrip() {
    // The wire list offers "0000" … "0" and "1" … "40"; a gauge picked there and shown again
    // must be the same gauge, which holds because both directions share one constant pair.
    QStringList gauges{"0000", "000", "00", "0"};
    for (int g = 1; g <= 40; ++g) {
        gauges << QString::number(g);
    }
    for (const QString& gauge : gauges) {
        const auto diameterCm = DiameterFromAwg(gauge.toStdString());
        QVERIFY(diameterCm.ok());
        // DiameterFromAwg returns centimetres while AwgFromDiameter takes float millimetres, hence
        // the factor 10 and the cast. The float rounding must not push any listed gauge into its
        // neighbour.
        const auto diameterMm = static_cast<float>(diameterCm.value() * 10.0);
        QCOMPARE(QString::fromStdString(AwgFromDiameter(diameterMm)), gauge);
    }
}

// "1e999" is already beyond double as a number. "-99999" gives an exponent of about (99999 -
// 9.6954) / 19.8578 ≈ 5035, far beyond double, so both fail.
void TestWireGauge::diameterFromUnreadableGaugeIsAFault() {
    QVERIFY(!DiameterFromAwg("1e999").ok());
    QVERIFY(!DiameterFromAwg("-99999").ok());
}

void TestWireGauge::imperialLength_data() {
    QTest::addColumn<float>("lengthMm");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    // clang-format off
    QTest::newRow("100 mm") << 100.0F << "3.937" << "in";
    QTest::newRow("just below a foot") << 304.7F << "11.996" << "in";
    QTest::newRow("one foot") << 304.8F << "1.0" << "ft";
    QTest::newRow("500 mm") << 500.0F << "1.64" << "ft";
    QTest::newRow("just below a yard") << 914.3F << "3.0" << "ft";
    QTest::newRow("one yard") << 914.4F << "1.0" << "yd";
    QTest::newRow("10 m") << 10000.0F << "10.936" << "yd";
    QTest::newRow("zero") << 0.0F << "0.0" << "in";
    // clang-format on
}

void TestWireGauge::imperialLength() {
    QFETCH(float, lengthMm);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    const auto withPoint = ImperialLength(lengthMm, ".");
    QCOMPARE(QString::fromStdString(withPoint.value), value);
    QCOMPARE(QString::fromStdString(withPoint.unit), unit);
    // The comma run expects the same text with the separator swapped and an unchanged unit.
    const auto withComma = ImperialLength(lengthMm, ",");
    QCOMPARE(QString::fromStdString(withComma.value), QString(value).replace('.', ','));
    QCOMPARE(QString::fromStdString(withComma.unit), unit);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestWireGauge)
#include "tst_wiregauge.moc"
