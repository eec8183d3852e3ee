// The results log: every calculation the user runs, in any window, appends exactly one entry
// (a run that starts further calculations included, a refused one not at all); the log is saved
// and opened again in both forms, cleared only when the user agrees, kept across a restart, and
// a damaged stored log is set aside unchanged and reported.
#include "app/MainWindow.h"
#include "pages/AirCoilPage.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "tools/FinderWindow.h"
#include "tools/LogWindow.h"
#include "tools/MeasureWindow.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace torvik;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(TORVIK_TOUCHSTONE_FIXTURES "/") + QLatin1String(name);
}

QString Title(const LogEntry& entry) {
    return QString::fromStdString(entry.title);
}

QStringList Lines(const LogEntry& entry) {
    QStringList lines;
    for (const std::string& line : entry.lines) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

} // namespace

class TestLogWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() {
        fixture_ = std::make_unique<test::MainWindowFixture>();
        f().window->chooseLanguage(test::English());
    }
    void cleanup() { fixture_.reset(); }

    void everyCalculationAppendsOneEntry();
    void aRefusedCalculationAppendsNothing();
    void theWindowShowsTheLogAsItGrows();
    void savedAndOpenedInBothForms();
    void aFileThatIsNoLogIsRefused();
    void clearingAsksFirst();
    void aLongLogPrintsOnPagesAsText();
    void theLogSurvivesARestart();
    void aDamagedStoredLogIsSetAsideAndReported();
    void aLogThatCannotBeStoredIsReportedOnce();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    ResultsLog& log() { return f().session.log(); }

    // Runs one step and checks that it added exactly one entry whose title contains `title` and
    // whose lines contain each of `lines`.
    void expectOneEntry(const std::function<void()>& step, const QString& title,
                        const QStringList& lines = {}) {
        const std::size_t before = log().entries().size();
        step();
        QCOMPARE(log().entries().size(), before + 1);
        const LogEntry& entry = log().entries().back();
        QVERIFY2(Title(entry).contains(title), qPrintable(Title(entry)));
        QCOMPARE(entry.number, before == 0 ? 1 : log().entries()[before - 1].number + 1);
        for (const QString& line : lines) {
            QVERIFY2(Lines(entry).contains(line),
                     qPrintable(line + QStringLiteral(" not in\n") + Lines(entry).join('\n')));
        }
    }

    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestLogWindow::everyCalculationAppendsOneEntry() {
    // The main window's frames, each on its own, with the core first.
    expectOneEntry(
        [&] {
            f().type("Text6", QStringLiteral("10"));
            f().find<QPushButton>("CommandWdg0")->click();
        },
        QStringLiteral("Calculating by number of turns/Wire"),
        {QStringLiteral("Type FT50"), QStringLiteral("L 10 µH N 5")});
    expectOneEntry(
        [&] {
            f().type("Text9", QStringLiteral("12"));
            f().find<QPushButton>("CommandL1")->click();
        },
        QStringLiteral("Calculating inductance by number of turns"));
    expectOneEntry(
        [&] {
            f().type("Text7", QStringLiteral("7.1"));
            f().type("Text8", QStringLiteral("10"));
            f().find<QPushButton>("CommandAnwendung2")->click();
        },
        QStringLiteral("Application"));
    // The turns run works the other two frames out again: still one entry, with all three.
    expectOneEntry([&] { f().find<QPushButton>("CommandWdg0")->click(); },
                   QStringLiteral("Calculating by number of turns/Wire"),
                   {QStringLiteral("Application"),
                    QStringLiteral("Calculating inductance by number of turns")});
    // The same run again shows the same: nothing new to log.
    const std::size_t held = log().entries().size();
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(log().entries().size(), held);

    // The air-coil page's three frames.
    f().window->selectTab(f().window->findChildren<QTabBar*>().first()->count());
    const test::WindowControls<AirCoilPage> air(f().window->findChild<AirCoilPage*>());
    expectOneEntry(
        [&] {
            air.set("txtLuftInduk", QStringLiteral("1"));
            air.set("txtLuftD", QStringLiteral("10"));
            air.set("txtLuftLänge", QStringLiteral("20"));
            air.click("Command_Wdg_Luft");
        },
        QStringLiteral("Calculating number of turns (solenoid)"));
    expectOneEntry(
        [&] {
            air.set("Text1", QStringLiteral("10"));
            air.set("Text2", QStringLiteral("10"));
            air.set("Text3", QStringLiteral("20"));
            air.click("Command_L_Luft");
        },
        QStringLiteral("Calculating inductance (solenoid)"));
    expectOneEntry(
        [&] {
            air.set("Text4", QStringLiteral("1"));
            air.set("Text5", QStringLiteral("100"));
            air.click("Command_Ldr_Luft");
        },
        QStringLiteral("Inductance of straight wire"));
    f().window->selectTab(1);

    // The tool windows.
    const auto copper = f().openTool("mnuToolsR_Cu", "frmRCu");
    expectOneEntry(
        [&] {
            copper.set("Text1", QStringLiteral("10"));
            copper.set("Text2", QStringLiteral("0.5"));
            copper.click("Command1");
        },
        copper->windowTitle().simplified(), {QStringLiteral("D 0.5 mm")});
    const auto resonance = f().openTool("mnuToolsSchwingkreis", "frmSchwingkreis");
    expectOneEntry(
        [&] {
            resonance.set("Text2", QStringLiteral("1"));
            resonance.set("Text3", QStringLiteral("100"));
            resonance.click("Command1");
        },
        resonance->windowTitle().simplified());
    const auto conversion = f().openTool("mnuToolsInchMeter", "frmUmrechnung");
    expectOneEntry(
        [&] {
            conversion.set("Text1", QStringLiteral("1"));
            conversion.click("Command1");
        },
        conversion->windowTitle().simplified());
    const auto al = f().openTool("mnuToolsAlPerm", "frmAL");
    expectOneEntry(
        [&] {
            al.set("txtWdg", QStringLiteral("10"));
            al.set("txtL", QStringLiteral("4.9"));
            al.set("txtDa", QStringLiteral("12.7"));
            al.set("txtDi", QStringLiteral("7.7"));
            al.set("txtH", QStringLiteral("4.83"));
            al.click("Command1");
        },
        al->windowTitle().simplified());

    // The impedance study: once the marker is set, not for every key typed.
    const auto impedance = f().openTool("mnuToolsImpedance", "frmImpedance");
    impedance.set("txtZTurns", QStringLiteral("10"));
    expectOneEntry(
        [&] {
            QLineEdit* marker = impedance.field("txtZFreq");
            marker->setFocus();
            marker->setText(QStringLiteral("14"));
            QTest::keyClick(marker, Qt::Key_Return);
        },
        impedance->windowTitle().simplified(), {QStringLiteral("Values at the marker")});

    // A finder row opened: the main window's calculation, named after the finder, once.
    const auto finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
    finder.set("txtFL", QStringLiteral("22"));
    finder.set("txtFFreq", QStringLiteral("7"));
    finder.set("txtFVolt", QStringLiteral("30"));
    finder->search();
    expectOneEntry([&] { finder->openRow(0); },
                   QStringLiteral("Core finder – Calculating by number of turns/Wire"),
                   {QStringLiteral("Application")});

    // A measurement once it gives a material.
    const auto measure = f().openTool<MeasureWindow>("mnuToolsMeasure", "frmMeasure");
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    measure.set("txtMCs", QStringLiteral("0"));
    expectOneEntry(
        [&] {
            QLineEdit* turns = measure.field("txtMTurns");
            turns->setText(QStringLiteral("1"));
            QTest::keyClick(turns, Qt::Key_Return);
        },
        measure->windowTitle().simplified(), {QStringLiteral("Test winding")});

    // Numbers run on without a gap, every entry has its time.
    const std::vector<LogEntry>& entries = log().entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].number, static_cast<int>(i) + 1);
        QVERIFY(IsLogTime(entries[i].time));
    }
}

