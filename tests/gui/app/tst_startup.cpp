// The start-up sequence and closing: the stored language, the splash's minimum time, the first
// tab, and what closing the main window saves and closes.
#include "app/StartUp.h"
#include "dialogs/AboutBox.h"
#include "dialogs/MessageBox.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace torvik;
using namespace std::chrono_literals;

namespace {

// Start-up options that drop the splash's minimum display time to zero so tests don't wait on it;
// every other option keeps its default.
StartUpOptions Quick() {
    StartUpOptions options;
    options.minimumSplash = 0ms;
    return options;
}

// Reports whether the splash is up: any top-level widget named "VorBild" that is visible. A splash
// that exists but is hidden counts as not showing.
bool SplashShowing() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
        return window->objectName() == QLatin1String("VorBild") && window->isVisible();
    });
}

} // namespace

// Each private slot is a test case that QTest runs in declaration order; a slot ending in _data
// fills the rows for the test of the same name, which then runs once per row.
class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test, so every window below is created on the quiet offscreen platform.
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void storedLanguage_data();
    void storedLanguage();
    void splashStaysStrictlyLongerThanTheMinimum();
    void splashShowsWhileTheMainWindowLoads();
    void splashSpeaksTheStoredLanguage_data();
    void splashSpeaksTheStoredLanguage();
    void closingSavesTheLanguageAndClosesEveryWindow();
    void theUnitSystemIsRememberedWithTheLanguage();
    void storedUnits_data();
    void storedUnits();
};

// Each row gives a stored language key and what the main window must then show: the checked
// language menu entry, the first tab's caption and the exit button's caption. An empty key means
// nothing is stored at all.
void TestStartUp::storedLanguage_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checkedEntry");
    QTest::addColumn<QString>("firstTab");
    QTest::addColumn<QString>("exitCaption");

    // clang-format off
    QTest::newRow("nothing stored") << "" << "mnuSpracheDtsch" << "&Ferrit FT" << "&Beenden";
    QTest::newRow("German") << "deutsch" << "mnuSpracheDtsch" << "&Ferrit FT" << "&Beenden";
    QTest::newRow("English") << "englisch" << "mnuSpracheEngl" << "F&errite FT" << "E&xit";
    QTest::newRow("French") << "franz" << "mnuSpracheFranz" << "F&errite FT" << "&Sortie";
    QTest::newRow("Italian") << "ital" << "mnuSpracheItal" << "&Ferrite FT" << "&Uscita";
    // A key that names no language falls back to German, exactly like the row with nothing stored.
    QTest::newRow("unknown key is German") << "klingon" << "mnuSpracheDtsch" << "&Ferrit FT" << "&Beenden";
    // clang-format on
}

void TestStartUp::storedLanguage() {
    QFETCH(QString, stored);
    QFETCH(QString, checkedEntry);
    QFETCH(QString, firstTab);
    QFETCH(QString, exitCaption);

    // All stores and reads of the language key in this test go through this fixture.
    test::TemporarySettings settings;
    if (!stored.isEmpty()) {
        settings.store(stored);
    }
    Session session;
    // RunStartUp returns only after the splash has gone and the main window is up, so both can be
    // checked at once.
    const auto window = RunStartUp(session, Quick());

    QVERIFY(window->isVisible());
    QVERIFY(!SplashShowing());
    QCOMPARE(session.state().activeTab, 1);
    // A key is known when it maps to a listed language; "klingon" maps to test::Unlisted(), so its
    // session key is expected to be "deutsch".
    const bool known = LanguageFromKey(stored.toStdString()) != test::Unlisted();
    QCOMPARE(session.state().languageKey, known ? stored.toStdString() : std::string("deutsch"));
    // Messages speak the language of the windows, and an unknown key is rewritten on exit.
    QCOMPARE(ErrorTitle(session.state().language()),
             ErrorTitle(known ? LanguageFromKey(stored.toStdString()) : test::German()));
    // The stored key is compared only after closing, because choosing alone does not store (see
    // the closing test); closing writes "deutsch" in place of "klingon".
    window->close();
    QCOMPARE(settings.stored(), known ? stored : QStringLiteral("deutsch"));
    // The closed window is still alive through the returned handle, so its widgets can be
    // inspected after close().
    auto* tabs = window->findChild<QTabBar*>(QStringLiteral("tbsOptions"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), firstTab);
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), exitCaption);
    // Exactly one of the four language entries may be checked: the one the row names.
    for (const char* entry :
         {"mnuSpracheDtsch", "mnuSpracheEngl", "mnuSpracheFranz", "mnuSpracheItal"}) {
        QCOMPARE(window->findChild<QAction*>(QString::fromLatin1(entry))->isChecked(),
                 checkedEntry == QLatin1String(entry));
    }
}

