// The main window: tabs and what each shows, catalog selections on every page, and the turns
// calculation with its re-run after a selection.
#include "app/ToolWindows.h"
#include "frames/ApplicationFrame.h"
#include "pages/CatalogPage.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

using namespace torvik;

// Every test function, and every data row, gets a fresh main window from init and loses it in
// cleanup. The session, tab, units and fields therefore never carry over from one check to the
// next.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    // The default locale is put back to C after each test, because catalogSelectionInACommaLocale
    // switches it to German. Without that, later tests would see decimal commas.
    void cleanup() {
        fixture_.reset();
        QLocale::setDefault(QLocale::c());
    }

    void controlsCarryTheirNames();
    void tabsShowTheirPageAndFrames_data();
    void tabsShowTheirPageAndFrames();
    void tabsWrapWithControlTab();
    void tabStripCaptionsAndToolTips();
    void applicationFrameFollowsTheTurnsResult();

    void catalogSelection_data();
    void catalogSelection();
    void catalogSelectionInACommaLocale();
    void imperialUnitsShowTheStoredInchTexts();
    void colourCodes();

    void turnsWorkedExampleOnTheIronPowderPage();
    void turnsFollowAMaterialChange();
    void calculationsTakeTheCoreFromTheModelNotTheLabels();
    void turnsWithoutInductance();
    void turnsOnAMissingAlShowXXX();
    void turnsOverflowReportsAndEmptiesTheField();
    void turnsOnTheUnknownCorePage_data();
    void turnsOnTheUnknownCorePage();
    void editingTheInductanceEmptiesTheResults();
    void inductanceFromTurnsFollowsTheCore();
    void selectionWhilePrintingKeepsTheInductanceResults();
    void applicationCheckOnTheFerritePage();
    void turnsRunRefreshesTheOtherFrames();
    void airCoilPage();
    void airCoilPageInImperialUnits();
    void ctrlQQuitsFromAToolWindow();
    void theToolsMenuIsTheRegistry();
    void unitSwitchOnTheUnknownCorePageRecomputes();

private:
    // Valid only between init and cleanup, when fixture_ holds a fixture.
    test::MainWindowFixture& f() { return *fixture_; }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

// Each name must belong to exactly one widget anywhere below the window. A count of 1 catches a
// missing control as well as a duplicate one.
void TestMainWindow::controlsCarryTheirNames() {
    const char* names[] = {
        // the window, its strip, buttons, hint line and frames
        "tbsOptions", "cmdOK", "lbHinweis", "Frame4", "fraFerrit1", "fraAnwendung", "Frame1",
        "Frame2", "Frame3",
        // turns, inductance and application frames
        "Text6", "ComboL", "CommandWdg0", "Label44", "Label46", "Label47", "Label49", "Label50",
        "Text9", "CommandL1", "Label51", "Label52", "LabelFerrit1", "Label53", "Label54", "Text7",
        "ComboFreq", "Text8", "Combo3", "Combo4", "CommandAnwendung2", "Label55", "Label65",
        "Label66", "Label67", "Label68", "Label69", "Label70", "Label71", "Label73", "Label74",
        "Label75", "Label76", "Label78", "Label79", "Label80",
        // catalog pages
        "ComboFerrit1", "ComboFerritMat", "Label57", "Label60", "Label62", "Label58", "Label63",
        "Label64", "Label41", "Label30", "Label81", "Label33", "Label34", "Label35", "ComboEisen1",
        "ComboEisenMat", "LabelE57", "LabelE60", "LabelE62", "LabelE58", "LabelE63", "LabelE64",
        "LabelE41", "LabelE30", "LabelE81", "LabelE34", "LabelE35", "Label84", "Label85",
        "ComboSi1", "ComboSiMat", "lbSi57", "lbSi60", "lbSi62", "LabelFerroxcube1", "Label112",
        "Label115", "lbSi41", "lbSi30", "lbSi81", "Label104", "Label105", "ComboFer1",
        "ComboFerMat", "lbFer57", "lbFer60", "lbFer62", "lbFer8", "Label90", "lbFer90", "lbFer41",
        "lbFer30", "lbFer81", "lbFer84", "lbFer85", "ComboWE1", "ComboWEMat", "lbWE57", "lbWE60",
        "lbWE62", "Label117", "Label120", "Label123", "lbWE41", "lbWE30", "lbWE81",
        // unknown-core page
        "txtALunb", "txtDaUnb", "txtDiUnb", "txtHunb", "Command1", "Command2",
        // air-coil page
        "txtLuftInduk", "ComboLuft", "txtLuftD", "txtLuftLänge", "Command_Wdg_Luft", "Label5",
        "Label7", "Label9", "Label10", "Label11", "Label12", "Label13", "Label92", "Text1", "Text2",
        "Text3", "Command_L_Luft", "Label20", "Label21", "Text4", "ComboLeiter", "Label111",
        "Text5", "Command_Ldr_Luft", "Label26", "Label28", "Label23", "Label25", "Label118"};
    for (const char* name : names) {
        QCOMPARE(f().window->findChildren<QWidget*>(QString::fromUtf8(name)).size(), 1);
    }
    QCOMPARE(f().window->objectName(), QStringLiteral("frmOptions"));
    // The language, unit and info entries are looked up as actions, since they are menu entries
    // and not widgets.
    for (const char* entry :
         {"mnuSpracheDtsch", "mnuSpracheEngl", "mnuSpracheFranz", "mnuSpracheItal", "mnuSpracheCZ",
          "mnuMaßeinheitMeter", "mnuMaßeinheitInch", "mnuHelpInfo"}) {
        QVERIFY2(f().window->findChild<QAction*>(QString::fromUtf8(entry)) != nullptr, entry);
    }
}

