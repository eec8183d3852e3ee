// The data-file parser: sections, headers and rows with their lines, the escapes, the errors, and
// the strict number cells.
#include "datafile/DataFile.h"

#include "support/CLocale.h"

#include <QTest>

#include <string>

using namespace torvik;

namespace {

// What a parsed file holds, one entry per section, header and row, with the cells in <>, so
// that a blank at either end of a cell shows.
QStringList Dump(const DataFile& file) {
    // Each cell is wrapped in angle brackets so empty cells and blanks at either end show; a row
    // {"", " a "} dumps as "<>< a >".
    const auto cells = [](const std::vector<std::string>& row) {
        QString out;
        for (const std::string& cell : row) {
            out += QLatin1Char('<') + QString::fromStdString(cell) + QLatin1Char('>');
        }
        return out;
    };
    QStringList out;
    // Each section gives its own line and name, then one "columns" entry for its header, then one
    // entry per row with the row's physical line. Comments and blank lines leave no entry, so
    // their absence in the expected list is what checks that they were skipped.
    for (const DataSection& section : file.sections) {
        out << QStringLiteral("%1 section %2")
                   .arg(section.line)
                   .arg(QString::fromStdString(section.name));
        out << QStringLiteral("columns %1").arg(cells(section.columns));
        for (const DataRow& row : section.rows) {
            out << QStringLiteral("%1 row %2").arg(row.line).arg(cells(row.cells));
        }
    }
    return out;
}

// Formats an error as "line N: message" for a failure text.
QString Describe(const DataError& error) {
    return QStringLiteral("line %1: %2").arg(error.line).arg(QString::fromStdString(error.message));
}

// The error of a result that should have been read, for a failure message; QVERIFY2 builds its
// message before it looks at the condition.
template <typename T>
QString Why(const DataResult<T>& result) {
    // Returns an empty string on success, so it is safe to call for a result that parsed.
    return result.ok() ? QString() : Describe(result.error());
}

// Puts a CR before every LF and leaves the line count alone, so the expected line numbers in
// layout hold for both line-end forms; "a\nb" becomes "a\r\nb".
std::string ToCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Comments, empty lines, blanks at either end of cells, rows shorter and longer than their
// header, a section straight after a row, and one with no rows.
const std::string kLayout = "# a comment\n"            // 1
                            "\n"                       // 2
                            "[traits]\n"               // 3
                            "trait\tvalue\n"           // 4
                            "key\tferrite-ft\n"        // 5
                            "#skipped\trow\n"          // 6
                            "\t blank name \t\n"       // 7
                            "  # not a comment\n"      // 8
                            "\n"                       // 9
                            "[sizes]\n"                // 10
                            "name\tda\tdi\n"           // 11
                            "FT23\t5.95\n"             // 12
                            "FT37\t9.5\t4.75\textra\n" // 13
                            "[empty]\n"                // 14
                            "only\ta\theader\tµH\n";   // 15

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    // Qt runs initTestCase before every other slot, so the locale check comes before any parse.
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void layout_data();
    void layout();
    void emptyFileHasNoSections();
    void lookups();
    void escapes_data();
    void escapes();
    void errors_data();
    void errors();
    void escapeRoundTrip_data();
    void escapeRoundTrip();
    void escapedOrderNumberAsTheFilesWriteIt();
    void dataNumber_data();
    void dataNumber();
    void dataInteger_data();
    void dataInteger();
    void numbersReadOnlyTheViewedCharacters();
};

// Four forms of one text. kLayout ends in a single LF, so substr(0, size - 1) drops only that. In
// the last row the LF is dropped before the conversion, so no stray CR is left at the end.
void TestDataFile::layout_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("LF line ends") << QByteArray::fromStdString(kLayout);
    QTest::newRow("CR LF line ends") << QByteArray::fromStdString(ToCrLf(kLayout));
    QTest::newRow("no line end after the last line")
        << QByteArray::fromStdString(kLayout.substr(0, kLayout.size() - 1));
    QTest::newRow("CR LF, none after the last line")
        << QByteArray::fromStdString(ToCrLf(kLayout.substr(0, kLayout.size() - 1)));
}

