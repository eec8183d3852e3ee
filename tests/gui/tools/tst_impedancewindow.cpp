// The impedance window: opening it from the menu and from every page with the page's core, every
// shipped material giving a sweep, bad input giving a message and empty results, calibration kept
// in the settings and handed to the unknown-core page, the exports, the languages, and the turns
// frame's tolerance tip.
#include "tools/ImpedanceWindow.h"

#include "frames/TurnsFrame.h"
#include "pages/CatalogPage.h"
#include "pages/UnknownCorePage.h"
#include "printing/Printing.h"
#include "session/CalibrationStore.h"
#include "tools/BiasPlot.h"
#include "tools/FinderModel.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedancePlot.h"
#include "tools/PlotStyle.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/Near.h"
#include "support/PdfText.h"
#include "support/QuietOffscreen.h"
#include "support/WarningLabel.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace torvik;

class TestImpedanceWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void menuEntryOpensOneWindow();
    void everyCatalogPageHandsOverItsCore();
    void menuEntryOpensOnTheMainWindowsCore_data();
    void menuEntryOpensOnTheMainWindowsCore();
    void everyMaterialGivesASweep();
    void badInputGivesAMessageAndNoResults_data();
    void badInputGivesAMessageAndNoResults();
    void ironPowderUnderDc();
    void resonanceComesBackAndAboveItTheWindingIsACapacitor();
    void calibrationIsKeptAndHandedToTheUnknownCorePage();
    void calibrationOnSettingsThatCannotBeWritten();
    void storedCalibrationsBeyondTheLimitsAreIgnored_data();
    void storedCalibrationsBeyondTheLimitsAreIgnored();
    void unknownCorePageHandsOverItsCore();
    void plotFollowsTheMouse();
    void exportsWriteTheSweepOrSaySo();
    void followsTheLanguage();
    void plotsAreDrawnOncePerChange();
    void turnsFrameTellsTheToleranceRange();
    void markerDragDrawsTheMarkerAlone();
    void stripedShadeLooksAsOneRectangle_data();
    void stripedShadeLooksAsOneRectangle();

private:
    using Impedance = test::WindowControls<ImpedanceWindow>;
    test::MainWindowFixture& f() { return *fixture_; }
    Impedance openFromMenu() {
        return f().openTool<ImpedanceWindow>("mnuToolsImpedance", "frmImpedance");
    }
    Impedance openFromPage(int tab) {
        f().window->selectTab(tab);
        CatalogPage* page = f().window->catalogPage(tab);
        page->impedanceButton()->click();
        return f().tool<ImpedanceWindow>("frmImpedance");
    }
    // No label of the window shows a NaN or an infinity ("Eigenresonanz" may).
    static void verifyNoNonsense(ImpedanceWindow* window) {
        static const QRegularExpression nonsense(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const QLabel* shown : window->findChildren<QLabel*>()) {
            QVERIFY2(!nonsense.match(shown->text()).hasMatch(),
                     qPrintable(shown->objectName() + QStringLiteral(": ") + shown->text()));
        }
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestImpedanceWindow::menuEntryOpensOneWindow() {
    const Impedance window = openFromMenu();
    QVERIFY(window->isVisible());
    f().action("mnuToolsImpedance")->trigger();
    QCOMPARE(f().window->findChildren<ImpedanceWindow*>().size(), 1);
    // Nothing is worked out before the turns are given, and nothing is said against it.
    QVERIFY(window->study().sweep.empty());
    QCOMPARE(window.text("lblZMessage"), QString());
    QVERIFY(window->findChild<ImpedancePlot*>(QStringLiteral("plotZ")) != nullptr);
}

void TestImpedanceWindow::everyCatalogPageHandsOverItsCore() {
    for (int tab = 1; tab <= static_cast<int>(f().window->catalogPages().size()); ++tab) {
        CatalogPage* page = f().window->catalogPage(tab);
        f().window->selectTab(tab);
        f().type("Text6", QStringLiteral("10"));
        f().find<QPushButton>("CommandWdg0")->click();
        const int turns = f().window->turnsFrame()->shownTurns();
        const Impedance window = openFromPage(tab);
        QCOMPARE(window.list("cboZFamily")->currentIndex(), tab - 1);
        QCOMPARE(window.list("cboZSize")->currentText(), page->sizeList()->currentText());
        QVERIFY(window.field("txtZDa")->isReadOnly());
        const QString material = page->materialList()->currentText();
        const QString chosen = window.list("cboZMaterial")->currentText();
        const bool hasData = ChoiceForCatalogMaterial(window->materials(), page->catalogFamily(),
                                                      material.toStdString()) >= 0;
        QVERIFY2(!hasData || chosen.endsWith(QLatin1Char(' ') + material),
                 qPrintable(material + QStringLiteral(" → ") + chosen));
        QVERIFY2(hasData || window.text("lblZMaterialNote").contains(material),
                 qPrintable(window.text("lblZMaterialNote")));
        if (turns > 0) {
            QCOMPARE(window.field("txtZTurns")->text(), QString::number(turns));
            QVERIFY(!window->study().sweep.empty());
        }
        if (!hasData) {
            // The note stays while the user works, until another material is picked.
            window.set("txtZTurns", QStringLiteral("7"));
            QVERIFY(window.text("lblZMaterialNote").contains(material));
            window.choose("cboZMaterial", 1);
            QVERIFY(!window.text("lblZMaterialNote").contains(material));
        }
        verifyNoNonsense(window);
    }
}

void TestImpedanceWindow::menuEntryOpensOnTheMainWindowsCore_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("listed");
    QTest::newRow("a ferrite with its maker's table") << 1 << "FT140"
                                                      << "61"
                                                      << "Fair-Rite 61";
    QTest::newRow("an iron-powder mix") << 2 << "T106"
                                        << "26"
                                        << "Eisenpulver 26";
    // The air-coil page has no core: the first family's own first choice, FT50 in 43.
    QTest::newRow("no core on the air-coil page") << 0 << "FT50"
                                                  << "43"
                                                  << "Fair-Rite 43";
}

