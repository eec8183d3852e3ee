// The help menu entry: which manual, and the two messages when it cannot be opened.
#include "dialogs/Help.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QDir>
#include <QPushButton>

using namespace torvik;

namespace {

// Replaces the real help platform once registered with SetHelpPlatform in init. A file exists only
// if its exact path string is in `existing`. The viewer lookup returns `viewer` whatever is asked
// for. Each launch is recorded as "program|document" and answers with `desktopOpens`, so a test
// can make the desktop refuse.
class FakeHelp : public HelpPlatform {
public:
    QStringList existing;
    QString viewer;
    QStringList launched;
    bool desktopOpens = true;

    // The match is on the whole string, so paths must be built with Manual to carry the same
    // native separators the help code produces.
    bool fileExists(const QString& path) const override { return existing.contains(path); }
    // The name asked for is ignored: an empty `viewer` means none was found, and a path missing
    // from `existing` means one was found that is not on disk.
    QString findViewer(const QString&) const override { return viewer; }
    bool launch(const QString& program, const QString& document) override {
        // Joining program and document with '|' lets a test compare a launch against one string,
        // such as "/usr/bin/pdfviewer|<folder>/torvik13_e.pdf".
        launched << program + QLatin1Char('|') + document;
        return desktopOpens;
    }
};

// A manual beside the program, or (installed) in the second folder.
QString Manual(const char* file, qsizetype folder = 0) {
    // HelpFolders().at() takes index 0 for the folder beside the program and 1 for the installed
    // folder, so Manual("torvik13_d.pdf", 1) is the installed German manual; any other index is
    // out of range.
    return QDir::toNativeSeparators(HelpFolders().at(folder) + "/" + file);
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    // Each test gets a fresh window and fake. All three manuals sit in the first folder and the
    // viewer's own path is listed as existing, so with nothing changed the menu entry finds both.
    // The fake stays owned by help_; only a raw pointer is registered.
    void init() {
        fixture_ = std::make_unique<test::MainWindowFixture>();
        help_ = std::make_unique<FakeHelp>();
        help_->viewer = QStringLiteral("/usr/bin/pdfviewer");
        help_->existing = {Manual("torvik13_d.pdf"), Manual("torvik13_e.pdf"),
                           Manual("torvik13_f.pdf"), help_->viewer};
        SetHelpPlatform(help_.get());
    }
    void cleanup() {
        // The registration is cleared before the window goes, so nothing reaches this fake once
        // the next init replaces it.
        SetHelpPlatform(nullptr);
        fixture_.reset();
    }

    void manualOfTheLanguage_data();
    void manualOfTheLanguage();
    void installedManual();
    void missingManual();
    void missingViewer();
    void desktopRefuses();

private:
    std::unique_ptr<test::MainWindowFixture> fixture_;
    std::unique_ptr<FakeHelp> help_;
};

// There is no Italian manual, so the Italian key is expected to open the English one.
void TestHelp::manualOfTheLanguage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << "deutsch"
                            << "torvik13_d.pdf";
    QTest::newRow("English") << "englisch"
                             << "torvik13_e.pdf";
    QTest::newRow("French") << "franz"
                            << "torvik13_f.pdf";
    QTest::newRow("Italian reads English") << "ital"
                                           << "torvik13_e.pdf";
}

void TestHelp::manualOfTheLanguage() {
    QFETCH(QString, key);
    QFETCH(QString, file);
    const test::MessageBoxRecorder shown;
    fixture_->window->chooseLanguage(LanguageFromKey(key.toStdString()));
    fixture_->action("mnuHelpHilfe")->trigger();
    QCOMPARE(shown.count(), 0);
    // Exactly one launch: the viewer with the language's manual from the first folder, and no
    // message box.
    QCOMPARE(help_->launched,
             QStringList{help_->viewer + "|" + Manual(file.toLatin1().constData())});
    QCOMPARE(fixture_->action("mnuHelpHilfe")->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestHelp::installedManual() {
    // There must be exactly two folders. The last is the installed one and must be a plain path
    // ending in share/doc/torvik, with no ".." left to resolve.
    QCOMPARE(HelpFolders().size(), 2);
    QVERIFY(HelpFolders().last().endsWith(QStringLiteral("/share/doc/torvik")));
    QVERIFY(!HelpFolders().last().contains(QStringLiteral("..")));
    const test::MessageBoxRecorder shown;
    // The German manual is moved from the first folder to the second; the language is left as the
    // window starts, and these expectations show that to be German.
    help_->existing.removeAll(Manual("torvik13_d.pdf"));
    help_->existing << Manual("torvik13_d.pdf", 1);
    fixture_->action("mnuHelpHilfe")->trigger();
    QCOMPARE(shown.count(), 0);
    QCOMPARE(help_->launched, QStringList{help_->viewer + "|" + Manual("torvik13_d.pdf", 1)});
}

// Found nowhere: the message names the installed place, the last one looked at.
void TestHelp::missingManual() {
    // The manual is found in neither folder; the message names the second folder's path, the last
    // one looked at.
    const test::MessageBoxRecorder shown;
    help_->existing.removeAll(Manual("torvik13_d.pdf"));
    fixture_->action("mnuHelpHilfe")->trigger();
    QCOMPARE(shown.lastTitle(), QStringLiteral(" Datei nicht gefunden "));
    QCOMPARE(shown.lastMessage(),
             QStringLiteral("Die Datei \n%1\nist nicht vorhanden!\nBitte selbst nach "
                            "der Datei suchen.")
                 .arg(Manual("torvik13_d.pdf", 1)));
    // A missing manual is reported with the Stop icon, and no viewer is run.
    QVERIFY(shown.last().icon == MessageIcon::Stop);
    QVERIFY(help_->launched.isEmpty());
}

void TestHelp::missingViewer() {
    const test::MessageBoxRecorder shown;
    fixture_->window->chooseLanguage(test::English());
    // Both ways of lacking a viewer, none found and one found but not on disk, must give the same
    // English message naming the manual in the first folder.
    for (const QString& viewer : {QString(), QStringLiteral("/nowhere/viewer")}) {
        help_->viewer = viewer;
        fixture_->action("mnuHelpHilfe")->trigger();
        QCOMPARE(shown.lastTitle(), QStringLiteral(" Help "));
        QCOMPARE(shown.lastMessage(),
                 QStringLiteral("Acrobat Reader not found!\nFor help use file \n%1\n")
                     .arg(Manual("torvik13_e.pdf")));
    }
    QVERIFY(help_->launched.isEmpty());
}

// Viewer and manual both exist, but launch returns false: exactly one box, naming the manual the
// viewer was given.
void TestHelp::desktopRefuses() {
    // The viewer is there, but the desktop does not open the manual: said, with the file, where
    // the result of opening it was once ignored.
    const test::MessageBoxRecorder shown;
    fixture_->window->chooseLanguage(test::English());
    help_->desktopOpens = false;
    fixture_->action("mnuHelpHilfe")->trigger();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.lastTitle(), QStringLiteral(" Help "));
    QCOMPARE(shown.lastMessage(),
             QStringLiteral("The manual could not be opened.\nFor help use file \n%1\n")
                 .arg(Manual("torvik13_e.pdf")));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
