// Keeping a window's results: the PDF export (text stays text, the header names the program, the
// window and the date, a file that cannot be written is reported and nothing is left behind),
// and Copy results (the selected core, inputs and results, one item a line, in the language
// shown), from the main window's menu and a tool window's keys.
#include "app/ToolWindows.h"
#include "printing/DocumentActions.h"
#include "printing/WindowDocument.h"
#include "tools/FinderWindow.h"
#include "widgets/ResultsText.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

using namespace torvik;

namespace {

// The text of a PDF as pdftotext reads it, in reading order; null when the tool is not there.
QString PdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(tool, {path, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QStringLiteral("(pdftotext failed)");
    }
    // Compatibility form: the ligatures of the PDF's fonts ("ﬁ") read as their letters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

} // namespace

class TestWindowExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() {
        fixture_ = std::make_unique<test::MainWindowFixture>();
        f().window->chooseLanguage(test::English());
        QCoreApplication::processEvents(); // the layouts follow the new captions' widths
        f().type("Text6", "10");
        f().find<QPushButton>("CommandWdg0")->click();
        QCOMPARE(f().text("Label44"), QStringLiteral("5"));
    }
    void cleanup() { fixture_.reset(); }

    void theHeaderNamesProgramWindowAndDate();
    void pdfKeepsTheTextOfTheWindow();
    void everyWindowsPdfHoldsItsTexts_data();
    void everyWindowsPdfHoldsItsTexts();
    void aFileThatCannotBeWrittenIsReportedAndLeavesNothing();
    void copyResultsGivesCoreInputsAndResultsLineByLine();
    void everyWindowsCopyHoldsWhatItShows_data();
    void everyWindowsCopyHoldsWhatItShows();
    void copyFollowsTheLanguage();
    void toolWindowsCopyByKeyAndOfferTheEntriesInTheirContextMenu();
    void theFinderCopiesItsTable();
    void theFileMenuHoldsTheEntriesWithTheirKeys();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    // A tab of the main window (by its number) or a tool window (by its name), shown.
    QWidget* shownArea(const QString& tab, const QString& window) {
        QWidget* area = f().window->centralWidget();
        if (window.isEmpty()) {
            f().window->selectTab(tab.toInt());
        } else {
            f().action(FindToolWindow(window.toStdString())->menuName)->trigger();
            area = f().find<QWidget>(window.toUtf8().constData());
        }
        QCoreApplication::processEvents();
        return area;
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestWindowExport::theHeaderNamesProgramWindowAndDate() {
    const QDateTime when(QDate(2026, 12, 12), QTime(21, 30));
    QWidget tool;
    tool.setWindowTitle(QStringLiteral(" Copper Resistance "));
    QCOMPARE(DocumentHeader(&tool, when),
             QStringLiteral("Torvik – Copper Resistance – 2026-12-12 21:30"));
    // The main window's title names the program already.
    QVERIFY(DocumentHeader(f().window.get(), when).startsWith(QStringLiteral("Torvik 1.")));
    QVERIFY(!DocumentHeader(f().window.get(), when).contains(QStringLiteral("Torvik – Torvik")));
}

void TestWindowExport::pdfKeepsTheTextOfTheWindow() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("main.pdf"));
    const QString header = QStringLiteral("Torvik 1.3 – 2026-12-12 21:30");
    QVERIFY(ExportPdf(f().window->centralWidget(), header, path).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");

    const QString text = PdfText(path);
    if (text.isNull()) {
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read");
    }
    for (const QString& expected :
         {header, QStringLiteral("Ferrite FT"), QStringLiteral("Manufacturer: AMIDON"),
          QStringLiteral("Length (wire)"), QStringLiteral("8.0"), QStringLiteral("2.64"),
          QStringLiteral("Calculating by number of turns/Wire")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }
}

void TestWindowExport::everyWindowsPdfHoldsItsTexts_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        if (std::string_view(entry.windowName) == "frmLog") {
            continue; // its document is the log's text, not a picture (tested with the log)
        }
        QTest::newRow(entry.windowName) << QString() << QString::fromUtf8(entry.windowName);
    }
    QTest::newRow("air coils") << QStringLiteral("7") << QString();
}

