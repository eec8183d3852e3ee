// The results log's two file forms: what is written reads back to the same entries (quotes,
// commas, line breaks and non-ASCII text inside cells included), a file another program saved
// (CRLF, a byte-order mark, a heading in another language) reads as well, and every fault is
// reported at its line without throwing.
#include "datafile/ResultsLogFile.h"

#include "support/CLocale.h"

#include <QTest>

#include <string>

using namespace torvik;

// Registers LogProblem with Qt's meta-type system so faults_data can use it as a column type.
Q_DECLARE_METATYPE(torvik::LogProblem)

namespace {

// The entry numbers rise but skip 3 and 4, so the readers must accept gaps. Titles and lines carry
// quotes, commas and non-ASCII text, and the last entry has an empty line and one with leading
// blanks. Entry 5 has no result lines at all.
std::vector<LogEntry> Sample() {
    return {
        {1,
         "2026-12-13 22:50:12",
         "Windungen und Draht",
         {"Hersteller: AMIDON", "Typ FT50", "L 10 µH N 5", "Drahtlänge 8,0 cm"}},
        {2, "2026-12-13 22:51:00", "Resonant circuit, \"LC\"", {"f 7.1 MHz", "C 56,2 pF"}},
        {5, "2026-12-14 00:00:01", "Conversion", {}},
        {6, "2026-12-14 00:00:02", "Résistance Cu – 20 °C", {"", "    indented", "a,b,\"c\""}},
    };
}

// Headings in a language other than the English a spreadsheet file uses below; the reader must
// accept both.
const LogHeadings kHeadings{"Nr.", "Zeit", "Berechnung", "Ergebnisse"};

const char kWithNul[] = "Log\n[1] 2026-12-13 22:50:12 – A\n    \0x\n";

} // namespace

class TestResultsLogFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void bothFormsReadBackWhatTheyWrite() {
        const std::vector<LogEntry> entries = Sample();
        const std::string csv = WriteLogCsv(entries, kHeadings);
        const std::string text = WriteLogText(entries, "Torvik – Ergebnisprotokoll");
        // ReadLog is given each form without being told which it is, and every entry must compare
        // equal. ReadLogCsv and ReadLogText are then checked on their own form.
        for (const std::string& written : {csv, text}) {
            const LogReadResult read = ReadLog(written);
            QVERIFY2(read.ok(), written.c_str());
            QCOMPARE(read.entries.size(), entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                QVERIFY2(read.entries[i] == entries[i], entries[i].title.c_str());
            }
        }
        QVERIFY(ReadLogCsv(csv).ok());
        QVERIFY(ReadLogText(text).ok());
        // An empty log is a log.
        QVERIFY(ReadLog(WriteLogCsv({}, kHeadings)).entries.empty());
        QVERIFY(ReadLog(WriteLogCsv({}, kHeadings)).ok());
        QVERIFY(ReadLog(WriteLogText({}, "Results log")).ok());
        QVERIFY(ReadLog("").ok());
    }

    void theFormsAsAPersonSeesThem() {
        const std::vector<LogEntry> entries = {Sample().front()};
        // In CSV, the heading and text cells are quoted and the number is not. Rows end in CR LF,
        // while the result lines inside the last cell are joined by a bare LF.
        QCOMPARE(QString::fromStdString(WriteLogCsv(entries, kHeadings)),
                 QStringLiteral("\"Nr.\",\"Zeit\",\"Berechnung\",\"Ergebnisse\"\r\n"
                                "1,\"2026-12-13 22:50:12\",\"Windungen und Draht\","
                                "\"Hersteller: AMIDON\nTyp FT50\nL 10 µH N 5\nDrahtlänge 8,0 "
                                "cm\"\r\n"));
        // In the text form, the title is followed by a blank line, then "[n] time – title", each
        // result line indented four blanks, and a blank line after the entry.
        QCOMPARE(QString::fromStdString(WriteLogText(entries, "Results log")),
                 QStringLiteral("Results log\n\n"
                                "[1] 2026-12-13 22:50:12 – Windungen und Draht\n"
                                "    Hersteller: AMIDON\n    Typ FT50\n    L 10 µH N 5\n"
                                "    Drahtlänge 8,0 cm\n\n"));
    }

    void filesOtherProgramsSaved() {
        // A spreadsheet's CSV: a byte-order mark, LF line ends, no quotes where none are needed,
        // an English heading, no final line feed.
        const LogReadResult csv = ReadLog("\xEF\xBB\xBFNo.,Time,Calculation,Results\n"
                                          "3,2026-01-02 03:04:05,Copper,\"R 0.1 Ω\r\nat 20 °C\"\n"
                                          "4,2026-01-02 03:04:06,Copper,");
        // The byte-order mark and unquoted cells are accepted. A CR LF inside a quoted cell splits
        // it into lines just as an LF would, and an empty last cell gives no lines.
        QVERIFY(csv.ok());
        QCOMPARE(csv.entries.size(), std::size_t{2});
        QCOMPARE(csv.entries[0].lines, (std::vector<std::string>{"R 0.1 Ω", "at 20 °C"}));
        QVERIFY(csv.entries[1].lines.empty());
        // A text log with CRLF line ends, as an editor on another system saves it.
        const LogReadResult text = ReadLog("Results log\r\n\r\n[7] 2026-01-02 03:04:05 – Copper\r\n"
                                           "    R 0.1 Ω\r\n\r\n");
        QVERIFY(text.ok());
        QCOMPARE(text.entries.front().number, 7);
        QCOMPARE(text.entries.front().lines, std::vector<std::string>{"R 0.1 Ω"});
    }

    void faults_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LogProblem>("problem");
        QTest::addColumn<int>("line");

        const QByteArray heading = "Nr.,Zeit,Berechnung,Ergebnisse\n";
        const QByteArray good = "1,2026-12-13 22:50:12,Copper,R\n";
        QTest::newRow("csv: three cells") << heading + good + "2,2026-12-13 22:50:12,Copper\n"
                                          << LogProblem::NotALog << 3;
        QTest::newRow("csv: number not rising")
            << heading + good + "1,2026-12-13 22:50:13,Copper,R\n"
            << LogProblem::BadNumber << 3;
        QTest::newRow("csv: number zero") << heading + "0,2026-12-13 22:50:12,Copper,R\n"
                                          << LogProblem::BadNumber << 2;
        QTest::newRow("csv: number not whole")
            << heading + good + "2.5,2026-12-13 22:50:12,Copper,R\n"
            << LogProblem::BadNumber << 3;
        QTest::newRow("csv: month 13") << heading + "1,2026-13-13 22:50:12,Copper,R\n"
                                       << LogProblem::BadTime << 2;
        QTest::newRow("csv: time in another form") << heading + "1,13.12.2026 22:50,Copper,R\n"
                                                   << LogProblem::BadTime << 2;
        QTest::newRow("csv: no title") << heading + "1,2026-12-13 22:50:12,,R\n"
                                       << LogProblem::EmptyTitle << 2;
        QTest::newRow("csv: quote never closed")
            << heading + good + "2,2026-12-13 22:50:12,Copper,\"R\nmore\n"
            << LogProblem::OpenQuote << 3;
        QTest::newRow("csv: line after a multi-line cell")
            << heading + "1,2026-12-13 22:50:12,Copper,\"a\nb\nc\"\n2,x,Copper,R\n"
            << LogProblem::BadTime << 5;
        QTest::newRow("text: stray line") << QByteArray("Log\n\n[1] 2026-12-13 22:50:12 – A\n"
                                                        "    x\nstray\n")
                                          << LogProblem::NotALog << 5;
        QTest::newRow("text: result line before any entry")
            << QByteArray("Log\n    x\n") << LogProblem::NotALog << 2;
        QTest::newRow("text: header without the dash")
            << QByteArray("Log\n[1] 2026-12-13 22:50:12 A\n") << LogProblem::NotALog << 2;
        QTest::newRow("text: numbers falling")
            << QByteArray("Log\n[2] 2026-12-13 22:50:12 – A\n[1] 2026-12-13 22:50:12 – B\n")
            << LogProblem::BadNumber << 3;
        QTest::newRow("text: bad time")
            << QByteArray("Log\n[1] 2026-12-13 25:50:12 – A\n") << LogProblem::BadTime << 2;
        QTest::newRow("text: NUL byte")
            << QByteArray(kWithNul, sizeof kWithNul - 1) << LogProblem::NotText << 3;
        QTest::newRow("text: not UTF-8") << QByteArray("Log\n\xFF\n") << LogProblem::NotText << 2;
    }

    void faults() {
        QFETCH(QByteArray, text);
        QFETCH(LogProblem, problem);
        QFETCH(int, line);
        // The view is built with the byte count so an embedded NUL reaches the reader. A fault
        // gives no entries at all, not the ones read before it.
        const LogReadResult read = ReadLog(std::string_view(text.constData(), text.size()));
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.line, line);
        QVERIFY(read.entries.empty());
    }

    void aFileTooLargeIsRefusedBeforeItIsRead() {
        // One byte over kLogMaxBytes is enough to be refused as TooLarge.
        const std::string huge(kLogMaxBytes + 1, 'x');
        QCOMPARE(ReadLog(huge).problem, LogProblem::TooLarge);
    }
};

QTEST_GUILESS_MAIN(TestResultsLogFile)
#include "tst_resultslogfile.moc"
