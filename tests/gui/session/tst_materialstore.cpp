// The user's own materials: a file added to the session's store (in a temporary folder, never the
// user's) is offered by the impedance window and searched by the core finder on the core it names,
// and gone from both once removed; a file the library cannot take is reported once, with the file
// and the line, while the good ones beside it load.
#include "dialogs/MaterialMessages.h"
#include "pages/UnknownCorePage.h"
#include "session/MaterialStore.h"
#include "tools/FinderModel.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedanceWindow.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/Near.h"
#include "support/QuietOffscreen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using namespace torvik;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(TORVIK_FIXTURES "/") + QString::fromUtf8(name);
}

const MaterialKey kBenchRing{"measured", "FT37 bench"};

} // namespace

class TestMaterialStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void addedMaterialIsOfferedAndSearchedUntilRemoved();
    void badFilesAreNamedWithTheirLineOnceWhileTheGoodOneLoads_data();
    void badFilesAreNamedWithTheirLineOnceWhileTheGoodOneLoads();
    void addingCopiesOnlyWhatTheLibraryTakes();

private:
    using Impedance = test::WindowControls<ImpedanceWindow>;
    using Finder = test::WindowControls<FinderWindow>;
    test::MainWindowFixture& f() { return *fixture_; }
    MaterialStore& store() { return f().session.materials(); }
    Impedance openImpedance() {
        return f().openTool<ImpedanceWindow>("mnuToolsImpedance", "frmImpedance");
    }
    // 10 µH at 0.5 MHz: the bench ring's µ″/µ′ is 0.07 there, an inductor.
    Finder openFinder() {
        const Finder finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
        finder.set("txtFL", QStringLiteral("10"));
        finder.set("txtFFreq", QStringLiteral("0.5"));
        finder->search();
        return finder;
    }
    static int userRow(const Finder& finder) {
        for (int row = 0; row < finder->table()->model()->rowCount(); ++row) {
            if (finder->rowAt(row).userMaterial == kBenchRing) {
                return row;
            }
        }
        return -1;
    }
    void copyIntoFolder(const char* fixture) {
        QVERIFY(QDir().mkpath(f().settings.materialsFolder()));
        QVERIFY(QFile::copy(Fixture(fixture), f().settings.materialsFolder() + QLatin1Char('/') +
                                                  QString::fromUtf8(fixture)));
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestMaterialStore::addedMaterialIsOfferedAndSearchedUntilRemoved() {
    const test::MessageBoxRecorder boxes;
    const Impedance impedance = openImpedance();
    QComboBox* materials = impedance.list("cboZMaterial");
    impedance.choose("cboZMaterial", QStringLiteral("Eisenpulver 2"));
    const int powderBefore = materials->currentIndex();
    const Finder finder = openFinder();
    QCOMPARE(userRow(finder), -1);

    QSignalSpy changed(&store(), &MaterialStore::changed);
    QCOMPARE(store().addFile(Fixture("measured-ft37.tsv")), std::nullopt);
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFile::exists(f().settings.materialsFolder() + QStringLiteral("/measured-ft37.tsv")));

    // Listed after the makers' tables; the chosen mix stays chosen, one place further down.
    const int own = materials->findText(QStringLiteral("gemessen FT37 bench"));
    QVERIFY(own >= 0);
    QCOMPARE(materials->currentText(), QStringLiteral("Eisenpulver 2"));
    QCOMPARE(materials->currentIndex(), powderBefore + 1);
    impedance.choose("cboZMaterial", own);
    impedance.set("txtZTurns", QStringLiteral("5"));
    QVERIFY(!impedance->study().sweep.empty());
    QVERIFY2(impedance.text("lblZMaterialNote").contains(QStringLiteral("bench measurement")),
             qPrintable(impedance.text("lblZMaterialNote")));

    // The finder searched again on the change: the ring on its FT37, with the AL of its data,
    // 2e-7 · 1000 · 3.18 mm · ln(9.5 / 4.75) = 440.84 nH/N².
    const int row = userRow(finder);
    QVERIFY(row >= 0);
    TORVIK_COMPARE_NEAR(finder->rowAt(row).alNanohenries, 440.8416, 1e-3);
    QCOMPARE(finder->rowTexts(row).at(FinderModel::Size), QStringLiteral("FT37"));
    QCOMPARE(finder->rowTexts(row).at(FinderModel::Material),
             QStringLiteral("gemessen FT37 bench"));
    finder.check("chkFMeasured", false);
    finder->search();
    QCOMPARE(userRow(finder), -1);
    finder.check("chkFMeasured", true);
    finder->search();

    // Opened, it is that core with that AL on the unknown-core page.
    finder->openRow(userRow(finder));
    QCOMPARE(f().window->activeTab(), int(f().window->catalogPages().size()) + 1);
    QCOMPARE(f().window->unknownCorePage()->alField()->text(), QStringLiteral("440.8416"));
    QCOMPARE(f().window->unknownCorePage()->outerDiameterField()->text(), QStringLiteral("9.5"));
    QCOMPARE(f().window->unknownCorePage()->innerDiameterField()->text(), QStringLiteral("4.75"));

    QCOMPARE(store().remove(kBenchRing), std::nullopt);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!QFile::exists(f().settings.materialsFolder() + QStringLiteral("/measured-ft37.tsv")));
    QCOMPARE(materials->findText(QStringLiteral("gemessen FT37 bench")), -1);
    // The chosen material is gone: the first of the list, as at the start.
    QCOMPARE(materials->currentIndex(), 0);
    QCOMPARE(userRow(finder), -1);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.lastMessage()));
}