void TestDataFile::layout() {
    QFETCH(QByteArray, text);
    const auto file = ParseDataFile(text.toStdString());
    QVERIFY2(file.ok(), qPrintable(Why(file)));
    const QStringList expected = {
        QStringLiteral("3 section traits"),
        QStringLiteral("columns <trait><value>"),
        QStringLiteral("5 row <key><ferrite-ft>"),
        QStringLiteral("7 row <>< blank name ><>"),
        QStringLiteral("8 row <  # not a comment>"),
        QStringLiteral("10 section sizes"),
        QStringLiteral("columns <name><da><di>"),
        QStringLiteral("12 row <FT23><5.95>"),
        QStringLiteral("13 row <FT37><9.5><4.75><extra>"),
        QStringLiteral("14 section empty"),
        QStringLiteral("columns <only><a><header><µH>"),
    };
    QCOMPARE(Dump(file.value()), expected);
}

void TestDataFile::emptyFileHasNoSections() {
    // Empty text, bare line ends and comment-only text all parse with zero sections. With no
    // section there is no header to demand.
    for (const std::string_view text : {"", "\n", "# only a comment\n\n", "\r\n\r\n"}) {
        const auto file = ParseDataFile(text);
        QVERIFY2(file.ok(), qPrintable(Why(file)));
        QVERIFY(file.value().sections.empty());
    }
}

void TestDataFile::lookups() {
    const auto file = ParseDataFile("[a]\nx\ty\tz\n1\t2\t3\n[b]\nh\n[a]\nsecond\n");
    QVERIFY2(file.ok(), qPrintable(Why(file)));
    const DataSection* a = file.value().section("a");
    QVERIFY(a != nullptr);
    // The first of two sections of that name.
    QCOMPARE(a->line, 1);
    QCOMPARE(a->column("z"), std::optional<std::size_t>(2));
    QCOMPARE(a->column("x"), std::optional<std::size_t>(0));
    QVERIFY(!a->column("Z"));
    QVERIFY(!a->column("1")); // a row's cell is no column
    QVERIFY(file.value().section("c") == nullptr);
    QVERIFY(file.value().section("") == nullptr);
}

// Each row pairs a cell as written in the file with the cell after parsing. The four escapes are
// \t, \r, \n and \\. The written "\\t" reads as a backslash followed by t, because the escaped
// backslash is taken first. An escaped CR at the end of the line stays in the cell, unlike a raw
// CR before the LF.
void TestDataFile::escapes_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("cell");
    QTest::newRow("tab") << QByteArray("a\\tb") << QByteArray("a\tb");
    QTest::newRow("CR LF inside an order number")
        << QByteArray("742 70 28\\r\\n[FH2]") << QByteArray("742 70 28\r\n[FH2]");
    QTest::newRow("backslash") << QByteArray("C:\\\\data") << QByteArray("C:\\data");
    QTest::newRow("escaped backslash before a t is no tab")
        << QByteArray("\\\\t") << QByteArray("\\t");
    QTest::newRow("escape at the end of the line") << QByteArray("end\\n") << QByteArray("end\n");
    QTest::newRow("escaped CR at the end survives the CR LF strip")
        << QByteArray("end\\r") << QByteArray("end\r");
}

void TestDataFile::escapes() {
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, cell);
    // The written text becomes the second cell of the only row under a key/value header. Exactly
    // one row of two cells then shows that an escaped tab or line end split nothing.
    const auto file = ParseDataFile("[s]\nkey\tvalue\nx\t" + written.toStdString() + "\n");
    QVERIFY2(file.ok(), qPrintable(Why(file)));
    const auto& rows = file.value().sections.front().rows;
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows.front().cells.size(), std::size_t(2));
    QCOMPARE(QByteArray::fromStdString(rows.front().cells[1]), cell);
}

