// Hostile surroundings: a settings file that is garbage, binary, huge, holds an unknown language
// or cannot be written; no home folder or one that cannot be written; a screen of 800 × 600. The
// program starts, tells the user what they must act on, keeps what it can, and never crashes or
// hangs. (Missing manuals, no PDF viewer and no printer are the help and printing tests' cases.)
#include "app/LanguageSettings.h"
#include "app/StartUp.h"
#include "dialogs/MessageBox.h"

#include "support/GuiFixture.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>

using namespace torvik;

namespace {

// Records every message box and answers it with OK.
struct Messages {
    QStringList texts;
    Messages() {
        SetMessageBoxHook([this](MessageBox& box) {
            texts << box.windowTitle() + QStringLiteral(": ") + box.messageLabel()->text();
            box.okButton()->click();
        });
    }
    ~Messages() { SetMessageBoxHook({}); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;
};

QString SettingsPath() {
    return QSettings(QStringLiteral("Torvik"), QStringLiteral("Torvik")).fileName();
}

StartUpOptions Quick() {
    StartUpOptions options;
    options.minimumSplash = std::chrono::milliseconds(0);
    return options;
}

} // namespace

class TestHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void settingsFile_data();
    void settingsFile();
    void homeFolder_data();
    void homeFolder();
    void smallScreen();
};

void TestHostile::settingsFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("blocked"); // a file stands where the settings folder belongs
    QTest::addColumn<QString>("language");

    QByteArray binary(64 * 1024, '\0');
    QRandomGenerator random(1296);
    for (char& byte : binary) {
        byte = static_cast<char>(random.bounded(256));
    }
    QByteArray huge;
    while (huge.size() < 8 * 1024 * 1024) {
        huge += "[Calibration]\nkey\\with\\strange=\"quoted,\"value\nno equals sign here\n";
    }
    // clang-format off
    QTest::newRow("garbage") << QByteArray("]]][[[=\n=\n\\\\\\\n[Settings\nSprache=\"unterminated\n") << false << "deutsch";
    QTest::newRow("binary") << binary << false << "deutsch";
    QTest::newRow("huge") << huge << false << "deutsch";
    QTest::newRow("unknown language") << QByteArray("[Settings]\nSprache=klingon\n") << false << "deutsch";
    QTest::newRow("stored English") << QByteArray("[Settings]\nSprache=englisch\n") << false << "englisch";
    QTest::newRow("cannot be written") << QByteArray() << true << "deutsch";
    // clang-format on
}

void TestHostile::settingsFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, blocked);
    QFETCH(QString, language);

    test::TemporarySettings settings;
    const QString path = SettingsPath();
    if (blocked) {
        // Even root cannot make a folder where a file stands.
        QFile wall(QFileInfo(path).absolutePath());
        QVERIFY(wall.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    Messages messages;
    QElapsedTimer clock;
    clock.start();
    {
        Session session;
        auto window = RunStartUp(session, Quick());
        QVERIFY(window->isVisible());
        QCOMPARE(QString::fromStdString(session.state().languageKey), language);
        window->chooseLanguage(Language::French);
        window->close();
    }
    QVERIFY2(clock.elapsed() < 20000, "the start took far too long");
    if (blocked) {
        // The choice cannot be kept: the user is told where the settings should have gone.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(messages.texts.first()));
    } else {
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QCOMPARE(settings.stored(), QStringLiteral("franz"));
    }
}

void TestHostile::homeFolder_data() {
    QTest::addColumn<QStringList>("unset");
    QTest::addColumn<QString>("home");
    QTest::newRow("no HOME") << QStringList{"HOME", "XDG_CONFIG_HOME"} << QString();
    // /proc takes no new folders, not even from root.
    QTest::newRow("HOME cannot be written")
        << QStringList{"XDG_CONFIG_HOME"} << QStringLiteral("/proc");
    QTest::newRow("HOME does not exist")
        << QStringList{"XDG_CONFIG_HOME"} << QStringLiteral("/nonexistent/torvik-test");
}

// The real start-up in a process of its own, with the environment taken apart.
void TestHostile::homeFolder() {
    QFETCH(QStringList, unset);
    QFETCH(QString, home);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) {
        environment.remove(name);
    }
    if (!home.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), home);
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TORVIK_STARTUP_PROGRAM), {});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY2(process.waitForFinished(60000), "the start-up hangs");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// Run with "-platform offscreen:configfile=small-screen.json": every window fits an 800 × 600
// screen in every language, or can be made to (its smallest size does).
void TestHostile::smallScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.width() > 800 || screen.height() > 600) {
        QSKIP("needs the 800 x 600 screen of small-screen.json");
    }
    test::TemporarySettings settings;
    Session session;
    auto window = RunStartUp(session, Quick());
    for (const char* entry :
         {"mnuToolsAlPerm", "mnuToolsAlImpedanz", "mnuToolsSchwingkreis", "mnuToolsR_Cu",
          "mnuToolsInchMeter", "mnuToolsImpedance", "mnuToolsFinder"}) {
        window->findChild<QAction*>(QString::fromUtf8(entry))->trigger();
    }
    for (const Language language : kLanguages) {
        window->chooseLanguage(language);
        QCoreApplication::processEvents();
        for (QWidget* shown : session.loadedWindows()) {
            if (!shown->isVisible()) {
                continue;
            }
            const QString name =
                shown->objectName() + QLatin1Char(' ') + QString::fromUtf8(LanguageKey(language));
            QVERIFY2(shown->minimumSizeHint().width() <= screen.width() &&
                         shown->minimumSizeHint().height() <= screen.height(),
                     qPrintable(name + QStringLiteral(" needs at least %1 x %2")
                                           .arg(shown->minimumSizeHint().width())
                                           .arg(shown->minimumSizeHint().height())));
            QVERIFY2(screen.contains(shown->frameGeometry()),
                     qPrintable(name + QStringLiteral(" lies at %1,%2 %3 x %4")
                                           .arg(shown->frameGeometry().x())
                                           .arg(shown->frameGeometry().y())
                                           .arg(shown->frameGeometry().width())
                                           .arg(shown->frameGeometry().height())));
        }
    }
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