void TestImpedanceWindow::menuEntryOpensOnTheMainWindowsCore() {
    QFETCH(int, tab);
    QFETCH(QString, size);
    QFETCH(QString, material);
    QFETCH(QString, listed);
    int turns = 0;
    if (tab > 0) {
        CatalogPage* page = f().window->catalogPage(tab);
        f().window->selectTab(tab);
        page->sizeList()->setCurrentIndex(page->sizeList()->findText(size));
        page->materialList()->setCurrentIndex(page->materialList()->findText(material));
        f().type("Text6", QStringLiteral("10"));
        f().find<QPushButton>("CommandWdg0")->click();
        turns = f().window->turnsFrame()->shownTurns();
        QVERIFY(turns > 0);
    } else {
        f().window->selectTab(static_cast<int>(f().window->catalogPages().size()) + 2);
    }
    const Impedance window = openFromMenu();
    QCOMPARE(window.list("cboZSize")->currentText(), size);
    QCOMPARE(window.list("cboZMaterial")->currentText(), listed);
    QCOMPARE(window.field("txtZTurns")->text(), turns > 0 ? QString::number(turns) : QString());
    QCOMPARE(window->study().sweep.empty(), turns == 0);
    verifyNoNonsense(window);
}

void TestImpedanceWindow::everyMaterialGivesASweep() {
    const Impedance window = openFromMenu();
    window.set("txtZTurns", QStringLiteral("12"));
    window.set("txtZFmin", QStringLiteral("0.01"));
    window.set("txtZFmax", QStringLiteral("1000"));
    window.set("txtZFreq", QStringLiteral("1"));
    QComboBox* materials = window.list("cboZMaterial");
    QCOMPARE(materials->count(), static_cast<int>(window->materials().size()));
    for (int i = 0; i < materials->count(); ++i) {
        materials->setCurrentIndex(i);
        const QByteArray name = materials->currentText().toUtf8();
        QVERIFY2(window->study().sweep.size() >= 2, name.constData());
        QVERIFY2(!window->study().stopped, name.constData());
        QVERIFY2(!window.text("lblZAlData").isEmpty(), name.constData());
        verifyNoNonsense(window);
    }
}

void TestImpedanceWindow::badInputGivesAMessageAndNoResults_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("resultsGone");
    QTest::newRow("no turns") << "txtZTurns"
                              << "0" << true;
    QTest::newRow("negative turns") << "txtZTurns"
                                    << "-5" << true;
    QTest::newRow("a 300-digit number of turns")
        << "txtZTurns" << QString(300, QLatin1Char('9')) << true;
    QTest::newRow("Di as large as Da") << "txtZDi"
                                       << "40" << true;
    QTest::newRow("sweep upside down") << "txtZFmin"
                                       << "500" << true;
    QTest::newRow("negative capacitance") << "txtZCs"
                                          << "-3" << true;
    QTest::newRow("marker beyond the data") << "txtZFreq"
                                            << "9000" << false;
    QTest::newRow("resonance far below the sweep") << "txtZCs"
                                                   << "900000" << false;
}

