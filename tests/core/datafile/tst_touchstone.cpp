// Touchstone files as analysers write them: the option line in its forms, comments, line ends,
// points spread over lines, a two-port's noise block; every fault reported at its line; and the
// one-port file we write read back exactly.
#include "datafile/Touchstone.h"

#include "support/CLocale.h"

#include <QTest>

#include <complex>
#include <string>

using namespace torvik;

// Registers the problem enum with Qt's meta-type system so that faults_data can hold it in a QTest
// column and faults can QFETCH it.
Q_DECLARE_METATYPE(torvik::TouchstoneProblem)

namespace {

// Converts the text through std::string and passes the port count unchanged, so rows written as
// QString reach the same reader as the raw-byte rows in faults.
TouchstoneRead Read(const QString& text, int ports) {
    return ReadTouchstone(text.toStdString(), ports);
}

// The tolerance is relative and scaled by the larger of 1 and |b|, so below magnitude one it acts
// as an absolute 1e-12. It is used where magnitude/angle or dB input passes through trigonometry
// or logarithms. Exact round trips use QCOMPARE instead.
bool Close(std::complex<double> a, std::complex<double> b) {
    return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(b));
}

} // namespace

class TestTouchstone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void optionLine_data();
    void optionLine();
    void layoutOfAFile();
    void twoPortPointsAndNoise();
    void faults_data();
    void faults();
    void limits();
    void portsFromTheFileName_data();
    void portsFromTheFileName();
    void writtenFileReadsBackExactly();
};

// Every row holds a file with one one-port point that should read as 0 - 0.5i. The expected
// frequency is in hertz after the option line's unit is applied, and the reference is in ohms.
void TestTouchstone::optionLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("frequencyHz");
    QTest::addColumn<double>("real");
    QTest::addColumn<double>("imaginary");
    QTest::addColumn<double>("reference");
    // 0.5 at -90°, written in each format.
    QTest::newRow("Hz RI") << "# Hz S RI R 50\n1000 0 -0.5\n" << 1e3 << 0.0 << -0.5 << 50.0;
    QTest::newRow("MHz MA R 75") << "# MHz S MA R 75\n7.1 0.5 -90\n"
                                 << 7.1e6 << 0.0 << -0.5 << 75.0;
    // 20·log10(0.5) = -6.0206 dB, so this magnitude at -90° reads back as 0.5 at -90°, which is 0
    // - 0.5i within Close. Keywords in lower case are accepted.
    QTest::newRow("kHz DB, lower case") << "# khz s db r 50\n100 -6.0205999132796 -90\n"
                                        << 1e5 << 0.0 << -0.5 << 50.0;
    // A bare "#" keeps every default. 0.0071 in GHz is 7.1e6 Hz, the format is magnitude/angle and
    // the reference is 50 Ω.
    QTest::newRow("defaults GHz MA 50") << "#\n0.0071 0.5 -90\n" << 7.1e6 << 0.0 << -0.5 << 50.0;
    QTest::newRow("any order") << "# R 25 RI S Hz\n10 0 -0.5\n" << 10.0 << 0.0 << -0.5 << 25.0;
    // With no option line at all the same defaults apply, so 0.001 GHz reads as 1e6 Hz.
    QTest::newRow("no option line") << "0.001 0.5 -90\n" << 1e6 << 0.0 << -0.5 << 50.0;
    // R 5E1 is 50 Ω. Leading plus signs, a negative zero and exponents in either case all parse.
    QTest::newRow("signs and exponents") << "# HZ S RI R 5E1\n+1.5e+3 -0.0E0 -5e-1\n"
                                         << 1500.0 << 0.0 << -0.5 << 50.0;
    // Only the first option line counts. The second one, in GHz at 75 Ω, leaves 1000 Hz and 50 Ω.
    QTest::newRow("a second option line is ignored")
        << "# Hz S RI R 50\n# GHz S MA R 75\n1000 0 -0.5\n"
        << 1e3 << 0.0 << -0.5 << 50.0;
}