// The frames show on tabs 1 to 6 but not on tab 7. The flux controls show only on tabs 1 and 2.
// For tab 3 that gives frames true and flux false.
void TestMainWindow::tabsShowTheirPageAndFrames_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("framesShown");
    QTest::addColumn<bool>("fluxShown");
    for (int tab = 1; tab <= 7; ++tab) {
        QTest::addRow("tab %d", tab) << tab << (tab != 7) << (tab <= 2);
    }
}

void TestMainWindow::tabsShowTheirPageAndFrames() {
    QFETCH(int, tab);
    QFETCH(bool, framesShown);
    QFETCH(bool, fluxShown);
    auto* tabs = f().find<QTabBar>("tbsOptions");
    // Tabs are counted from 1 here and from 0 in the tab bar, hence tab - 1.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab - 1).center());

    QCOMPARE(f().session.state().activeTab, tab);
    auto* pages = f().find<QStackedWidget>("picOptionsStack");
    // Pages are named from 0: tab 3 must show picOptions2.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("picOptions%1").arg(tab - 1));
    QVERIFY(pages->currentWidget()->isEnabled());
    for (const char* frame : {"Frame4", "fraFerrit1", "fraAnwendung"}) {
        QCOMPARE(f().find<QGroupBox>(frame)->isVisible(), framesShown);
    }
    // The frame's inner controls are checked only when the frame shows, because a hidden frame
    // hides them all anyway.
    if (framesShown) {
        for (const char* control :
             {"Text8", "Combo3", "Combo4", "Label66", "Label67", "Label69", "Label70", "Label71",
              "Label73", "Label75", "Label78", "Label80"}) {
            QCOMPARE(f().find(control)->isVisible(), fluxShown);
        }
        // Text7 and Label65 stay visible on every tab with frames, including those where the flux
        // controls are hidden.
        QVERIFY(f().find("Text7")->isVisible());
        QVERIFY(f().find("Label65")->isVisible());
    }
}

void TestMainWindow::tabsWrapWithControlTab() {
    auto* window = f().window.get();
    // Key presses go to the active window, so the window must be active before the shortcuts are
    // sent.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(f().session.state().activeTab, 1);
    // Backwards from the first tab wraps to the last (1 → 7), and forwards from the last wraps to
    // the first (7 → 1).
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f().session.state().activeTab, 7);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f().session.state().activeTab, 1);
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f().session.state().activeTab, 2);
    // The session's activeTab 2 corresponds to index 1 in the bar.
    QCOMPARE(f().find<QTabBar>("tbsOptions")->currentIndex(), 1);
    // Also from inside a numeric field.
    f().find<QLineEdit>("Text6")->setFocus();
    // The shortcut still switches tabs with focus in a line edit, moving from 2 to 3.
    QTest::keyClick(f().find<QLineEdit>("Text6"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f().session.state().activeTab, 3);
}

void TestMainWindow::tabStripCaptionsAndToolTips() {
    auto* tabs = f().find<QTabBar>("tbsOptions");
    // Captions keep their '&' mnemonic markers; the last two tabs have empty tooltips.
    const QStringList captions{"&Ferrit FT", "Eisen&pulver T",    "Ferro&xcube", "S&IFERRIT",
                               "&WE Ferrit", "&unbekannte Kerne", "&Luftspulen"};
    const QStringList tips{"AMIDON", "AMIDON", "Ferroxcube (Phillips)", "EPCOS", "Würth Elektronik",
                           "",       ""};
    // The count of 7 also keeps the indexes into the two lists in range.
    QCOMPARE(tabs->count(), 7);
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        QCOMPARE(tabs->tabToolTip(i), tips[i]);
    }
}

