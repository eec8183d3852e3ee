// Reading typed text and writing numbers under format masks.
#include "numbers/NumberText.h"

#include "support/CLocale.h"
#include "support/Near.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using namespace torvik;

namespace {

// QString::toStdString yields UTF-8, so non-ASCII rows such as "µ5" reach ParseInput as multi-byte
// text.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Reads the UTF-8 results back so the comparisons run on QString.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void parseInput_data();
    void parseInput();
    void parseInputOverflowIsAFault_data();
    void parseInputOverflowIsAFault();
    void leadingNumberKeepsThePointAsOnlySeparator();

    void formatNumber_data();
    void formatNumber();
    void formatNumberSingleRoundsTheDecimalItStandsFor();
    void formatNumberNeverShowsNanOrInf();
    void formatSignificant_data();
    void formatSignificant();
    void formattedTextReadsBack_data();
    void formattedTextReadsBack();
};

// The rows show the reading rules. Comma and point both mark decimals; the first separator wins
// and any later one ends the number. Blanks are skipped everywhere and letters end the number.
// Text without a leading digit reads as 0 with no fault.
void TestNumberText::parseInput_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // clang-format off
    QTest::newRow("decimal comma") << "12,5" << 12.5;
    QTest::newRow("decimal point") << "12.5" << 12.5;
    // There is no digit grouping: the point is taken as the decimal separator and the comma after
    // it stops reading, giving 1.234.
    QTest::newRow("no thousands separator") << "1.234,5" << 1.234;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone comma") << "," << 0.0;
    QTest::newRow("second comma stops") << "3,3,3" << 3.3;
    QTest::newRow("comma after point stops") << "3.3,3" << 3.3;
    QTest::newRow("second point stops") << "1.5.5" << 1.5;
    QTest::newRow("blanks anywhere") << " 1 2\t3\n" << 123.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("minus") << "-2,5" << -2.5;
    QTest::newRow("plus") << "+7" << 7.0;
    // The second sign is not a digit, so nothing is read and the result is 0.
    QTest::newRow("two signs") << "+-5" << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative exponent") << "2,5E-3" << 0.0025;
    // d and D mark an exponent just as e and E do.
    QTest::newRow("D exponent") << "2d2" << 200.0;
    // An exponent marker with no digits after it is dropped and the mantissa stands.
    QTest::newRow("exponent without digits") << "5e" << 5.0;
    QTest::newRow("exponent sign without digits") << "5e+x" << 5.0;
    QTest::newRow("letters after number") << "47nH" << 47.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("non-ASCII first") << "µ5" << 0.0;
    QTest::newRow("non-ASCII after") << "5µH" << 5.0;
    QTest::newRow("leading zeros") << "0000000000000000000000012,5" << 12.5;
    // More digits than a double can hold round to the nearest double.
    QTest::newRow("many digits") << "123456789012345678901234567890" << 1.2345678901234568e29;
    // Underflow is not a fault: the value becomes 0 and ok() stays true.
    QTest::newRow("tiny underflows to 0") << "1e-999" << 0.0;
    QTest::newRow("denormal") << "5e-324" << 5e-324;
    QTest::newRow("largest double") << "1,7976931348623157e308" << 1.7976931348623157e308;
    // The 1 sits 1001 places after the point, so the value is 1e-1001 and reads as 0.
    QTest::newRow("thousand zeros then 1") << "0." + QString(1000, '0') + "1" << 0.0;
    QTest::newRow("thousand digits of fraction") << "0,5" + QString(1000, '5') << 0.5555555555555556;
    // clang-format on
}

void TestNumberText::parseInput() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const auto value = ParseInput(Utf8(text));
    QVERIFY(value.ok());
    QCOMPARE(value.value(), expected);
}

// Only results beyond double's range are faults. Each row here ends as Fault::Overflow, including
// an exponent longer than any 64-bit integer can hold.
void TestNumberText::parseInputOverflowIsAFault_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("huge exponent") << "1e999";
    QTest::newRow("negative huge exponent") << "-1,5e999";
    QTest::newRow("just beyond double") << "1.8e308";
    QTest::newRow("four hundred digits") << QString(400, '9');
    QTest::newRow("exponent of twenty digits") << "1e99999999999999999999";
}