void TestTouchstone::optionLine() {
    QFETCH(QString, text);
    QFETCH(double, frequencyHz);
    QFETCH(double, real);
    QFETCH(double, imaginary);
    QFETCH(double, reference);
    const TouchstoneRead read = Read(text, 1);
    // On failure the fault's problem is printed as its integer value.
    QVERIFY2(read.ok(), qPrintable(QString::number(int(read.fault.problem))));
    QCOMPARE(read.data.points.size(), std::size_t(1));
    const TouchstonePoint& point = read.data.points.front();
    // This is an exact comparison, so the scaled frequency must equal the row's literal bit for
    // bit.
    QCOMPARE(point.frequencyHz, frequencyHz);
    QVERIFY2(
        Close(point.values.at(0), {real, imaginary}),
        qPrintable(
            QStringLiteral("%1 %2").arg(point.values.at(0).real()).arg(point.values.at(0).imag())));
    QCOMPARE(read.data.referenceOhm, reference);
}

void TestTouchstone::layoutOfAFile() {
    // A NanoVNA-style file: comments before and between, CRLF, tabs, a comment after data.
    const TouchstoneRead read =
        Read(QStringLiteral("! Measured 2026-12-01\r\n!FT240-43, 12 turns\r\n\r\n"
                            "# MHz S RI R 50\r\n"
                            "1.0\t0.1\t0.2\r\n"
                            "  2.0   0.3 0.4 ! a remark\r\n"
                            "! between\r\n"
                            "3.0 0.5 0.6"),
             1);
    QVERIFY(read.ok());
    QCOMPARE(read.data.format, TouchstoneFormat::RealImaginary);
    QCOMPARE(read.data.points.size(), std::size_t(3));
    QCOMPARE(read.data.points[1].frequencyHz, 2e6);
    QCOMPARE(read.data.points[1].line, 6);
    // The last point has no line end after it and is still read.
    QVERIFY(Close(read.data.points[2].values[0], {0.5, 0.6}));
}

void TestTouchstone::twoPortPointsAndNoise() {
    // S11 S21 S12 S22 on one line, then one point spread over two lines, then the noise
    // parameters starting again at a lower frequency.
    const TouchstoneRead read = Read(QStringLiteral("# MHz S RI R 50\n"
                                                    "1 0.1 0 0.9 0 0.9 0 0.1 0\n"
                                                    "2 0.2 0 0.8 0\n"
                                                    "  0.8 0 0.2 0\n"
                                                    "1 1.5 0.3 45 0.5\n"
                                                    "2 1.6 0.3 50 0.5\n"),
                                     2);
    // The fault's line is printed on failure.
    QVERIFY2(read.ok(), qPrintable(QString::number(read.fault.line)));
    // The fifth line starts again at 1 MHz, below the previous 2 MHz. Only two points are
    // expected, so the lines from there on are not taken as S-parameter points.
    QCOMPARE(read.data.points.size(), std::size_t(2));
    QCOMPARE(read.data.points[1].line, 3);
    QVERIFY(Close(read.data.points[1].values[1], {0.8, 0.0})); // S21
    // A two-port point holds four values in file order S11, S21, S12, S22, which is why index 1
    // above is S21.
    QCOMPARE(read.data.points[1].values.size(), std::size_t(4));
}

