// The command line: --help and --version answer and end, --language picks this run's language
// without storing it, and anything else ends with exit code 2 and a message on standard error.
#include "app/CommandLine.h"
#include "app/LanguageSettings.h"

#include "support/GuiFixture.h"

#include <QTest>

using namespace torvik;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void languageForThisRunIsNotStored();
};

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the program runs
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("language");

    const auto args = [](std::initializer_list<const char*> list) {
        QStringList arguments{QStringLiteral("/usr/bin/torvik")};
        for (const char* argument : list) {
            arguments << QString::fromUtf8(argument);
        }
        return arguments;
    };
    // clang-format off
    QTest::newRow("nothing") << args({}) << -1 << "" << "" << "";
    QTest::newRow("help") << args({"--help"}) << 0 << "Usage: torvik [options]" << "" << "";
    QTest::newRow("help names the languages") << args({"-h"}) << 0 << "deutsch, englisch, franz, ital" << "" << "";
    QTest::newRow("version") << args({"--version"}) << 0 << "Torvik 1." << "" << "";
    QTest::newRow("language") << args({"--language", "franz"}) << -1 << "" << "" << "franz";
    QTest::newRow("language with =") << args({"--language=ital"}) << -1 << "" << "" << "ital";
    QTest::newRow("language in capitals") << args({"-l", "Englisch"}) << -1 << "" << "" << "englisch";
    QTest::newRow("unknown language") << args({"--language", "klingon"}) << 2 << "" << "unknown language 'klingon'" << "";
    QTest::newRow("language without value") << args({"--language"}) << 2 << "" << "Missing value after" << "";
    QTest::newRow("unknown option") << args({"--frobnicate"}) << 2 << "" << "Unknown option 'frobnicate'" << "";
    QTest::newRow("stray argument") << args({"core.tsv"}) << 2 << "" << "unexpected argument 'core.tsv'" << "";
    QTest::newRow("Qt's own options pass") << args({"-platform", "offscreen", "-reverse"}) << -1 << "" << "" << "";
    // clang-format on
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(QString, language);

    const CommandLine line = ReadCommandLine(arguments);
    QCOMPARE(line.exitCode.value_or(-1), exitCode);
    QVERIFY2(output.isEmpty() ? line.standardOutput.isEmpty()
                              : line.standardOutput.contains(output),
             qPrintable(line.standardOutput));
    QVERIFY2(error.isEmpty() ? line.standardError.isEmpty() : line.standardError.contains(error),
             qPrintable(line.standardError));
    QCOMPARE(QString::fromStdString(line.languageKey), language);
}

void TestCommandLine::languageForThisRunIsNotStored() {
    test::TemporarySettings settings;
    settings.store(QStringLiteral("englisch"));
    UseLanguageForThisRun("franz");
    QCOMPARE(ReadStoredLanguage(), std::string("franz"));
    StoreLanguage("franz"); // what the main window does on exit
    QCOMPARE(settings.stored(), QStringLiteral("englisch"));
    StoreLanguage("ital"); // picked from the menu during the run
    QCOMPARE(settings.stored(), QStringLiteral("ital"));
    UseLanguageForThisRun("");
    QCOMPARE(ReadStoredLanguage(), std::string("ital"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