void TestImpedanceWindow::badInputGivesAMessageAndNoResults() {
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(bool, resultsGone);
    const Impedance window = openFromMenu();
    window.choose("cboZFamily", window.list("cboZFamily")->count() - 1);
    window.set("txtZDa", QStringLiteral("36"));
    window.set("txtZDi", QStringLiteral("23"));
    window.set("txtZH", QStringLiteral("12.7"));
    window.set("txtZTurns", QStringLiteral("10"));
    window.set("txtZFmin", QStringLiteral("1"));
    QVERIFY(!window->study().sweep.empty());
    QCOMPARE(window.text("lblZMessage"), QString());

    window.set(fieldName.toUtf8().constData(), text);
    QVERIFY2(!window.text("lblZMessage").isEmpty(), "no message");
    if (resultsGone) {
        QVERIFY(window->study().sweep.empty());
        for (const char* result : {"lblZR", "lblZX", "lblZAbs", "lblZPhase", "lblZL", "lblZQ"}) {
            QCOMPARE(window.text(result), QString());
        }
    } else {
        QVERIFY(!window->study().sweep.empty());
    }
    verifyNoNonsense(window);
}

void TestImpedanceWindow::ironPowderUnderDc() {
    CatalogPage* page = f().window->catalogPage(2);
    f().window->selectTab(2);
    page->sizeList()->setCurrentIndex(page->sizeList()->findText(QStringLiteral("T106")));
    page->materialList()->setCurrentIndex(page->materialList()->findText(QStringLiteral("26")));
    page->impedanceButton()->click();
    const Impedance window = f().tool<ImpedanceWindow>("frmImpedance");
    QCOMPARE(window.list("cboZSize")->currentText(), QStringLiteral("T106"));
    QVERIFY(window.list("cboZMaterial")->currentText().endsWith(QStringLiteral(" 26")));
    window.set("txtZTurns", QStringLiteral("20"));
    window.set("txtZDc", QStringLiteral("0"));
    QCOMPARE(window.text("lblZBias"), QStringLiteral("100.0"));
    QCOMPARE(window.text("lblZLBias"), window.text("lblZL0"));
    // Mix 26 is a power mix: the maker's ±10 % around N²·AL, not the ±5 % of its RF mixes.
    QVERIFY(window->study().band.has_value());
    TORVIK_COMPARE_NEAR(window->study().band->highestUh / window->study().band->lowestUh,
                        1.10 / 0.90, 1e-9);
    QCOMPARE(window.text("lblZTolerance"), QStringLiteral("±10 %"));
    window.set("txtZDc", QStringLiteral("3"));
    QVERIFY(window->study().bias->remainingPercent < 100.0);
    QVERIFY(!window->study().biasCurve.empty());
    QCOMPARE(window.text("lblZBiasNote"), QString());
    // Mix 26 is rated to 1 MHz: the marker at 7 MHz is outside what the model may claim.
    QCOMPARE(window.text("lblZR"), QString());
    QVERIFY(window->study().has(StudyProblem::MarkerOutsideData));
    window.set("txtZFreq", QStringLiteral("0,1"));
    QCOMPARE(window.text("lblZR").isEmpty(), false);
    // Stacking two cores doubles AL; the path stays, so H does not change.
    const QString force = window.text("lblZHOe");
    const double single = *window->study().inductanceUh;
    window.find<QSpinBox>("spnZStack")->setValue(2);
    TORVIK_COMPARE_NEAR(*window->study().inductanceUh, 2.0 * single, 1e-9);
    QCOMPARE(window.text("lblZHOe"), force);
    verifyNoNonsense(window);
}

void TestImpedanceWindow::calibrationIsKeptAndHandedToTheUnknownCorePage() {
    Impedance window = openFromPage(1);
    window.set("txtZTurns", QStringLiteral("10"));
    QCOMPARE(window.text("lblZCalState"), QStringLiteral("nicht kalibriert"));
    const QString catalogInductance = window.text("lblZL0");
    window.set("txtZCalN", QStringLiteral("10"));
    window.set("txtZCalL", QStringLiteral("50"));
    window.click("cmdZCalibrate");
    QCOMPARE(window.text("lblZCalAl"), QStringLiteral("500"));
    QVERIFY(window.text("lblZCalState").startsWith(QStringLiteral("kalibriert am ")));
    QCOMPARE(window.text("lblZL0"), QStringLiteral("50"));
    QCOMPARE(window.text("lblZLMin"), QString()); // the maker's band no longer applies

    const QString permeability = window.text("lblZCalMu");
    QVERIFY(!permeability.isEmpty());

    // A new window on the same core finds the calibration in the settings.
    window->close();
    QTRY_VERIFY(f().window->findChild<ImpedanceWindow*>() == nullptr);
    window = openFromPage(1);
    window.set("txtZTurns", QStringLiteral("10"));
    QCOMPARE(window.text("lblZL0"), QStringLiteral("50"));
    QCOMPARE(window.text("lblZCalAl"), QStringLiteral("500"));
    QCOMPARE(window.text("lblZCalMu"), permeability);

    window.click("cmdZToUnknown");
    QCOMPARE(f().window->activeTab(), static_cast<int>(f().window->catalogPages().size()) + 1);
    QCOMPARE(f().window->unknownCorePage()->alField()->text(), QStringLiteral("500.0"));
    QCOMPARE(f().window->unknownCorePage()->outerDiameterField()->text(),
             window.field("txtZDa")->text());

    window.click("cmdZCalReset");
    QCOMPARE(window.text("lblZCalState"), QStringLiteral("nicht kalibriert"));
    QCOMPARE(window.text("lblZCalAl"), QString());
    QCOMPARE(window.text("lblZL0"), catalogInductance);

    // Nothing to calibrate with: a message, and nothing stored.
    const test::MessageBoxRecorder boxes;
    window.set("txtZCalL", QStringLiteral("0"));
    window.click("cmdZCalibrate");
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(window.text("lblZCalState"), QStringLiteral("nicht kalibriert"));
}

