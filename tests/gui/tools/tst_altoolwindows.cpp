// The AL tool windows from the Tools menu, and the unknown-core page taking their values over.
#include "tools/AlToolWindow.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QPushButton>

using namespace torvik;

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
    AlToolWindow* open(const char* entry, const char* name) {
        f().action(entry)->trigger();
        return f().find<AlToolWindow>(name);
    }
    static void type(AlToolWindow* window, const char* field, const QString& text) {
        auto* edit = window->findChild<QLineEdit*>(QString::fromUtf8(field));
        edit->setText(text);
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestAlToolWindows::testWindingWindowKeepsItsValuesWhenHidden() {
    AlToolWindow* al = open("mnuToolsAlPerm", "frmAL");
    QVERIFY(al->isVisible());
    QCOMPARE(al->findChild<QLineEdit*>(QStringLiteral("txtBesch"))->text(), QStringLiteral("0.00"));
    type(al, "txtWdg", "10");
    type(al, "txtL", "4.9");
    type(al, "txtDa", "12.7");
    type(al, "txtDi", "7.7");
    type(al, "txtH", "4.83");
    al->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(al->alText(), QStringLiteral("49.0"));
    QCOMPARE(al->findChild<QLabel*>(QStringLiteral("lbµi"))->text(), QStringLiteral("101.4"));
    QCOMPARE(al->findChild<QLabel*>(QStringLiteral("lbAe"))->text(), QStringLiteral("11.8"));

    al->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QVERIFY(!al->isVisible());
    AlToolWindow* again = open("mnuToolsAlPerm", "frmAL");
    QCOMPARE(again, al);
    QCOMPARE(again->alText(), QStringLiteral("49.0"));
}

void TestAlToolWindows::copyButtonsWithNoToolOpenChangeNothing() {
    f().window->selectTab(6);
    f().find<QLineEdit>("txtALunb")->setText(QStringLiteral("33"));
    f().find<QPushButton>("Command1")->click();
    f().find<QPushButton>("Command2")->click();
    QCOMPARE(f().find<QLineEdit>("txtALunb")->text(), QStringLiteral("33"));
    QCOMPARE(f().find<QLineEdit>("txtDaUnb")->text(), QString());
}

void TestAlToolWindows::copyButtonsPreferTheTestWinding() {
    AlToolWindow* al = open("mnuToolsAlPerm", "frmAL");
    type(al, "txtWdg", "10");
    type(al, "txtL", "4,9");
    type(al, "txtDa", "12,5");
    type(al, "txtDi", "   ");
    type(al, "txtH", "4.83");
    al->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    AlToolWindow* alz = open("mnuToolsAlImpedanz", "frmALZ");
    type(alz, "txtµi", "125");
    type(alz, "txtDa", "14");
    type(alz, "txtDi", "8");
    type(alz, "txtH", "5");
    alz->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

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
    QCOMPARE(f().text("Label44"), QStringLiteral("15")); // √(10000/49) = 14.3

    // frmALZ's own button unloads it: its values are gone.
    alz->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f().find<QLineEdit>("txtDiUnb")->clear();
    f().find<QPushButton>("Command2")->click();
    QCOMPARE(f().find<QLineEdit>("txtDiUnb")->text(), QString());
}

void TestAlToolWindows::toolWindowsFollowTheLanguage() {
    f().window->chooseLanguage(test::English());
    AlToolWindow* al = open("mnuToolsAlPerm", "frmAL");
    QCOMPARE(al->windowTitle(), QStringLiteral(" Determine AL and µi"));
    QCOMPARE(al->findChild<QLabel*>(QStringLiteral("Label17"))->text(), QStringLiteral("Coating"));
    f().window->chooseLanguage(test::French());
    QCOMPARE(al->windowTitle(), QStringLiteral(" Détermination de AL et µi"));
    AlToolWindow* alz = open("mnuToolsAlImpedanz", "frmALZ");
    QCOMPARE(alz->windowTitle(), QStringLiteral(" Déterminer AL à partir de la perméabilité"));
}

QTEST_MAIN(TestAlToolWindows)
#include "tst_altoolwindows.moc"