void TestLogWindow::aRefusedCalculationAppendsNothing() {
    const test::MessageBoxRecorder boxes;
    // An inductance the calculation cannot hold: a message, no entry.
    f().type("Text6", QStringLiteral("99999999999999999999"));
    f().choose("ComboL", QStringLiteral("H"));
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(boxes.count(), 1);
    // Temperatures in both fields: the window says one must stay empty.
    const auto conversion = f().openTool("mnuToolsInchMeter", "frmUmrechnung");
    conversion.set("Text3", QStringLiteral("1"));
    conversion.set("Text4", QStringLiteral("1"));
    conversion.click("Command4");
    // Opening a window that converts its default at once is no calculation of the user's.
    QVERIFY(log().entries().empty());
}

void TestLogWindow::theWindowShowsTheLogAsItGrows() {
    QAction* entry = f().action("mnuToolsLog");
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    entry->trigger();
    const auto window = f().tool<LogWindow>("frmLog");
    auto* text = window.find<QPlainTextEdit>("txtLog");
    QVERIFY(text->isReadOnly());
    QCOMPARE(window.text("lblLogCount"), QStringLiteral("0 entries"));

    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    f().type("Text9", QStringLiteral("12"));
    f().find<QPushButton>("CommandL1")->click();
    QCOMPARE(window.text("lblLogCount"), QStringLiteral("2 entries"));
    const QStringList shown = text->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(shown.first().startsWith(QStringLiteral("[1] ")));
    QVERIFY(shown.contains(QStringLiteral("    L 10 µH N 5")));
    // Entries stand apart by an empty line, and the view shows what a text file would hold.
    QVERIFY(text->toPlainText().contains(QStringLiteral("\n\n[2] ")));
    QCOMPARE(text->toPlainText() + QStringLiteral("\n\n"),
             QString::fromStdString(WriteLogText(log().entries(), "x")).section('\n', 2));

    // Copy takes the whole log, headed like every document of the program.
    window->copyAll();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(QStringLiteral("Torvik – Results log – ")));
    QVERIFY(copied.contains(QStringLiteral("[2] ")));
    // So do the window's own "Copy results" (Ctrl+Shift+C): the log, not the part in view.
    QApplication::clipboard()->clear();
    window.find<QAction>("mnuCopyResults")->trigger();
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\n[1] ")));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\n[2] ")));
    // A language switch renames the window and the count, and leaves the entries as they were.
    f().window->chooseLanguage(test::German());
    QCOMPARE(window.text("lblLogCount"), QStringLiteral("2 Einträge"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("L 10 µH N 5")));
}

