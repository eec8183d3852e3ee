// The language pass over the main window: captions, menus and tabs by their tags, a caption
// whose row is missing, and the notes that survive a switch.
#include "i18n/LanguagePass.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <qcustomplot.h>

#include <map>

using namespace torvik;

class TestLanguagePass : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void captionsOweNothingToTheLanguageBefore_data();
    void captionsOweNothingToTheLanguageBefore();
    void aCaptionWithoutARowKeepsItsText();
    void languageMenuCheckMarks();
    void siferritNoteKeepsItsOrderingCode();
    void weNoteKeepsItsOrderNumber();
    void availabilityNotesFollowTheLanguage();
    void qtsOwnTextsFollowTheLanguage();
    void smallAlWithADecimalCommaCountsAsAvailable();
    void aSwitchRebuildsEachWindowOnce();
    void aSwitchOrATabPaintsTheWindowOnce();
    void aSwitchPaintsAWindowWithPlotsOnce();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    QString tab(int index) { return f().find<QTabBar>("tbsOptions")->tabText(index); }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestLanguagePass::captionsFollowTheLanguage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("frame4");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("languageMenu");
    // clang-format off
    QTest::newRow("English") << "englisch" << " Torvik 1.3.0" << "Calculating by number of turns/Wire" << "E&xit" << "&Language (Sprache)";
    QTest::newRow("French") << "franz" << " Torvik 1.3.0" << "Calcul du nombre de spires/fil" << "&Sortie" << "Langue (&Language)";
    QTest::newRow("Italian") << "ital" << " Torvik 1.3.0" << "Calcolo del numero di spire/filo" << "&Uscita" << "Lingua (&Language)";
    QTest::newRow("German") << "deutsch" << " Torvik 1.3.0" << "Windungszahl/Draht berechnen" << "&Beenden" << "&Sprache (&Language)";
    // clang-format on
}

void TestLanguagePass::captionsFollowTheLanguage() {
    QFETCH(QString, key);
    QFETCH(QString, windowTitle);
    QFETCH(QString, frame4);
    QFETCH(QString, exit);
    QFETCH(QString, languageMenu);
    f().window->chooseLanguage(LanguageFromKey(key.toStdString()));
    QCOMPARE(f().window->windowTitle(), windowTitle);
    QCOMPARE(f().find<QGroupBox>("Frame4")->title(), frame4);
    QCOMPARE(f().find<QPushButton>("cmdOK")->text(), exit);
    QCOMPARE(f().find<QMenu>("mnuSprache")->title(), languageMenu);
}

void TestLanguagePass::captionsOweNothingToTheLanguageBefore_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("tab1");
    QTest::addColumn<QString>("wireLength");
    // The FT tab and the wire-length label (tag 158) once lacked their Italian and French rows
    // and kept the caption of the language before.
    QTest::newRow("German to Italian") << "deutsch"
                                       << "ital"
                                       << "&Ferrite FT"
                                       << "Lunghezza (filo)";
    QTest::newRow("English to Italian") << "englisch"
                                        << "ital"
                                        << "&Ferrite FT"
                                        << "Lunghezza (filo)";
    QTest::newRow("English to French") << "englisch"
                                       << "franz"
                                       << "F&errite FT"
                                       << "Longueur (fil)";
    QTest::newRow("Italian to French") << "ital"
                                       << "franz"
                                       << "F&errite FT"
                                       << "Longueur (fil)";
}

void TestLanguagePass::captionsOweNothingToTheLanguageBefore() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, tab1);
    QFETCH(QString, wireLength);
    f().window->chooseLanguage(LanguageFromKey(first.toStdString()));
    f().window->chooseLanguage(LanguageFromKey(second.toStdString()));
    QCOMPARE(tab(0), tab1);
    QCOMPARE(f().text("Label45"), wireLength);
}

void TestLanguagePass::aCaptionWithoutARowKeepsItsText() {
    // The pass leaves a caption alone when its tag has no row in the language (row 9 has none).
    auto* label = new QLabel(QStringLiteral("Kennwort"), f().window.get());
    SetTag(label, 9);
    f().window->chooseLanguage(test::French());
    QCOMPARE(label->text(), QStringLiteral("Kennwort"));
    QCOMPARE(f().find<QPushButton>("cmdOK")->text(), QStringLiteral("&Sortie"));
}