void TestImpedanceWindow::resonanceComesBackAndAboveItTheWindingIsACapacitor() {
    // FT240-43 with 11 turns, measured to resonate at 13 MHz.
    CatalogPage* page = f().window->catalogPage(1);
    f().window->selectTab(1);
    page->sizeList()->setCurrentIndex(page->sizeList()->findText(QStringLiteral("FT240")));
    page->materialList()->setCurrentIndex(page->materialList()->findText(QStringLiteral("43")));
    page->impedanceButton()->click();
    const Impedance window = f().tool<ImpedanceWindow>("frmImpedance");
    window.set("txtZTurns", QStringLiteral("11"));

    // Without a capacitance there is no self-resonance; where µ′ of 43 turns negative is said
    // apart, with the material.
    QCOMPARE(window.text("lblZSrfOut"), QString());
    auto* signChange = window.find<QLabel>("lblZMuSign");
    QVERIFY(signChange->isVisibleTo(window));
    TORVIK_COMPARE_NEAR(signChange->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                        328.0, 3.0);
    // The table's source and date, and how far to trust it, in the material's tool tip.
    const QString tip = window.list("cboZMaterial")->toolTip();
    QVERIFY(tip.contains(QStringLiteral("Fair-Rite")));
    QVERIFY(tip.contains(QStringLiteral("2020")));
    QVERIFY(tip.contains(QStringLiteral("15 bis 40 %")));

    window.set("txtZSrf", QStringLiteral("13"));
    QCOMPARE(window.text("lblZSrfOut"), QStringLiteral("13"));
    const QString fitted = window.text("lblZCsFit");
    QVERIFY(!fitted.isEmpty());

    // The fitted Cs typed back gives the same resonance.
    window.field("txtZSrf")->clear();
    window.set("txtZCs", fitted);
    QVERIFY(window->study().selfResonanceHz.has_value());
    TORVIK_COMPARE_NEAR(*window->study().selfResonanceHz / 1e6, 13.0, 0.065);

    // Below the resonance an inductance, above it a capacitance: never a negative inductance.
    window.set("txtZFreq", QStringLiteral("7"));
    QCOMPARE(window.text("lblZLCaption"), QStringLiteral("L in Serie"));
    QCOMPARE(window.text("lblZLUnit"), QStringLiteral("µH"));
    window.set("txtZFreq", QStringLiteral("30"));
    QCOMPARE(window.text("lblZLCaption"), QStringLiteral("C in Serie"));
    QCOMPARE(window.text("lblZLUnit"), QStringLiteral("pF"));
    QVERIFY(!window.text("lblZL").startsWith(QLatin1Char('-')));
    QVERIFY(!window.text("lblZQ").startsWith(QLatin1Char('-')));
    f().window->chooseLanguage(test::English());
    QCOMPARE(window.text("lblZLCaption"), QStringLiteral("C series"));

    // A material whose µ′ stays positive shows no such line.
    window.choose("cboZMaterial", QStringLiteral("Iron powder 2"));
    QCOMPARE(window.list("cboZMaterial")->currentText(), QStringLiteral("Iron powder 2"));
    QVERIFY(!signChange->isVisibleTo(window));
}

