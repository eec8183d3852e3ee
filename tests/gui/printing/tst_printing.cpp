// Printing a picture of the main window and of a tool window, with a printer that the test
// controls: what the page shows, the question before it, a failing printer, and the window put
// back afterwards.
#include "printing/Printing.h"
#include "tools/AlToolWindow.h"

#include "support/GuiFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/Near.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

using namespace torvik;

namespace {

// Records what was on screen when each page was printed; fails the first `failures` pages.
class FakePrinter : public PrintTarget {
public:
    // Runs after `last` is stored but before the failure check, so a test sees the window exactly
    // as it is being printed, on failing attempts as well as successful ones.
    std::function<void()> atPrintTime;
    // Each call while this is above zero counts it down and fails. With 1, the first attempt fails
    // and the retry prints.
    int failures = 0;
    // Counts only printed pages. Failed attempts and rejected empty pictures leave it unchanged.
    int pages = 0;
    PrintPage last;

    // A null picture is rejected before `last` or `atPrintTime` is touched. Any other page is
    // recorded even when the attempt then fails.
    PrintOutcome printPage(const PrintPage& page) override {
        if (page.picture.isNull()) {
            return PrintOutcome::Failed(QStringLiteral("empty picture"));
        }
        last = page;
        if (atPrintTime) {
            atPrintTime();
        }
        if (failures > 0) {
            --failures;
            return PrintOutcome::Failed(QStringLiteral("Printer offline"));
        }
        ++pages;
        return PrintOutcome::Printed();
    }
    QString deviceName() const override { return QStringLiteral("TestJet"); }
};

using Answer = test::MessageBoxRecorder::Answer;

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    // Every test gets a fresh window and a fresh printer, installed as the print target that the
    // printing code uses.
    void init() {
        fixture_ = std::make_unique<test::MainWindowFixture>();
        printer_ = std::make_unique<FakePrinter>();
        SetPrintTarget(printer_.get());
    }
    // The print target is cleared before the printer is destroyed, so the target never refers to a
    // freed FakePrinter while the fixture is torn down.
    void cleanup() {
        SetPrintTarget(nullptr);
        fixture_.reset();
        printer_.reset();
    }

    void answeringCancelPrintsNothing();
    void mainWindowPageShowsOnlyTheSelectedTab();
    void failingPrinterCanBeRetriedOrGivenUp();
    void unknownCoreResultsSurvivePrinting();
    void toolWindowPrintsWithItsHeading();
    void pageIsTheWindowAtItsScreenSizeWithoutFocus();
    void placementOnThePage_data();
    void placementOnThePage();
    void closingAToolWindowWhilePrintingWaitsForTheJob_data();
    void closingAToolWindowWhilePrintingWaitsForTheJob();

private:
    // Valid only between init and cleanup, while `fixture_` holds a window.
    test::MainWindowFixture& f() { return *fixture_; }
    std::unique_ptr<test::MainWindowFixture> fixture_;
    std::unique_ptr<FakePrinter> printer_;
};

// Answering the first question with Cancel must leave the printer untouched and the tab captions
// unblanked.
void TestPrinting::answeringCancelPrintsNothing() {
    const test::MessageBoxRecorder answers(Answer::Cancel);
    f().find<QPushButton>("cmdCancel")->click();
    QCOMPARE(printer_->pages, 0);
    QCOMPARE(answers.titles(), QStringList{QStringLiteral("Drucker ")});
    QCOMPARE(answers.messages(), QStringList{QStringLiteral("Drucker bereit?")});
    QCOMPARE(f().find<QTabBar>("tbsOptions")->tabText(1), QStringLiteral("Eisen&pulver T"));
}

void TestPrinting::mainWindowPageShowsOnlyTheSelectedTab() {
    // The listed answers go to the boxes in the order they appear. Every later box gets the second
    // argument. Here the question is answered Ok and any error box Cancel.
    const test::MessageBoxRecorder answers({Answer::Ok}, Answer::Cancel);
    f().window->selectTab(2);
    auto* tabs = f().find<QTabBar>("tbsOptions");
    QStringList captionsWhilePrinting;
    bool buttonsHidden = false;
    bool flagSet = false;
    // Captures by reference and runs inside printPage, so it reads the widgets in their printing
    // state. Afterwards the test checks that they are restored.
    printer_->atPrintTime = [&] {
        for (int i = 0; i < tabs->count(); ++i) {
            captionsWhilePrinting << tabs->tabText(i);
        }
        buttonsHidden = !f().find("cmdOK")->isVisible() && !f().find("cmdCancel")->isVisible();
        flagSet = f().session.state().printing;
    };
    f().find<QPushButton>("cmdCancel")->click();
    QCOMPARE(printer_->pages, 1);
    // While printing, all seven captions are blank except the one at index 1, the only tab page
    // shown.
    QCOMPARE(captionsWhilePrinting, (QStringList{"", "Eisen&pulver T", "", "", "", "", ""}));
    QVERIFY(buttonsHidden);
    QVERIFY(flagSet);
    // Everything is back.
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Ferrit FT"));
    QCOMPARE(tabs->tabText(6), QStringLiteral("&Luftspulen"));
    QVERIFY(f().find("cmdOK")->isVisible());
    QVERIFY(f().find("cmdCancel")->isVisible());
    QVERIFY(!f().session.state().printing);
}