// Each row is a faulty file and the line the error must name. A backslash as the last character
// fails at its own line, whether an LF, the end of the text or a CR LF follows. A section with no
// header is reported at the next section's line (7, past the comment and blank at 5 and 6). When
// it is the last section, the report is at its own line (4).
void TestDataFile::errors_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");

    // clang-format off
    QTest::newRow("unknown escape in a row") << QByteArray("[s]\nh\nok\nbad\\x\n") << 4;
    QTest::newRow("escapes are lower case") << QByteArray("[s]\nh\nbad\\T\n") << 3;
    QTest::newRow("unknown escape in a header") << QByteArray("# c\n[s]\nbad\\q\n") << 3;
    QTest::newRow("backslash ending the line") << QByteArray("[s]\nh\nend\\\nnext\n") << 3;
    QTest::newRow("backslash ending the file") << QByteArray("[s]\nh\nend\\") << 3;
    QTest::newRow("backslash before a CR LF line end") << QByteArray("[s]\r\nh\r\nend\\\r\n") << 3;
    QTest::newRow("row before the first section") << QByteArray("# c\n\nrow\n[s]\nh\n") << 3;
    QTest::newRow("empty brackets are no section") << QByteArray("[]\n[s]\nh\n") << 1;
    QTest::newRow("section without a header before the next")
        << QByteArray("[a]\nh\nr\n[b]\n# c\n\n[c]\nh\n") << 7;
    QTest::newRow("last section without a header") << QByteArray("[a]\nh\nr\n[b]\n") << 4;
    // clang-format on
}

// A failure must name the exact line and carry a non-empty message.
void TestDataFile::errors() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    const auto file = ParseDataFile(text.toStdString());
    QVERIFY(!file.ok());
    QCOMPARE(file.error().line, line);
    QVERIFY(!file.error().message.empty());
}

// Texts that would otherwise be read as structure (tabs, line ends, a trailing CR, backslashes)
// sit beside empty text, blanks at both ends, UTF-8, and text shaped like a section or a comment.
// Each must come back unchanged.
void TestDataFile::escapeRoundTrip_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("FT50");
    QTest::newRow("UTF-8") << QByteArray("µH/100 turns");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks at both ends") << QByteArray("  Induktivität ");
    QTest::newRow("tab") << QByteArray("a\tb");
    QTest::newRow("CR LF and a mark") << QByteArray("742 701 91\r\n[RK4]");
    QTest::newRow("line feed alone") << QByteArray("one\ntwo");
    QTest::newRow("ends in a CR") << QByteArray("end\r");
    QTest::newRow("backslashes") << QByteArray("C:\\data\\");
    QTest::newRow("backslash and t, not a tab") << QByteArray("\\t");
    QTest::newRow("a section-like text") << QByteArray("[al]");
    QTest::newRow("a comment-like text") << QByteArray("# 1");
}

void TestDataFile::escapeRoundTrip() {
    QFETCH(QByteArray, text);
    // As the last cell of a row, where a plain CR would be taken for a CR LF line end.
    const std::string written = EscapeDataCell(text.toStdString());
    const auto file = ParseDataFile("[s]\nkey\tvalue\nx\t" + written + "\nnext\n");
    QVERIFY2(file.ok(), qPrintable(Why(file)));
    const auto& rows = file.value().sections.front().rows;
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0].cells.size(), std::size_t(2));
    QCOMPARE(QByteArray::fromStdString(rows[0].cells[1]), text);
    QCOMPARE(rows[1].line, 4);
}

void TestDataFile::escapedOrderNumberAsTheFilesWriteIt() {
    // The exact escaped form: CR becomes \r, LF \n, tab \t and backslash \\, while blanks and
    // brackets are left as they are.
    QCOMPARE(EscapeDataCell("742 70 28\r\n[FH2]"), std::string("742 70 28\\r\\n[FH2]"));
    QCOMPARE(EscapeDataCell("a\tb\\c"), std::string("a\\tb\\\\c"));
}