void TestImpedanceWindow::calibrationOnSettingsThatCannotBeWritten() {
    const Impedance window = openFromPage(1);
    window.set("txtZTurns", QStringLiteral("10"));
    window.set("txtZCalN", QStringLiteral("10"));
    window.set("txtZCalL", QStringLiteral("50"));
    const test::MessageBoxRecorder boxes;
    // Stored while the settings can be written.
    window.click("cmdZCalibrate");
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.lastMessage()));

    // Then the settings' folder lies under a file: nothing can be stored, whoever the user is.
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = folder.filePath(QStringLiteral("blocker/settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, unwritable);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, unwritable);
    window.set("txtZCalL", QStringLiteral("75"));
    window.click("cmdZCalibrate");
    // Said, with the file, and kept for the session.
    const QString said = boxes.lastMessage();
    QVERIFY2(said.contains(QDir::toNativeSeparators(f().session.calibrations().settingsFile())),
             qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("Programmende")));
    QVERIFY(window.text("lblZCalState").startsWith(QStringLiteral("kalibriert am ")));
    QCOMPARE(window.text("lblZCalAl"), QStringLiteral("750"));
}

void TestImpedanceWindow::storedCalibrationsBeyondTheLimitsAreIgnored_data() {
    QTest::addColumn<QString>("stored");
    // An AL of 10¹² nH/N² was once shown as a result and ranked first by the finder; 10⁻³⁰⁸
    // gave AL 0.
    QTest::newRow("far too large") << QStringLiteral("1e12");
    QTest::newRow("at the bottom of the double range") << QStringLiteral("1e-308");
    QTest::newRow("negative") << QStringLiteral("-5");
    QTest::newRow("no number") << QStringLiteral("lots");
}

void TestImpedanceWindow::storedCalibrationsBeyondTheLimitsAreIgnored() {
    QFETCH(QString, stored);
    const CalibrationKey key{"ferrite-ft", "FT50", "Fair-Rite 43"};
    QVERIFY(f().session.calibrations().store(key, {500.0, "2026-12-01"}));
    {
        QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
        settings.setValue(QStringLiteral("Calibration/ferrite-ft/FT50/Fair-Rite%2043/al"), stored);
    }
    const test::MessageBoxRecorder boxes;
    const Impedance window = openFromPage(1);
    window.set("txtZTurns", QStringLiteral("10"));
    QTRY_COMPARE(boxes.count(), 1);
    QVERIFY2(boxes.lastMessage().contains(stored), qPrintable(boxes.lastMessage()));
    QCOMPARE(window.text("lblZCalState"), QStringLiteral("nicht kalibriert"));
    QCOMPARE(window.text("lblZCalAl"), QString());
    // The finder does not offer it, and the message is not said again.
    const auto finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
    finder.set("txtFL", QStringLiteral("10"));
    finder.set("txtFFreq", QStringLiteral("0.5"));
    finder->search();
    QCoreApplication::processEvents();
    for (const FinderRow& row : finder->model()->rows()) {
        QVERIFY(!row.calibrated);
    }
    QCOMPARE(boxes.count(), 1);
}

void TestImpedanceWindow::unknownCorePageHandsOverItsCore() {
    UnknownCorePage* unknown = f().window->unknownCorePage();
    f().window->selectTab(static_cast<int>(f().window->catalogPages().size()) + 1);
    unknown->alField()->setText(QStringLiteral("1075"));
    unknown->outerDiameterField()->setText(QStringLiteral("61"));
    unknown->innerDiameterField()->setText(QStringLiteral("35,55"));
    unknown->heightField()->setText(QStringLiteral("12.7"));
    unknown->impedanceButton()->click();
    const Impedance window = f().tool<ImpedanceWindow>("frmImpedance");
    QComboBox* family = window.list("cboZFamily");
    QCOMPARE(family->currentIndex(), family->count() - 1);
    QVERIFY(!window.field("txtZDa")->isReadOnly());
    QCOMPARE(window.field("txtZDi")->text(), QStringLiteral("35.55"));
    QCOMPARE(window.text("lblZAlCatalog"), QStringLiteral("1075"));
    // The model follows the page's AL: one turn at the lowest frequency of the data is 1075 nH.
    // The FT240-43 check: one turn at 1 MHz within ±25 % of 0.5 + j6 Ω.
    window.choose("cboZMaterial", QStringLiteral("Fair-Rite 43"));
    window.set("txtZTurns", QStringLiteral("1"));
    window.set("txtZFreq", QStringLiteral("1"));
    const auto& marker = window->study().marker;
    QVERIFY(marker.has_value());
    TORVIK_COMPARE_NEAR(marker->impedance.reactanceOhm, 6.0, 1.5);
    TORVIK_COMPARE_NEAR(marker->impedance.resistanceOhm, 0.5, 0.125);
}

