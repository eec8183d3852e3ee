// A language is a column of the string table and a line of its [languages]: the program's own
// table with a fifth language added, read at run time, gives the language menu its entry, the
// command line and the settings its key, and every window its captions.
#include "app/CommandLine.h"
#include "app/LanguageSettings.h"
#include "app/ToolWindows.h"
#include "text/HelpFiles.h"
#include "text/StringTable.h"

#include "support/GuiFixture.h"
#include "support/QuietOffscreen.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

using namespace torvik;

namespace {

constexpr char kPrefix[] = "ES·";

// The built-in table with "espanol" after the four languages: each text is the English one
// behind a prefix, the language's menu entry a row of its own.
std::string TableWithSpanish() {
    QFile file(QStringLiteral(TORVIK_STRINGS_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", TORVIK_STRINGS_FILE);
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList out;
    QString section;
    bool header = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            if (section == QLatin1String("[languages]")) {
                out.insert(out.size() - 1, QStringLiteral("espanol\t5000\tes\ttorvik13_e.pdf\t"
                                                          "mnuSpracheEsp\tMenuSpanish\t-"));
            }
            section = line;
            header = true;
            out << line;
            continue;
        }
        if (section != QLatin1String("[strings]") || line.isEmpty() || line.startsWith('#')) {
            out << line;
            continue;
        }
        if (header) {
            header = false;
            out << line + QStringLiteral("\tespanol");
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        out << line + QLatin1Char('\t') + QString::fromUtf8(kPrefix) + cells.value(3);
    }
    out << QStringLiteral(
        "10999\tMenuSpanish\t&Spanisch\t&Spanish\t&Espagnol\t&Spagnolo\t&Español");
    return out.join(QLatin1Char('\n')).toStdString();
}

} // namespace

class TestFifthLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::QuietOffscreenPlatform();
        const auto table = StringTable::Read(TableWithSpanish());
        QVERIFY2(table.ok(), table.ok() ? "" : table.error().message.c_str());
        UseStringTable(table.value());
    }
    void cleanupTestCase() { UseStringTable(nullptr); }

    void theLanguageMenuHasItsEntryAndSwitchesToIt();
    void commandLineSettingsAndManualKnowIt();
};

void TestFifthLanguage::theLanguageMenuHasItsEntryAndSwitchesToIt() {
    test::MainWindowFixture fixture;
    auto* menu = fixture.find<QMenu>("mnuSprache");
    QStringList names;
    for (const QAction* entry : menu->actions()) {
        names << entry->objectName();
    }
    QCOMPARE(names, (QStringList{"mnuSpracheDtsch", "mnuSpracheEngl", "mnuSpracheFranz",
                                 "mnuSpracheItal", "mnuSpracheEsp", "mnuSpracheCZ"}));
    QCOMPARE(fixture.action("mnuSpracheEsp")->text(), QStringLiteral("&Spanisch"));

    // A tool window open before the switch follows it too.
    fixture.action(ToolWindowRegistry().front().menuName)->trigger();
    fixture.action("mnuSpracheEsp")->trigger();
    const QString prefix = QString::fromUtf8(kPrefix);
    QCOMPARE(fixture.find<QPushButton>("cmdOK")->text(), prefix + QStringLiteral("E&xit"));
    QCOMPARE(fixture.find<QTabBar>("tbsOptions")->tabText(0),
             prefix + QStringLiteral("F&errite FT"));
    QCOMPARE(fixture.action("mnuSpracheEsp")->text(), QStringLiteral("&Español"));
    QVERIFY(fixture.action("mnuSpracheEsp")->isChecked());
    QVERIFY(!fixture.action("mnuSpracheDtsch")->isChecked());
    QCOMPARE(fixture.session.state().languageKey, std::string("espanol"));
    QWidget* tool = fixture.window->toolWindow(ToolWindowRegistry().front().windowName, false);
    QVERIFY(tool != nullptr);
    QVERIFY2(tool->windowTitle().startsWith(prefix), qPrintable(tool->windowTitle()));
    // Every tool window opened afterwards comes up in it as well.
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        fixture.action(entry.menuName)->trigger();
        QWidget* window = fixture.window->toolWindow(entry.windowName, false);
        QVERIFY2(window->windowTitle().startsWith(prefix), entry.windowName);
    }

    // And back: the German captions return.
    fixture.action("mnuSpracheDtsch")->trigger();
    QCOMPARE(fixture.find<QPushButton>("cmdOK")->text(), QStringLiteral("&Beenden"));
}

void TestFifthLanguage::commandLineSettingsAndManualKnowIt() {
    const CommandLine line = ReadCommandLine(
        {QStringLiteral("torvik"), QStringLiteral("--language"), QStringLiteral("espanol")});
    QVERIFY(!line.exitCode);
    QCOMPARE(line.languageKey, std::string("espanol"));

    // A stored key of the table's is kept, where an unknown one falls back to German.
    test::TemporarySettings settings;
    settings.store(QStringLiteral("espanol"));
    QCOMPARE(ReadStoredLanguage(), std::string("espanol"));
    settings.store(QStringLiteral("klingon"));
    QCOMPARE(ReadStoredLanguage(), std::string("deutsch"));
    QCOMPARE(HelpFileName(LanguageFromKey("espanol")), std::string_view("torvik13_e.pdf"));
}

QTEST_MAIN(TestFifthLanguage)
#include "tst_fifthlanguage.moc"