// DataNumber takes only a whole cell that is a finite number written with a point. Blanks, units,
// a comma, a second point, NaN, infinities and a value beyond a double's range are refused. For
// refused rows the value column is never read.
void TestDataFile::dataNumber_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    // The suite also runs in German, where the C library's decimal point is a comma: the point
    // must still be the one that reads.
    // clang-format off
    QTest::newRow("decimal") << QByteArray("12.5") << true << 12.5;
    QTest::newRow("whole") << QByteArray("850") << true << 850.0;
    QTest::newRow("negative") << QByteArray("-3") << true << -3.0;
    QTest::newRow("zero") << QByteArray("0") << true << 0.0;
    QTest::newRow("exponent") << QByteArray("1e-9") << true << 1e-9;
    QTest::newRow("exponent as the loss table has it") << QByteArray("1.77e-09") << true << 1.77e-9;
    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("decimal comma") << QByteArray("12,5") << false << 0.0;
    QTest::newRow("blank before") << QByteArray(" 12.5") << false << 0.0;
    QTest::newRow("blank after") << QByteArray("12.5 ") << false << 0.0;
    QTest::newRow("unit after") << QByteArray("12.5mm") << false << 0.0;
    QTest::newRow("two numbers") << QByteArray("1.5.2") << false << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
    QTest::newRow("minus infinity") << QByteArray("-infinity") << false << 0.0;
    QTest::newRow("too large for a double") << QByteArray("1e999") << false << 0.0;
    QTest::newRow("text") << QByteArray("abc") << false << 0.0;
    // clang-format on
}

void TestDataFile::dataNumber() {
    QFETCH(QByteArray, cell);
    QFETCH(bool, valid);
    QFETCH(double, value);
    // The QFETCHed value is checked only when the row says the cell is valid.
    const auto number = DataNumber(cell.toStdString());
    QCOMPARE(number.has_value(), valid);
    if (valid) {
        QCOMPARE(*number, value);
    }
}

// DataInteger takes plain decimal digits with an optional minus, within int's range. 2147483647 is
// read, one more is refused. Points, exponents, blanks, letters and a 0x prefix are refused too.
void TestDataFile::dataInteger_data() {
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    // clang-format off
    QTest::newRow("tag") << QByteArray("262") << true << 262;
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("negative") << QByteArray("-7") << true << -7;
    QTest::newRow("largest int") << QByteArray("2147483647") << true << 2147483647;
    QTest::newRow("one past the largest int") << QByteArray("2147483648") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("decimal point") << QByteArray("12.0") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("blank before") << QByteArray(" 12") << false << 0;
    QTest::newRow("blank after") << QByteArray("12 ") << false << 0;
    QTest::newRow("letter after") << QByteArray("12a") << false << 0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0;
    QTest::newRow("text") << QByteArray("nan") << false << 0;
    // clang-format on
}

void TestDataFile::dataInteger() {
    QFETCH(QByteArray, cell);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // The value is compared only for valid rows; refused rows carry 0 as filler.
    const auto number = DataInteger(cell.toStdString());
    QCOMPARE(number.has_value(), valid);
    if (valid) {
        QCOMPARE(*number, value);
    }
}

void TestDataFile::numbersReadOnlyTheViewedCharacters() {
    // A view into a longer text ends where the view ends, not at the text's terminating zero.
    const std::string_view line = "12.5x\t262y";
    // The view "12.5" is followed by 'x' in the underlying text, so reading past the view would
    // see "12.5x" and fail. Likewise substr(6, 3) is "262" with 'y' right after it.
    QCOMPARE(DataNumber(line.substr(0, 4)), std::optional<double>(12.5));
    QCOMPARE(DataInteger(line.substr(6, 3)), std::optional<int>(262));
    // An empty view at the start of a non-empty text is refused, just like an empty cell.
    QVERIFY(!DataNumber(line.substr(0, 0)));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
