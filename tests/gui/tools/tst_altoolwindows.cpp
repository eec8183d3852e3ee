// The AL tool windows from the Tools menu, and the unknown-core page taking their values over.
#include "tools/AlToolWindow.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QPushButton>

using namespace torvik;

// Each test gets a fresh main window fixture from init and drops it in cleanup, so tool windows
// opened in one test never reach the next.
class TestAlToolWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void testWindingWindowKeepsItsValuesWhenHidden();
    void copyButtonsWithNoToolOpenChangeNothing();
    void copyButtonsPreferTheTestWinding();
    void toolWindowsFollowTheLanguage();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    // Wraps the fixture's openTool for AlToolWindow, so a test names only the menu entry and the
    // tool window's object name.
    test::WindowControls<AlToolWindow> open(const char* entry, const char* name) {
        return f().openTool<AlToolWindow>(entry, name);
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

// The 49.0 expected after Command1 matches 4.9 · 1000 / 10², from the 10 turns and the 4.9 typed
// below.
void TestAlToolWindows::testWindingWindowKeepsItsValuesWhenHidden() {
    const auto al = open("mnuToolsAlPerm", "frmAL");
    QVERIFY(al->isVisible());
    QCOMPARE(al.field("txtBesch")->text(), QStringLiteral("0.00"));
    al.set("txtWdg", "10");
    al.set("txtL", "4.9");
    al.set("txtDa", "12.7");
    al.set("txtDi", "7.7");
    al.set("txtH", "4.83");
    al.click("Command1");
    QCOMPARE(al->alText(), QStringLiteral("49.0"));
    QCOMPARE(al.text("lbµi"), QStringLiteral("101.4"));
    QCOMPARE(al.text("lbAe"), QStringLiteral("11.8"));

    // Command2 only hides the window: reopening it from the menu must return the same object, with
    // its result kept.
    al.click("Command2");
    QVERIFY(!al->isVisible());
    const auto again = open("mnuToolsAlPerm", "frmAL");
    QCOMPARE(again.get(), al.get());
    QCOMPARE(again->alText(), QStringLiteral("49.0"));
}

void TestAlToolWindows::copyButtonsWithNoToolOpenChangeNothing() {
    // With no AL tool window open, both copy buttons on this page must leave the typed 33 and the
    // empty outer diameter untouched.
    f().window->selectTab(6);
    f().find<QLineEdit>("txtALunb")->setText(QStringLiteral("33"));
    f().find<QPushButton>("Command1")->click();
    f().find<QPushButton>("Command2")->click();
    QCOMPARE(f().find<QLineEdit>("txtALunb")->text(), QStringLiteral("33"));
    QCOMPARE(f().find<QLineEdit>("txtDaUnb")->text(), QString());
}

// frmAL wins field by field: its AL, outer diameter and height are copied, and frmALZ fills only
// the inner diameter that frmAL leaves blank.
void TestAlToolWindows::copyButtonsPreferTheTestWinding() {
    const auto al = open("mnuToolsAlPerm", "frmAL");
    al.set("txtWdg", "10");
    // Commas are kept as typed, so the outer diameter arrives on the page as 12,5.
    al.set("txtL", "4,9");
    al.set("txtDa", "12,5");
    // Only spaces are typed here, and they count as empty, which is why the inner diameter comes
    // from frmALZ.
    al.set("txtDi", "   ");
    al.set("txtH", "4.83");
    al.click("Command1");
    const auto alz = open("mnuToolsAlImpedanz", "frmALZ");
    alz.set("txtµi", "125");
    alz.set("txtDa", "14");
    alz.set("txtDi", "8");
    alz.set("txtH", "5");
    alz.click("Command1");

    f().window->selectTab(6);
    f().find<QPushButton>("Command1")->click();
    f().find<QPushButton>("Command2")->click();
    QCOMPARE(f().find<QLineEdit>("txtALunb")->text(), QStringLiteral("49.0"));
    QCOMPARE(f().find<QLineEdit>("txtDaUnb")->text(), QStringLiteral("12,5"));
    QCOMPARE(f().find<QLineEdit>("txtDiUnb")->text(), QStringLiteral("8"));
    QCOMPARE(f().find<QLineEdit>("txtHunb")->text(), QStringLiteral("4.83"));

    // The copied comma value works in the turns calculation.
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    // The label shows 15 for 14.3, so the turns are rounded up.
    QCOMPARE(f().text("Label44"), QStringLiteral("15")); // √(10000/49) = 14.3

    // frmALZ's own button unloads it: its values are gone.
    alz.click("Command2");
    // Runs pending deferred deletions so the unloaded frmALZ is really destroyed before the page's
    // Command2 looks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared first, so any value that a surviving frmALZ copied back would show up in the check.
    f().find<QLineEdit>("txtDiUnb")->clear();
    f().find<QPushButton>("Command2")->click();
    QCOMPARE(f().find<QLineEdit>("txtDiUnb")->text(), QString());
}

void TestAlToolWindows::toolWindowsFollowTheLanguage() {
    // English is set before the window opens and French while it is open; both must relabel it,
    // and frmALZ opened afterwards starts in French.
    f().window->chooseLanguage(test::English());
    const auto al = open("mnuToolsAlPerm", "frmAL");
    QCOMPARE(al->windowTitle(), QStringLiteral(" Determine AL and µi"));
    QCOMPARE(al.text("Label17"), QStringLiteral("Coating"));
    f().window->chooseLanguage(test::French());
    QCOMPARE(al->windowTitle(), QStringLiteral(" Détermination de AL et µi"));
    const auto alz = open("mnuToolsAlImpedanz", "frmALZ");
    QCOMPARE(alz->windowTitle(), QStringLiteral(" Déterminer AL à partir de la perméabilité"));
}

QTEST_MAIN(TestAlToolWindows)
#include "tst_altoolwindows.moc"
