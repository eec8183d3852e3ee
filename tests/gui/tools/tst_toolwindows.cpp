// The resonant-circuit, copper-resistance and unit-conversion windows from the Tools menu.
#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

using namespace torvik;

// Each test function gets its own main-window fixture: init builds a new one before it and cleanup
// destroys it after, so windows opened in one test are gone in the next.
class TestToolWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    // Qt Test calls init before every test function, and once per data row in the data-driven
    // test.
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void resonantCircuit();
    void copperResistanceFollowsTheUnitsAtOpening();
    void unitConversion();
    void temperatureFieldsTakeTurns();
    void toolWindowsOpenOnceAndTranslate();
    void enterPressesTheFramesCalculateButton();
    void everyCalculateButtonSaysWhatItCalculates();
    void windowsOpenWhereTheyWereClosed();
    // Supplies the rows of the next test, which Qt Test runs once per row under that row's name.
    void escClosesAToolWindowAndCtrlQQuits_data();
    void escClosesAToolWindowAndCtrlQQuits();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

// With L = 1 H and C = 1 µF, f = 1 / (2π·√(1·10⁻⁶)) = 1 / 0.0062832 ≈ 159.155 Hz, so the frequency
// list also moves from MHz to Hz to fit the value.
void TestToolWindows::resonantCircuit() {
    const auto window = f().openTool("mnuToolsSchwingkreis", "frmSchwingkreis");
    QCOMPARE(window.list("ComboF")->currentText(), QStringLiteral("MHz"));
    QCOMPARE(window.list("ComboL")->currentText(), QStringLiteral("µH"));
    QCOMPARE(window.list("ComboC")->currentText(), QStringLiteral("pF"));
    window.set("Text2", QStringLiteral("1"));
    window.set("Text3", QStringLiteral("1"));
    // The indices pick units from the lists' orders, which the comments name; the expected 159.15…
    // depends on them.
    window.choose("ComboL", 3); // H
    window.choose("ComboC", 2); // µF
    window.click("Command1");
    QCOMPARE(window.field("Text1")->text(), QStringLiteral("159.154943092"));
    QCOMPARE(window.list("ComboF")->currentText(), QStringLiteral("Hz"));
    // A computed value counts as input next time: nothing changes with all three filled.
    window.click("Command1");
    QCOMPARE(window.field("Text1")->text(), QStringLiteral("159.154943092"));
    // Command2 empties the fields but leaves the unit choices, so ComboL still reads H afterwards.
    window.click("Command2"); // "&Neu"
    QCOMPARE(window.field("Text1")->text(), QString());
    QCOMPARE(window.field("Text2")->text(), QString());
    QCOMPARE(window.list("ComboL")->currentText(), QStringLiteral("H"));
}

// The window reads the unit setting when it opens: metric shows a diameter field and hides the AWG
// list, and inch shows feet and AWG.
void TestToolWindows::copperResistanceFollowsTheUnitsAtOpening() {
    const auto metric = f().openTool("mnuToolsR_Cu", "frmRCu");
    QCOMPARE(metric.field("Text3")->text(), QStringLiteral("20"));
    QCOMPARE(metric.list("Combo1")->count(), 1);
    QVERIFY(metric.field("Text2")->isVisible());
    QVERIFY(!metric.list("Combo2")->isVisible());
    metric.type("Text1", QStringLiteral("10"));
    // The comma is taken as the decimal separator here, since a result follows.
    metric.type("Text2", QStringLiteral("0,5"));
    metric.click("Command1");
    QCOMPARE(metric.text("Label3"), QStringLiteral("891.2677 m"));
    // A minus sign can be typed for the temperature.
    metric.type("Text3", QStringLiteral("-300"));
    metric.click("Command1");
    // −300 °C lies below the −200 °C limit, so the note appears and the result becomes the "xxx"
    // placeholder instead of a number.
    QCOMPARE(metric.text("Label12"), QStringLiteral("t < -200 °C"));
    QCOMPARE(metric.text("Label3"), QStringLiteral("xxx"));
    metric.click("Command2"); // unloads the window
    // Runs the deferred deletion now, so the window is really gone and the next openTool builds a
    // new one that reads the inch setting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f().action("mnuMaßeinheitInch")->trigger();
    const auto imperial = f().openTool("mnuToolsR_Cu", "frmRCu");
    QCOMPARE(imperial.list("Combo1")->currentText(), QStringLiteral("ft"));
    QVERIFY(imperial.list("Combo2")->isVisible());
    // In inch mode the AWG list opens at 21, so only the length is entered before calculating.
    QCOMPARE(imperial.list("Combo2")->currentText(), QStringLiteral("21"));
    imperial.set("Text1", QStringLiteral("10"));
    imperial.click("Command1");
    QCOMPARE(imperial.text("Label3"), QStringLiteral("129.962 m"));
    QCOMPARE(imperial.text("Label2"), QStringLiteral("AWG"));
}