void TestLanguagePass::languageMenuCheckMarks() {
    f().window->chooseLanguage(test::English());
    QCOMPARE(f().action("mnuSpracheEngl")->text(), QStringLiteral("&English"));
    QCOMPARE(f().action("mnuSpracheDtsch")->text(), QStringLiteral("&German (Deutsch)"));
    QVERIFY(f().action("mnuSpracheEngl")->isChecked());
    QVERIFY(!f().action("mnuSpracheDtsch")->isChecked());
    QVERIFY(!f().action("mnuSpracheCZ")->isVisible());
    // The reserved key comes only from the settings; the window's activation leaves the check
    // marks as they were for it.
    f().session.state().languageKey = "cz";
    f().window->hide();
    f().window->show();
    QVERIFY(f().action("mnuSpracheEngl")->isChecked());
    QVERIFY(!f().action("mnuSpracheDtsch")->isChecked());
}

void TestLanguagePass::siferritNoteKeepsItsOrderingCode() {
    f().window->selectTab(4);
    f().choose("ComboSi1", "R2.5");
    f().choose("ComboSiMat", "N27");
    QCOMPARE(f().text("lbSi81"), QStringLiteral("B64290-P35-X27\nDieser Typ ist nicht verfügbar!"));
    f().window->chooseLanguage(test::English());
    QCOMPARE(f().text("lbSi81"), QStringLiteral("B64290-P35-X27\nThis type is not available!"));
    f().window->chooseLanguage(test::Italian());
    QCOMPARE(f().text("lbSi81"), QStringLiteral("B64290-P35-X27\nQuesto tipo non è disponibile!"));

    f().choose("ComboSi1", "R10");
    f().choose("ComboSiMat", "N30");
    QCOMPARE(f().text("Label104"), QStringLiteral("Broadband Transformer"));
    f().window->chooseLanguage(test::German());
    QCOMPARE(f().text("lbSi81"), QStringLiteral("B64290-L38-X830"));
    QCOMPARE(f().text("Label104"), QStringLiteral("Breitbandübertrager"));
}

void TestLanguagePass::weNoteKeepsItsOrderNumber() {
    f().window->selectTab(5);
    QCOMPARE(f().text("lbWE81"), QStringLiteral("742 701 91\n[RK4]\n"));
    f().window->chooseLanguage(test::French());
    QCOMPARE(f().text("lbWE81"), QStringLiteral("742 701 91\n[RK4]\n"));

    f().choose("ComboWE1", "WE-AFB 7");
    QCOMPARE(f().text("lbWE81"), QStringLiteral("\nCe type n'est pas disponible!"));
    f().window->chooseLanguage(test::English());
    QCOMPARE(f().text("lbWE81"), QStringLiteral("This type is not available!"));
}

void TestLanguagePass::availabilityNotesFollowTheLanguage() {
    f().window->selectTab(2);
    f().choose("ComboEisen1", "T12");
    f().choose("ComboEisenMat", "7");
    f().window->chooseLanguage(test::English());
    QCOMPARE(f().text("LabelE81"), QStringLiteral("This type is not available!"));
    // The FT page's core is made: its note stays empty after the pass.
    QCOMPARE(f().text("Label81"), QString());
    QCOMPARE(f().text("lbFer81"), QStringLiteral("This type is not available!"));
}

void TestLanguagePass::smallAlWithADecimalCommaCountsAsAvailable() {
    // T12 in mix 12 has AL 0.75, shown as "0,75" in a German locale: it is made, so the note must
    // stay empty across a language switch.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    f().window->selectTab(2);
    f().choose("ComboEisen1", "T12");
    f().choose("ComboEisenMat", "12");
    QCOMPARE(f().text("LabelE41"), QStringLiteral("0,75"));
    f().window->chooseLanguage(test::English());
    QCOMPARE(f().text("LabelE81"), QString());
    QLocale::setDefault(QLocale::c());
}

void TestLanguagePass::qtsOwnTextsFollowTheLanguage() {
    // The context menu of a text field and the standard dialogs speak the interface language
    // (from the system's Qt translations, which the install script brings).
    const auto paste = [] { return QCoreApplication::translate("QLineEdit", "&Paste"); };
    for (const Language language : {test::German(), test::French(), test::Italian()}) {
        f().window->chooseLanguage(language);
        QVERIFY2(paste() != QStringLiteral("&Paste"), LanguageKey(language).data());
    }
    f().window->chooseLanguage(test::English());
    QCOMPARE(paste(), QStringLiteral("&Paste"));
    f().window->chooseLanguage(test::German());
    QCOMPARE(paste(), QStringLiteral("Einf&ügen"));
}