// The printer is shared by both blocks, so `pages` accumulates across them.
void TestPrinting::failingPrinterCanBeRetriedOrGivenUp() {
    {
        const test::MessageBoxRecorder answers({Answer::Ok, Answer::Ok}, Answer::Cancel);
        // One failure: the question gets Ok, the error box (index 1) gets Ok and the job retries,
        // then one page prints.
        printer_->failures = 1;
        f().find<QPushButton>("cmdCancel")->click();
        QCOMPARE(printer_->pages, 1);
        QCOMPARE(answers.boxes().value(1).title, QStringLiteral("Drucker-Fehler TestJet"));
        QCOMPARE(answers.boxes().value(1).message, QStringLiteral("Printer offline"));
    }
    {
        const test::MessageBoxRecorder answers({Answer::Ok, Answer::Cancel}, Answer::Cancel);
        // Five failures: the error box is answered Cancel, so the job is given up. `pages` stays
        // at the 1 carried over from the first block, and the window is restored anyway.
        printer_->failures = 5;
        f().find<QPushButton>("cmdCancel")->click();
        QCOMPARE(printer_->pages, 1);
        QVERIFY(f().find("cmdOK")->isVisible());
        QCOMPARE(f().find<QTabBar>("tbsOptions")->tabText(1), QStringLiteral("Eisen&pulver T"));
        QVERIFY(!f().session.state().printing);
    }
}

// The entered core data and the result computed by CommandWdg0 must be unchanged after printing.
// Label44 still reads 23 while Command1 was hidden on paper.
void TestPrinting::unknownCoreResultsSurvivePrinting() {
    const test::MessageBoxRecorder answers({Answer::Ok}, Answer::Cancel);
    f().window->selectTab(6);
    f().find<QLineEdit>("txtALunb")->setText(QStringLiteral("20"));
    f().find<QLineEdit>("txtDaUnb")->setText(QStringLiteral("12.7"));
    f().find<QLineEdit>("txtDiUnb")->setText(QStringLiteral("7.7"));
    f().find<QLineEdit>("txtHunb")->setText(QStringLiteral("4.83"));
    f().type("Text6", "10");
    f().find<QPushButton>("CommandWdg0")->click();
    bool copyButtonsHidden = false;
    printer_->atPrintTime = [&] { copyButtonsHidden = !f().find("Command1")->isVisible(); };
    f().find<QPushButton>("cmdCancel")->click();
    QVERIFY(copyButtonsHidden);
    QCOMPARE(f().text("Label44"), QStringLiteral("23"));
    QVERIFY(f().find("Command1")->isVisible());
}

// lblPrint is shown only for the print. It carries the heading text then and is hidden again
// afterwards.
void TestPrinting::toolWindowPrintsWithItsHeading() {
    const test::MessageBoxRecorder answers({Answer::Ok}, Answer::Cancel);
    auto* tool = f().openTool<AlToolWindow>("mnuToolsAlPerm", "frmAL").get();
    auto* heading = tool->findChild<QLabel*>(QStringLiteral("lblPrint"));
    QString headingWhilePrinting;
    bool headingShown = false;
    printer_->atPrintTime = [&] {
        headingWhilePrinting = heading->text();
        headingShown = heading->isVisible();
    };
    tool->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(printer_->pages, 1);
    QCOMPARE(headingWhilePrinting, QStringLiteral("Berechnung:  AL und µi ermitteln"));
    QVERIFY(headingShown);
    QVERIFY(!heading->isVisible());
    QVERIFY(tool->findChild<QPushButton*>(QStringLiteral("Command3"))->isVisible());
}

