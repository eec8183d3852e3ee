// The core finder window: opening it, rows that open their core in the main window with the
// same winding, chokes, bad input, rejected rows, sorting, copy and export, languages and units.
#include "tools/FinderWindow.h"

#include "frames/TurnsFrame.h"
#include "pages/UnknownCorePage.h"
#include "tools/FinderModel.h"

#include "session/CalibrationStore.h"
#include "session/Session.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/Near.h"
#include "support/QuietOffscreen.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>

using namespace torvik;

namespace {

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestFinderWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void menuAndShortcutOpenOneWindow();
    void ctrlFPutsTheKeyboardIntoTheFirstField();
    void modelHoldsTogetherThroughFillingSortingAndClearing();
    void inductorRowsOpenWithTheSameWinding();
    void chokeRowsOpenWithTheirTurns();
    void badInputGivesAMessageAndNoRows_data();
    void badInputGivesAMessageAndNoRows();
    void rejectedRowsAreGreyedWithTheirReason();
    void rejectedRowsAreWorkedOutAsTheyAreShown();
    void sortingCopyAndExport();
    void sortKeepsTiesTheSelectionAndTheNextSearch();
    void languagesAndImperialUnits();
    void calibratedCoresAndTheEnterKey();
    void purposesAndTheirColumns();
    void imperialWireIsTheSameWire();
    void openedRowShowsTheRowsFigures();
    void chokeCapacitanceCounts();
    void csvExportSaysWhatWasAskedInPlainNumbers();
    void aColumnOfSingleCoresIsLeftOut();
    void columnsFitWithoutScrollingInEveryLanguage();
    void columnsAreKeptAndWidenedForLongerFigures();

private:
    using Finder = test::WindowControls<FinderWindow>;
    test::MainWindowFixture& f() { return *fixture_; }
    // Every search of these tests fills, sorts and empties the table's model under a tester
    // that fails the test on the first broken promise of the model.
    Finder open() {
        const Finder window = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
        for (QAbstractItemModel* model :
             {static_cast<QAbstractItemModel*>(window->model()), window->table()->model()}) {
            if (model->findChild<QAbstractItemModelTester*>() == nullptr) {
                new QAbstractItemModelTester(
                    model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
            }
        }
        return window;
    }
    // A choke of at least 1 kΩ from 3.5 to 30 MHz, typed but not yet searched.
    static void TypeChokeRequirement(const Finder& window) {
        window.check("optFChoke");
        window.set("txtFZmin", QStringLiteral("1000"));
        window.set("txtFBandLow", QStringLiteral("3.5"));
        window.set("txtFBandHigh", QStringLiteral("30"));
    }
    // 22 µH at 7 MHz with 30 V across, 0.8 mm wire in one layer.
    Finder openInductorSearch() {
        const Finder window = open();
        window.set("txtFL", QStringLiteral("22"));
        window.set("txtFFreq", QStringLiteral("7"));
        window.set("txtFVolt", QStringLiteral("30"));
        window.set("txtFWire", QStringLiteral("0.8"));
        window->search();
        return window;
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestFinderWindow::menuAndShortcutOpenOneWindow() {
    QAction* entry = f().action("mnuToolsFinder");
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    entry->trigger();
    entry->trigger();
    QCOMPARE(f().window->findChildren<FinderWindow*>().size(), 1);
    const Finder window = f().tool<FinderWindow>("frmFinder");
    QVERIFY(window->isVisible());
    // Nothing typed yet: a prompt, and no rows.
    QCOMPARE(window->model()->rowCount(), 0);
    QCOMPARE(window.text("lblFMessage").isEmpty(), false);
}

void TestFinderWindow::ctrlFPutsTheKeyboardIntoTheFirstField() {
    MainWindow* main = f().window.get();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    const auto ctrlF = [](QWidget* where) {
        QTest::keyClick(where, Qt::Key_F, Qt::ControlModifier);
    };
    ctrlF(main);
    const Finder window = f().tool<FinderWindow>("frmFinder");
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), window.field("txtFL"));
    // Typed, then left for the table and behind the main window and the impedance window: the
    // shortcut brings it forward with the keyboard in the field again, its text ready to be
    // typed over, from either window.
    QTest::keyClicks(window.field("txtFL"), QStringLiteral("22"));
    window->table()->setFocus();
    f().action("mnuToolsImpedance")->trigger();
    QWidget* impedance = f().find<QWidget>("frmImpedance");
    QVERIFY(QTest::qWaitForWindowActive(impedance));
    ctrlF(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : impedance);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), window.field("txtFL"));
    QCOMPARE(window.field("txtFL")->selectedText(), QStringLiteral("22"));
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    ctrlF(main);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), window.field("txtFL"));
    // For a choke the first field is the lowest |Z|.
    window.check("optFChoke");
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    ctrlF(main);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), window.field("txtFZmin"));
    QCOMPARE(f().window->findChildren<FinderWindow*>().size(), 1);
}