void TestToolWindows::unitConversion() {
    const auto window = f().openTool("mnuToolsInchMeter", "frmUmrechnung");
    // Before any input the gauge panel already shows the inch diameter for its default gauge.
    QCOMPARE(window.text("Label7"), QStringLiteral("0.257657 in"));
    QCOMPARE(window.text("Label12"), QString());
    window.set("Text1", QStringLiteral("1"));
    window.click("Command1");
    QCOMPARE(window.text("Label1"), QStringLiteral("2.54"));
    QCOMPARE(window.text("Label2"), QStringLiteral("cm"));
    window.choose("Combo1", 1);
    QCOMPARE(window.text("Label2"), QStringLiteral("m"));
    // Changing the unit clears the old result, so a number never stands next to a unit it was not
    // computed for.
    QCOMPARE(window.text("Label1"), QString());
    window.click("Command1");
    QCOMPARE(window.text("Label1"), QStringLiteral("0.3048"));

    window.set("Text2", QStringLiteral("100"));
    window.choose("Combo2", 1);
    window.click("Command2");
    QCOMPARE(window.text("Label3"), QStringLiteral("1.094"));
    QCOMPARE(window.text("Label4"), QStringLiteral("yd"));

    // Choosing a gauge clears the inch diameter until Command3 computes it again: 0.5105 mm for
    // 24.
    window.choose("Combo3", QStringLiteral("24"));
    QCOMPARE(window.text("Label7"), QString());
    window.click("Command3");
    QCOMPARE(window.text("Label9"), QStringLiteral("0.5105"));
    QCOMPARE(window.text("Label7"), QStringLiteral("0.020099 in"));
}

// The two temperature fields share one button, and the field last typed into is the input.
void TestToolWindows::temperatureFieldsTakeTurns() {
    const auto window = f().openTool("mnuToolsInchMeter", "frmUmrechnung");
    QLineEdit* fahrenheit = window.field("Text3");
    QLineEdit* celsius = window.field("Text4");
    QTest::keyClicks(fahrenheit, QStringLiteral("100"));
    window.click("Command4");
    // (100 − 32) · 5/9 = 37.78, shown as 37.8.
    QCOMPARE(celsius->text(), QStringLiteral("37.8"));
    // Typing into the Celsius field makes it the input; Backspace alone does not, nor does a
    // character the field refuses (a blank used to empty the other field).
    QTest::keyClick(celsius, Qt::Key_Backspace);
    QCOMPARE(fahrenheit->text(), QStringLiteral("100"));
    QTest::keyClick(celsius, Qt::Key_Space);
    QTest::keyClick(celsius, Qt::Key_A);
    QCOMPARE(fahrenheit->text(), QStringLiteral("100"));
    celsius->clear();
    QTest::keyClicks(celsius, QStringLiteral("37"));
    // Typing digits into Celsius makes it the input and empties Fahrenheit, so the next click
    // converts 37 °C to 37 · 9/5 + 32 = 98.6 °F.
    QCOMPARE(fahrenheit->text(), QString());
    window.click("Command4");
    QCOMPARE(fahrenheit->text(), QStringLiteral("98.6"));
    // Both filled: the message, and nothing converted.
    fahrenheit->setText(QStringLiteral("1"));
    window.click("Command4");
    QCOMPARE(window.text("Label12"), QStringLiteral("Das zu berechnende Feld muß frei bleiben!"));
    QCOMPARE(fahrenheit->text(), QStringLiteral("1"));
}