// Every caption and result that a label shows is text in the PDF (compared without blanks, so
// that a caption broken over two lines still counts).
void TestWindowExport::everyWindowsPdfHoldsItsTexts() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QWidget* area = shownArea(entry, window);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("window.pdf"));
    QVERIFY(ExportPdf(area, QStringLiteral("Torvik"), path).ok);
    const QString text = PdfText(path);
    if (text.isNull()) {
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read");
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString pdf = QString(text).remove(blanks);
    int labels = 0;
    for (const QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(area) || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text())) {
            continue;
        }
        ++labels;
        const QString shown =
            label->text().normalized(QString::NormalizationForm_KC).remove(blanks);
        QVERIFY2(pdf.contains(shown),
                 qPrintable(label->objectName() + QStringLiteral(": ") + shown));
    }
    QVERIFY(labels >= 3);
}

void TestWindowExport::everyWindowsCopyHoldsWhatItShows_data() {
    everyWindowsPdfHoldsItsTexts_data();
}

// Every text a label, field or list shows is in the copy, with every empty field filled first
// (two controls sharing a place once lost the copper window's diameter).
void TestWindowExport::everyWindowsCopyHoldsWhatItShows() {
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QWidget* area = WindowContent(shownArea(entry, window));
    for (QLineEdit* field : area->findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(area) && !field->isReadOnly() && field->text().isEmpty() &&
            qobject_cast<QAbstractSpinBox*>(field->parentWidget()) == nullptr) {
            field->setText(QStringLiteral("2"));
        }
    }
    QCoreApplication::processEvents();
    const QString copied = ResultsDocument(area, QStringLiteral("header"));
    const QString flat = copied.simplified();
    QStringList shown;
    for (const QLabel* label : area->findChildren<QLabel*>()) {
        if (label->isVisibleTo(area) && !Qt::mightBeRichText(label->text())) {
            shown << label->text();
        }
    }
    for (const QLineEdit* field : area->findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(area) && field->echoMode() == QLineEdit::Normal) {
            shown << field->text();
        }
    }
    for (const QComboBox* list : area->findChildren<QComboBox*>()) {
        if (list->isVisibleTo(area)) {
            shown << list->currentText();
        }
    }
    int checked = 0;
    for (const QString& text : shown) {
        const QString plain = WithoutAccessKeys(text).simplified();
        if (plain.isEmpty()) {
            continue;
        }
        ++checked;
        QVERIFY2(flat.contains(plain), qPrintable(plain + QStringLiteral(" not in\n") + copied));
    }
    QVERIFY(checked >= 3);
    // The copper window's diameter, where two controls share a place in its grid.
    if (window == QStringLiteral("frmRCu")) {
        QVERIFY2(copied.contains(QStringLiteral("D 2 mm")), qPrintable(copied));
    }
}

void TestWindowExport::aFileThatCannotBeWrittenIsReportedAndLeavesNothing() {
    QTemporaryDir folder;
    const QString inMissingFolder = folder.filePath(QStringLiteral("no/such/folder/x.pdf"));
    QVERIFY(!ExportPdf(f().window->centralWidget(), QStringLiteral("h"), inMissingFolder).ok);
    QVERIFY(!QFile::exists(inMissingFolder));
    // A folder's own name is no file either.
    QVERIFY(!ExportPdf(f().window->centralWidget(), QStringLiteral("h"), folder.path()).ok);
}

void TestWindowExport::copyResultsGivesCoreInputsAndResultsLineByLine() {
    QApplication::clipboard()->clear();
    f().action("mnuCopyResults")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY(lines.first().startsWith(QStringLiteral("Torvik 1.")));
    // The tab, the core with its data, the turns frame's input and results.
    for (const QString& line :
         {QStringLiteral("Ferrite FT"), QStringLiteral("Manufacturer: AMIDON"),
          QStringLiteral("Type FT50"), QStringLiteral("Material 43"), QStringLiteral("OD 12.70 mm"),
          QStringLiteral("AL= 440.0 nH/N²"), QStringLiteral("L 10 µH N 5"),
          QStringLiteral("Length (wire) 8.0 cm"), QStringLiteral("max. D (wire) 2.64 mm")}) {
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QStringLiteral(" in\n") + lines.join('\n')));
    }
    // Buttons are not results, and another tab's page is not shown.
    QVERIFY(!lines.contains(QStringLiteral("=>")));
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Exit")));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Type "))).size(), 1);
}

