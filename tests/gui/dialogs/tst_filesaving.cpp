// Nothing lost when a file is written: every export of every window, on a full disk (a process
// file-size limit stands in for it), into a folder that cannot take files and along a path whose
// parent is a file, leaves an existing file as it was and no partial one beside it, and says so
// with the file's name and the system's reason; a write that works replaces the old file whole.
// The file dialog adds the suffix itself, so that its question about replacing a file covers the
// name that is written, and a window may close or be deleted while its dialog is open.
#include "dialogs/FileSaving.h"
#include "pages/CatalogPage.h"
#include "printing/WindowDocument.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedanceWindow.h"

#include "support/GuiFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace torvik;

namespace {

// A disk that fills up after a few hundred bytes: the process may not make a file larger, and a
// write beyond that fails with EFBIG instead of stopping the process.
class FullDisk {
public:
    FullDisk() {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

enum class Failure { None, FullDisk, ParentIsAFile, ReadOnlyFileSystem };

// An export of one window to a path, as its button or menu entry runs it once the file is named.
using Export = std::function<bool(test::MainWindowFixture&, const QString& path)>;

ImpedanceWindow* ImpedanceWithASweep(test::MainWindowFixture& f) {
    f.window->selectTab(1);
    f.window->catalogPage(1)->impedanceButton()->click();
    const auto window = f.tool<ImpedanceWindow>("frmImpedance");
    window.set("txtZTurns", QStringLiteral("10"));
    return window;
}

FinderWindow* FinderWithRows(test::MainWindowFixture& f) {
    const auto window = f.openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
    window.set("txtFL", QStringLiteral("10"));
    window.set("txtFFreq", QStringLiteral("7"));
    window->search();
    return window;
}

// The files in a folder, without the folder's own entries.
QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(Export)
Q_DECLARE_METATYPE(Failure)

class TestFileSaving : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void everyExportIsWholeOrNothing_data();
    void everyExportIsWholeOrNothing();
    void theDialogAddsTheSuffixAndAsksBeforeReplacing();
    void aWindowMayGoWhileItsDialogIsOpen_data();
    void aWindowMayGoWhileItsDialogIsOpen();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestFileSaving::everyExportIsWholeOrNothing_data() {
    QTest::addColumn<Export>("save");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Failure>("failure");
    const std::vector<std::tuple<const char*, Export, const char*>> exports = {
        {"main window PDF",
         [](test::MainWindowFixture& f, const QString& path) {
             const WriteOutcome written =
                 ExportPdf(f.window->centralWidget(), QStringLiteral("h"), path);
             if (!written.ok) {
                 ReportNotWritten(f.session, f.window.get(), path, written.reason);
             }
             return written.ok;
         },
         "pdf"},
        {"main window printed to a file",
         [](test::MainWindowFixture& f, const QString& path) {
             QPrinter printer(QPrinter::ScreenResolution);
             const WriteOutcome written =
                 PrintToFile(printer, f.window->centralWidget(), QStringLiteral("h"), path);
             if (!written.ok) {
                 ReportNotWritten(f.session, f.window.get(), path, written.reason);
             }
             return written.ok;
         },
         "pdf"},
        {"impedance CSV",
         [](test::MainWindowFixture& f, const QString& path) {
             return ImpedanceWithASweep(f)->exportCsv(path);
         },
         "csv"},
        {"impedance PDF",
         [](test::MainWindowFixture& f, const QString& path) {
             return ImpedanceWithASweep(f)->exportPdf(path);
         },
         "pdf"},
        {"finder CSV",
         [](test::MainWindowFixture& f, const QString& path) {
             return FinderWithRows(f)->exportCsv(path);
         },
         "csv"},
    };
    for (const auto& [name, save, suffix] : exports) {
        for (const auto& [failure, what] :
             {std::pair{Failure::None, "replaces the old file"},
              std::pair{Failure::FullDisk, "on a full disk"},
              std::pair{Failure::ParentIsAFile, "under a file"},
              std::pair{Failure::ReadOnlyFileSystem, "on a read-only file system"}}) {
            QTest::addRow("%s %s", name, what) << save << QString::fromLatin1(suffix) << failure;
        }
    }
}

void TestFileSaving::everyExportIsWholeOrNothing() {
    QFETCH(Export, save);
    QFETCH(QString, suffix);
    QFETCH(Failure, failure);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("result.") + suffix);
    const QByteArray old = "the user's earlier file, which must survive a failed replacement\n";
    if (failure == Failure::ParentIsAFile) {
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        path = folder.filePath(QStringLiteral("blocker/result.")) + suffix;
    } else if (failure == Failure::ReadOnlyFileSystem) {
        // /proc takes no new files, whoever asks (the tests may run as root, whom permissions
        // do not stop).
        path = QStringLiteral("/proc/torvik-result.") + suffix;
    } else {
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(old);
    }
    const test::MessageBoxRecorder boxes;

    bool written = false;
    {
        std::optional<FullDisk> full;
        if (failure == Failure::FullDisk) {
            full.emplace();
        }
        written = save(f(), path);
    }
    const QString said = boxes.lastMessage();

    if (failure == Failure::None) {
        QVERIFY(written);
        QVERIFY2(boxes.isEmpty(), qPrintable(said));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content != old);
        if (suffix == QLatin1String("pdf")) {
            QVERIFY(content.startsWith("%PDF") && content.trimmed().endsWith("%%EOF"));
        } else {
            QVERIFY(content.endsWith('\n') && content.count('\n') > 10);
        }
    } else {
        QVERIFY(!written);
        // The message names the file and gives a reason after it.
        QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
        const QString reason = said.mid(said.indexOf(QDir::toNativeSeparators(path)) +
                                        QDir::toNativeSeparators(path).size());
        QVERIFY2(reason.size() > 4, qPrintable(said));
        if (failure == Failure::FullDisk) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }
    // Nothing half-written stays beside the file.
    const QStringList expected =
        failure == Failure::ParentIsAFile        ? QStringList{QStringLiteral("blocker")}
        : failure == Failure::ReadOnlyFileSystem ? QStringList{}
                                                 : QStringList{QStringLiteral("result.") + suffix};
    QCOMPARE(Files(folder.path()), expected);
}

void TestFileSaving::theDialogAddsTheSuffixAndAsksBeforeReplacing() {
    // "report" typed where "report.pdf" exists: the dialog adds ".pdf" and asks before the file
    // is replaced; No keeps the dialog open, Yes returns the full name.
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("report.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const bool replace : {false, true}) {
        bool asked = false;
        QString suffix;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            suffix = dialog->defaultSuffix();
            dialog->setDirectory(folder.path());
            QTimer::singleShot(0, this, [&, dialog] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (question != nullptr) {
                    asked = true;
                    question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                }
                if (!replace) {
                    QTimer::singleShot(0, dialog, &QDialog::reject);
                }
            });
            dialog->selectFile(QStringLiteral("report"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString path = AskFileToSave(f().window.get(), QStringLiteral("Export"),
                                           QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
        QCOMPARE(suffix, QStringLiteral("pdf"));
        QVERIFY(asked);
        QCOMPARE(path, replace ? folder.filePath(QStringLiteral("report.pdf")) : QString());
    }
}

void TestFileSaving::aWindowMayGoWhileItsDialogIsOpen_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("closed by the window manager") << false;
    QTest::newRow("deleted, as at the end of the session") << true;
}

void TestFileSaving::aWindowMayGoWhileItsDialogIsOpen() {
    // The impedance window's export dialog was once on the stack with the window as its parent:
    // deleting the window under it freed the dialog twice.
    QFETCH(bool, deleted);
    QPointer<ImpedanceWindow> window = ImpedanceWithASweep(f());
    QPointer<QFileDialog> seen;
    bool appeared = false;
    QTimer::singleShot(0, this, [&] {
        seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        appeared = !seen.isNull();
        if (deleted) {
            delete window.data();
        } else {
            // The close waits until the dialog has returned; the user then cancels it.
            window->close();
            QTimer::singleShot(0, seen.data(), &QDialog::reject);
        }
    });
    window->findChild<QPushButton*>(QStringLiteral("cmdZExportCsv"))->click();
    QVERIFY(appeared);
    // The dialog is gone with its answer, and the window has closed (and so deleted itself).
    QVERIFY(seen.isNull());
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(TestFileSaving)
#include "tst_filesaving.moc"