void TestImpedanceWindow::plotFollowsTheMouse() {
    const Impedance window = openFromPage(1);
    window.set("txtZTurns", QStringLiteral("10"));
    auto* plot = window.find<ImpedancePlot>("plotZ");
    plot->replot();
    // Inside the 40 m band: the readout names it.
    const QPoint at(static_cast<int>(plot->xAxis->coordToPixel(7.1)),
                    static_cast<int>(plot->yAxis->coordToPixel(100.0)));
    QVERIFY(plot->hasMouseTracking()); // the readout must not wait for a pressed button
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    QVERIFY(window.text("lblZCursor").startsWith(QStringLiteral("f = ")));
    QVERIFY2(window.text("lblZCursor").contains(QStringLiteral("(40 m)")),
             qPrintable(window.text("lblZCursor")));
    // A click moves the marker there.
    QMouseEvent press(QEvent::MouseButtonPress, at, plot->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    const double marker = window.field("txtZFreq")->text().toDouble();
    QVERIFY2(marker > 7.0 && marker < 7.2, qPrintable(window.field("txtZFreq")->text()));
    TORVIK_COMPARE_NEAR(window->study().marker->frequencyHz / 1e6, marker, 1e-9);
}

void TestImpedanceWindow::exportsWriteTheSweepOrSaySo() {
    // On a German desktop: the window shows commas, the CSV file's figures keep their points.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    const Impedance window = openFromPage(1);
    test::MessageBoxRecorder boxes;
    QTemporaryDir folder;
    // Nothing to export yet.
    QVERIFY(!window->exportCsv(folder.filePath(QStringLiteral("empty.csv"))));
    QVERIFY(!boxes.lastTitle().isEmpty());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("empty.csv"))));

    window.set("txtZTurns", QStringLiteral("10"));
    window.set("txtZCs", QStringLiteral("2,5"));
    const QString csv = folder.filePath(QStringLiteral("sweep.csv"));
    QVERIFY(window->exportCsv(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // What the figures are of, in "#" lines before the header, in the language of the window.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const auto pointed = [&window](const char* label) {
        return window.text(label).replace(QLatin1Char(','), QLatin1Char('.'));
    };
    const QStringList said{
        QStringLiteral("# Torvik – Impedanz und Gleichstrom"),
        QStringLiteral("# Kern: FT50 (Ferrit FT), Da = 12.7 mm, Di = 7.15 mm, h = 4.8 mm"),
        QStringLiteral("# Kerne gestapelt: 1"),
        QStringLiteral("# Material: Fair-Rite 43"),
        QStringLiteral("# Quelle: Veröffentlichte Materialdaten von Fair-Rite Products Corp. "
                       "(Kurven der komplexen Permeabilität), wie in den Datendateien des "
                       "Open-Source-Projekts Coil64 tabelliert"),
        QStringLiteral("# Windungen: 10"),
        QStringLiteral("# Parallelkapazität: 2.5 pF"),
        QStringLiteral("# Frequenzbereich: 0.1 bis 100 MHz, %1 Punkte")
            .arg(window->study().sweep.size()),
        QStringLiteral("# Marker: 7 MHz: R = %1 Ω, X = %2 Ω, |Z| = %3 Ω")
            .arg(pointed("lblZR"), pointed("lblZX"), pointed("lblZAbs")),
        QStringLiteral("# Datum: ") + today,
    };
    QCOMPARE(lines.mid(0, said.size()), said);
    QCOMPARE(lines.size(), said.size() + 1 + static_cast<int>(window->study().sweep.size()));
    QCOMPARE(lines.at(said.size()),
             QStringLiteral("frequency_MHz,R_ohm,X_ohm,abs_Z_ohm,phase_deg"));
    // A row reads back as the numbers of the sweep, with a point whatever the locale.
    const QStringList row = lines.at(said.size() + 1).split(QLatin1Char(','));
    QCOMPARE(row.size(), 5);
    const SweepPoint& first = window->study().sweep.front();
    const double expected[] = {first.frequencyHz / 1e6, first.resistanceOhm, first.reactanceOhm,
                               first.magnitudeOhm};
    for (int i = 0; i < 4; ++i) {
        bool number = false;
        const double value = QLocale::c().toDouble(row.at(i), &number);
        QVERIFY2(number, qPrintable(row.at(i)));
        TORVIK_COMPARE_NEAR(value, expected[i], 1e-9 * std::abs(expected[i]));
    }

    // The PDF says the same above its plot, as the window writes its numbers.
    const QStringList pdfLines = window->exportLines(",");
    QVERIFY(pdfLines.contains(QStringLiteral("Kern: FT50 (Ferrit FT), Da = 12,7 mm, Di = 7,15 mm, "
                                             "h = 4,8 mm")));
    const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
    QVERIFY(window->exportPdf(pdf));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
    const QString text = test::PdfText(pdf);
    if (!text.isNull()) {
        // Wrapped to the plot's width, a line may break, and "ff" may come back as its
        // ligature: compare the words.
        const auto words = [](const QString& some) {
            return some.normalized(QString::NormalizationForm_KC).simplified();
        };
        for (const QString& line : pdfLines) {
            QVERIFY2(words(text).contains(words(line)),
                     qPrintable(line + QStringLiteral(" in ") + text));
        }
    }

    boxes.clear();
    QVERIFY(!window->exportCsv(folder.filePath(QStringLiteral("no/such/folder/sweep.csv"))));
    QVERIFY(!boxes.lastTitle().isEmpty());
}