void TestFinderWindow::modelHoldsTogetherThroughFillingSortingAndClearing() {
    // The model testers of open() watch every step; the test drives the model through each kind
    // of change the window makes: a new list, new texts, sorts by every column, an empty list.
    const Finder window = openInductorSearch();
    window.check("chkFShowRejected");
    window->search();
    QVERIFY(window->model()->rowCount() > 50);
    QTableView* table = window->table();
    for (int column = 0; column < FinderModel::ColumnCount; ++column) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            table->sortByColumn(column, order);
            QCOMPARE(table->model()->rowCount(), window->model()->rowCount());
            // Every column sorts by a number: the keys of the sorted rows run in order.
            const QAbstractItemModel* shown = table->model();
            const double first = shown->index(0, column).data(FinderModel::SortRole).toDouble();
            const double last =
                shown->index(shown->rowCount() - 1, column).data(FinderModel::SortRole).toDouble();
            QVERIFY2(order == Qt::AscendingOrder ? first <= last : first >= last,
                     qPrintable(QStringLiteral("column %1").arg(column)));
        }
    }
    f().window->chooseLanguage(test::English());
    window.set("txtFL", QStringLiteral("0"));
    window->search();
    QCOMPARE(window->model()->rowCount(), 0);
    QCOMPARE(table->model()->rowCount(), 0);
    TypeChokeRequirement(window);
    window->search();
    QVERIFY(window->model()->rowCount() > 0);
    table->sortByColumn(-1, Qt::AscendingOrder);
    QCOMPARE(table->model()->rowCount(), window->model()->rowCount());
}

void TestFinderWindow::inductorRowsOpenWithTheSameWinding() {
    const Finder window = openInductorSearch();
    window.find<QSpinBox>("spnFStack")->setValue(2);
    window->search();
    const int rows = window->model()->rowCount();
    QVERIFY(rows > 50);
    // A sample of the list, the top rows and every seventeenth after, stacks among them.
    bool sawStack = false;
    for (int row = 0; row < rows; row += row < 8 ? 1 : 17) {
        const FinderRow finderRow = window->rowAt(row);
        const QStringList shown = window->rowTexts(row);
        window->openRow(row);
        const QString name = shown.mid(0, 4).join(QLatin1Char(' '));
        QCOMPARE(f().text("Label44"), shown.at(FinderModel::Turns));
        QCOMPARE(f().text("Label46") + QStringLiteral(" cm"), shown.at(FinderModel::WireLength));
        QCOMPARE(f().text("Label49") + QStringLiteral(" mm"), shown.at(FinderModel::MaxWire));
        const int expectedTab = finderRow.stack == 1 ? finderRow.family + 1
                                                     : int(f().window->catalogPages().size()) + 1;
        QVERIFY2(f().window->activeTab() == expectedTab, qPrintable(name));
        sawStack = sawStack || finderRow.stack > 1;
    }
    QVERIFY(sawStack);
}

void TestFinderWindow::chokeRowsOpenWithTheirTurns() {
    const Finder window = open();
    TypeChokeRequirement(window);
    window->search();
    QVERIFY(window->model()->rowCount() > 5);
    QTableView* table = window->table();
    QVERIFY(!table->isColumnHidden(FinderModel::ImpedanceLow));
    QVERIFY(table->isColumnHidden(FinderModel::TemperatureRise));
    const FinderRow top = window->rowAt(0);
    window->openRow(0);
    QCOMPARE(f().find<QLineEdit>("Text9")->text(), QString::number(top.turns));
}