void TestTouchstone::faults_data() {
    // The text is a QByteArray so that rows can carry an embedded NUL and bytes that are not
    // UTF-8.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("ports");
    QTest::addColumn<TouchstoneProblem>("problem");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("detail");
    using P = TouchstoneProblem;
    QTest::newRow("empty") << QByteArray() << 1 << P::NoData << 0 << "";
    QTest::newRow("only comments")
        << QByteArray("! nothing\n# Hz S RI R 50\n") << 1 << P::NoData << 0 << "";
    QTest::newRow("binary") << QByteArray("# Hz S RI\n1 0 0\n\x01\x00\x02", 19) << 1 << P::NotText
                            << 3 << "";
    QTest::newRow("not UTF-8") << QByteArray("! Messung \xe4\n1 0 0\n") << 1 << P::NotText << 1
                               << "";
    // The detail carries the token that failed, here the version keyword and below the parameter
    // letter or the unknown format word.
    QTest::newRow("version 2") << QByteArray("[Version] 2.0\n# Hz S RI R 50\n") << 1 << P::Version2
                               << 1 << "[Version]";
    QTest::newRow("Z parameters") << QByteArray("# Hz Z RI R 50\n1 0 0\n") << 1 << P::NotScattering
                                  << 1 << "Z";
    QTest::newRow("unknown option")
        << QByteArray("# Hz S XY R 50\n") << 1 << P::BadOptionLine << 1 << "XY";
    QTest::newRow("R without a number")
        << QByteArray("# Hz S RI R\n1 0 0\n") << 1 << P::BadReference << 1 << "";
    QTest::newRow("negative reference")
        << QByteArray("# Hz S RI R -50\n") << 1 << P::BadReference << 1 << "";
    // For a wrong count the detail is the number of values on the line, frequency included. That
    // is 9 on this two-port row, 5 on the truncated two-port and 2 on the truncated one-port.
    QTest::newRow("a two-port row in a one-port file")
        << QByteArray("# Hz S RI R 50\n1 0 0\n2 0.1 0 0.9 0 0.9 0 0.1 0\n") << 1
        << P::WrongValueCount << 3 << "9";
    QTest::newRow("truncated two-port")
        << QByteArray("# Hz S RI R 50\n1 0.1 0 0.9 0\n") << 2 << P::WrongValueCount << 2 << "5";
    QTest::newRow("truncated one-port")
        << QByteArray("# Hz S RI R 50\n1 0 0\n2 0.1\n") << 1 << P::WrongValueCount << 3 << "2";
    QTest::newRow("zero frequency")
        << QByteArray("# Hz S RI R 50\n0 0 0\n") << 1 << P::FrequencyNotPositive << 2 << "";
    QTest::newRow("negative frequency")
        << QByteArray("# Hz S RI R 50\n-1 0 0\n") << 1 << P::FrequencyNotPositive << 2 << "";
    QTest::newRow("out of order") << QByteArray("# Hz S RI R 50\n2 0 0\n\n1 0 0\n") << 1
                                  << P::FrequencyNotRising << 4 << "";
    // Frequencies must rise strictly, so an equal frequency fails just like a smaller one.
    QTest::newRow("the same frequency twice")
        << QByteArray("# Hz S RI R 50\n2 0 0\n2 0 0\n") << 1 << P::FrequencyNotRising << 3 << "";
    // A comma, a word and nan are each a BadNumber, with the offending token as the detail.
    QTest::newRow("a comma") << QByteArray("# Hz S RI R 50\n1 0,5 0\n") << 1 << P::BadNumber << 2
                             << "0,5";
    QTest::newRow("a word") << QByteArray("# Hz S RI R 50\n1 abc 0\n") << 1 << P::BadNumber << 2
                            << "abc";
    QTest::newRow("nan") << QByteArray("# Hz S RI R 50\n1 nan 0\n") << 1 << P::BadNumber << 2
                         << "nan";
    // A token that overflows a double is NotFinite rather than BadNumber. 1e305 GHz is written
    // finite but becomes 1e314 Hz after scaling, and that case comes with no detail.
    QTest::newRow("beyond the double range")
        << QByteArray("# Hz S RI R 50\n1 1e400 0\n") << 1 << P::NotFinite << 2 << "1e400";
    QTest::newRow("frequency beyond range once scaled")
        << QByteArray("# GHz S RI R 50\n1e305 0 0\n") << 1 << P::NotFinite << 2 << "";
    QTest::newRow("no ports") << QByteArray("1 0 0\n") << 0 << P::UnknownPorts << 0 << "";
}