void TestPrinting::pageIsTheWindowAtItsScreenSizeWithoutFocus() {
    const test::MessageBoxRecorder answers({Answer::Ok}, Answer::Cancel);
    auto* tool = f().openTool<AlToolWindow>("mnuToolsAlImpedanz", "frmALZ").get();
    auto* field = tool->findChild<QLineEdit*>(QStringLiteral("txtµi"));
    tool->activateWindow();
    field->setFocus();
    bool focusedWhilePrinting = true;
    QSize sizeWhilePrinting; // tidied for paper: without buttons, with its heading
    printer_->atPrintTime = [&] {
        focusedWhilePrinting = field->hasFocus();
        sizeWhilePrinting = tool->size();
    };
    tool->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(printer_->pages, 1);
    // No text cursor on paper: the field had no focus while its picture was taken.
    QVERIFY(!focusedWhilePrinting);
    QCOMPARE(printer_->last.jobName, QStringLiteral("Torvik – AL aus Permeabilität ermitteln"));
    // The page size in inches is the window's pixel size over its logical DPI. For example, 480 px
    // at 96 dpi gives 5.0 in.
    TORVIK_COMPARE_NEAR(printer_->last.sizeInches.width(),
                        sizeWhilePrinting.width() / double(tool->logicalDpiX()), 1e-9);
    TORVIK_COMPARE_NEAR(printer_->last.sizeInches.height(),
                        sizeWhilePrinting.height() / double(tool->logicalDpiY()), 1e-9);
}

// Scaled only when too big, keeping the aspect ratio, then centred. Small: x = 50 + (1000−400)/2 =
// 350, y = 60 + (1400−200)/2 = 660. Too wide: factor 1000/2000 = 0.5 gives 1000×250 at y = 60 +
// 575 = 635. Too tall: factor 0.5 gives 350×1400 at x = 50 + 325 = 375.
void TestPrinting::placementOnThePage_data() {
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QRectF>("placed");
    // A page with a printable area of 1000 × 1400 pixels starting at (50, 60).
    QTest::newRow("small: natural size, centred") << QSizeF(400, 200) << QRectF(350, 660, 400, 200);
    QTest::newRow("too wide: scaled down to the width")
        << QSizeF(2000, 500) << QRectF(50, 635, 1000, 250);
    QTest::newRow("too tall: scaled down to the height")
        << QSizeF(700, 2800) << QRectF(375, 60, 350, 1400);
    QTest::newRow("exactly the area") << QSizeF(1000, 1400) << QRectF(50, 60, 1000, 1400);
}

void TestPrinting::placementOnThePage() {
    QFETCH(QSizeF, natural);
    QFETCH(QRectF, placed);
    QCOMPARE(PlaceOnPage(natural, QRectF(50, 60, 1000, 1400)), placed);
}

// `when` picks the moment of the close: 0 after the question, 1 inside printPage, 2 while the
// error box is open.
void TestPrinting::closingAToolWindowWhilePrintingWaitsForTheJob_data() {
    QTest::addColumn<int>("when");
    QTest::newRow("Exit pressed right after answering the question") << 0;
    QTest::newRow("close box while the page is printed") << 1;
    QTest::newRow("close box while the printer error is shown") << 2;
}

void TestPrinting::closingAToolWindowWhilePrintingWaitsForTheJob() {
    // The window used to be deleted while the printing still painted it and put it back.
    QFETCH(int, when);
    QPointer<AlToolWindow> tool = f().openTool<AlToolWindow>("mnuToolsAlImpedanz", "frmALZ").get();
    auto* exit = tool->findChild<QPushButton*>(QStringLiteral("Command2"));
    // Print, and give up after a printer error.
    test::MessageBoxRecorder answers({Answer::Ok}, Answer::Cancel);
    // Box index 0 is the question and index 1 the printer error. The queued click is delivered
    // only once the event loop runs again, after the question box has returned and the job is
    // under way.
    answers.whileShown([&](int index, MessageBox&) {
        if (when == 0 && index == 0) {
            QMetaObject::invokeMethod(exit, &QPushButton::click, Qt::QueuedConnection);
        }
        if (when == 2 && index == 1) {
            tool->close();
            // close() during the job must not take effect yet. The window is still there and
            // visible.
            QVERIFY(tool != nullptr && tool->isVisible());
        }
    });
    if (when == 1) {
        printer_->atPrintTime = [&] {
            tool->close();
            QVERIFY(tool != nullptr && tool->isVisible());
        };
    }
    if (when == 2) {
        // With one failure, the error box falls to the default Cancel, so the job is given up and
        // nothing is printed. That is why 0 is expected below.
        printer_->failures = 1;
    }
    tool->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(printer_->pages, when == 2 ? 0 : 1);
    // The close asked for during the job is carried out once it is over.
    QTRY_VERIFY(tool.isNull());
    // Closing the tool window must not take the main window with it.
    QVERIFY(f().window->isVisible());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