// fraAnwendung stays disabled until a turns run succeeds, and switching tabs does not enable it.
// Once enabled, it stays enabled on another tab.
void TestMainWindow::applicationFrameFollowsTheTurnsResult() {
    auto* frame = f().find<QGroupBox>("fraAnwendung");
    QVERIFY(!frame->isEnabled());
    f().window->selectTab(2);
    QVERIFY(!frame->isEnabled());
    f().window->selectTab(1);
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QVERIFY(frame->isEnabled());
    QVERIFY(f().find("Label68")->isEnabled());
    f().window->selectTab(2);
    QVERIFY(frame->isEnabled());
}

void TestMainWindow::catalogSelection_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("material");
    // Each entry is "name=text"; the text may be empty, which demands an empty label.
    QTest::addColumn<QStringList>("labels"); // name=text pairs

    const auto labels = [](std::initializer_list<const char*> pairs) {
        QStringList list;
        for (const char* pair : pairs) {
            list << QString::fromUtf8(pair);
        }
        return list;
    };
    QTest::newRow("iron powder T50 in 2")
        << 2 << "T50"
        << "2"
        << labels({"LabelE57=12.70", "LabelE60=7.70", "LabelE62=4.83", "LabelE41=4.9",
                   "LabelE30=10", "LabelE34=1...30", "LabelE81="});
    // A combination that is not made shows AL 0.0 and the not-available text in the remarks label.
    QTest::newRow("iron powder T12 in 7 not made")
        << 2 << "T12"
        << "7" << labels({"LabelE41=0.0", "LabelE81=Dieser Typ ist nicht verfügbar!"});
    QTest::newRow("FT50 in 43") << 1 << "FT50"
                                << "43"
                                << labels({"Label57=12.70", "Label60=7.15", "Label62=4.80",
                                           "Label41=440.0", "Label30=850", "Label33=0.01 - 1",
                                           "Label34=1 - 50", "Label35=30 - 600", "Label81="});
    QTest::newRow("FT50A in H") << 1 << "FT50A"
                                << "H" << labels({"Label41=1770.0"});
    QTest::newRow("SIFERRIT R10 in N30")
        << 4 << "R10"
        << "N30"
        << labels({"lbSi57=10.80", "lbSi41=1760.0", "lbSi30=4300", "Label105=0...400 KHz",
                   "Label104=Breitbandübertrager", "lbSi81=B64290-L38-X830\n"});
    QTest::newRow("SIFERRIT R2.5 in N27 not made")
        << 4 << "R2.5"
        << "N27"
        << labels({"lbSi41=0.0", "lbSi81=B64290-P35-X27\nDieser Typ ist nicht verfügbar!"});
    // Here the remarks label starts with a line break, and the not-available text comes on the
    // second line.
    QTest::newRow("Ferroxcube TX 10/6/4 in 3C11 not made")
        << 3 << "TX 10/6/4"
        << "3C11"
        << labels({"lbFer57=10.25", "lbFer41=0.0", "lbFer30=4300",
                   "lbFer81=\nDieser Typ ist nicht verfügbar!"});
    QTest::newRow("Ferroxcube TX 10/6/4 in 3E5")
        << 3 << "TX 10/6/4"
        << "3E5" << labels({"lbFer41=3470.0", "lbFer81=\n"});
    QTest::newRow("WE-TOF 191 in 4W620")
        << 5 << "WE-TOF 191"
        << "4W620"
        << labels({"lbWE57=61.00", "lbWE41=1342.0", "lbWE30=620", "lbWE81=742 701 91\n[RK4]\n"});
    QTest::newRow("WE-AFB 7 in 4W620 not made")
        << 5 << "WE-AFB 7"
        << "4W620" << labels({"lbWE41=0.0", "lbWE81=\nDieser Typ ist nicht verfügbar!"});
}

void TestMainWindow::catalogSelection() {
    QFETCH(int, tab);
    QFETCH(QString, size);
    QFETCH(QString, material);
    QFETCH(QStringList, labels);
    f().window->selectTab(tab);
    CatalogPage* page = f().window->catalogPage(tab);
    // Size and material are picked by their shown text, so a row depends on the exact combo
    // entries.
    page->sizeList()->setCurrentIndex(page->sizeList()->findText(size));
    page->materialList()->setCurrentIndex(page->materialList()->findText(material));
    for (const QString& pair : labels) {
        // The name is the part before the first '=', and the text is all that follows, so a text
        // containing '=' would stay whole.
        const auto name = pair.section(QLatin1Char('='), 0, 0).toLatin1();
        QCOMPARE(f().text(name.constData()), pair.section(QLatin1Char('='), 1));
    }
    // The session's working AL must be the catalog's value for the chosen indexes, so the model
    // and the AL label agree after a selection.
    QCOMPARE(f().session.state().alWorkingValue,
             page->catalogFamily().LookupAl(page->sizeIndex(), page->materialIndex()));
}