void TestImpedanceWindow::followsTheLanguage() {
    const Impedance window = openFromPage(1);
    f().window->chooseLanguage(test::English());
    QCOMPARE(window->windowTitle(), QStringLiteral(" Impedance and DC bias"));
    QComboBox* family = window.list("cboZFamily");
    QCOMPARE(family->itemText(family->count() - 1), QStringLiteral("own core"));
    QCOMPARE(family->currentIndex(), 0); // the choice survives the new entries
    auto* plot = window.find<ImpedancePlot>("plotZ");
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Frequency / MHz"));
    window.set("txtZTurns", QStringLiteral("0"));
    QCOMPARE(window.text("lblZMessage"),
             QStringLiteral("⚠ The number of turns must be above 0 and at most 100000."));
    f().window->chooseLanguage(test::Italian());
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Frequenza / MHz"));
    QCOMPARE(window.text("lblZMessage"),
             QStringLiteral("⚠ Il numero di spire deve essere maggiore di 0 e al massimo 100000."));
}

void TestImpedanceWindow::plotsAreDrawnOncePerChange() {
    // Drawing a plot is the dearest step of the window's paint. A change that touches a plot
    // several times (a language switch: axis captions, legend, the resize that wider captions
    // cause; new turns: curves and marker) draws each plot once, and does draw it.
    const Impedance window = openFromPage(2); // iron powder: both plots have curves
    window->show();
    window.set("txtZTurns", QStringLiteral("10"));
    window.set("txtZDc", QStringLiteral("1"));
    QApplication::processEvents();
    auto* impedance = window->findChild<ImpedancePlot*>(QStringLiteral("plotZ"));
    auto* bias = window->findChild<BiasPlot*>(QStringLiteral("plotZBias"));
    QVERIFY(impedance != nullptr && bias != nullptr);
    QSignalSpy impedanceDrawn(impedance, &QCustomPlot::afterReplot);
    QSignalSpy biasDrawn(bias, &QCustomPlot::afterReplot);

    for (const Language language : {test::English(), test::French(), test::German()}) {
        f().window->chooseLanguage(language);
        QApplication::processEvents();
        QCOMPARE(impedanceDrawn.count(), 1);
        QCOMPARE(biasDrawn.count(), 1);
        impedanceDrawn.clear();
        biasDrawn.clear();
    }
    window.set("txtZTurns", QStringLiteral("12"));
    QApplication::processEvents();
    QCOMPARE(impedanceDrawn.count(), 1);

    // Printing hides the buttons and shows the heading around the picture: the plots keep their
    // size through it, are on the page as they are on the screen, and are not drawn again; the
    // window comes back as it was.
    struct PagePrinter : PrintTarget {
        QSize plotSize;
        QImage picture;
        ImpedancePlot* plot = nullptr;
        PrintOutcome printPage(const PrintPage& page) override {
            plotSize = plot->size();
            picture = page.picture;
            return PrintOutcome::Printed();
        }
        QString deviceName() const override { return QStringLiteral("TestJet"); }
    } printer;
    printer.plot = impedance;
    SetPrintTarget(&printer);
    const test::MessageBoxRecorder answers; // OK to the question before printing
    const QSize before = impedance->size();
    const QSize windowBefore = window->size();
    const QSize biasBefore = bias->size();
    impedanceDrawn.clear();
    biasDrawn.clear();
    window.click("cmdZPrint");
    QApplication::processEvents();
    SetPrintTarget(nullptr);
    QVERIFY(!printer.picture.isNull());
    QCOMPARE(printer.plotSize, before);
    QCOMPARE(window->size(), windowBefore);
    QCOMPARE(impedance->size(), before);
    QCOMPARE(bias->size(), biasBefore);
    QCOMPARE(impedanceDrawn.count(), 0);
    QCOMPARE(biasDrawn.count(), 0);
}