void TestLanguagePass::aSwitchRebuildsEachWindowOnce() {
    // The finder works out its search again when the language changes (its table is all words).
    // The event Qt sends for a new translator, and the one that travels from the main window to
    // its child windows, once made it do so four times a switch.
    f().action("mnuToolsFinder")->trigger();
    QCoreApplication::processEvents();
    auto* finder = f().find<QWidget>("frmFinder");
    auto* table = f().find<QTableView>("tblFinder");
    QSignalSpy rebuilds(table->model(), &QAbstractItemModel::modelReset);
    QEvent pass(Session::LanguagePassEvent());
    QCoreApplication::sendEvent(finder, &pass);
    const auto perRebuild = rebuilds.count();
    QVERIFY(perRebuild > 0);
    for (const Language language : {test::English(), test::French(), test::German()}) {
        rebuilds.clear();
        f().window->chooseLanguage(language);
        QCoreApplication::processEvents();
        QCOMPARE(rebuilds.count(), perRebuild);
    }
}

namespace {

// What the event loop does after a change, counted until a round finds nothing left to do: how
// often each frame, tab strip and plot of a window were painted, and the layout requests the
// event loop still had to handle.
class AfterChange : public QObject {
public:
    explicit AfterChange(const QWidget* window)
        : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AfterChange() override { QCoreApplication::instance()->removeEventFilter(this); }
    AfterChange(const AfterChange&) = delete;
    AfterChange& operator=(const AfterChange&) = delete;

    std::map<QString, int> paints;
    int layoutRequests = 0;

    void drain() {
        paints.clear();
        layoutRequests = 0;
        for (int round = 0; round < 20; ++round) {
            delivered_ = 0;
            QCoreApplication::processEvents();
            if (delivered_ == 0) {
                return;
            }
        }
    }
    // The frames and tab strips painted more than once, or nothing.
    QString paintedTwice() const {
        QStringList twice;
        for (const auto& [name, count] : paints) {
            if (count > 1) {
                twice << QStringLiteral("%1 %2 times").arg(name).arg(count);
            }
        }
        return twice.join(QStringLiteral(", "));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++delivered_;
        if (event->type() == QEvent::LayoutRequest) {
            ++layoutRequests;
        } else if (event->type() == QEvent::Paint &&
                   (qobject_cast<QGroupBox*>(watched) != nullptr ||
                    qobject_cast<QTabBar*>(watched) != nullptr ||
                    qobject_cast<QCustomPlot*>(watched) != nullptr) &&
                   static_cast<QWidget*>(watched)->window() == window_) {
            ++paints[watched->objectName()];
        }
        return false;
    }

private:
    const QWidget* window_;
    int delivered_ = 0;
};

} // namespace

void TestLanguagePass::aSwitchOrATabPaintsTheWindowOnce() {
    // A switch changes nearly every caption, and the layouts they ask for are done before the
    // repaint: the window is painted once, in its final places, not once before its layouts
    // have settled and again after. The same for a tab, whose page and frames' results change.
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    QCoreApplication::processEvents();
    AfterChange after(f().window.get());
    for (const Language language :
         {test::English(), test::French(), test::Italian(), test::German()}) {
        f().window->chooseLanguage(language);
        after.drain();
        QCOMPARE(after.layoutRequests, 0);
        QVERIFY(!after.paints.empty());
        QVERIFY2(after.paintedTwice().isEmpty(), qPrintable(after.paintedTwice()));
    }
    for (int tab = 2; tab <= f().window->tabCount(); ++tab) {
        f().window->selectTab(tab);
        after.drain();
        QCOMPARE(after.layoutRequests, 0);
        QVERIFY(!after.paints.empty());
        QVERIFY2(after.paintedTwice().isEmpty(), qPrintable(after.paintedTwice()));
    }
}

void TestLanguagePass::aSwitchPaintsAWindowWithPlotsOnce() {
    // A switch gives the plots new axis captions. Each draws them once the layouts have settled
    // and is shown with its window's paint: a plot that painted its window there and then, while
    // the window's other plot had yet to draw its own, got that one painted twice.
    f().action("mnuToolsImpedance")->trigger();
    QCoreApplication::processEvents();
    auto* impedance = f().find<QWidget>("frmImpedance");
    QVERIFY(QTest::qWaitForWindowExposed(impedance));
    AfterChange after(impedance);
    for (const Language language :
         {test::English(), test::French(), test::Italian(), test::German()}) {
        f().window->chooseLanguage(language);
        after.drain();
        QCOMPARE(after.paints[QStringLiteral("plotZ")], 1);
        QVERIFY2(after.paintedTwice().isEmpty(), qPrintable(after.paintedTwice()));
    }
}

QTEST_MAIN(TestLanguagePass)
#include "tst_languagepass.moc"