void TestMainWindow::catalogSelectionInACommaLocale() {
    // From here on, numbers are shown and read with a decimal comma, until cleanup resets the
    // default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    f().window->selectTab(2);
    f().choose("ComboEisen1", "T37");
    f().choose("ComboEisenMat", "18");
    QCOMPARE(f().text("LabelE57"), QStringLiteral("9,53"));
    QCOMPARE(f().text("LabelE41"), QStringLiteral("1,9"));
    // A shown AL with a decimal comma is read back by the turns calculation.
    f().type("Text6", "1,9");
    f().choose("ComboL", "µH");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("32")); // √1000 = 31.6
    // The wire result is also shown with the locale's comma.
    QCOMPARE(f().text("Label49").contains(QLatin1Char(',')), true);
}

void TestMainWindow::imperialUnitsShowTheStoredInchTexts() {
    f().window->selectTab(2);
    f().choose("ComboEisen1", "T50");
    // Switching to inches shows the stored inch texts, with "in" as the unit caption.
    f().action("mnuMaßeinheitInch")->trigger();
    QCOMPARE(f().text("LabelE57"), QStringLiteral("0.500"));
    QCOMPARE(f().text("LabelE60"), QStringLiteral("0.303"));
    QCOMPARE(f().text("LabelE62"), QStringLiteral("0.190"));
    QCOMPARE(f().text("LabelE58"), QStringLiteral("in"));
    // The two unit entries act as a pair: only one is checked at a time.
    QVERIFY(f().action("mnuMaßeinheitInch")->isChecked());
    QVERIFY(!f().action("mnuMaßeinheitMeter")->isChecked());
    f().action("mnuMaßeinheitMeter")->trigger();
    // Switching back shows the metric texts and the "mm" caption again.
    QCOMPARE(f().text("LabelE57"), QStringLiteral("12.70"));
    QCOMPARE(f().text("LabelE58"), QStringLiteral("mm"));
}

// The two colour labels are filled through the Window role of their palette, and the colours
// follow the chosen material.
void TestMainWindow::colourCodes() {
    f().window->selectTab(2);
    f().choose("ComboEisenMat", "17");
    QCOMPARE(f().find("Label84")->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(f().find("Label85")->palette().color(QPalette::Window), QColor(255, 255, 0));
    f().window->selectTab(3);
    f().choose("ComboFerMat", "3C81");
    QCOMPARE(f().find("lbFer84")->palette().color(QPalette::Window), QColor(192, 64, 0));
    QCOMPARE(f().find("lbFer85")->palette().color(QPalette::Window), QColor(255, 255, 255));
}

void TestMainWindow::turnsWorkedExampleOnTheIronPowderPage() {
    // T50 in mix 2 (AL 4.9): 10 µH needs √2040.8 = 45.2, so 46 turns.
    f().window->selectTab(2);
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("46"));
    // 46 × (12.7 − 7.7 + 9.66) mm = 67.4 cm, and sin(π/46) on 7.7 mm gives 0.49 mm.
    QCOMPARE(f().text("Label46"), QStringLiteral("68.0"));
    QCOMPARE(f().text("Label47"), QStringLiteral("cm"));
    QCOMPARE(f().text("Label49"), QStringLiteral("0.49"));
    QCOMPARE(f().text("lbHinweis"),
             QStringLiteral("+ Anschlusslänge | Nicht die Anschlusslänge vergessen!"));
}

void TestMainWindow::turnsFollowAMaterialChange() {
    // The window starts on FT50 in 43 (AL 440): √(10000/440) = 4.77, which rounds up to 5 turns.
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("5"));
    QCOMPARE(f().text("Label46"), QStringLiteral("8.0"));
    QCOMPARE(f().text("Label49"), QStringLiteral("2.64"));
    // Material 61 has AL 69: √(10000/69) = 12.04, so 13 turns, at once.
    f().choose("ComboFerritMat", "61");
    QCOMPARE(f().text("Label41"), QStringLiteral("69.0"));
    QCOMPARE(f().text("Label44"), QStringLiteral("13"));
    // FT50B is not made in F: the results say so.
    f().choose("ComboFerritMat", "F");
    f().choose("ComboFerrit1", "FT50B");
    QCOMPARE(f().text("Label44"), QStringLiteral("XXX"));
    QCOMPARE(f().text("Label46"), QStringLiteral("XXX"));
    QCOMPARE(f().text("Label49"), QStringLiteral("XXX"));
}

