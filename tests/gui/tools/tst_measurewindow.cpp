// The measurement window: opened from the menu and from the impedance window with its core; a
// real NanoVNA file read with the core and material its name gives; every kind of bad file said
// with its line and nothing kept; the impedance window's own export read back, saved as a
// material that the impedance window and the finder take at once and that gives the same |Z|,
// and deleted again; a measurement drawn over the impedance window's model and read at its
// marker; the languages.
#include "tools/MeasureWindow.h"

#include "datafile/Touchstone.h"
#include "formulas/Measurement.h"
#include "session/LoadedMeasurement.h"
#include "session/MaterialStore.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedanceWindow.h"
#include "tools/MeasurePlot.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"
#include "support/WarningLabel.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <complex>

using namespace torvik;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(TORVIK_TOUCHSTONE_FIXTURES "/") + QLatin1String(name);
}

} // namespace

class TestMeasureWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void realFileWithTheCoreItsNameGives();
    void enterInTheFileFieldLoads();
    void badFilesSayWhyAndKeepNothing_data();
    void badFilesSayWhyAndKeepNothing();
    void impedanceWindowHandsOverItsWinding();
    void modelRoundTripSavedUsedAndDeleted();
    void savingThatCannotBeDone();
    void measurementOverTheImpedanceModel();
    void followsTheLanguage();

private:
    using Measure = test::WindowControls<MeasureWindow>;
    using Impedance = test::WindowControls<ImpedanceWindow>;
    test::MainWindowFixture& f() { return *fixture_; }
    Measure openMeasure() { return f().openTool<MeasureWindow>("mnuToolsMeasure", "frmMeasure"); }
    Impedance openImpedance() {
        return f().openTool<ImpedanceWindow>("mnuToolsImpedance", "frmImpedance");
    }
    // The impedance window on an FT240 of Fair-Rite 43 with `turns` and a shunt capacitance.
    Impedance ft240(const QString& turns, const QString& capacitancePf) {
        const Impedance impedance = openImpedance();
        impedance.choose("cboZFamily", 0);
        impedance.choose("cboZSize", QStringLiteral("FT240"));
        impedance.choose("cboZMaterial", QStringLiteral("Fair-Rite 43"));
        impedance.set("txtZTurns", turns);
        impedance.set("txtZCs", capacitancePf);
        impedance.set("txtZFmin", QStringLiteral("0.1"));
        impedance.set("txtZFmax", QStringLiteral("100"));
        return impedance;
    }
    QStringList materialFiles() {
        return QDir(f().settings.materialsFolder()).entryList(QDir::Files);
    }

    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestMeasureWindow::realFileWithTheCoreItsNameGives() {
    const Measure measure = openMeasure();
    QVERIFY(measure.text("lblMStatus").contains(QStringLiteral(".s1p")));
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    // The name says FT240 and 43; a one-port file is a reflection.
    QCOMPARE(measure.list("cboMJig")->currentIndex(), 0);
    QCOMPARE(measure.list("cboMSize")->currentText(), QStringLiteral("FT240"));
    QCOMPARE(measure.list("cboMCompare")->currentText(), QStringLiteral("Fair-Rite 43"));
    QCOMPARE(measure.field("txtMName")->text(), QStringLiteral("ft240-43"));
    // Dimensions of a catalog core are the catalog's.
    QVERIFY(measure.field("txtMDa")->isReadOnly());
    // Without turns the file is read and the window asks for them, without a red line.
    QVERIFY(measure->result().points.empty());
    measure.set("txtMTurns", QStringLiteral("1"));
    measure.set("txtMCs", QStringLiteral("0"));
    QCOMPARE(measure->result().problem, MeasurementProblem::None);
    QVERIFY(measure->plot()->usedPoints() > 1900);
    QVERIFY(measure->plot()->untrustedPoints() > 0); // the first points, below 2 Ω
    const QString status = measure.text("lblMStatus");
    QVERIFY2(status.contains(QStringLiteral("2020")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("0 pF")), qPrintable(status));
    // The session holds the measurement for the impedance window.
    QCOMPARE(f().session.measurement().impedances().size(), std::size_t(2020));
    QCOMPARE(f().session.measurement().fileName(), QStringLiteral("ft240-43.s1p"));
    // A through jig on a one-port file is said, and nothing is drawn.
    measure.choose("cboMJig", 1);
    QVERIFY(measure->result().points.empty());
    QVERIFY(f().session.measurement().empty());
    QVERIFY(test::ShownAsWarning(measure.find<QLabel>("lblMStatus")));
}

