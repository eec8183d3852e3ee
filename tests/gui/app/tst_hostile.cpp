// Hostile surroundings: a settings file that is garbage, binary, huge, holds an unknown language
// or cannot be written; no home folder or one that cannot be written; a screen of 800 × 600. The
// program starts, tells the user what they must act on, keeps what it can, and never crashes or
// hangs. (Missing manuals, no PDF viewer and no printer are the help and printing tests' cases.)
#include "app/LanguageSettings.h"
#include "app/StartUp.h"
#include "app/ToolWindows.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>

using namespace torvik;

namespace {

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
    void storedGeometry_data();
    void storedGeometry();
    void scaledLaptopScreen();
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

    const test::MessageBoxRecorder messages;
    QElapsedTimer clock;
    clock.start();
    {
        Session session;
        auto window = RunStartUp(session, Quick());
        QVERIFY(window->isVisible());
        QCOMPARE(QString::fromStdString(session.state().languageKey), language);
        window->chooseLanguage(test::French());
        window->close();
    }
    QVERIFY2(clock.elapsed() < 20000, "the start took far too long");
    if (blocked) {
        // The choice cannot be kept: the user is told where the settings should have gone.
        QCOMPARE(messages.count(), 1);
        QVERIFY2(messages.lastMessage().contains(QDir::toNativeSeparators(path)),
                 qPrintable(messages.lastMessage()));
    } else {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.messages().join('\n')));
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
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        window->findChild<QAction*>(QString::fromUtf8(entry.menuName))->trigger();
    }
    // The About box too, whose size its texts fix.
    window->findChild<QAction*>(QStringLiteral("mnuHelpInfo"))->trigger();
    for (const Language language : test::AllLanguages()) {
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

void TestHostile::storedGeometry_data() {
    QTest::addColumn<QRect>("stored");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Such a size once took 38 s and 14 GB before the window showed.
    QTest::newRow("60000 x 60000") << QRect(0, 0, 60000, 60000);
    QTest::newRow("far off every screen") << QRect(-50000, -50000, 700, 500);
    QTest::newRow("half off the screen's corner")
        << QRect(screen.right() - 100, screen.bottom() - 100, 700, 500);
}

void TestHostile::storedGeometry() {
    QFETCH(QRect, stored);
    test::TemporarySettings settings;
    {
        QWidget shape;
        shape.setGeometry(stored);
        QSettings store(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
        store.setValue(QStringLiteral("Geometry/frmOptions"), shape.saveGeometry());
    }
    QElapsedTimer clock;
    clock.start();
    Session session;
    auto window = RunStartUp(session, Quick());
    QCoreApplication::processEvents();
    QVERIFY2(clock.elapsed() < 20000, "the start-up took too long");
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->geometry()),
             qPrintable(QStringLiteral("the window lies at %1,%2 %3 x %4")
                            .arg(window->x())
                            .arg(window->y())
                            .arg(window->width())
                            .arg(window->height())));
}

// Run with the configuration of a laptop at 150 % or 200 % (911 × 512, 853 × 533, 960 × 540
// logical pixels): the main window fits, and its bottom row (hint line, Print, Exit) is on the
// screen; the page and the frames scroll.
void TestHostile::scaledLaptopScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.height() > 560) {
        QSKIP("needs one of the laptop screens (laptop-*.json)");
    }
    test::TemporarySettings settings;
    Session session;
    auto window = RunStartUp(session, Quick());
    // As much of the screen as the window wants: not shrunk to its smallest.
    QVERIFY(window->width() >=
            std::min(window->minimumSizeHint().width() + 100, screen.width() - 16));
    for (const Language language : test::AllLanguages()) {
        window->chooseLanguage(language);
        QCoreApplication::processEvents();
        const QString name = QString::fromUtf8(LanguageKey(language));
        QVERIFY2(screen.contains(window->frameGeometry()) &&
                     window->height() <= screen.height() - 48,
                 qPrintable(name + QStringLiteral(": the window is %1 x %2")
                                       .arg(window->width())
                                       .arg(window->height())));
        for (const char* bottom : {"lbHinweis", "cmdCancel", "cmdOK"}) {
            auto* widget = window->findChild<QWidget*>(QString::fromLatin1(bottom));
            const QRect inWindow(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
            QVERIFY2(widget->isVisible() && window->rect().contains(inWindow),
                     qPrintable(name + QLatin1Char(' ') + QString::fromLatin1(bottom) +
                                QStringLiteral(" is cut off")));
        }
    }
    // Every control of the page can be scrolled to, and every tab.
    QVERIFY(window->findChild<QTabBar*>(QStringLiteral("tbsOptions"))->usesScrollButtons());
    auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("frmOptionsScroller"));
    QVERIFY(scroller != nullptr);
    QVERIFY(scroller->widget()->isAncestorOf(window->findChild<QWidget*>(QStringLiteral("Text6"))));
    // A picture of the window as a user would see it, for review.
    const QString picture = QDir::temp().filePath(
        QStringLiteral("torvik-laptop-%1x%2.png").arg(screen.width()).arg(screen.height()));
    QVERIFY(window->grab().save(picture));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