void TestWindowExport::copyFollowsTheLanguage() {
    f().window->chooseLanguage(test::German());
    f().action("mnuCopyResults")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("Typ FT50")), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("Drahtlänge 8,0 cm")) ||
            lines.contains(QStringLiteral("Drahtlänge 8.0 cm")));
    QCOMPARE(f().action("mnuCopyResults")->text(), QStringLiteral("Ergebnisse &kopieren"));
}

void TestWindowExport::toolWindowsCopyByKeyAndOfferTheEntriesInTheirContextMenu() {
    const auto window = f().openTool("mnuToolsR_Cu", "frmRCu");
    window.type("Text1", QStringLiteral("10"));
    window.type("Text2", QStringLiteral("0.5"));
    window.click("Command1");
    const QString result = window.text("Label3");
    QVERIFY(!result.isEmpty());

    QApplication::clipboard()->clear();
    auto* copy = window.find<QAction>("mnuCopyResults");
    QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(copy->shortcutContext(), Qt::WindowShortcut);
    copy->trigger();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QStringLiteral("Torvik – ") + window->windowTitle().simplified()),
             qPrintable(copied));
    QVERIFY2(copied.contains(result), qPrintable(copied));
    QVERIFY(copied.contains(QStringLiteral("10")));

    QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList names;
    for (const QAction* action : window->actions()) {
        names << action->objectName();
    }
    QCOMPARE(names, QStringList({QStringLiteral("mnuPrint"), QStringLiteral("mnuExportPdf"),
                                 QStringLiteral("mnuCopyResults")}));
}

void TestWindowExport::theFinderCopiesItsTable() {
    const auto finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
    // 22 µH at 7 MHz with 30 V across, 0.8 mm wire.
    for (const auto& [name, value] : {std::pair("txtFL", "22"), std::pair("txtFFreq", "7"),
                                      std::pair("txtFVolt", "30"), std::pair("txtFWire", "0.8")}) {
        finder.set(name, QString::fromUtf8(value));
    }
    finder->search();
    const auto* table = finder.find<QTableView>("tblFinder");
    QVERIFY(table->model()->rowCount() > 3);

    const QStringList lines =
        ResultsDocument(finder, QStringLiteral("header")).split(QLatin1Char('\n'));
    // The header row and every row of the table as the view sorts it, cells separated by tabs.
    const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("Family\tSize\t.*")));
    QVERIFY2(first > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    const qsizetype cells = lines.at(first).count(QLatin1Char('\t')) + 1;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QStringList shown = lines.at(first + 1 + row).split(QLatin1Char('\t'));
        QCOMPARE(shown.size(), cells);
        QCOMPARE(shown.at(1), table->model()->index(row, 1).data().toString());
    }
    QVERIFY(lines.contains(QStringLiteral("Inductance 22 µH")));
}

void TestWindowExport::theFileMenuHoldsTheEntriesWithTheirKeys() {
    auto* menu = f().window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu != nullptr);
    QCOMPARE(f().window->menuBar()->actions().first(), menu->menuAction());
    const struct {
        const char* name;
        QKeySequence keys;
    } entries[] = {
        {"mnuPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuExportPdf", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {"mnuCopyResults", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"mnuQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& entry : entries) {
        QAction* action = f().action(entry.name);
        QVERIFY2(menu->actions().contains(action), entry.name);
        QCOMPARE(action->shortcut(), entry.keys);
    }
    QCOMPARE(f().action("mnuPrint")->text(), QStringLiteral("&Print…"));
}

QTEST_MAIN(TestWindowExport)
#include "tst_windowexport.moc"