void TestMeasureWindow::enterInTheFileFieldLoads() {
    const Measure measure = openMeasure();
    QLineEdit* file = measure.field("txtMFile");
    file->setFocus();
    QTest::keyClicks(file, QDir::toNativeSeparators(Fixture("t130-2.s1p")));
    QTest::keyClick(file, Qt::Key_Return);
    QVERIFY(measure->data().has_value());
    QCOMPARE(measure.list("cboMSize")->currentText(), QStringLiteral("T130"));
    measure.set("txtMTurns", QStringLiteral("1"));
    // This file's calibration gives back more than it sends: nothing of it is used.
    QCOMPARE(measure->result().problem, MeasurementProblem::NothingTrusted);
}

void TestMeasureWindow::badFilesSayWhyAndKeepNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << "empty.s1p" << QByteArray() << "empty.s1p: holds no measured values";
    QTest::newRow("binary") << "binary.s1p" << QByteArray("# Hz S RI\n\x00\x01\x02", 13)
                            << "binary.s1p, line 2: not a text file";
    QTest::newRow("a two-port row in a one-port file")
        << "rows.s1p" << QByteArray("# MHz S RI R 50\n1 0 0.5\n2 0.1 0 0.9 0 0.9 0 0.1 0\n")
        << "rows.s1p, line 3: 9 values; a file of 1 ports has 3 per frequency";
    QTest::newRow("zero frequency") << "zero.s1p" << QByteArray("# MHz S RI R 50\n0 0 0.5\n")
                                    << "zero.s1p, line 2: the frequency must be above 0";
    QTest::newRow("out of order") << "order.s2p"
                                  << QByteArray("# MHz S RI R 50\n2 0 0 0.5 0 0.5 0 0 0\n"
                                                "1 0 0 0.5 0 0.5 0 0 0\n")
                                  << "order.s2p, line 3: the frequencies must rise";
    QTest::newRow("S21 = 0 in a series-through jig")
        << "open.s2p" << QByteArray("# MHz S RI R 50\n1 0 0 0.5 0 0.5 0 0 0\n2 1 0 0 0 0 0 1 0\n")
        << "Line 3: the jig gives no impedance here";
    QTest::newRow("version 2") << "v2.s2p" << QByteArray("[Version] 2.0\n")
                               << "v2.s2p, line 1: \"[Version]\"";
    QTest::newRow("not a Touchstone name")
        << "choke.txt" << QByteArray("1 0 0\n") << "choke.txt: only Touchstone files";
    QTest::newRow("larger than any analyser writes")
        << "huge.s1p" << QByteArray("huge") << "huge.s1p: larger than any";
    QTest::newRow("missing") << "missing.s1p" << QByteArray("missing") << "missing.s1p: could not";
}