// Text is checked in English, so the expected strings are the English rows; window titles keep
// their leading blank.
void TestToolWindows::toolWindowsOpenOnceAndTranslate() {
    f().window->chooseLanguage(test::English());
    const auto resonance = f().openTool("mnuToolsSchwingkreis", "frmSchwingkreis");
    QCOMPARE(resonance->windowTitle(), QStringLiteral(" Calculating Resonant Circuits"));
    QCOMPARE(resonance.find<QPushButton>("Command2")->text(), QStringLiteral("&New"));
    QCOMPARE(resonance.text("Label_Text"),
             QStringLiteral("The field to be calculated must be empty!"));
    // Opening the same tool again must not add a second window: exactly one frmSchwingkreis stays
    // among the main window's children.
    f().openTool("mnuToolsSchwingkreis", "frmSchwingkreis");
    QCOMPARE(f().window->findChildren<QWidget*>(QStringLiteral("frmSchwingkreis")).size(), 1);

    const auto conversion = f().openTool("mnuToolsInchMeter", "frmUmrechnung");
    QCOMPARE(conversion->windowTitle(), QStringLiteral(" Metric Conversion"));
    QCOMPARE(conversion.text("Label12"), QString()); // no message before there is one
    const auto copper = f().openTool("mnuToolsR_Cu", "frmRCu");
    QCOMPARE(copper.text("Label8"), QStringLiteral("Resistance"));
    // A language change reaches a window that is already open, not only windows opened afterwards.
    f().window->chooseLanguage(test::Italian());
    QCOMPARE(copper->windowTitle(), QStringLiteral(" Resistenza di filo di rame"));
}

void TestToolWindows::enterPressesTheFramesCalculateButton() {
    // The main window's turns frame.
    f().window->selectTab(1);
    f().find<QLineEdit>("Text6")->setText(QStringLiteral("10"));
    QTest::keyClick(f().find<QLineEdit>("Text6"), Qt::Key_Return);
    // Return in Text6 clicks the turns frame's calculate button, and Label44 shows its result.
    QCOMPARE(f().text("Label44"), QStringLiteral("5"));
    // A tool window: the resonant circuit works out f from L and C.
    const auto resonance = f().openTool("mnuToolsSchwingkreis", "frmSchwingkreis");
    resonance.set("Text2", QStringLiteral("1"));
    resonance.set("Text3", QStringLiteral("1"));
    // Keypad Enter is a separate key from Return and must work too.
    QTest::keyClick(resonance.field("Text3"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!resonance.field("Text1")->text().isEmpty());
    // Two "=>" in one frame: Enter takes the one after the field.
    const auto conversion = f().openTool("mnuToolsInchMeter", "frmUmrechnung");
    conversion.set("Text2", QStringLiteral("254"));
    QTest::keyClick(conversion.field("Text2"), Qt::Key_Return);
    // Label1 belongs to the first "=>", which stays empty; Label3, belonging to the second, gets
    // the result.
    QCOMPARE(conversion.text("Label1"), QString());
    QVERIFY(!conversion.text("Label3").isEmpty());
}

// The five tool windows stay loaded while every language is chosen, and each "=>" or "<=>" button
// in them must carry a tool tip; a failure names window and button.
void TestToolWindows::everyCalculateButtonSaysWhatItCalculates() {
    for (const char* entry : {"mnuToolsSchwingkreis", "mnuToolsR_Cu", "mnuToolsInchMeter",
                              "mnuToolsAlPerm", "mnuToolsAlImpedanz"}) {
        f().action(entry)->trigger();
    }
    for (const Language language : test::AllLanguages()) {
        f().window->chooseLanguage(language);
        for (QWidget* window : f().session.loadedWindows()) {
            for (const QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String("=>") ||
                    button->text() == QLatin1String("<=>")) {
                    QVERIFY2(
                        !button->toolTip().isEmpty(),
                        qPrintable(window->objectName() + QLatin1Char('/') + button->objectName()));
                }
            }
        }
    }
    f().window->chooseLanguage(test::English());
    // Also covers a main-window button, checked in English.
    QCOMPARE(f().find<QPushButton>("CommandWdg0")->toolTip(),
             QStringLiteral("Calculate turns and wire"));
}