void TestMainWindow::calculationsTakeTheCoreFromTheModelNotTheLabels() {
    // Labels only show: text written into them by anyone else does not reach a calculation.
    // FT50 in 43 (AL 440): 10 µH gives 5 turns whatever the AL label says.
    f().find<QLabel>("Label41")->setText(QStringLiteral("1.0"));
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("5"));
    // The check takes the 5 turns of the last run, not what the turns label shows:
    // B = 10·100 / (4.44 · 7.1 · 5 · 0.133) = 47.7 G, shown as 4.77 mT.
    f().find<QLabel>("Label44")->setText(QStringLiteral("50"));
    // Text7 takes "7,1" with a comma even in the C locale; other tests type "7.1".
    f().type("Text7", "7,1");
    f().type("Text8", "10");
    f().find<QPushButton>("CommandAnwendung2")->click();
    QCOMPARE(f().text("Label71"), QStringLiteral("4.77"));
    // Inductance from turns: 20 turns on AL 440 are 176 µH.
    f().find<QLabel>("Label41")->setText(QStringLiteral("0.0"));
    f().type("Text9", "20");
    f().find<QPushButton>("CommandL1")->click();
    QCOMPARE(f().text("Label52"), QStringLiteral("176.0"));
}

// With an empty inductance field the run shows zeros, leaves fraAnwendung disabled and clears the
// hint line.
void TestMainWindow::turnsWithoutInductance() {
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("0"));
    QCOMPARE(f().text("Label46"), QStringLiteral("0.0"));
    QCOMPARE(f().text("Label49"), QStringLiteral("0.0"));
    QVERIFY(!f().find<QGroupBox>("fraAnwendung")->isEnabled());
    QCOMPARE(f().text("lbHinweis"), QString());

    f().action("mnuMaßeinheitInch")->trigger();
    f().find<QPushButton>("CommandWdg0")->click();
    // In inches the wire result is a lower-case "xxx", unlike the "XXX" of a missing AL, and its
    // unit is AWG.
    QCOMPARE(f().text("Label49"), QStringLiteral("xxx"));
    QCOMPARE(f().text("Label46"), QStringLiteral("0.0"));
    QCOMPARE(f().text("Label47"), QStringLiteral("in"));
    QCOMPARE(f().text("Label50"), QStringLiteral("AWG"));
}

// T12 in mix 7 has AL 0.0 in the catalog, so no turns count can be found.
void TestMainWindow::turnsOnAMissingAlShowXXX() {
    f().window->selectTab(2);
    f().choose("ComboEisen1", "T12");
    f().choose("ComboEisenMat", "7");
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("XXX"));
}

void TestMainWindow::turnsOverflowReportsAndEmptiesTheField() {
    const test::MessageBoxRecorder messages;
    // Twenty nines in henries overflow. One message box appears, its title keeps a trailing blank,
    // and the field is emptied.
    f().type("Text6", "99999999999999999999");
    f().choose("ComboL", "H");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(messages.titles(), QStringList{QStringLiteral("Fehler ")});
    QCOMPARE(messages.messages(), QStringList{QStringLiteral("Überlauf")});
    QCOMPARE(f().find<QLineEdit>("Text6")->text(), QString());

    // ComboL stays at H from above; after the language change, the same overflow is reported in
    // English.
    f().window->chooseLanguage(test::English());
    f().type("Text6", "99999999999999999999");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(messages.lastTitle(), QStringLiteral("Error "));
    QCOMPARE(messages.lastMessage(), QStringLiteral("Overflow"));
}

void TestMainWindow::turnsOnTheUnknownCorePage_data() {
    // The four fields in order, followed by what each field must hold after the run.
    QTest::addColumn<QStringList>("fields"); // AL, Da, Di, H
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QStringList>("afterwards");

    // Da is typed with a comma and Di with a point; both are read. √(10000/20) = 22.36 rounds up
    // to 23 turns.
    const QStringList example{"20", "12,7", "7.7", "4.83"};
    QTest::newRow("worked example") << example << "23" << example;
    // Equal diameters give XXX, and both diameter fields are cleared while AL and height stay.
    QTest::newRow("equal diameters")
        << QStringList{"20", "10", "10", "4"} << "XXX" << QStringList{"20", "", "", "4"};
    // An inner diameter of 0 clears only that field; the outer diameter is kept.
    QTest::newRow("no inner diameter")
        << QStringList{"20", "12.7", "0", "4.83"} << "XXX" << QStringList{"20", "12.7", "", "4.83"};
    // With AL and height missing, the result is XXX and no field is changed.
    QTest::newRow("AL and height missing")
        << QStringList{"", "12.7", "7.7", ""} << "XXX" << QStringList{"", "12.7", "7.7", ""};
}