void TestLogWindow::savedAndOpenedInBothForms() {
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    f().type("Text9", QStringLiteral("12"));
    f().find<QPushButton>("CommandL1")->click();
    const std::vector<LogEntry> written = log().entries();
    QCOMPARE(written.size(), std::size_t{2});

    f().action("mnuToolsLog")->trigger();
    const auto window = f().tool<LogWindow>("frmLog");
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("log.txt"), QStringLiteral("log.CSV")}) {
        const QString path = folder.filePath(name);
        QVERIFY(window->saveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The CSV's heading speaks the interface language; the text form has its title line.
        QVERIFY(bytes.startsWith(name.endsWith(QStringLiteral("CSV"))
                                     ? "\"No.\",\"Time\",\"Calculation\",\"Results\""
                                     : "Torvik – Results log – "));

        {
            const test::MessageBoxRecorder boxes(test::MessageBoxRecorder::Answer::Cancel);
            QVERIFY(!window->openFrom(path));
            QCOMPARE(boxes.count(), 1);
            QVERIFY(boxes.lastMessage().contains(QStringLiteral("The log holds 2 entries")));
        }
        log().clear();
        QVERIFY(window->openFrom(path));
        QVERIFY(log().entries() == written);
        QVERIFY(
            window.find<QPlainTextEdit>("txtLog")->toPlainText().contains(QStringLiteral("[2] ")));
    }
    // A file the program cannot write is reported and leaves nothing behind.
    const test::MessageBoxRecorder boxes;
    QVERIFY(!window->saveTo(folder.filePath(QStringLiteral("no/such/folder/log.txt"))));
    QCOMPARE(boxes.count(), 1);
}