void TestFinderWindow::badInputGivesAMessageAndNoRows_data() {
    QTest::addColumn<bool>("choke");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero inductance") << false << "txtFL"
                                     << "0";
    QTest::newRow("empty inductance") << false << "txtFL"
                                      << "";
    QTest::newRow("negative current") << false << "txtFDc"
                                      << "-2";
    QTest::newRow("temperature limit of zero") << false << "txtFRise"
                                               << "0";
    QTest::newRow("a voltage beyond any number")
        << false << "txtFVolt" << QString(400, QLatin1Char('9'));
    QTest::newRow("band low above high") << true << "txtFBandLow"
                                         << "50";
    QTest::newRow("no turns allowed") << true << "txtFMaxTurns"
                                      << "0";
}

void TestFinderWindow::badInputGivesAMessageAndNoRows() {
    QFETCH(bool, choke);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const Finder window = openInductorSearch();
    if (choke) {
        TypeChokeRequirement(window);
        window->search();
    }
    QVERIFY(window->model()->rowCount() > 0);
    window.set(field.toUtf8().constData(), text);
    window->search();
    QCOMPARE(window->model()->rowCount(), 0);
    QVERIFY(!window.text("lblFMessage").isEmpty());
    // The search runs by itself after a pause, too: edits never leave a stale list.
    window.set(field.toUtf8().constData(), QString());
    QTRY_VERIFY(window->result().problem != FinderProblem::None || window->model()->rowCount() > 0);
}

void TestFinderWindow::rejectedRowsAreGreyedWithTheirReason() {
    const Finder window = openInductorSearch();
    const int passing = window->model()->rowCount();
    window.check("chkFShowRejected");
    window->search();
    FinderModel* model = window->model();
    QVERIFY(model->rowCount() > passing);
    int greyed = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex reason = model->index(row, FinderModel::Reason);
        const bool rejected = model->row(row).rejection != FinderRejection::None;
        QCOMPARE(!model->data(reason, Qt::DisplayRole).toString().isEmpty(), rejected);
        greyed += model->data(reason, Qt::ForegroundRole).isValid() ? 1 : 0;
    }
    QCOMPARE(greyed, model->rowCount() - passing);
    // A rejected row for a core that is not made opens nothing.
    const int tabBefore = f().window->activeTab();
    for (int row = 0; row < window->table()->model()->rowCount(); ++row) {
        if (window->rowAt(row).rejection == FinderRejection::NotMade) {
            window->openRow(row);
            break;
        }
    }
    QCOMPARE(f().window->activeTab(), tabBefore);
}

void TestFinderWindow::rejectedRowsAreWorkedOutAsTheyAreShown() {
    // Most rejected cores are ruled out by the frequency, and the table works their figures out
    // as it shows them: those in view are worked out, those below are not yet, and every row,
    // once asked for, reads as a search that works out every row lists it.
    const Finder window = openInductorSearch();
    window.check("chkFShowRejected");
    window->search();
    QApplication::processEvents();
    FinderModel* model = window->model();
    const auto pending = [model](int row) {
        return model->rows()[static_cast<std::size_t>(row)].figuresPending;
    };
    const int lastInView = window->table()->rowAt(window->table()->viewport()->height() - 1);
    QVERIFY(lastInView > 0);
    for (int row = 0; row <= lastInView; ++row) {
        QVERIFY(!pending(window->table()->model()->index(row, 0).row()));
    }
    int waiting = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        waiting += pending(row) ? 1 : 0;
    }
    QVERIFY(waiting > 0);

    // Sorting by a figure works every row out.
    window->table()->sortByColumn(FinderModel::Turns, Qt::AscendingOrder);
    for (int row = 0; row < model->rowCount(); ++row) {
        QVERIFY(!pending(row));
    }

    FinderRequirement r = window->requirement();
    QVERIFY(r.showRejected);
    FinderModel everyRow(f().session.catalog());
    everyRow.setRows(FindCores(f().session.finderIndex(), r).rows, r.kind, false,
                     f().session.state().language(), f().session.decimalSeparator());
    QCOMPARE(model->rowCount(), everyRow.rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        QCOMPARE(model->rowTexts(row), everyRow.rowTexts(row));
    }
}