void TestMainWindow::turnsOnTheUnknownCorePage() {
    QFETCH(QStringList, fields);
    QFETCH(QString, turns);
    QFETCH(QStringList, afterwards);
    f().window->selectTab(6);
    const char* names[] = {"txtALunb", "txtDaUnb", "txtDiUnb", "txtHunb"};
    for (int i = 0; i < 4; ++i) {
        // The fields are filled with setText, without key presses, so no key handler empties
        // results beforehand.
        f().find<QLineEdit>(names[i])->setText(fields[i]);
    }
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), turns);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f().find<QLineEdit>(names[i])->text(), afterwards[i]);
    }
    // Length and wire are checked only for the successful row.
    if (turns != QLatin1String("XXX")) {
        QCOMPARE(f().text("Label46"), QStringLiteral("34.0"));
        QCOMPARE(f().text("Label49"), QStringLiteral("0.92"));
    }
}

void TestMainWindow::editingTheInductanceEmptiesTheResults() {
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("5"));
    // Any key in the field empties all three results, even a cursor key that changes no text.
    QTest::keyClick(f().find<QLineEdit>("Text6"), Qt::Key_Left);
    QCOMPARE(f().text("Label44"), QString());
    QCOMPARE(f().text("Label46"), QString());
    QCOMPARE(f().text("Label49"), QString());
}

void TestMainWindow::inductanceFromTurnsFollowsTheCore() {
    // FT50 in 43 (AL 440): 10 turns are 44 µH, 1.963 kΩ at 7.1 MHz. The frequency can be typed
    // once a winding has been calculated.
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    f().type("Text9", "10");
    f().type("Text7", "7,1");
    f().find<QPushButton>("CommandL1")->click();
    QCOMPARE(f().text("Label52"), QStringLiteral("44.0"));
    QCOMPARE(f().text("LabelFerrit1"), QStringLiteral("µH"));
    QCOMPARE(f().text("Label54"), QStringLiteral("1.963 K"));
    // Another material recomputes at once: 61 has AL 69.
    f().choose("ComboFerritMat", "61");
    // Choosing the material recomputes without a click: 10² × 69 = 6900 nH = 6.9 µH.
    QCOMPARE(f().text("Label52"), QStringLiteral("6.9"));
    // A size without AL says so.
    f().choose("ComboFerritMat", "K");
    QCOMPARE(f().text("Label52"), QStringLiteral("XXX"));
    QCOMPARE(f().text("Label54"), QStringLiteral("XXX"));
    // Editing the turns empties the results.
    QTest::keyClick(f().find<QLineEdit>("Text9"), Qt::Key_End);
    QCOMPARE(f().text("Label52"), QString());
    QCOMPARE(f().text("Label54"), QString());
}

// While the session's printing flag is set, a catalog selection leaves the inductance results as
// they are. Once the flag is cleared, the next selection reruns with the now empty turns field and
// empties Label52.
void TestMainWindow::selectionWhilePrintingKeepsTheInductanceResults() {
    f().type("Text9", "10");
    f().find<QPushButton>("CommandL1")->click();
    QCOMPARE(f().text("Label52"), QStringLiteral("44.0"));
    f().find<QLineEdit>("Text9")->clear();
    f().session.state().printing = true;
    f().choose("ComboFerritMat", "61");
    QCOMPARE(f().text("Label52"), QStringLiteral("44.0"));
    f().session.state().printing = false;
    f().choose("ComboFerritMat", "43");
    QCOMPARE(f().text("Label52"), QString());
}