void TestNumberText::parseInputOverflowIsAFault() {
    QFETCH(QString, text);
    const auto value = ParseInput(Utf8(text));
    QVERIFY(!value.ok());
    QCOMPARE(value.fault(), Fault::Overflow);
}

void TestNumberText::leadingNumberKeepsThePointAsOnlySeparator() {
    // Captions are read without the comma replacement: "0,5" is 0 there.
    QCOMPARE(LeadingNumber("0,5").value(), 0.0);
    QCOMPARE(LeadingNumber("440.0").value(), 440.0);
    // "12,5" stops at the comma and reads 12.
    QCOMPARE(LeadingNumber("12,5").value(), 12.0);
}

// '0' marks a digit that is always shown and '#' one shown only when needed. After the point, the
// '0' places fix the minimum number of decimals and the '#' places allow more up to the mask's
// length.
void TestNumberText::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected"); // with "." as separator

    // clang-format off
    QTest::newRow("zero with forced decimals") << 0.0 << "##0.00#" << "0.00";
    // Unlike RoundHalfEven, 2.5 gives 3 and -2.5 gives -3, so ties round away from zero here.
    QTest::newRow("half rounds up") << 2.5 << "#####0" << "3";
    QTest::newRow("negative half rounds away") << -2.5 << "#####0" << "-3";
    QTest::newRow("0.5 to whole") << 0.5 << "##0" << "1";
    QTest::newRow("1.5 to whole") << 1.5 << "##0" << "2";
    // The integer part is never cut to the mask's width: 123456 shows in full under "##0.0#".
    QTest::newRow("six-digit integer in full") << 123456.78 << "##0.0#" << "123456.78";
    QTest::newRow("optional decimal dropped") << 1.5 << "##0.00#" << "1.50";
    QTest::newRow("optional decimal shown") << 1.2346 << "##0.00#" << "1.235";
    QTest::newRow("forced integer digit") << 0.25 << "##0.0#" << "0.25";
    // As doubles, 2.675 and 1.005 lie slightly below the written decimals, yet they round up. So
    // the rounding follows the written decimal rather than the binary value just below it.
    QTest::newRow("decimal half 2.675") << 2.675 << "###0.00" << "2.68";
    QTest::newRow("decimal half 1.005") << 1.005 << "0.00" << "1.01";
    QTest::newRow("decimal half 0.95") << 0.95 << "##0.0" << "1.0";
    // 0.1 + 0.2 is 0.30000000000000004, yet with nine optional decimals it still shows as 0.3.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "####0.0########" << "0.3";
    QTest::newRow("carry into new digit") << 99.96 << "###0.0" << "100.0";
    QTest::newRow("carry with optional") << 9.999 << "##0.0#" << "10.0";
    // A negative value that rounds to zero loses its minus sign, while -0.005 is a tie and rounds
    // away to -0.01.
    QTest::newRow("negative rounding to zero") << -0.001 << "##0.00" << "0.00";
    QTest::newRow("negative half cent") << -0.005 << "0.00" << "-0.01";
    QTest::newRow("negative with decimals") << -1.5 << "##0.00#" << "-1.50";
    QTest::newRow("small value kept") << 0.0004 << "###0.000#" << "0.0004";
    QTest::newRow("small value rounded away") << 0.00004 << "###0.000#" << "0.000";
    QTest::newRow("below half of last place") << 0.049 << "##0.0" << "0.0";
    QTest::newRow("nine decimals") << 1.23456789 << "####0.0########" << "1.23456789";
    QTest::newRow("six decimals trimmed") << 5.0 << "###0.0#####" << "5.0";
    // Fifteen nines is the largest integer part shown. 1e15, 1e20 and -3e300 all give XXX.
    QTest::newRow("largest shown") << 999999999999999.0 << "##0" << "999999999999999";
    QTest::newRow("beyond the units digit") << 1e15 << "##0.0" << "XXX";
    QTest::newRow("huge integer") << 1e20 << "##0" << "XXX";
    QTest::newRow("huge negative") << -3e300 << "##0.0#" << "XXX";
    QTest::newRow("winding diameter") << 0.9224 << "###0.0#" << "0.92";
    QTest::newRow("AL") << 440.0 << "##0.0#" << "440.0";
    // clang-format on
}

