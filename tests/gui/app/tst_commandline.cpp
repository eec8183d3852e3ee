// The command line: --help and --version answer and end, --language picks this run's language
// without storing it, and anything else ends with exit code 2 and a message on standard error.
#include "app/CommandLine.h"
#include "app/LanguageSettings.h"

#include "support/GuiFixture.h"

#include <QTest>

using namespace torvik;

// Covers two things. The data-driven test feeds ReadCommandLine whole argument lists and checks
// the exit code, both output streams and the language key. The last test checks that a language
// chosen for one run does not overwrite the stored choice.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the arguments, the exit code (-1 when the program carries on), a fragment
    // expected on standard output, a fragment expected on standard error, and the language key. An
    // empty fragment demands an empty stream.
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

    // Puts a program path in front as the first argument, as a real start would, so the listed
    // options are never mistaken for it.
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
    QTest::newRow("help names the languages and their other names") << args({"-h"}) << 0 << "deutsch (de, german), englisch (en, english), franz (fr, french), ital (it, italian)" << "" << "";
    QTest::newRow("version") << args({"--version"}) << 0 << "Torvik 1." << "" << "";
    QTest::newRow("language") << args({"--language", "franz"}) << -1 << "" << "" << "franz";
    QTest::newRow("language with =") << args({"--language=ital"}) << -1 << "" << "" << "ital";
    // The key always comes back in its stored lower-case form, whatever capitals were typed.
    QTest::newRow("language in capitals") << args({"-l", "Englisch"}) << -1 << "" << "" << "englisch";
    QTest::newRow("unknown language") << args({"--language", "klingon"}) << 2 << "" << "unknown language 'klingon'" << "";
    // Two-letter codes and English names map to the same keys as the names from the help text: de
    // → deutsch, fr → franz.
    QTest::newRow("two-letter code") << args({"--language", "de"}) << -1 << "" << "" << "deutsch";
    QTest::newRow("English name") << args({"-l", "english"}) << -1 << "" << "" << "englisch";
    QTest::newRow("French code in capitals") << args({"--language=FR"}) << -1 << "" << "" << "franz";
    QTest::newRow("Italian name, mixed case") << args({"-l", "Italian"}) << -1 << "" << "" << "ital";
    QTest::newRow("German name") << args({"--language", "GERMAN"}) << -1 << "" << "" << "deutsch";
    // Blanks around the value are dropped before the lookup.
    QTest::newRow("code with blanks around") << args({"--language", " it "}) << -1 << "" << "" << "ital";
    QTest::newRow("the last language given counts") << args({"-l", "de", "-l", "fr"}) << -1 << "" << "" << "franz";
    // A single unknown language fails the whole line, even after a known one, and the message
    // quotes the one that failed.
    QTest::newRow("an unknown one among known ones") << args({"-l", "de", "-l", "es"}) << 2 << "" << "unknown language 'es'" << "";
    QTest::newRow("a name in its own tongue is not taken") << args({"-l", "Deutsch ", "-l", "français"}) << 2 << "" << "unknown language 'français'" << "";
    // An empty value is an unknown language, quoted as '', not a request for the default.
    QTest::newRow("empty language") << args({"--language="}) << 2 << "" << "unknown language ''" << "";
    // The language check wins over --help and --version in either order: exit code 2, not 0, and
    // nothing on standard output.
    QTest::newRow("unknown language after --help") << args({"--help", "--language", "klingon"}) << 2 << "" << "unknown language 'klingon'" << "";
    QTest::newRow("unknown language before --help") << args({"-l", "xx", "-h"}) << 2 << "" << "unknown language 'xx'" << "";
    QTest::newRow("unknown language with --version") << args({"--version", "-l", "sv"}) << 2 << "" << "unknown language 'sv'" << "";
    QTest::newRow("unknown language before --version") << args({"--language=en_US", "-v"}) << 2 << "" << "unknown language 'en_US'" << "";
    // A known language does not stop --help or --version from ending the run, and then no language
    // key is reported.
    QTest::newRow("a known language beside --help") << args({"-l", "it", "--help"}) << 0 << "Usage: torvik [options]" << "" << "";
    QTest::newRow("a known language beside --version") << args({"--version", "-l", "fr"}) << 0 << "Torvik 1." << "" << "";
    QTest::newRow("unknown language beside Qt's options") << args({"-platform", "offscreen", "-l", "nl"}) << 2 << "" << "unknown language 'nl'" << "";
    QTest::newRow("language without value") << args({"--language"}) << 2 << "" << "Missing value after" << "";
    QTest::newRow("unknown option") << args({"--frobnicate"}) << 2 << "" << "Unknown option 'frobnicate'" << "";
    QTest::newRow("stray argument") << args({"core.tsv"}) << 2 << "" << "unexpected argument 'core.tsv'" << "";
    // Options that Qt itself takes are passed over without an error.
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
    // The exit code is optional; value_or(-1) turns "carry on" into the -1 used by the rows.
    QCOMPARE(line.exitCode.value_or(-1), exitCode);
    // Qt breaks the help's lines where it sees fit.
    QVERIFY2(output.isEmpty() ? line.standardOutput.isEmpty()
                              : line.standardOutput.simplified().contains(output),
             qPrintable(line.standardOutput));
    // Standard error is matched as it stands, without the whitespace folding used for the help
    // text above.
    QVERIFY2(error.isEmpty() ? line.standardError.isEmpty() : line.standardError.contains(error),
             qPrintable(line.standardError));
    // The key is empty both when none was given and when the run ends at once.
    QCOMPARE(QString::fromStdString(line.languageKey), language);
}

void TestCommandLine::languageForThisRunIsNotStored() {
    // Keeps the test's settings apart from the user's.
    test::TemporarySettings settings;
    settings.store(QStringLiteral("englisch"));
    // The run's language masks the stored one for readers: ReadStoredLanguage reports franz
    // although englisch is on disk.
    UseLanguageForThisRun("franz");
    QCOMPARE(ReadStoredLanguage(), std::string("franz"));
    // Storing the same language as the run's leaves the file untouched, so the stored englisch
    // survives.
    StoreLanguage("franz"); // what the main window does on exit
    QCOMPARE(settings.stored(), QStringLiteral("englisch"));
    // A language other than the run's is written through.
    StoreLanguage("ital"); // picked from the menu during the run
    QCOMPARE(settings.stored(), QStringLiteral("ital"));
    // An empty run language lifts the mask, and the file's value shows again.
    UseLanguageForThisRun("");
    QCOMPARE(ReadStoredLanguage(), std::string("ital"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