void TestFinderWindow::sortingCopyAndExport() {
    const Finder window = openInductorSearch();
    // The ranking first; a click on "Turns" puts the fewest turns on top.
    QVERIFY(window->rowAt(0).score >= window->rowAt(1).score);
    window->table()->sortByColumn(FinderModel::Turns, Qt::AscendingOrder);
    int fewest = window->rowAt(0).turns;
    for (const FinderRow& row : window->model()->rows()) {
        QVERIFY(row.turns >= fewest);
    }
    window.click("cmdFCopy");
    const QStringList lines =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), window->model()->rowCount() + 1);
    QVERIFY(lines.at(1).split(QLatin1Char('\t')).contains(QString::number(fewest)));

    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("cores.csv"));
    QVERIFY(window->exportCsv(csv));
    const QStringList written = ReadLines(csv);
    const auto table = std::count_if(written.begin(), written.end(), [](const QString& line) {
        return !line.startsWith(QLatin1Char('#'));
    });
    QCOMPARE(table, window->model()->rowCount() + 1);
    const test::MessageBoxRecorder boxes;
    QVERIFY(!window->exportCsv(folder.filePath(QStringLiteral("missing/cores.csv"))));
    QVERIFY(!boxes.isEmpty());
}

void TestFinderWindow::sortKeepsTiesTheSelectionAndTheNextSearch() {
    // The table sorts by a column's numbers with ties in the ranking's order, the selected core
    // stays selected where it moves to, a new search comes sorted as the table was, and the
    // header's "no column" gives the ranking back.
    const Finder window = openInductorSearch();
    window.check("chkFShowRejected");
    window->search();
    FinderModel* model = window->model();
    QTableView* table = window->table();
    QVERIFY(model->rowCount() > 50);
    table->selectRow(7);
    const QStringList selected = window->rowTexts(7);

    table->sortByColumn(FinderModel::Stack, Qt::DescendingOrder);
    const auto stackAt = [&window](int row) { return window->rowAt(row).stack; };
    for (int row = 1; row < model->rowCount(); ++row) {
        QVERIFY(stackAt(row - 1) >= stackAt(row));
        if (stackAt(row - 1) == stackAt(row)) {
            QVERIFY2(model->sourceRow(row - 1) < model->sourceRow(row),
                     qPrintable(QStringLiteral("tie at %1 out of the ranking's order").arg(row)));
        }
    }
    const QModelIndexList chosen = table->selectionModel()->selectedRows();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(window->rowTexts(chosen.first().row()), selected);

    window.set("txtFL", QStringLiteral("27"));
    window->search();
    QVERIFY(model->rowCount() > 50);
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(FinderModel::Stack));
    for (int row = 1; row < model->rowCount(); ++row) {
        QVERIFY(stackAt(row - 1) >= stackAt(row));
    }

    table->sortByColumn(-1, Qt::AscendingOrder);
    for (int row = 0; row < model->rowCount(); ++row) {
        QCOMPARE(model->sourceRow(row), row);
    }
}

