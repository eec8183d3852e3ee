// A catalog with a family that the program does not ship, read from a fixture file at run time:
// the main window gets a tab and a page for it, named and filled from the family's traits, and
// the calculations work on it like on any built-in family.
#include "catalog/FamilyFile.h"
#include "frames/ApplicationFrame.h"
#include "frames/TurnsFrame.h"
#include "pages/CatalogPage.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>

using namespace torvik;

namespace {

CoreCatalog CatalogWithTestRings() {
    QFile file(QStringLiteral(TORVIK_FIXTURES "/test-rings.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the fixture");
    }
    const auto extra = ReadFamilyFile(file.readAll().toStdString());
    if (!extra) {
        qFatal("fixture line %d: %s", extra.error().line, extra.error().message.c_str());
    }
    std::vector<FamilyData> families;
    for (const CoreFamily& family : CoreCatalog::Get().families()) {
        families.push_back(family.data());
    }
    families.push_back(extra.value());
    return CoreCatalog(std::move(families));
}

} // namespace

class TestExtraFamily : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(catalog_); }
    void cleanup() { fixture_.reset(); }

    void theFamilyGetsATabBeforeTheOtherPages();
    void itsPageShowsTheSelection();
    void calculationsRunOnIt();
    void itsNoteSurvivesALanguagePass();

private:
    test::MainWindowFixture& f() { return *fixture_; }

    const CoreCatalog catalog_ = CatalogWithTestRings();
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestExtraFamily::theFamilyGetsATabBeforeTheOtherPages() {
    auto* tabs = f().find<QTabBar>("tbsOptions");
    QCOMPARE(tabs->count(), 8);
    QCOMPARE(f().window->tabCount(), 8);
    QCOMPARE(tabs->tabText(5), QStringLiteral("&Testringe"));
    QCOMPARE(tabs->tabToolTip(5), QStringLiteral("Test maker"));
    QCOMPARE(tabs->tabText(6), QStringLiteral("&unbekannte Kerne"));
    QCOMPARE(tabs->tabText(7), QStringLiteral("&Luftspulen"));

    f().window->selectTab(6);
    QVERIFY(f().window->catalogPage(6) != nullptr);
    QCOMPARE(f().find<QWidget>("picOptions5")->isVisible(), true);
    // A family with a flux check shows the flux and loss results.
    QVERIFY(f().find<QLabel>("Label70")->isVisibleTo(f().window.get()));
    f().window->selectTab(7);
    QVERIFY(f().window->catalogPage(7) == nullptr);
    QVERIFY(f().find<QWidget>("picOptions6")->isVisible()); // the unknown-core page
    QVERIFY(!f().find<QLabel>("Label70")->isVisibleTo(f().window.get()));
}

void TestExtraFamily::itsPageShowsTheSelection() {
    f().window->selectTab(6);
    QCOMPARE(f().find<QComboBox>("ComboTst1")->currentText(), QStringLiteral("TR20"));
    QCOMPARE(f().find<QComboBox>("ComboTstMat")->currentText(), QStringLiteral("M2"));
    QCOMPARE(f().text("TstManufacturer"), QStringLiteral("Hersteller: Test maker"));
    QCOMPARE(f().text("lbTst57"), QStringLiteral("20.00"));
    QCOMPARE(f().text("lbTst41"), QStringLiteral("250.0"));
    QCOMPARE(f().text("lbTst30"), QStringLiteral("250"));
    QCOMPARE(f().text("lbTstRange"), QStringLiteral("0,5...5"));
    QCOMPARE(f().text("lbTstRangeUnit"), QStringLiteral("MHz"));
    QCOMPARE(f().text("lbTst81"), QStringLiteral("TR-B-2\n"));
    QCOMPARE(f().find<QLabel>("lbTst84")->palette().color(QPalette::Window), QColor(0, 255, 0));

    f().choose("ComboTst1", QStringLiteral("TR10"));
    QCOMPARE(f().text("lbTst41"), QStringLiteral("0.0"));
    QCOMPARE(f().text("lbTst81"), QStringLiteral("TR-A-2\nDieser Typ ist nicht verfügbar!"));
}

void TestExtraFamily::calculationsRunOnIt() {
    f().window->selectTab(6);
    f().choose("ComboTstMat", QStringLiteral("M1"));
    // 10 µH on AL 100 nH/N²: N = √(10e-6 / 100e-9) = 10 turns.
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(f().text("Label44"), QStringLiteral("10"));
    // M1's range is 1 to 10 MHz: at 20 MHz the maximum flux is out of range, at 7 MHz it is
    // 150 · 7^-0.497 = 57.0 G, shown as 5.7 mT.
    f().type("Text7", QStringLiteral("20"));
    f().type("Text8", QStringLiteral("10"));
    f().find<QPushButton>("CommandAnwendung2")->click();
    QCOMPARE(f().text("Label70"), QStringLiteral("XXX"));
    f().type("Text7", QStringLiteral("7"));
    f().find<QPushButton>("CommandAnwendung2")->click();
    QCOMPARE(f().text("Label70"), QStringLiteral("5.7"));
    // M1 uses the iron-powder loss model, so its loss is computed; M2 has none.
    QVERIFY(f().text("Label73") != QLatin1String("XXX"));
    f().choose("ComboTstMat", QStringLiteral("M2"));
    QCOMPARE(f().text("Label73"), QStringLiteral("XXX"));
}

void TestExtraFamily::itsNoteSurvivesALanguagePass() {
    f().window->selectTab(6);
    f().choose("ComboTst1", QStringLiteral("TR10"));
    f().window->chooseLanguage(test::English());
    QCOMPARE(f().text("lbTst81"), QStringLiteral("TR-A-2\nThis type is not available!"));
    f().choose("ComboTst1", QStringLiteral("TR20"));
    f().window->chooseLanguage(test::French());
    QCOMPARE(f().text("lbTst81"), QStringLiteral("TR-B-2"));
}

QTEST_MAIN(TestExtraFamily)
#include "tst_extrafamily.moc"