void TestImpedanceWindow::turnsFrameTellsTheToleranceRange() {
    // FT50-43: AL 440 nH/N², ±20 %: 10 µH takes √(10 µH / 528 nH) = 4.35 to √(10 µH / 352 nH) =
    // 5.33 turns, by hand: 4 to 5.
    f().window->selectTab(1);
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    const QString tip = f().find<QLabel>("Label44")->toolTip();
    QCOMPARE(tip, QStringLiteral("Mit der AL-Toleranz von ±20 %: 4 bis 5 Windungen"));
    f().type("Text6", QStringLiteral("1"));
    QCOMPARE(f().find<QLabel>("Label44")->toolTip(), QString());
}

void TestImpedanceWindow::markerDragDrawsTheMarkerAlone() {
    // A marker drag moves one line: neither plot is drawn again whole (curves, grid, legend),
    // only the marker's own layer, and the picture on the screen shows it where it went.
    const Impedance window = openFromPage(2); // iron powder: both plots have curves
    window->show();
    window.set("txtZTurns", QStringLiteral("10"));
    window.set("txtZDc", QStringLiteral("1"));
    QApplication::processEvents();
    auto* plot = window.find<ImpedancePlot>("plotZ");
    auto* bias = window->findChild<BiasPlot*>(QStringLiteral("plotZBias"));
    QVERIFY(bias != nullptr);
    QCPLayer* markerLayer = plot->layer(QStringLiteral("marker"));
    QVERIFY(markerLayer != nullptr);
    QCOMPARE(markerLayer->mode(), QCPLayer::lmBuffered);
    QCOMPARE(markerLayer->children().size(), 1);
    auto* marker = dynamic_cast<QCPItemStraightLine*>(markerLayer->children().front());
    QVERIFY(marker != nullptr);

    QSignalSpy impedanceDrawn(plot, &QCustomPlot::afterReplot);
    QSignalSpy biasDrawn(bias, &QCustomPlot::afterReplot);
    QImage before = plot->grab().toImage();
    for (const double mhz : {3.0, 5.0, 9.0}) {
        emit plot->markerMoved(mhz * 1e6);
        QApplication::processEvents();
        QCOMPARE(window.find<QLineEdit>("txtZFreq")->text(), QString::number(mhz));
        QVERIFY(window->study().marker.has_value());
        QCOMPARE(window->study().marker->frequencyHz, mhz * 1e6);
        QCOMPARE(marker->point1->key(), mhz);
        QVERIFY(marker->visible());
        const QImage after = plot->grab().toImage();
        QVERIFY(after != before);
        before = after;
    }
    QCOMPARE(impedanceDrawn.count(), 0);
    QCOMPARE(biasDrawn.count(), 0);

    // An empty marker field takes the line away, again without drawing the curves.
    window.set("txtZFreq", QString());
    QApplication::processEvents();
    QVERIFY(!marker->visible());
    QCOMPARE(impedanceDrawn.count(), 0);

    // New turns change the curves: the plot is drawn whole, once.
    window.set("txtZTurns", QStringLiteral("12"));
    QApplication::processEvents();
    QCOMPARE(impedanceDrawn.count(), 1);
}

void TestImpedanceWindow::stripedShadeLooksAsOneRectangle_data() {
    // Plot heights below, at and well above a strip, and edges between pixels.
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("scale");
    QTest::newRow("lower than a strip") << 80 << 0.13 << 0.71 << 1.0;
    QTest::newRow("one strip and a row") << 96 << 0.0 << 1.0 << 1.0;
    QTest::newRow("a band over a tall plot") << 610 << 0.37 << 0.9 << 1.0;
    QTest::newRow("edges between pixels") << 333 << 0.111 << 0.777 << 1.0;
    QTest::newRow("twice the pixels") << 333 << 0.111 << 0.777 << 2.0;
    QTest::newRow("one and a half times") << 333 << 0.111 << 0.777 << 1.5;
}

void TestImpedanceWindow::stripedShadeLooksAsOneRectangle() {
    // The impedance plot's band shades, filled strip by strip, against QCPItemRect's one fill:
    // the same pixels, at the plot's own translucent colour and with antialiasing.
    QFETCH(int, height);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, scale);
    const auto draw = [&](bool striped) {
        QCustomPlot plot;
        plot.resize(300, height);
        plot.xAxis->setRange(0.0, 1.0);
        QCPItemRect* shade = striped ? new StripedRect(&plot) : new QCPItemRect(&plot);
        shade->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
        shade->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
        shade->topLeft->setCoords(low, 0.0);
        shade->bottomRight->setCoords(high, 1.0);
        shade->setPen(Qt::NoPen);
        shade->setBrush(QColor(255, 196, 0, 70));
        return plot.toPixmap(300, height, scale).toImage();
    };
    QCOMPARE(draw(true), draw(false));
}

QTEST_MAIN(TestImpedanceWindow)
#include "tst_impedancewindow.moc"