void TestMeasureWindow::badFilesSayWhyAndKeepNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    f().window->chooseLanguage(test::English());
    const test::MessageBoxRecorder boxes;
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (content != "missing") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (content == "huge") {
            // 50 MB, all zeros, never read into memory.
            QVERIFY(file.resize(50LL * 1024 * 1024));
        } else {
            file.write(content);
        }
    }
    const Measure measure = openMeasure();
    // A good file first, so that the bad one must also take away what the good one left.
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    QVERIFY(!f().session.measurement().empty());
    const QByteArray before = content;

    const bool loaded = measure->load(path);
    const QString status = measure.text("lblMStatus");
    QVERIFY2(status.contains(said), qPrintable(status));
    QVERIFY(f().session.measurement().empty());
    QVERIFY(measure->result().points.empty());
    QCOMPARE(measure->plot()->usedPoints(), 0);
    // Saving now saves nothing; the file itself is left as it was.
    measure.set("txtMName", QStringLiteral("should not be"));
    QVERIFY(!measure->save());
    QVERIFY(materialFiles().isEmpty());
    if (content != "missing" && content != "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
    QVERIFY(boxes.count() >= 1); // the refused save
    // The reason follows the language.
    f().window->chooseLanguage(test::German());
    QVERIFY2(measure.text("lblMStatus") != status || loaded, qPrintable(status));
    f().window->chooseLanguage(test::English());
    QCOMPARE(measure.text("lblMStatus"), status);
    // A file that loads but whose jig gives no impedance is read, not refused.
    QCOMPARE(loaded, name == QStringLiteral("open.s2p"));
    // And the window goes on working.
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    measure.set("txtMTurns", QStringLiteral("1"));
    QCOMPARE(measure->result().problem, MeasurementProblem::None);
}

void TestMeasureWindow::impedanceWindowHandsOverItsWinding() {
    const Impedance impedance = ft240(QStringLiteral("12"), QString());
    impedance.find<QSpinBox>("spnZStack")->setValue(2);
    impedance.find<QPushButton>("cmdZImport")->click();
    const Measure measure = f().tool<MeasureWindow>("frmMeasure");
    QVERIFY(measure->isVisible());
    QCOMPARE(measure.list("cboMSize")->currentText(), QStringLiteral("FT240"));
    QCOMPARE(measure.field("txtMTurns")->text(), QStringLiteral("12"));
    QCOMPARE(measure.find<QSpinBox>("spnMStack")->value(), 2);
    QCOMPARE(measure.list("cboMCompare")->currentText(), QStringLiteral("Fair-Rite 43"));
    // An own core goes over with its dimensions.
    impedance.choose("cboZFamily", impedance.list("cboZFamily")->count() - 1);
    impedance.set("txtZDa", QStringLiteral("30"));
    impedance.set("txtZDi", QStringLiteral("20"));
    impedance.set("txtZH", QStringLiteral("10"));
    impedance.find<QPushButton>("cmdZImport")->click();
    QCOMPARE(measure.list("cboMFamily")->currentIndex(), measure.list("cboMFamily")->count() - 1);
    QCOMPARE(measure.field("txtMDa")->text(), QStringLiteral("30"));
    QVERIFY(!measure.field("txtMDa")->isReadOnly());
}