void TestStartUp::splashStaysStrictlyLongerThanTheMinimum() {
    // A clock that advances one second per reading: the wait must not end at exactly 4 s.
    test::TemporarySettings settings;
    // Readings are offsets from a fixed base, so only the differences between readings matter to
    // the splash wait.
    const auto start = std::chrono::steady_clock::time_point{} + 1000h;
    std::vector<std::chrono::milliseconds> readings;
    StartUpOptions options;
    options.now = [&] {
        // Each call returns one second more than the last, starting at 0 ms, and records the value
        // it returned.
        const auto reading = std::chrono::milliseconds(1000 * static_cast<int>(readings.size()));
        readings.push_back(reading);
        return start + reading;
    };
    Session session;
    // These options keep the default minimum splash time, unlike Quick(), so the injected clock
    // alone drives the wait.
    const auto window = RunStartUp(session, options);
    QVERIFY(window->isVisible());
    // Shown at 0 s; waited through readings of 1, 2, 3 and 4 s; 5 s is the first past 4 s.
    QCOMPARE(readings.back(), std::chrono::milliseconds(5000));
}

void TestStartUp::splashShowsWhileTheMainWindowLoads() {
    test::TemporarySettings settings;
    bool splashWhileLoaded = false;
    // The busy pointer for the whole program and over the splash's frame while the main window
    // loads.
    bool busyWhileLoaded = false;
    StartUpOptions options = Quick();
    // Called once the main window has loaded and while the splash is still expected to be up, so
    // the checks inside see the splash-time state.
    options.loaded = [&] {
        splashWhileLoaded = SplashShowing();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("VorBild")) {
                const auto* frame = window->findChild<QWidget*>(QStringLiteral("fraMainFrame"));
                // The override cursor is tested for null first, because shape() cannot be read
                // without one.
                busyWhileLoaded = QApplication::overrideCursor() != nullptr &&
                                  QApplication::overrideCursor()->shape() == Qt::WaitCursor &&
                                  frame->cursor().shape() == Qt::WaitCursor;
            }
        }
    };
    Session session;
    const auto window = RunStartUp(session, options);
    QVERIFY(splashWhileLoaded);
    QVERIFY(busyWhileLoaded);
    QVERIFY(!SplashShowing());
    // Then the normal pointer, with no busy pointer left behind for the whole program.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void TestStartUp::splashSpeaksTheStoredLanguage_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("thanks");
    QTest::newRow("nothing stored") << ""
                                    << "Vielen Dank:";
    QTest::newRow("English") << "englisch"
                             << "Many thanks:";
    QTest::newRow("French") << "franz"
                            << "Merci à :";
    QTest::newRow("Italian") << "ital"
                             << "Grazie a:";
}

void TestStartUp::splashSpeaksTheStoredLanguage() {
    QFETCH(QString, stored);
    QFETCH(QString, thanks);
    test::TemporarySettings settings;
    if (!stored.isEmpty()) {
        settings.store(stored);
    }
    // Stays empty when no visible splash is found, so the comparison below then fails instead of
    // passing by chance.
    QString shown;
    StartUpOptions options = Quick();
    options.loaded = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("VorBild") && window->isVisible()) {
                shown = window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            }
        }
    };
    Session session;
    const auto window = RunStartUp(session, options);
    QCOMPARE(shown, thanks);
}

void TestStartUp::closingSavesTheLanguageAndClosesEveryWindow() {
    test::TemporarySettings settings;
    Session session;
    const auto window = RunStartUp(session, Quick());
    window->chooseLanguage(test::English());
    // Choosing a language only changes the running window; nothing is written until the window
    // closes.
    QCOMPARE(settings.stored(), QString()); // choosing does not store by itself
    window->findChild<QAction*>(QStringLiteral("mnuHelpInfo"))->trigger();
    auto* about = window->findChild<AboutBox*>(QStringLiteral("frmAbout"));
    QVERIFY(about != nullptr && about->isVisible());

    // Moves and resizes the window away from its defaults, so the geometry match at the next start
    // cannot happen by chance.
    window->resize(window->width() + 111, window->height() + 55);
    window->move(70, 35);
    // cmdOK is the exit button, the one whose caption the first test checks; clicking it closes
    // the window.
    window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(settings.stored(), QStringLiteral("englisch"));
    // The About box is deleted through a posted deferred delete, so posted deletions are flushed
    // before checking that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChild<AboutBox*>(QStringLiteral("frmAbout")) == nullptr);

    // The next start uses it, and opens where the window was.
    Session next;
    const auto again = RunStartUp(next, Quick());
    QCOMPARE(next.state().languageKey, std::string("englisch"));
    // The first window's handle is still alive, so its last geometry can be compared with the new
    // window's.
    QCOMPARE(again->geometry(), window->geometry());
}

