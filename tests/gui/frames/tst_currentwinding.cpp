// The current core and winding as numbers: what the frames work out is kept in the session and
// signalled, for the views that read it instead of the labels.
#include "frames/WindingCalculations.h"
#include "session/CurrentWinding.h"

#include "support/GuiFixture.h"
#include "support/Near.h"
#include "support/QuietOffscreen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace torvik;

// Qt Test calls init before and cleanup after each test slot, so every test gets a main window of
// its own and no typed value or worked-out figure carries over from one test to the next.
class TestCurrentWinding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void theCatalogCoreAndItsWinding();
    void editingATurnsFieldTakesItsFiguresAway();
    void theUnknownCoreAndTheAirCoils();
    void anOpenedFinderRowIsTheSameAsTyping();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    const WindingState& state() { return f().session.currentWinding().state(); }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestCurrentWinding::theCatalogCoreAndItsWinding() {
    // The ferrite tab starts on FT50 in 43: 12.7 × 7.15 × 4.8 mm, AL 440 nH/N².
    QCOMPARE(state().core.source, CoreInUse::Source::Catalog);
    QCOMPARE(state().core.family, &f().session.catalog().families().front());
    QCOMPARE(state().core.millimetres, (CoreDimensions{12.7, 7.15, 4.8}));
    QCOMPARE(state().core.shownAlNanohenries, 440.0);
    QVERIFY(!state().figures.winding);

    QSignalSpy changed(&f().session.currentWinding(), &CurrentWinding::changed);
    // 10 µH: √(10 µH / 440 nH) = 4.77, so 5 turns; 5 × (12.7 − 7.15 + 2 × 4.8) mm = 7.6 cm of
    // wire, rounded up to 8.
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    // Only at least one signal is asked for, so a click that signals more than once also passes.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(state().inputs.wantedInductanceH.value_or(0.0), 10e-6);
    QVERIFY(state().figures.winding.has_value());
    QCOMPARE(state().figures.winding->turns, 5);
    QCOMPARE(state().figures.winding->wireLengthCm, 8.0F);
    QCOMPARE(f().text("Label44"), QStringLiteral("5"));

    // At 7.1 MHz and 5 V: XL = 2π · 7.1 MHz · 10 µH = 446.1 Ω; B = 5 V · 100 /
    // (4.44 · 7.1 · 5 turns · 0.133 cm²) = 23.85 G.
    f().type("Text7", QStringLiteral("7,1"));
    f().type("Text8", QStringLiteral("5"));
    f().find<QPushButton>("CommandAnwendung2")->click();
    // A reference into the session's state, read at once before any further input changes it.
    const ApplicationFigures& application = state().figures.application;
    TORVIK_COMPARE_NEAR(application.reactanceOhm.value_or(0.0), 446.1, 0.05);
    TORVIK_COMPARE_NEAR(application.fluxGauss.value_or(0.0), 23.85, 0.01);
    QCOMPARE(state().inputs.frequencyHz.value_or(0.0), 7.1e6);
    QCOMPARE(state().inputs.voltage.value_or(0.0), 5.0);

    // 12 turns of their own: 12² × 440 nH = 63.36 µH.
    f().type("Text9", QStringLiteral("12"));
    f().find<QPushButton>("CommandL1")->click();
    TORVIK_COMPARE_NEAR(state().figures.inductanceOfTurnsH.value_or(0.0), 63.36e-6, 1e-10);

    // Another material: the core follows, and the winding is worked out again on it.
    f().choose("ComboFerritMat", QStringLiteral("61"));
    // The core keeps the material as an index into the family's materials, so the check looks up
    // the name there.
    QCOMPARE(f().session.catalog().families().front().material(state().core.material).name,
             std::string("61"));
    // Only asks that AL moved off 440, not for its new value.
    QVERIFY(state().core.shownAlNanohenries != 440.0);
    QVERIFY(state().figures.winding.has_value());

    // Nothing new, nothing said.
    const auto before = changed.count();
    // Setting the very state already held must not signal.
    f().session.currentWinding().set(state());
    QCOMPARE(changed.count(), before);
}

void TestCurrentWinding::editingATurnsFieldTakesItsFiguresAway() {
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    f().type("Text9", QStringLiteral("3"));
    f().find<QPushButton>("CommandL1")->click();
    QVERIFY(state().figures.winding && state().figures.inductanceOfTurnsH);
    // One keystroke in the turns field, with no button clicked, clears only the inductance worked
    // out from those turns; the winding from the wanted inductance stays.
    QTest::keyClick(f().find<QLineEdit>("Text9"), Qt::Key_4);
    QVERIFY(!state().figures.inductanceOfTurnsH);
    QVERIFY(state().figures.winding);
    // The key is added to the "10" already there, giving "100", which the state reads as 100 µH at
    // once; the winding worked out for 10 µH is dropped until the button is clicked again.
    QTest::keyClick(f().find<QLineEdit>("Text6"), Qt::Key_0);
    QVERIFY(!state().figures.winding);
    QCOMPARE(state().inputs.wantedInductanceH.value_or(0.0), 100e-6);
}

void TestCurrentWinding::theUnknownCoreAndTheAirCoils() {
    // Tabs count from 1, and the unknown-core tab follows the last catalog page; the tab after it
    // leaves no core in use.
    const int unknownTab = static_cast<int>(f().window->catalogPages().size()) + 1;
    f().window->selectTab(unknownTab);
    QCOMPARE(state().core.source, CoreInUse::Source::Unknown);
    QCOMPARE(state().core.shownAlNanohenries, 0.0);
    f().type("txtALunb", QStringLiteral("1000"));
    f().type("txtDaUnb", QStringLiteral("20"));
    f().type("txtDiUnb", QStringLiteral("10"));
    // "x" is no number, so the height counts as 0 while the other three fields keep what was
    // typed.
    f().type("txtHunb", QStringLiteral("x"));
    // Typed is kept as typed: what is no number counts as none.
    QCOMPARE(state().core.shownAlNanohenries, 1000.0);
    QCOMPARE(state().core.millimetres, (CoreDimensions{20.0, 10.0, 0.0}));
    QVERIFY(state().core.family == nullptr);

    f().window->selectTab(unknownTab + 1);
    QCOMPARE(state().core.source, CoreInUse::Source::None);
}

void TestCurrentWinding::anOpenedFinderRowIsTheSameAsTyping() {
    f().window->calculations()->openInductor(QStringLiteral("10"), 1, QStringLiteral("7,1"),
                                             QStringLiteral("5"));
    // The copy is taken before openChoke, so the later comparison leaves out the turns figure that
    // the manual run never works out.
    const WindingState opened = state();
    f().window->calculations()->openChoke(12);
    TORVIK_COMPARE_NEAR(state().figures.inductanceOfTurnsH.value_or(0.0), 63.36e-6, 1e-10);

    // The new fixture replaces the old window, so the typed run starts again from the default
    // catalog core, as the opened one did.
    fixture_ = std::make_unique<test::MainWindowFixture>();
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    f().type("Text7", QStringLiteral("7,1"));
    f().type("Text8", QStringLiteral("5"));
    f().find<QPushButton>("CommandAnwendung2")->click();
    // The whole state, inputs and figures alike, must match what opening the finder row gave.
    QCOMPARE(state(), opened);
}

QTEST_MAIN(TestCurrentWinding)
#include "tst_currentwinding.moc"