void TestMeasureWindow::modelRoundTripSavedUsedAndDeleted() {
    // The impedance window's model, exported, read back by our own parser within 0.1 %.
    const Impedance impedance = ft240(QStringLiteral("10"), QStringLiteral("2"));
    QVERIFY(!impedance->study().sweep.empty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("FT240-43 model.s1p"));
    QVERIFY(impedance->exportTouchstone(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("! Torvik: modelled impedance"));
    QVERIFY(bytes.contains("# Hz S RI R 50\n"));
    const TouchstoneRead read = ReadTouchstone(bytes.toStdString(), 1);
    QVERIFY(read.ok());
    const auto& sweep = impedance->study().sweep;
    QCOMPARE(read.data.points.size(), sweep.size());
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const auto z = ImpedanceFromS(read.data.points[i].values[0], Jig::Reflection, 50.0);
        QVERIFY(z.has_value());
        const std::complex<double> model(sweep[i].resistanceOhm, sweep[i].reactanceOhm);
        QVERIFY2(std::abs(*z - model) <= 1e-3 * std::abs(model), qPrintable(QString::number(i)));
    }

    // Imported on the same core with the capacitance fitted against 43: saved as a material.
    const Measure measure = openMeasure();
    QVERIFY(measure->load(path));
    QCOMPARE(measure.list("cboMSize")->currentText(), QStringLiteral("FT240"));
    measure.set("txtMTurns", QStringLiteral("10"));
    QVERIFY(measure->result().capacitanceFitted);
    // Near the 2 pF of the model, not on it: the impedance window works from the catalog's AL,
    // the measurement from the core's dimensions, and the fit takes 43's table at those.
    QVERIFY2(std::abs(measure->result().capacitancePf - 2.0) < 0.2,
             qPrintable(QString::number(measure->result().capacitancePf)));
    measure.set("txtMName", QStringLiteral("bench 43"));
    QVERIFY(measure->save());
    QCOMPARE(materialFiles(), QStringList{QStringLiteral("measured-bench-43.tsv")});
    QCOMPARE(measure.list("cboMMine")->currentText(), QStringLiteral("gemessen bench 43"));

    // The impedance window has it at once, and it gives the same |Z| at the marker within 1 %
    // (where the reflection read the winding well: below about 1.4 kΩ, 1.8 MHz here).
    impedance.set("txtZFmin", QStringLiteral("0.1"));
    impedance.set("txtZFmax", QStringLiteral("1"));
    impedance.set("txtZFreq", QStringLiteral("0.5"));
    QVERIFY(impedance->study().marker.has_value());
    const double before = impedance->study().marker->impedance.magnitudeOhm();
    impedance.choose("cboZMaterial", QStringLiteral("gemessen bench 43"));
    QVERIFY(impedance->study().marker.has_value());
    const double after = impedance->study().marker->impedance.magnitudeOhm();
    QVERIFY2(std::abs(after - before) <= 0.01 * before,
             qPrintable(QStringLiteral("%1 against %2").arg(after).arg(before)));
    // Its source, in the language of the interface: the user's own measurement of today.
    QCOMPARE(impedance.text("lblZMaterialNote"),
             QStringLiteral("Quelle: eigene Messung (%1)")
                 .arg(QDate::currentDate().toString(Qt::ISODate)));

    // So does the finder, on its FT240, under "My measured materials".
    const auto finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
    finder.set("txtFL", QStringLiteral("100"));
    finder.set("txtFFreq", QStringLiteral("0.5"));
    finder->search();
    bool found = false;
    for (int row = 0; row < finder->table()->model()->rowCount(); ++row) {
        found = found || finder->rowAt(row).userMaterial == MaterialKey{"measured", "bench 43"};
    }
    QVERIFY(found);

    // Deleted again, after a question that Cancel leaves unanswered.
    {
        const test::MessageBoxRecorder cancel(test::MessageBoxRecorder::Answer::Cancel);
        QVERIFY(!measure->deleteChosen());
        QCOMPARE(materialFiles().size(), 1);
    }
    const test::MessageBoxRecorder ok;
    QVERIFY(measure->deleteChosen());
    QVERIFY(ok.lastMessage().contains(QStringLiteral("bench 43")));
    QVERIFY(materialFiles().isEmpty());
    QCOMPARE(impedance.list("cboZMaterial")->findText(QStringLiteral("gemessen bench 43")), -1);
    QCOMPARE(measure.list("cboMMine")->count(), 0);
    QVERIFY(!measure.find<QPushButton>("cmdMDelete")->isEnabled());
}