namespace {

// What the main window shows of its unit system: the menu's check marks, the flag, and the unit
// of the first tab's outer diameter and of the turns frame's wire length.
QString UnitsShown(const MainWindow& window, const Session& session) {
    // UTF-8 conversion because the action names contain "ß".
    const auto checked = [&window](const char* entry) {
        return window.findChild<QAction*>(QString::fromUtf8(entry))->isChecked();
    };
    const auto label = [&window](const char* name) {
        return window.findChild<QLabel*>(QString::fromUtf8(name))->text();
    };
    // Builds five space-joined parts; an unchecked entry gives an empty part and so a double
    // space. Metric gives "[mm]", "", "metric", "mm", "cm", which makes kMetric.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(checked("mnuMaßeinheitMeter") ? "[mm]" : "")
        .arg(checked("mnuMaßeinheitInch") ? "[inch]" : "")
        .arg(session.state().imperialUnits ? "imperial" : "metric")
        .arg(label("Label58"), label("Label47"));
}

const QString kMetric = QStringLiteral("[mm]  metric mm cm");
// The leading space is the empty "[mm]" part left when the millimetre entry is unchecked.
const QString kImperial = QStringLiteral(" [inch] imperial in in");

} // namespace

// Three starts in a row share one settings fixture, so each start reads what the previous close
// wrote.
void TestStartUp::theUnitSystemIsRememberedWithTheLanguage() {
    test::TemporarySettings settings;
    {
        Session session;
        const auto window = RunStartUp(session, Quick());
        QCOMPARE(UnitsShown(*window, session), kMetric);
        window->findChild<QAction*>(QStringLiteral("mnuMaßeinheitInch"))->trigger();
        window->chooseLanguage(test::French());
        window->close();
    }
    {
        // The next start comes up in inches, in French.
        Session session;
        const auto window = RunStartUp(session, Quick());
        QCOMPARE(UnitsShown(*window, session), kImperial);
        QCOMPARE(session.state().languageKey, std::string("franz"));
        // And back to millimetres.
        window->findChild<QAction*>(QStringLiteral("mnuMaßeinheitMeter"))->trigger();
        // Closing writes millimetres back while the language stays French, so the third start
        // shows both.
        window->close();
    }
    Session session;
    const auto window = RunStartUp(session, Quick());
    QCOMPARE(UnitsShown(*window, session), kMetric);
    QCOMPARE(session.state().languageKey, std::string("franz"));
}

void TestStartUp::storedUnits_data() {
    // "-" writes nothing at all, while the row named "empty" stores an empty string; the two are
    // separate cases.
    QTest::addColumn<QString>("stored"); // "-": nothing
    QTest::addColumn<bool>("imperial");
    QTest::newRow("nothing stored") << "-" << false;
    QTest::newRow("millimetres") << "mm" << false;
    QTest::newRow("inches") << "inch" << true;
    QTest::newRow("no unit system") << "furlong" << false;
    QTest::newRow("empty") << "" << false;
}

void TestStartUp::storedUnits() {
    QFETCH(QString, stored);
    QFETCH(bool, imperial);
    test::TemporarySettings settings;
    if (stored != QLatin1String("-")) {
        // Writes the units value directly under the "Torvik" organisation and application key,
        // beside whatever the fixture manages.
        QSettings(QStringLiteral("Torvik"), QStringLiteral("Torvik"))
            .setValue(QStringLiteral("Settings/Einheiten"), stored);
    }
    Session session;
    const auto window = RunStartUp(session, Quick());
    QCOMPARE(UnitsShown(*window, session), imperial ? kImperial : kMetric);
    // Closing writes what is shown.
    window->close();
    // Any value other than "inch", such as "furlong", comes back as "mm", because closing writes
    // the system the window shows.
    QCOMPARE(QSettings(QStringLiteral("Torvik"), QStringLiteral("Torvik"))
                 .value(QStringLiteral("Settings/Einheiten"))
                 .toString(),
             imperial ? QStringLiteral("inch") : QStringLiteral("mm"));
}

// Creates the application object and runs every test slot of TestStartUp.
QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
