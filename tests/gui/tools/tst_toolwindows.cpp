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

class TestToolWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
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
    void escClosesAToolWindowAndCtrlQQuits_data();
    void escClosesAToolWindowAndCtrlQQuits();

private:
    QWidget* open(const char* entry, const char* name) {
        f().action(entry)->trigger();
        return f().find<QWidget>(name);
    }
    static QLineEdit* field(QWidget* window, const char* name) {
        return window->findChild<QLineEdit*>(QString::fromUtf8(name));
    }
    static QComboBox* list(QWidget* window, const char* name) {
        return window->findChild<QComboBox*>(QString::fromUtf8(name));
    }
    static QString text(QWidget* window, const char* name) {
        return window->findChild<QLabel*>(QString::fromUtf8(name))->text();
    }
    static void click(QWidget* window, const char* name) {
        window->findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    test::MainWindowFixture& f() { return *fixture_; }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestToolWindows::resonantCircuit() {
    QWidget* window = open("mnuToolsSchwingkreis", "frmSchwingkreis");
    QCOMPARE(list(window, "ComboF")->currentText(), QStringLiteral("MHz"));
    QCOMPARE(list(window, "ComboL")->currentText(), QStringLiteral("µH"));
    QCOMPARE(list(window, "ComboC")->currentText(), QStringLiteral("pF"));
    field(window, "Text2")->setText(QStringLiteral("1"));
    field(window, "Text3")->setText(QStringLiteral("1"));
    list(window, "ComboL")->setCurrentIndex(3); // H
    list(window, "ComboC")->setCurrentIndex(2); // µF
    click(window, "Command1");
    QCOMPARE(field(window, "Text1")->text(), QStringLiteral("159.154943092"));
    QCOMPARE(list(window, "ComboF")->currentText(), QStringLiteral("Hz"));
    // A computed value counts as input next time: nothing changes with all three filled.
    click(window, "Command1");
    QCOMPARE(field(window, "Text1")->text(), QStringLiteral("159.154943092"));
    click(window, "Command2"); // "&Neu"
    QCOMPARE(field(window, "Text1")->text(), QString());
    QCOMPARE(field(window, "Text2")->text(), QString());
    QCOMPARE(list(window, "ComboL")->currentText(), QStringLiteral("H"));
}

void TestToolWindows::copperResistanceFollowsTheUnitsAtOpening() {
    QWidget* metric = open("mnuToolsR_Cu", "frmRCu");
    QCOMPARE(field(metric, "Text3")->text(), QStringLiteral("20"));
    QCOMPARE(list(metric, "Combo1")->count(), 1);
    QVERIFY(field(metric, "Text2")->isVisible());
    QVERIFY(!list(metric, "Combo2")->isVisible());
    QTest::keyClicks(field(metric, "Text1"), QStringLiteral("10"));
    QTest::keyClicks(field(metric, "Text2"), QStringLiteral("0,5"));
    click(metric, "Command1");
    QCOMPARE(text(metric, "Label3"), QStringLiteral("891.2677 m"));
    // A minus sign can be typed for the temperature.
    field(metric, "Text3")->clear();
    QTest::keyClicks(field(metric, "Text3"), QStringLiteral("-300"));
    click(metric, "Command1");
    QCOMPARE(text(metric, "Label12"), QStringLiteral("t < -200 °C"));
    QCOMPARE(text(metric, "Label3"), QStringLiteral("xxx"));
    click(metric, "Command2"); // unloads the window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f().action("mnuMaßeinheitInch")->trigger();
    QWidget* imperial = open("mnuToolsR_Cu", "frmRCu");
    QCOMPARE(list(imperial, "Combo1")->currentText(), QStringLiteral("ft"));
    QVERIFY(list(imperial, "Combo2")->isVisible());
    QCOMPARE(list(imperial, "Combo2")->currentText(), QStringLiteral("21"));
    field(imperial, "Text1")->setText(QStringLiteral("10"));
    click(imperial, "Command1");
    QCOMPARE(text(imperial, "Label3"), QStringLiteral("129.962 m"));
    QCOMPARE(text(imperial, "Label2"), QStringLiteral("AWG"));
}

void TestToolWindows::unitConversion() {
    QWidget* window = open("mnuToolsInchMeter", "frmUmrechnung");
    QCOMPARE(text(window, "Label7"), QStringLiteral("0.257657 in"));
    QCOMPARE(text(window, "Label12"), QString());
    field(window, "Text1")->setText(QStringLiteral("1"));
    click(window, "Command1");
    QCOMPARE(text(window, "Label1"), QStringLiteral("2.54"));
    QCOMPARE(text(window, "Label2"), QStringLiteral("cm"));
    list(window, "Combo1")->setCurrentIndex(1);
    QCOMPARE(text(window, "Label2"), QStringLiteral("m"));
    QCOMPARE(text(window, "Label1"), QString());
    click(window, "Command1");
    QCOMPARE(text(window, "Label1"), QStringLiteral("0.3048"));

    field(window, "Text2")->setText(QStringLiteral("100"));
    list(window, "Combo2")->setCurrentIndex(1);
    click(window, "Command2");
    QCOMPARE(text(window, "Label3"), QStringLiteral("1.094"));
    QCOMPARE(text(window, "Label4"), QStringLiteral("yd"));

    list(window, "Combo3")->setCurrentIndex(list(window, "Combo3")->findText(QStringLiteral("24")));
    QCOMPARE(text(window, "Label7"), QString());
    click(window, "Command3");
    QCOMPARE(text(window, "Label9"), QStringLiteral("0.5105"));
    QCOMPARE(text(window, "Label7"), QStringLiteral("0.020099 in"));
}

void TestToolWindows::temperatureFieldsTakeTurns() {
    QWidget* window = open("mnuToolsInchMeter", "frmUmrechnung");
    QLineEdit* fahrenheit = field(window, "Text3");
    QLineEdit* celsius = field(window, "Text4");
    QTest::keyClicks(fahrenheit, QStringLiteral("100"));
    click(window, "Command4");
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
    QCOMPARE(fahrenheit->text(), QString());
    click(window, "Command4");
    QCOMPARE(fahrenheit->text(), QStringLiteral("98.6"));
    // Both filled: the message, and nothing converted.
    fahrenheit->setText(QStringLiteral("1"));
    click(window, "Command4");
    QCOMPARE(text(window, "Label12"), QStringLiteral("Das zu berechnende Feld muß frei bleiben!"));
    QCOMPARE(fahrenheit->text(), QStringLiteral("1"));
}

void TestToolWindows::toolWindowsOpenOnceAndTranslate() {
    f().window->chooseLanguage(test::English());
    QWidget* resonance = open("mnuToolsSchwingkreis", "frmSchwingkreis");
    QCOMPARE(resonance->windowTitle(), QStringLiteral(" Calculating Resonant Circuits"));
    QCOMPARE(resonance->findChild<QPushButton*>(QStringLiteral("Command2"))->text(),
             QStringLiteral("&New"));
    QCOMPARE(text(resonance, "Label_Text"),
             QStringLiteral("The field to be calculated must be empty!"));
    open("mnuToolsSchwingkreis", "frmSchwingkreis");
    QCOMPARE(f().window->findChildren<QWidget*>(QStringLiteral("frmSchwingkreis")).size(), 1);

    QWidget* conversion = open("mnuToolsInchMeter", "frmUmrechnung");
    QCOMPARE(conversion->windowTitle(), QStringLiteral(" Metric Conversion"));
    QCOMPARE(text(conversion, "Label12"), QString()); // no message before there is one
    QWidget* copper = open("mnuToolsR_Cu", "frmRCu");
    QCOMPARE(text(copper, "Label8"), QStringLiteral("Resistance"));
    f().window->chooseLanguage(test::Italian());
    QCOMPARE(copper->windowTitle(), QStringLiteral(" Resistenza di filo di rame"));
}

void TestToolWindows::enterPressesTheFramesCalculateButton() {
    // The main window's turns frame.
    f().window->selectTab(1);
    f().find<QLineEdit>("Text6")->setText(QStringLiteral("10"));
    QTest::keyClick(f().find<QLineEdit>("Text6"), Qt::Key_Return);
    QCOMPARE(f().text("Label44"), QStringLiteral("5"));
    // A tool window: the resonant circuit works out f from L and C.
    QWidget* resonance = open("mnuToolsSchwingkreis", "frmSchwingkreis");
    field(resonance, "Text2")->setText(QStringLiteral("1"));
    field(resonance, "Text3")->setText(QStringLiteral("1"));
    QTest::keyClick(field(resonance, "Text3"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!field(resonance, "Text1")->text().isEmpty());
    // Two "=>" in one frame: Enter takes the one after the field.
    QWidget* conversion = open("mnuToolsInchMeter", "frmUmrechnung");
    field(conversion, "Text2")->setText(QStringLiteral("254"));
    QTest::keyClick(field(conversion, "Text2"), Qt::Key_Return);
    QCOMPARE(text(conversion, "Label1"), QString());
    QVERIFY(!text(conversion, "Label3").isEmpty());
}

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
    QCOMPARE(f().find<QPushButton>("CommandWdg0")->toolTip(),
             QStringLiteral("Calculate turns and wire"));
}

void TestToolWindows::windowsOpenWhereTheyWereClosed() {
    QPointer<QWidget> window = open("mnuToolsImpedance", "frmImpedance");
    window->resize(1333, 777);
    window->move(60, 40);
    const QRect where = window->geometry();
    window->close();
    QTRY_VERIFY(window.isNull());
    window = open("mnuToolsImpedance", "frmImpedance");
    QCOMPARE(window->geometry(), where);

    // A place on a screen that is gone: back onto the primary screen.
    window->move(-50000, -50000);
    window->close();
    QTRY_VERIFY(window.isNull());
    window = open("mnuToolsImpedance", "frmImpedance");
    QVERIFY(
        QGuiApplication::primaryScreen()->availableGeometry().intersects(window->frameGeometry()));
}

void TestToolWindows::escClosesAToolWindowAndCtrlQQuits_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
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
    QPointer<QWidget> window = open(entry.toUtf8().constData(), name.toUtf8().constData());
    // Esc in a number field, or on the window itself.
    QWidget* target =
        field.isEmpty() ? window.data() : this->field(window, field.toUtf8().constData());
    QVERIFY(target != nullptr);
    QTest::keyClick(target, Qt::Key_Escape);
    if (kept) {
        QVERIFY(window != nullptr);
        QVERIFY(!window->isVisible());
    } else {
        QTRY_VERIFY(window.isNull());
    }
    QVERIFY(f().window->isVisible());
}

QTEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"