void TestMeasureWindow::savingThatCannotBeDone() {
    const test::MessageBoxRecorder boxes;
    const Measure measure = openMeasure();
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    measure.set("txtMTurns", QStringLiteral("1"));
    // No name.
    measure.set("txtMName", QStringLiteral("  "));
    QVERIFY(!measure->save());
    QCOMPARE(boxes.count(), 1);
    // A name twice: the second is refused and names the file that has it.
    measure.set("txtMName", QStringLiteral("FT240 bench"));
    QVERIFY(measure->save());
    QVERIFY(!measure->save());
    QCOMPARE(boxes.count(), 2);
    QVERIFY2(boxes.lastMessage().contains(QStringLiteral("measured-FT240-bench.tsv")),
             qPrintable(boxes.lastMessage()));
    QCOMPARE(materialFiles().size(), 1);
    // Nothing usable: the T130-2 file.
    QVERIFY(measure->load(Fixture("t130-2.s1p")));
    measure.set("txtMName", QStringLiteral("T130"));
    QVERIFY(!measure->save());
    QCOMPARE(materialFiles().size(), 1);
    // A folder that cannot be written: said, and nothing there.
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    measure.set("txtMName", QStringLiteral("read-only"));
    QFile::setPermissions(f().settings.materialsFolder(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = measure->save();
    QFile::setPermissions(f().settings.materialsFolder(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root writes anywhere; whoever else runs the tests sees the refusal.
    if (!saved) {
        QCOMPARE(materialFiles().size(), 1);
    }
}

void TestMeasureWindow::measurementOverTheImpedanceModel() {
    const Impedance impedance = ft240(QStringLiteral("1"), QStringLiteral("0"));
    impedance.set("txtZFreq", QStringLiteral("7"));
    QVERIFY(impedance.find<QLabel>("lblZMeasured")->isHidden());
    const Measure measure = openMeasure();
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    // The marker reads the measurement too: at 7 MHz the file gives about 19.7 + j23.1 Ω.
    QLabel* measured = impedance.find<QLabel>("lblZMeasured");
    QVERIFY(!measured->isHidden());
    QVERIFY2(measured->text().contains(QStringLiteral("ft240-43.s1p")),
             qPrintable(measured->text()));
    QVERIFY2(measured->text().contains(QStringLiteral("R = 19")), qPrintable(measured->text()));
    QVERIFY2(measured->text().contains(QStringLiteral("X = 23")), qPrintable(measured->text()));
    impedance.set("txtZFreq", QStringLiteral("500"));
    QVERIFY2(!measured->text().contains(QStringLiteral("R =")), qPrintable(measured->text()));
    // A measurement loaded before the impedance window opens is drawn when it opens.
    impedance->close();
    f().session.measurement().set(QStringLiteral("x.s1p"), {{1e6, {1.0, 2.0}}, {2e6, {2.0, 4.0}}});
    const Impedance again = openImpedance();
    QVERIFY(!again.find<QLabel>("lblZMeasured")->isHidden());
}

void TestMeasureWindow::followsTheLanguage() {
    const Measure measure = openMeasure();
    QVERIFY(measure->load(Fixture("ft240-43.s1p")));
    measure.set("txtMTurns", QStringLiteral("1"));
    f().window->chooseLanguage(test::English());
    QCOMPARE(measure->windowTitle().trimmed(), QStringLiteral("Measure a core (Touchstone)"));
    QCOMPARE(measure.list("cboMJig")->itemText(1), QStringLiteral("Series-through (S21)"));
    QVERIFY(measure.text("lblMStatus").contains(QStringLiteral("usable")));
    f().window->chooseLanguage(test::French());
    QCOMPARE(measure.list("cboMJig")->itemText(0), QStringLiteral("Réflexion (S11)"));
    QVERIFY(measure.text("lblMStatus").contains(QStringLiteral("utilisables")));
    QVERIFY(measure.text("lblMJigAdvice").startsWith(QStringLiteral("Réflexion")));
    f().window->chooseLanguage(test::Italian());
    QCOMPARE(measure.list("cboMCompare")->itemText(0), QStringLiteral("nessun materiale"));
}

QTEST_MAIN(TestMeasureWindow)
#include "tst_measurewindow.moc"