void TestFinderWindow::languagesAndImperialUnits() {
    const Finder window = openInductorSearch();
    f().window->chooseLanguage(test::French());
    QCOMPARE(window->windowTitle(), QStringLiteral(" Recherche de noyau"));
    QCOMPARE(
        window->model()->headerData(FinderModel::Turns, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Spires"));
    QVERIFY(window.text("lblFRanking").startsWith(QStringLiteral("Note selon l'usage")));
    // Imperial units: the wire is a gauge, and the table shows gauges like the turns frame.
    f().window->chooseImperialUnits(true);
    window.set("txtFWire", QStringLiteral("20"));
    window->search();
    QVERIFY(window->model()->rowCount() > 0);
    QVERIFY(window->rowTexts(0).at(FinderModel::MaxWire).endsWith(QStringLiteral("AWG")));
    window->openRow(0);
    QCOMPARE(f().text("Label49") + QStringLiteral(" AWG"),
             window->rowTexts(0).at(FinderModel::MaxWire));
}

void TestFinderWindow::calibratedCoresAndTheEnterKey() {
    // The user measured an FT50-43 at 500 nH/N²: the finder offers it beside the catalog's 440.
    QVERIFY(f().session.calibrations().store({"ferrite-ft", "FT50", "Fair-Rite 43"},
                                             {500.0, "2026-12-01"}));
    const Finder window = open();
    // 43 is for resonant circuits up to 1 MHz.
    window.set("txtFL", QStringLiteral("10"));
    window.set("txtFFreq", QStringLiteral("0.5"));
    window->search();
    int own = -1;
    for (int row = 0; row < window->table()->model()->rowCount(); ++row) {
        if (window->rowAt(row).calibrated) {
            own = row;
        }
    }
    QVERIFY(own >= 0);
    QCOMPARE(window->rowAt(own).alNanohenries, 500.0);
    QVERIFY(window->rowTexts(own).at(FinderModel::Material).contains(QStringLiteral("kalibriert")));
    // Enter on the row opens it: a calibrated core goes to the unknown-core page with its AL.
    window->table()->setCurrentIndex(window->table()->model()->index(own, 0));
    QTest::keyClick(window->table(), Qt::Key_Return);
    QCOMPARE(f().window->activeTab(), int(f().window->catalogPages().size()) + 1);
    QCOMPARE(f().window->unknownCorePage()->alField()->text(), QStringLiteral("500.0"));
    QCOMPARE(f().text("Label44"), window->rowTexts(own).at(FinderModel::Turns));

    // Without "my calibrated cores" the row is gone.
    window.check("chkFCalibrated", false);
    window->search();
    for (const FinderRow& row : window->model()->rows()) {
        QVERIFY(!row.calibrated);
    }
}

void TestFinderWindow::purposesAndTheirColumns() {
    const Finder window = open();
    auto* purpose = window.list("cboFPurpose");
    QVERIFY(purpose != nullptr);
    QCOMPARE(purpose->count(), 3);
    QCOMPARE(purpose->itemText(0), QStringLiteral("Schwingkreis oder Filter"));
    QCOMPARE(purpose->itemText(1), QStringLiteral("Leistung"));
    QCOMPARE(purpose->itemText(2), QStringLiteral("Speicherdrossel mit Gleichstrom"));
    QCOMPARE(purpose->currentIndex(), 0);
    window.set("txtFL", QStringLiteral("10"));
    window.set("txtFFreq", QStringLiteral("7"));
    window->search();
    QTableView* table = window->table();
    for (const int column : {FinderModel::WoundInductance, FinderModel::Quality}) {
        QVERIFY(!table->isColumnHidden(column));
    }
    for (const int column : {FinderModel::ImpedanceWorst, FinderModel::ResistiveShare}) {
        QVERIFY(table->isColumnHidden(column));
    }
    // A tuned circuit ranks by Q: every listed row has one, and the score's tool tip says what
    // it weighed.
    QVERIFY(window->model()->rowCount() > 5);
    const QStringList top = window->rowTexts(0);
    QVERIFY(!top.at(FinderModel::Quality).isEmpty());
    QVERIFY(top.at(FinderModel::WoundInductance).contains(QStringLiteral("µH (+")));
    const QString tip = window->model()
                            ->data(window->model()->index(0, FinderModel::Score), Qt::ToolTipRole)
                            .toString();
    QVERIFY2(tip.contains(QStringLiteral("Güte Q")) && tip.contains(QStringLiteral("Kernvolumen")),
             qPrintable(tip));
    // Power needs a voltage, a storage choke a current: the window says so.
    purpose->setCurrentIndex(1);
    window->search();
    QCOMPARE(window->result().problem, FinderProblem::PowerNeedsVoltage);
    QVERIFY(window.text("lblFMessage").contains(QStringLiteral("Spannung")));
    purpose->setCurrentIndex(2);
    window->search();
    QCOMPARE(window->result().problem, FinderProblem::StorageNeedsCurrent);
    window.set("txtFDc", QStringLiteral("1"));
    window->search();
    QCOMPARE(window->result().problem, FinderProblem::None);
    QVERIFY(!table->isColumnHidden(FinderModel::InductanceAtDc));
    f().window->chooseLanguage(test::English());
    QCOMPARE(purpose->itemText(2), QStringLiteral("Storage choke under DC"));
    QCOMPARE(purpose->currentIndex(), 2);
    // The wire limit stands in the window.
    QVERIFY(window.text("lblFWireNote").contains(QStringLiteral("0.2 mm")));
}

void TestFinderWindow::imperialWireIsTheSameWire() {
    // 18 AWG is 1.024 mm: the same cores pass as with 1.024 mm typed in millimetres (the gauge
    // was once read in centimetres, ten times too thin, and rejected nothing for the wire).
    const auto passing = [](FinderWindow* window) {
        QStringList names;
        for (const FinderRow& row : window->model()->rows()) {
            if (row.rejection == FinderRejection::None) {
                names << QStringLiteral("%1/%2/%3").arg(row.family).arg(row.size).arg(row.material);
            }
        }
        return names;
    };
    const Finder window = open();
    window.set("txtFL", QStringLiteral("10"));
    window.set("txtFFreq", QStringLiteral("7"));
    window.set("txtFWire", QStringLiteral("1.024"));
    window.check("chkFShowRejected");
    window->search();
    const QStringList metric = passing(window);
    int wireRejections = 0;
    for (const FinderRow& row : window->model()->rows()) {
        wireRejections += row.rejection == FinderRejection::WireDoesNotFit ? 1 : 0;
    }
    QVERIFY(wireRejections > 0);
    f().window->chooseImperialUnits(true);
    window.set("txtFWire", QStringLiteral("18"));
    window->search();
    QCOMPARE(window.text("lblFWireUnit"), QStringLiteral("AWG"));
    QCOMPARE(passing(window), metric);
}

void TestFinderWindow::openedRowShowsTheRowsFigures() {
    // A low-pass coil for 7 MHz at 70 V: the row opened in the main window shows the flux, loss
    // and temperature rise the row showed, at the requirement's frequency and voltage.
    const Finder window = open();
    window.set("txtFL", QStringLiteral("10"));
    window.set("txtFFreq", QStringLiteral("7"));
    window.set("txtFVolt", QStringLiteral("70"));
    window->search();
    QVERIFY(window->model()->rowCount() > 3);
    int checked = 0;
    for (int row = 0; row < std::min(window->model()->rowCount(), 8); ++row) {
        const FinderRow shown = window->rowAt(row);
        const CoreFamily& family = f().window->session().catalog().family(shown.family);
        if (shown.stack != 1 || !family.traits().fluxCheck) {
            continue; // the main window checks flux and loss on these families' own tabs only
        }
        const QStringList texts = window->rowTexts(row);
        window->openRow(row);
        QCOMPARE(f().find<QLineEdit>("Text7")->text(), QStringLiteral("7"));
        QCOMPARE(f().find<QLineEdit>("Text8")->text(), QStringLiteral("70"));
        QCOMPARE(f().text("Label75") + QStringLiteral(" W"), texts.at(FinderModel::Loss));
        QCOMPARE(f().text("Label78") + QStringLiteral(" °C"),
                 texts.at(FinderModel::TemperatureRise));
        const auto number = [this](const char* label) {
            return f().text(label).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        TORVIK_COMPARE_NEAR(number("Label71") / number("Label70"), *shown.fluxRatio,
                            0.02 * *shown.fluxRatio + 0.005);
        ++checked;
    }
    QVERIFY(checked >= 2);
}

void TestFinderWindow::chokeCapacitanceCounts() {
    const Finder window = open();
    TypeChokeRequirement(window);
    QCOMPARE(window.field("txtFCs")->text(), QStringLiteral("2"));
    window.set("txtFMaxTurns", QStringLiteral("12"));
    window->search();
    QTableView* table = window->table();
    for (const int column : {FinderModel::ImpedanceWorst, FinderModel::ResistiveShare}) {
        QVERIFY(!table->isColumnHidden(column));
    }
    QVERIFY(table->isColumnHidden(FinderModel::Quality));
    const int withCapacitance = window->model()->rowCount();
    QVERIFY(withCapacitance > 0);
    // Without the winding's picofarads more cores seem to reach 1 kΩ at 30 MHz.
    window.set("txtFCs", QStringLiteral("0"));
    window->search();
    QVERIFY(window->model()->rowCount() > withCapacitance);
    window.set("txtFCs", QStringLiteral("-1"));
    window->search();
    QCOMPARE(window->result().problem, FinderProblem::InvalidCapacitance);
}

void TestFinderWindow::csvExportSaysWhatWasAskedInPlainNumbers() {
    // On a German desktop the table shows commas; the file says what was asked, in "#" lines,
    // and its figures are numbers with a point under headings that carry their units.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    const Finder window = open();
    window.set("txtFL", QStringLiteral("22"));
    window.set("txtFFreq", QStringLiteral("7"));
    window.set("txtFVolt", QStringLiteral("30"));
    window.set("txtFWire", QStringLiteral("0,8"));
    window.check("chkFCalibrated", false);
    window.find<QSpinBox>("spnFStack")->setValue(2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cores.csv"));
    // Typed but not yet searched: the file holds the search of what is typed.
    QVERIFY(window->exportCsv(path));
    QVERIFY(window->model()->rowCount() > 5);
    const QStringList lines = ReadLines(path);
    QString families;
    for (const QCheckBox* family : window->findChildren<QCheckBox*>()) {
        if (family->objectName().startsWith(QStringLiteral("chkFFamily"))) {
            families += (families.isEmpty() ? QString() : QStringLiteral(", ")) + family->text();
        }
    }
    const QStringList said{
        QStringLiteral("# Torvik – Kernsuche"),
        QStringLiteral("# Anforderung: Spule"),
        QStringLiteral("# Induktivität: 22 µH"),
        QStringLiteral("# Frequenz: 7 MHz"),
        QStringLiteral("# Spannung (eff.): 30 V"),
        QStringLiteral("# max. Erwärmung: 40 °C"),
        QStringLiteral("# Zweck: Schwingkreis oder Filter"),
        QStringLiteral("# Drahtdurchmesser: 0.8 mm"),
        QStringLiteral("# einlagig: ja"),
        QStringLiteral("# Familien: ") + families,
        QStringLiteral("# eigene gemessene Materialien: ja"),
        QStringLiteral("# eigene kalibrierte Kerne: nein"),
        QStringLiteral("# max. Kerne gestapelt: 2"),
        QStringLiteral("# verworfene zeigen: nein"),
        QStringLiteral("# Datum: ") + QDate::currentDate().toString(Qt::ISODate),
    };
    QCOMPARE(lines.mid(0, said.size()), said);
    const QStringList headings = lines.at(said.size()).split(QLatin1Char(','));
    QCOMPARE(headings,
             (QStringList{"Familie", "Größe", "Material", "Stapel", "Wertung", "Windungen",
                          "L gewickelt (µH)", "Abweichung (%)", "Drahtlänge (cm)",
                          "max. Draht (mm)", "B/Bmax (%)", "Verlust (W)", "ΔT (°C)", "Q"}));
    // The top row: words where the table has words, else numbers a spreadsheet reads anywhere.
    const FinderRow& top = window->rowAt(0);
    const QStringList cells = lines.at(said.size() + 1).split(QLatin1Char(','));
    QCOMPARE(cells.size(), headings.size());
    const QStringList shown = window->rowTexts(0);
    QCOMPARE(cells.mid(0, 3), shown.mid(0, 3));
    const auto number = [&cells](int i) {
        bool ok = false;
        const double value = QLocale::c().toDouble(cells.at(i), &ok);
        return ok ? value : std::nan("");
    };
    QCOMPARE(number(3), double(top.stack));
    TORVIK_COMPARE_NEAR(number(4), top.score, 1e-5 * top.score);
    QCOMPARE(number(5), double(top.turns));
    TORVIK_COMPARE_NEAR(number(6), top.woundInductanceUh, 1e-5 * top.woundInductanceUh);
    TORVIK_COMPARE_NEAR(number(8), double(top.wireLengthCm), 1e-4);
    TORVIK_COMPARE_NEAR(number(9), double(top.maxWireDiameterMm), 1e-4);
    QVERIFY(top.quality.has_value());
    TORVIK_COMPARE_NEAR(number(13), *top.quality, 1e-5 * *top.quality);
    // As the table shows them, with the comma of the desktop.
    QVERIFY2(shown.at(FinderModel::WireLength).contains(QLatin1Char(',')),
             qPrintable(shown.at(FinderModel::WireLength)));
    for (qsizetype row = said.size() + 1; row < lines.size(); ++row) {
        const QStringList all = lines.at(row).split(QLatin1Char(','));
        QCOMPARE(all.size(), headings.size());
        for (int i = 3; i < all.size(); ++i) {
            bool ok = all.at(i).isEmpty();
            if (!ok) {
                QLocale::c().toDouble(all.at(i), &ok);
            }
            QVERIFY2(ok, qPrintable(lines.at(row)));
        }
    }
}

void TestFinderWindow::aColumnOfSingleCoresIsLeftOut() {
    const Finder window = openInductorSearch();
    QVERIFY(window->table()->isColumnHidden(FinderModel::Stack));
    window.find<QSpinBox>("spnFStack")->setValue(3);
    window->search();
    QVERIFY(!window->table()->isColumnHidden(FinderModel::Stack));
}

void TestFinderWindow::columnsAreKeptAndWidenedForLongerFigures() {
    // The columns are measured once for what they show, not at every search; a later search
    // whose rows in view bring a longer figure widens that column, so that none is cut short,
    // and a search with shorter figures leaves the widths as they are.
    const Finder window = openInductorSearch();
    QTableView* table = window->table();
    QCoreApplication::processEvents();
    const auto widths = [table] {
        std::vector<int> all;
        for (int column = 0; column < FinderModel::ColumnCount; ++column) {
            all.push_back(table->isColumnHidden(column) ? -1 : table->columnWidth(column));
        }
        return all;
    };
    const auto nothingCut = [table] {
        QStringList cut;
        for (int column = 0; column < FinderModel::ColumnCount; ++column) {
            const int needed =
                static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column);
            if (!table->isColumnHidden(column) && table->columnWidth(column) < needed) {
                cut << QStringLiteral("column %1: %2 px for %3")
                           .arg(column)
                           .arg(table->columnWidth(column))
                           .arg(needed);
            }
        }
        return cut.join(QStringLiteral(", "));
    };
    QVERIFY2(nothingCut().isEmpty(), qPrintable(nothingCut()));

    // 2.2 mH: hundreds of turns and metres of wire, longer figures than for 22 µH.
    window.set("txtFL", QStringLiteral("2200"));
    window->search();
    QCoreApplication::processEvents();
    QVERIFY(window->model()->rowCount() > 0);
    QVERIFY2(nothingCut().isEmpty(), qPrintable(nothingCut()));
    const std::vector<int> wide = widths();

    window.set("txtFL", QStringLiteral("22"));
    window->search();
    QCoreApplication::processEvents();
    QCOMPARE(widths(), wide);
}

void TestFinderWindow::columnsFitWithoutScrollingInEveryLanguage() {
    // At the size it opens with, the table shows every column of the widest search side by side,
    // in every language: an inductor with a voltage and a DC current, and a choke, each with the
    // rejected cores and their reasons.
    const Finder window = open();
    QTableView* table = window->table();
    // What does not fit, or nothing.
    const auto overflow = [this, &window, table](const char* search) {
        window->search();
        QCoreApplication::processEvents();
        int shown = 0;
        for (int column = 0; column < FinderModel::ColumnCount; ++column) {
            shown += table->isColumnHidden(column) ? 0 : 1;
        }
        const int needed = table->horizontalHeader()->length();
        const int room = table->viewport()->width();
        if (window->model()->rowCount() > 10 && needed <= room &&
            !table->horizontalScrollBar()->isVisible()) {
            return QString();
        }
        const std::string_view key = LanguageKey(f().session.state().language());
        return QStringLiteral("%1 in %2: %3 rows, %4 columns need %5 px, the table has %6")
            .arg(QString::fromUtf8(search),
                 QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
            .arg(window->model()->rowCount())
            .arg(shown)
            .arg(needed)
            .arg(room);
    };
    window.check("chkFShowRejected");
    for (const Language language : test::AllLanguages()) {
        f().window->chooseLanguage(language);
        window.check("optFInductor");
        window.set("txtFL", QStringLiteral("22"));
        window.set("txtFFreq", QStringLiteral("7"));
        window.set("txtFVolt", QStringLiteral("30"));
        window.set("txtFDc", QStringLiteral("0.5"));
        const QString inductor = overflow("inductor");
        QVERIFY2(inductor.isEmpty(), qPrintable(inductor));
        TypeChokeRequirement(window);
        const QString choke = overflow("choke");
        QVERIFY2(choke.isEmpty(), qPrintable(choke));
    }
}

QTEST_MAIN(TestFinderWindow)
#include "tst_finderwindow.moc"