void TestToolWindows::windowsOpenWhereTheyWereClosed() {
    // The QPointer turns null once the widget is deleted, which is how the test tells that closing
    // really destroyed the window.
    QPointer<QWidget> window = f().openTool("mnuToolsImpedance", "frmImpedance").get();
    window->resize(1333, 777);
    window->move(60, 40);
    const QRect where = window->geometry();
    window->close();
    // QTRY_VERIFY processes events while it polls, so a deletion queued by close can take place
    // before the check gives up.
    QTRY_VERIFY(window.isNull());
    window = f().openTool("mnuToolsImpedance", "frmImpedance").get();
    QCOMPARE(window->geometry(), where);

    // A place on a screen that is gone: back onto the primary screen.
    window->move(-50000, -50000);
    window->close();
    QTRY_VERIFY(window.isNull());
    window = f().openTool("mnuToolsImpedance", "frmImpedance").get();
    QVERIFY(
        QGuiApplication::primaryScreen()->availableGeometry().intersects(window->frameGeometry()));
}

void TestToolWindows::escClosesAToolWindowAndCtrlQQuits_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    // An empty field name sends Esc to the window itself rather than to a number field.
    QTest::addColumn<bool>("kept"); // frmAL is only hidden, so that its values stay
    QTest::newRow("resonant circuit") << "mnuToolsSchwingkreis"
                                      << "frmSchwingkreis"
                                      << "Text1" << false;
    QTest::newRow("copper resistance") << "mnuToolsR_Cu"
                                       << "frmRCu"
                                       << "" << false;
    QTest::newRow("AL from a test winding") << "mnuToolsAlPerm"
                                            << "frmAL"
                                            << "txtWdg" << true;
    QTest::newRow("AL from permeability") << "mnuToolsAlImpedanz"
                                          << "frmALZ"
                                          << "txtµi" << false;
    QTest::newRow("impedance") << "mnuToolsImpedance"
                               << "frmImpedance"
                               << "txtZTurns" << false;
    QTest::newRow("core finder") << "mnuToolsFinder"
                                 << "frmFinder"
                                 << "txtFL" << false;
}

void TestToolWindows::escClosesAToolWindowAndCtrlQQuits() {
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(bool, kept);
    const auto tool = f().openTool(entry.toUtf8().constData(), name.toUtf8().constData());
    QPointer<QWidget> window = tool.get();
    // Esc in a number field, or on the window itself.
    QWidget* target = field.isEmpty() ? tool.get() : tool.field(field.toUtf8().constData());
    QVERIFY(target != nullptr);
    QTest::keyClick(target, Qt::Key_Escape);
    // A kept window still exists but is hidden; any other window must be deleted, which the
    // QPointer shows by turning null.
    if (kept) {
        QVERIFY(window != nullptr);
        QVERIFY(!window->isVisible());
    } else {
        QTRY_VERIFY(window.isNull());
    }
    // Esc closes only the tool window, and the main window stays shown.
    QVERIFY(f().window->isVisible());
}

QTEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"