void TestNumberText::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QCOMPARE(Text(FormatNumber(value, Utf8(mask), ".")), expected);
    // The comma run reuses the expected text with '.' swapped for ','. This holds because no
    // expected text has digit grouping.
    QCOMPARE(Text(FormatNumber(value, Utf8(mask), ",")), QString(expected).replace('.', ','));
}

void TestNumberText::formatNumberSingleRoundsTheDecimalItStandsFor() {
    // 0.235f is 0.23499999940…; as a single it stands for 0.235 and rounds up.
    QCOMPARE(Text(FormatNumber(0.235F, "##0.00", ".")), QStringLiteral("0.24"));
    QCOMPARE(Text(FormatNumber(static_cast<double>(0.235F), "##0.00", ".")),
             QStringLiteral("0.23"));
    // The single overload also takes the separator: 7.7F shows its two forced decimals and drops
    // the optional third.
    QCOMPARE(Text(FormatNumber(7.7F, "##0.00#", ",")), QStringLiteral("7,70"));
}

// NaN and infinities, of both widths and both signs, give XXX, the same text as out-of-range
// values.
void TestNumberText::formatNumberNeverShowsNanOrInf() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(Text(FormatNumber(nan, "##0.0#", ".")), QStringLiteral("XXX"));
    QCOMPARE(Text(FormatNumber(inf, "##0.0#", ".")), QStringLiteral("XXX"));
    QCOMPARE(Text(FormatNumber(-inf, "##0", ",")), QStringLiteral("XXX"));
    QCOMPARE(Text(FormatNumber(std::numeric_limits<float>::infinity(), "##0", ",")),
             QStringLiteral("XXX"));
}

void TestNumberText::formattedTextReadsBack_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void TestNumberText::formattedTextReadsBack() {
    // What the program shows in a label can be read back by ParseInput in either locale.
    QFETCH(QString, separator);
    // Each value has at most three decimals, which "####0.00#" keeps, so exact equality holds. For
    // example, 12345.678 becomes "12345.678" and reads back as the same double.
    for (const double value : {0.0, 1.25, -3.5, 440.0, 12345.678, 0.001}) {
        const auto text = FormatNumber(value, "####0.00#", Utf8(separator));
        QCOMPARE(ParseInput(text).value(), value);
    }
}

// digits counts significant digits but never shortens the integer part: 2627.46 stays 2627 and
// 123456.7 rounds to 123457. Trailing zeros are dropped, and 9.99996 carries to 10.
void TestNumberText::formatSignificant_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected"); // with "," as separator

    // clang-format off
    QTest::newRow("thousands keep their integer part") << 2627.46 << 4 << "2627";
    QTest::newRow("a large value shows every digit") << 123456.7 << 4 << "123457";
    QTest::newRow("tens") << 12.3449 << 4 << "12,34";
    QTest::newRow("below one") << 0.0561249 << 4 << "0,05612";
    QTest::newRow("trailing zeros dropped") << 0.01 << 4 << "0,01";
    QTest::newRow("rounding up a decade") << 9.99996 << 4 << "10";
    // -2369.59 to four significant digits is -2370, shown without a decimal part.
    QTest::newRow("negative") << -2369.59 << 4 << "-2370";
    QTest::newRow("zero") << 0.0 << 4 << "0";
    // Decimals stop after 15 places, so 1e-300 shows as 0. 2e17 gives XXX, just as NaN and
    // infinity do.
    QTest::newRow("tiny values stop at 15 decimals") << 1e-300 << 4 << "0";
    QTest::newRow("not a number") << std::nan("") << 4 << "XXX";
    QTest::newRow("infinity") << HUGE_VAL << 4 << "XXX";
    QTest::newRow("beyond the units digit") << 2e17 << 4 << "XXX";
    // clang-format on
}

void TestNumberText::formatSignificant() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatSignificant(value, digits, ",")), expected);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