void TestTouchstone::faults() {
    QFETCH(QByteArray, text);
    QFETCH(int, ports);
    QFETCH(TouchstoneProblem, problem);
    QFETCH(int, line);
    QFETCH(QString, detail);
    // The string_view takes the explicit size, so embedded NULs reach the reader.
    const TouchstoneRead read = ReadTouchstone(std::string_view(text.data(), text.size()), ports);
    QCOMPARE(read.fault.problem, problem);
    QCOMPARE(read.fault.line, line);
    QCOMPARE(QString::fromStdString(read.fault.detail), detail);
    // Every row here must also make ok() false.
    QVERIFY(!read.ok());
}

void TestTouchstone::limits() {
    // A file larger than any analyser writes is refused before it is read.
    const std::string huge(kTouchstoneMaxBytes + 1, '!');
    // The input is one byte over the limit and made only of comment characters, so the refusal
    // rests on size alone.
    QCOMPARE(ReadTouchstone(huge, 1).fault.problem, TouchstoneProblem::TooLarge);
    // As is a file with more points than any analyser takes.
    std::string many = "# Hz S RI R 50\n";
    for (std::size_t i = 1; i <= kTouchstoneMaxPoints + 1; ++i) {
        many += std::to_string(i) + " 0 0\n";
    }
    const TouchstoneRead read = ReadTouchstone(many, 1);
    QCOMPARE(read.fault.problem, TouchstoneProblem::TooManyPoints);
    QCOMPARE(read.fault.line, int(kTouchstoneMaxPoints) + 2);
}

void TestTouchstone::portsFromTheFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ports");
    // The ".s1p" and ".s2p" suffixes give 1 and 2 ports in any letter case. Other suffixes, ".s3p"
    // included, give 0. The dot is required, so ".s1p" counts while a bare "s1p" does not.
    QTest::newRow("s1p") << "choke.s1p" << 1;
    QTest::newRow("S2P") << "/home/x/CHOKE.S2P" << 2;
    QTest::newRow("s3p") << "net.s3p" << 0;
    QTest::newRow("text") << "choke.txt" << 0;
    QTest::newRow("bare suffix") << ".s1p" << 1;
    QTest::newRow("short") << "s1p" << 0;
}

void TestTouchstone::portsFromTheFileName() {
    QFETCH(QString, name);
    QFETCH(int, ports);
    QCOMPARE(TouchstonePorts(name.toStdString()), ports);
}

void TestTouchstone::writtenFileReadsBackExactly() {
    // The values test the writer's precision: 15 significant digits, thirds that have no finite
    // decimal form, a frequency differing from 1e6 in its eighth digit, a very small magnitude and
    // a negative zero.
    const std::vector<OnePortPoint> points{
        {1e6, {0.123456789012345, -0.987654321098765}},
        {1.0000001e6, {-1.0 / 3.0, 2.0 / 3.0}},
        {3e9, {1e-300, -0.0}},
    };
    const std::string text =
        WriteTouchstoneOnePort(points, 50.0, {"Torvik: FT240-43, 12 turns", "two\nlines"});
    // Each header string becomes a "! " comment line with its newline turned into a space,
    // followed by the option line for hertz, real/imaginary and the given reference.
    QVERIFY(text.starts_with("! Torvik: FT240-43, 12 turns\n! two lines\n# Hz S RI R 50\n"));
    const TouchstoneRead read = ReadTouchstone(text, 1);
    QVERIFY(read.ok());
    QCOMPARE(read.data.points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // There is no tolerance here, so the written text must carry enough digits for every
        // double to parse back to the same value.
        QCOMPARE(read.data.points[i].frequencyHz, points[i].frequencyHz);
        QCOMPARE(read.data.points[i].values[0], points[i].s11);
    }
}

QTEST_GUILESS_MAIN(TestTouchstone)
#include "tst_touchstone.moc"