void TestLogWindow::aFileThatIsNoLogIsRefused() {
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    f().action("mnuToolsLog")->trigger();
    const auto window = f().tool<LogWindow>("frmLog");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Shopping\n[1] 2026-12-13 22:50:12 – Milk\n    2 l\nbread\n");
    file.close();
    const test::MessageBoxRecorder boxes;
    QVERIFY(!window->openFrom(path));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.lastMessage().contains(QStringLiteral("line 4 is no entry")),
             qPrintable(boxes.lastMessage()));
    QCOMPARE(log().entries().size(), std::size_t{1});
    QVERIFY(!window->openFrom(folder.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(log().entries().size(), std::size_t{1});
}

void TestLogWindow::clearingAsksFirst() {
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    f().action("mnuToolsLog")->trigger();
    const auto window = f().tool<LogWindow>("frmLog");
    {
        const test::MessageBoxRecorder boxes(test::MessageBoxRecorder::Answer::Cancel);
        window.click("cmdLogClear");
        QCOMPARE(boxes.lastMessage(), QStringLiteral("Delete the entry of the log?"));
        QCOMPARE(window.text("lblLogCount"), QStringLiteral("1 entry"));
        QCOMPARE(log().entries().size(), std::size_t{1});
    }
    const test::MessageBoxRecorder boxes;
    window.click("cmdLogClear");
    QVERIFY(log().entries().empty());
    QCOMPARE(window.find<QPlainTextEdit>("txtLog")->toPlainText(), QString());
    QCOMPARE(window.text("lblLogCount"), QStringLiteral("0 entries"));
    // An empty log has nothing to clear and asks nothing.
    window.click("cmdLogClear");
    QCOMPARE(boxes.count(), 1);
    // Numbering starts again.
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(log().entries().front().number, 1);
}

void TestLogWindow::aLongLogPrintsOnPagesAsText() {
    for (int i = 1; i <= 150; ++i) {
        log().append(QStringLiteral("Run %1").arg(i),
                     {QStringLiteral("L %1 µH").arg(i), QStringLiteral("N 5")});
    }
    f().action("mnuToolsLog")->trigger();
    const auto window = f().tool<LogWindow>("frmLog");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("log.pdf"));
    QVERIFY(window->exportPdfTo(path));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read");
    }
    QProcess process;
    process.start(tool, {path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Every entry is there as text, on as many pages as it takes (form feeds between them).
    QVERIFY(text.startsWith(QStringLiteral("Torvik – Results log – ")));
    QVERIFY(text.contains(QStringLiteral("[1] ")));
    QVERIFY(text.contains(QStringLiteral("– Run 150")));
    QVERIFY(text.contains(QStringLiteral("L 150 µH")));
    QVERIFY(text.count(QLatin1Char('\f')) >= 5);
}

void TestLogWindow::theLogSurvivesARestart() {
    QTemporaryDir folder;
    const QString materials = folder.filePath(QStringLiteral("materials"));
    std::vector<LogEntry> kept;
    {
        Session session(CoreCatalog::Get(), materials);
        session.log().append(QStringLiteral("First"), {QStringLiteral("a")});
        session.log().append(QStringLiteral("Second"), {QStringLiteral("b"), QStringLiteral("c")});
        kept = session.log().entries();
    } // stored when the program ends, at the latest
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("results-log.csv"))));
    Session again(CoreCatalog::Get(), materials);
    QVERIFY(again.log().entries() == kept);
    again.log().append(QStringLiteral("Third"), {});
    QCOMPARE(again.log().entries().back().number, 3);
}

void TestLogWindow::aDamagedStoredLogIsSetAsideAndReported() {
    QTemporaryDir folder;
    const QString stored = folder.filePath(QStringLiteral("results-log.csv"));
    const QByteArray damaged = "\"No.\",\"Time\",\"Calculation\",\"Results\"\r\n"
                               "1,\"2026-12-13 22:50:12\",\"Copper\",\"R 0.1";
    {
        QFile file(stored);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const test::MessageBoxRecorder boxes;
    {
        Session session(CoreCatalog::Get(), folder.filePath(QStringLiteral("materials")));
        MainWindow window(session);
        window.chooseLanguage(test::English());
        window.findChild<QAction*>(QStringLiteral("mnuToolsLog"))->trigger();
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.lastMessage().contains(QStringLiteral("line 2: a quote is never closed")),
                 qPrintable(boxes.lastMessage()));
        QVERIFY(session.log().entries().empty());
        session.log().append(QStringLiteral("After"), {QStringLiteral("x")});
    }
    // The damaged file is kept as it was, beside the new log.
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("results-log.csv.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(folder.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QVERIFY(boxes.lastMessage().contains(aside.first()));
    Session again(CoreCatalog::Get(), folder.filePath(QStringLiteral("materials")));
    QCOMPARE(again.log().entries().size(), std::size_t{1});
    QCOMPARE(boxes.count(), 1);
}

void TestLogWindow::aLogThatCannotBeStoredIsReportedOnce() {
    QTemporaryDir folder;
    // The data folder is a file: nothing can be written below it.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const test::MessageBoxRecorder boxes;
    Session session(CoreCatalog::Get(), folder.filePath(QStringLiteral("blocker/materials")));
    MainWindow window(session);
    window.chooseLanguage(test::English());
    for (const char* title : {"First", "Second"}) {
        session.log().append(QString::fromLatin1(title), {QStringLiteral("x")});
        QCoreApplication::processEvents();
    }
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.lastMessage().startsWith(QStringLiteral("The results log cannot be stored in")),
             qPrintable(boxes.lastMessage()));
    // What was worked out stays in the log for the rest of the run.
    QCOMPARE(session.log().entries().size(), std::size_t{2});
}

QTEST_MAIN(TestLogWindow)
#include "tst_logwindow.moc"