void TestMainWindow::applicationCheckOnTheFerritePage() {
    // 44 µH on FT50 in 43 is 10 turns; at 7.1 MHz and 10 V the flux is 23.9 G against 56.6 G.
    f().type("Text6", "44");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("10"));
    f().type("Text7", "7.1");
    f().type("Text8", "10");
    f().find<QPushButton>("CommandAnwendung2")->click();
    // The flux values are shown in mT: 56.6 G becomes 5.66 and 23.9 G becomes 2.39.
    QCOMPARE(f().text("Label70"), QStringLiteral("5.66"));
    QCOMPARE(f().text("Label71"), QStringLiteral("2.39"));
    QCOMPARE(f().text("Label65"), QStringLiteral("1.963 K"));
    QCOMPARE(f().text("Label73"), QStringLiteral("105"));
    QCOMPARE(f().text("Label75"), QStringLiteral("0.04"));
    QCOMPARE(f().text("Label78"), QStringLiteral("4"));
    // The recommended value's text colour is taken as the reference; a flux below it keeps that
    // colour.
    const QColor normal = f().find("Label70")->palette().color(QPalette::WindowText);
    QCOMPARE(f().find("Label71")->palette().color(QPalette::WindowText), normal);

    // The unit lists show the stored values in gauss.
    f().choose("Combo3", "G");
    QCOMPARE(f().text("Label70"), QStringLiteral("57"));
    f().choose("Combo4", "G");
    QCOMPARE(f().text("Label71"), QStringLiteral("24"));

    // Three times the voltage is more flux than recommended: the flux turns light red.
    f().type("Text8", "30");
    f().find<QPushButton>("CommandAnwendung2")->click();
    QCOMPARE(f().find("Label71")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The second turns run, now 10 turns for 44 µH, fills the application and inductance frames from
// their fields without their buttons being pressed.
void TestMainWindow::turnsRunRefreshesTheOtherFrames() {
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    f().type("Text7", "7.1");
    f().type("Text8", "10");
    f().type("Text9", "10");
    f().type("Text6", "44");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label71"), QStringLiteral("2.39"));
    QCOMPARE(f().text("Label52"), QStringLiteral("44.0"));
    // The inductance-from-turns run that followed took the reminder away again.
    QCOMPARE(f().text("lbHinweis"), QString());
}

void TestMainWindow::airCoilPage() {
    f().window->selectTab(7);
    f().type("txtLuftInduk", "1");
    f().type("txtLuftD", "10");
    f().type("txtLuftLänge", "20");
    f().find<QPushButton>("Command_Wdg_Luft")->click();
    QCOMPARE(f().text("Label5"), QStringLiteral("15.74"));
    QCOMPARE(f().text("Label7"), QStringLiteral("49.443"));
    QCOMPARE(f().text("Label12"), QStringLiteral("cm"));
    QCOMPARE(f().text("Label9"), QStringLiteral("1.271"));
    QCOMPARE(f().text("Label13"), QStringLiteral("mm"));
    QCOMPARE(f().text("lbHinweis"),
             QStringLiteral("+ Anschlusslänge | Nicht die Anschlusslänge vergessen!"));
    // Another unit empties the results without recomputing; so does any key in a field.
    f().choose("ComboLuft", "mH");
    QCOMPARE(f().text("Label5"), QString());
    f().find<QPushButton>("Command_Wdg_Luft")->click();
    QVERIFY(!f().text("Label5").isEmpty());
    // A cursor key in any air-coil field empties the results.
    QTest::keyClick(f().find<QLineEdit>("txtLuftD"), Qt::Key_Right);
    QCOMPARE(f().text("Label5"), QString());
    QCOMPARE(f().text("Label7"), QString());

    // An empty inductance frame shows zero and empties the hint line.
    f().find<QPushButton>("Command_L_Luft")->click();
    QCOMPARE(f().text("Label20"), QStringLiteral("0.0"));
    QCOMPARE(f().text("Label21"), QStringLiteral("nH"));
    QCOMPARE(f().text("lbHinweis"), QString());
    f().type("Text1", "20");
    f().type("Text2", "20");
    f().type("Text3", "10");
    f().find<QPushButton>("Command_L_Luft")->click();
    QCOMPARE(f().text("Label20"), QStringLiteral("8.299"));
    QCOMPARE(f().text("Label21"), QStringLiteral("µH"));

    // The skin-effect choice recomputes at once when both fields hold text.
    f().type("Text4", "1");
    f().type("Text5", "100");
    f().find<QPushButton>("Command_Ldr_Luft")->click();
    QCOMPARE(f().text("Label26"), QStringLiteral("104.829"));
    // The option recomputes Label26 at once: 104.829 becomes 99.829.
    f().find<QRadioButton>("Option4_1")->click();
    QCOMPARE(f().text("Label26"), QStringLiteral("99.829"));
    // With Text5 empty, the option no longer recomputes; it empties Label26 instead.
    f().find<QLineEdit>("Text5")->clear();
    f().find<QRadioButton>("Option4_0")->click();
    QCOMPARE(f().text("Label26"), QString());
}

void TestMainWindow::airCoilPageInImperialUnits() {
    f().window->selectTab(7);
    f().action("mnuMaßeinheitInch")->trigger();
    // In inches, the wire-diameter field gives way to ComboLeiter, which starts at 21.
    QVERIFY(!f().find("Text4")->isVisible());
    QVERIFY(f().find("ComboLeiter")->isVisible());
    QCOMPARE(f().find<QComboBox>("ComboLeiter")->currentText(), QStringLiteral("21"));
    QVERIFY(f().find("Label111")->isVisible());
    QCOMPARE(f().text("Label10"), QStringLiteral("in"));
    f().type("txtLuftInduk", "1");
    f().type("txtLuftD", "0.5");
    f().type("txtLuftLänge", "1");
    f().find<QPushButton>("Command_Wdg_Luft")->click();
    QCOMPARE(f().text("Label5"), QStringLiteral("13.97"));
    QCOMPARE(f().text("Label7"), QStringLiteral("1.828"));
    // The wire length is given in ft and the wire size in AWG.
    QCOMPARE(f().text("Label12"), QStringLiteral("ft"));
    QCOMPARE(f().text("Label9"), QStringLiteral("13"));
    QCOMPARE(f().text("Label13"), QStringLiteral("AWG"));
    f().type("Text5", "4");
    f().find<QPushButton>("Command_Ldr_Luft")->click();
    QCOMPARE(f().text("Label26"), QStringLiteral("113.423"));
    f().action("mnuMaßeinheitMeter")->trigger();
    QVERIFY(f().find("Text4")->isVisible());
    QVERIFY(!f().find("ComboLeiter")->isVisible());
}

// Switching units on the unknown-core page must recompute the length in the new unit. A rerun
// afterwards must then give the same text, so the switched value equals a fresh calculation.
void TestMainWindow::unitSwitchOnTheUnknownCorePageRecomputes() {
    f().window->selectTab(6);
    f().find<QLineEdit>("txtALunb")->setText(QStringLiteral("20"));
    f().find<QLineEdit>("txtDaUnb")->setText(QStringLiteral("12.7"));
    f().find<QLineEdit>("txtDiUnb")->setText(QStringLiteral("7.7"));
    f().find<QLineEdit>("txtHunb")->setText(QStringLiteral("4.83"));
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label47"), QStringLiteral("cm"));
    const QString metric = f().text("Label46");
    // The units are switched through the window's own call rather than the menu entry.
    f().window->chooseImperialUnits(true);
    // Not the centimetres under an imperial caption: the length in feet (34 cm = 1.1 ft).
    QCOMPARE(f().text("Label47"), QStringLiteral("ft"));
    QVERIFY(f().text("Label46") != metric);
    const QString imperial = f().text("Label46");
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label46"), imperial);
}

void TestMainWindow::ctrlQQuitsFromAToolWindow() {
    f().action("mnuToolsSchwingkreis")->trigger();
    QWidget* tool = f().find("frmSchwingkreis");
    QApplication::setActiveWindow(tool);
    tool->findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
    // Through the window system, as a real key press, with a number field focused.
    QTest::keyClick(tool->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    // QTRY_VERIFY waits, because the main window may close only after further events have been
    // handled.
    QTRY_VERIFY(!f().window->isVisible());
}

void TestMainWindow::theToolsMenuIsTheRegistry() {
    // The menu lists the registry's windows in its order; each entry opens its window once,
    // brings the same one forward again, and opens a new one after the old was closed.
    const auto* tools = f().find<QMenu>("mnuTools");
    QStringList menu;
    for (const QAction* action : tools->actions()) {
        menu << action->objectName();
    }
    QStringList registry;
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        registry << QString::fromUtf8(entry.menuName);
    }
    QCOMPARE(menu, registry);
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        // No tool window exists before its entry is first triggered.
        QVERIFY(f().window->toolWindow(entry.windowName, false) == nullptr);
        QAction* action = f().action(entry.menuName);
        // The registry's shortcut text must be the shortcut on the action.
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(entry.shortcut)));
        QVERIFY2(!action->text().isEmpty(), entry.menuName);
        action->trigger();
        // A QPointer turns null when the window is deleted, which the check after close relies on.
        QPointer<QWidget> window = f().window->toolWindow(entry.windowName, false);
        QVERIFY2(window != nullptr && window->isVisible(), entry.windowName);
        QCOMPARE(window->objectName(), QString::fromUtf8(entry.windowName));
        // The tool window belongs to the main window.
        QCOMPARE(window->parentWidget(), f().window.get());
        const auto loaded = f().session.loadedWindows();
        QVERIFY(std::find(loaded.begin(), loaded.end(), window.data()) != loaded.end());
        // A second trigger brings up the same widget instead of opening another.
        action->trigger();
        QCOMPARE(f().window->toolWindow(entry.windowName, false), window.data());
        window->close();
        QTRY_VERIFY(window.isNull()); // closing deletes it
        // After the deletion the lookup is empty again, so the next trigger would open a new
        // window.
        QVERIFY(f().window->toolWindow(entry.windowName, false) == nullptr);
    }
}

// QTEST_MAIN supplies main() and runs every private slot in order of declaration.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