void TestMaterialStore::badFilesAreNamedWithTheirLineOnceWhileTheGoodOneLoads_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << false << QStringLiteral("broken.tsv, Zeile 12: ")
                            << QStringLiteral("Eigene Materialien");
    QTest::newRow("English") << true << QStringLiteral("broken.tsv, line 12: ")
                             << QStringLiteral("My materials");
}

void TestMaterialStore::badFilesAreNamedWithTheirLineOnceWhileTheGoodOneLoads() {
    QFETCH(bool, english);
    QFETCH(QString, line);
    QFETCH(QString, title);
    copyIntoFolder("broken.tsv");
    copyIntoFolder("impostor-43.tsv");
    copyIntoFolder("measured-ft37.tsv");
    if (english) {
        f().window->chooseLanguage(test::English());
    }
    const test::MessageBoxRecorder boxes;
    const Impedance impedance = openImpedance();
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.lastTitle(), title);
    const QString said = boxes.lastMessage();
    const QString folder = QDir::toNativeSeparators(f().settings.materialsFolder());
    QVERIFY2(
        said.contains(folder + QDir::separator() + line + QStringLiteral("frequencies must rise")),
        qPrintable(said));
    QVERIFY2(said.contains(folder + QDir::separator() + QStringLiteral("impostor-43.tsv")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Fair-Rite 43")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("measured-ft37")), qPrintable(said));

    // The good file beside them loaded; the maker's 43 is still the maker's, and listed once.
    QComboBox* materials = impedance.list("cboZMaterial");
    QVERIFY(materials->findText(english ? QStringLiteral("measured FT37 bench")
                                        : QStringLiteral("gemessen FT37 bench")) >= 0);
    int fairRite43 = 0;
    for (int i = 0; i < materials->count(); ++i) {
        fairRite43 += materials->itemText(i) == QStringLiteral("Fair-Rite 43") ? 1 : 0;
    }
    QCOMPARE(fairRite43, 1);
    QCOMPARE(store().library().ferrite({"Fair-Rite", "43"})->file, std::string("fair-rite-43"));

    // Said once: neither the finder nor a fresh reading of the folder says it again.
    const Finder finder = openFinder();
    QVERIFY(userRow(finder) >= 0);
    store().reload();
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), 1);
}

void TestMaterialStore::addingCopiesOnlyWhatTheLibraryTakes() {
    QSignalSpy changed(&store(), &MaterialStore::changed);
    const QDir folder(f().settings.materialsFolder());
    const auto filesInFolder = [&folder] { return folder.entryList(QDir::Files).size(); };
    using Kind = UserMaterialProblem::Kind;
    const auto broken = store().addFile(Fixture("broken.tsv"));
    QVERIFY(broken.has_value());
    QCOMPARE(broken->kind, Kind::Invalid);
    QCOMPARE(broken->line, 12);
    QCOMPARE(broken->file, QDir::toNativeSeparators(Fixture("broken.tsv")).toStdString());
    const auto impostor = store().addFile(Fixture("impostor-43.tsv"));
    QVERIFY(impostor.has_value());
    QCOMPARE(impostor->kind, Kind::BuiltInKey);
    QCOMPARE(filesInFolder(), 0);
    QCOMPARE(changed.count(), 0);

    QCOMPARE(store().addFile(Fixture("measured-ft37.tsv")), std::nullopt);
    const auto again = store().addFile(Fixture("measured-ft37.tsv"));
    QVERIFY(again.has_value());
    QCOMPARE(again->kind, Kind::KeyTaken);
    QCOMPARE(filesInFolder(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store().remove({"Fair-Rite", "43"})->kind, Kind::NotRemoved);

    // A folder that cannot be made (it would lie under a file): said with the place and why.
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MaterialStore blocked(CoreCatalog::Get(),
                          scratch.filePath(QStringLiteral("blocker/materials")));
    const auto notWritten = blocked.addFile(Fixture("measured-ft37.tsv"));
    QVERIFY(notWritten.has_value());
    QCOMPARE(notWritten->kind, Kind::NotWritten);
    const QString said = DescribeMaterialProblem(*notWritten, test::English());
    QVERIFY2(said.contains(QStringLiteral("blocker")) && said.contains(QStringLiteral("could not")),
             qPrintable(said));
    QVERIFY(blocked.library().userMaterials.empty());
}

QTEST_MAIN(TestMaterialStore)
#include "tst_materialstore.moc"
