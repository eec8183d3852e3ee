// A seeded random-action test over the real program: random but legal user actions on every
// window and tab (typing any characters, refused ones and very long numbers among them, pasting,
// lists, buttons, check boxes, unit and language switches, opening, printing from and closing
// tool windows, closing one during its print job, answering message boxes either way, raising a
// second message while one is open, exporting over an existing file or to a place that takes no
// files, closing or deleting a window under its open file dialog), with a printer that fails and
// one that works; no export leaves a half-written file. After every action: the program lives, no
// widget shows "nan" or "inf", no result shows a row of invented digits, no message box comes back
// in a loop, and no action takes long: over 100 ms (of the program's own time, so that other
// processes do not count) is listed, over 300 ms fails (500 ms to open a window, which builds it).
//
// A failure prints the seed and a shortened list of actions that still fails, replayed from a
// fresh start. Reproduce or run longer with
//   TORVIK_MONKEY_SEED=<seed> TORVIK_MONKEY_COUNT=<actions> tst_monkey
// (TORVIK_MONKEY_VERBOSE=1 lists every action with its time)
// (scripts/monkey.sh SEED COUNT does that on the dev build).
#include "app/ToolWindows.h"
#include "dialogs/Help.h"
#include "dialogs/MessageBox.h"
#include "printing/Printing.h"

#include "support/GuiFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <optional>
#include <random>

using namespace torvik;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The sanitizers make every step several times slower; their runs check correctness, the plain
// build checks the time.
constexpr qint64 kSlowestActionMs = kSanitized ? 1500 : 100;
constexpr int kRetries = 3;
constexpr int kBoxesMakeALoop = 10; // boxes in one action although the later ones are cancelled

// How a file dialog is answered: cancelled; a name typed without its suffix where that file
// exists (the dialog asks before replacing it); a path where nothing can be written; or the
// dialog's window closed, or deleted, while the dialog is open.
enum FileChoice { kCancel, kExisting, kFailing, kCloseWindow, kDeleteWindow, kFileChoices };

enum class Kind {
    Type,
    Paste,
    Enter,
    Choose,
    Click,
    Spin,
    Tab,
    Language,
    Units,
    Open,
    Escape,
    Document,
};

struct Action {
    Kind kind = Kind::Type;
    QString window;  // the window's object name
    int widget = -1; // the control: its index among the window's controls of its type
    QString text;
    int number = 0;
    bool answerOk = true;      // how every message box of the action is answered
    bool printerFails = false; // the printer refuses the job
    bool closeWhilePrinting = false;
    // What a file dialog of the action is answered with (FileChoice), and whether the first
    // message box of the action raises a second one while it is open.
    int fileChoice = 0;
    bool secondMessage = false;

    QString describe() const {
        static const char* const names[] = {"type",  "paste", "enter",  "choose",
                                            "click", "spin",  "tab",    "language",
                                            "units", "open",  "escape", "document"};
        QString line =
            QStringLiteral("%1 %2").arg(QString::fromLatin1(names[static_cast<int>(kind)]), window);
        if (widget >= 0) {
            line += QStringLiteral(" #%1").arg(widget);
        }
        if (!text.isEmpty()) {
            line += QStringLiteral(" \"%1\"").arg(text.left(40));
        }
        static const char* const files[] = {"", " file:existing", " file:failing",
                                            " file:close-window", " file:delete-window"};
        line += QStringLiteral(" n=%1%2%3%4%5%6")
                    .arg(number)
                    .arg(answerOk ? "" : " cancel")
                    .arg(printerFails ? " printer-fails" : "")
                    .arg(closeWhilePrinting ? " close-while-printing" : "")
                    .arg(QString::fromLatin1(files[fileChoice]))
                    .arg(secondMessage ? " second-message" : "");
        return line;
    }
};

// The controls of a type in a window, in creation order (the same order on every replay).
template <typename T>
QList<T*> Controls(QWidget* window) {
    return window->findChildren<T*>();
}

// Types as a keyboard would: Qt Test's key clicks for ASCII, a key event carrying the character
// for the others ("µ", "€"), which no key of Qt's list names.
void TypeText(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, static_cast<char>(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// The time this thread ran, so that other processes on a busy machine do not count.
qint64 ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool Usable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

// The entries that open a window: every tool window of the registry, About and help.
const std::vector<const char*>& ToolEntries() {
    static const std::vector<const char*> entries = [] {
        std::vector<const char*> all;
        for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
            all.push_back(entry.menuName);
        }
        all.push_back("mnuHelpInfo");
        all.push_back("mnuHelpHilfe");
        return all;
    }();
    return entries;
}
// What the document entries are called.
const char* const kDocumentEntries[] = {"mnuCopyResults", "mnuExportPdf", "mnuPrint"};

class FakePrinter : public PrintTarget {
public:
    bool fails = false;
    std::function<void()> atPrintTime;
    PrintOutcome printPage(const PrintPage&) override {
        if (atPrintTime) {
            atPrintTime();
        }
        return fails ? PrintOutcome::Failed(QStringLiteral("Printer on fire"))
                     : PrintOutcome::Printed();
    }
    QString deviceName() const override { return QStringLiteral("MonkeyJet"); }
};

class NoHelp : public HelpPlatform {
public:
    bool fileExists(const QString&) const override { return false; }
    QString findViewer(const QString&) const override { return {}; }
    bool launch(const QString&, const QString&) override { return true; }
};

// One run of the program: a fresh main window that actions are generated for and carried out on.
class Run {
public:
    Run() {
        SetPrintTarget(&printer_);
        SetHelpPlatform(&help_);
        // The boxes of one action are counted from its start: `index` is the box's place among
        // them.
        boxes_.whileShown([this](int index, MessageBox& box) {
            const int boxes = index + 1;
            if (current_ && current_->closeWhilePrinting) {
                closeToolWindow();
            }
            // A second message while this one is open: both must be seen and answered.
            if (current_ && current_->secondMessage && boxes == 1) {
                ShowMessage(fixture_->session, QStringLiteral("second"),
                            MessageStyle::ExclamationWithCancel, QString());
            }
            // A user retries a failing printer a few times at most, then gives up.
            const bool ok = (current_ == nullptr || current_->answerOk) && boxes <= kRetries;
            (ok || !box.cancelButton()->isVisible() ? box.okButton() : box.cancelButton())->click();
        });
        // The file and print dialogs of Export PDF…, Export CSV and Print…: answered as the
        // action says as soon as they show.
        for (const char* name : {"existing.pdf", "existing.csv", "existing.txt", "blocker"}) {
            QFile existing(files_.filePath(QString::fromLatin1(name)));
            existing.open(QIODevice::WriteOnly);
            existing.write("an earlier file\n");
        }
        closer_.setInterval(5);
        QObject::connect(&closer_, &QTimer::timeout, [this] { answerDialog(); });
        closer_.start();
    }
    ~Run() {
        closer_.stop();
        SetPrintTarget(nullptr);
        SetHelpPlatform(nullptr);
        fixture_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    QList<QWidget*> windows() const {
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->objectName().isEmpty() &&
                qobject_cast<MessageBox*>(window) == nullptr) {
                shown << window;
            }
        }
        std::sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
            return a->objectName() < b->objectName();
        });
        return shown;
    }

    QWidget* window(const QString& name) const {
        for (QWidget* window : windows()) {
            if (window->objectName() == name) {
                return window;
            }
        }
        return nullptr;
    }

    Action generate(std::mt19937_64& random) const {
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, std::max(count, 1) - 1)(random);
        };
        const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
        Action action;
        action.answerOk = chance(0.6);
        action.printerFails = chance(0.3);
        action.closeWhilePrinting = chance(0.15);
        action.fileChoice = pick(kFileChoices);
        action.secondMessage = chance(0.1);
        const QList<QWidget*> shown = windows();
        QWidget* window = shown.isEmpty() ? fixture_->window.get()
                                          : shown.at(pick(static_cast<int>(shown.size())));
        action.window = window->objectName();

        static const std::discrete_distribution<int> weights{30, 6, 8, 10, 14, 3, 5, 2, 2, 4, 2, 3};
        auto distribution = weights;
        action.kind = static_cast<Kind>(distribution(random));
        switch (action.kind) {
        case Kind::Type:
        case Kind::Paste: {
            action.widget = pick(static_cast<int>(Controls<QLineEdit>(window).size()));
            static const QString alphabet = QStringLiteral("0123456789,.-+eEdD abc%&µ€\t");
            const int length = chance(0.05) ? 200 + pick(200) : 1 + pick(8);
            for (int i = 0; i < length; ++i) {
                action.text += chance(0.7) ? QChar(u'0' + pick(10))
                                           : alphabet.at(pick(static_cast<int>(alphabet.size())));
            }
            action.number = pick(3); // 0: append, 1: replace, 2: clear first
            break;
        }
        case Kind::Enter:
            action.widget = pick(static_cast<int>(Controls<QLineEdit>(window).size()));
            break;
        case Kind::Choose:
            action.widget = pick(static_cast<int>(Controls<QComboBox>(window).size()));
            action.number = pick(1000);
            break;
        case Kind::Click:
            action.widget = pick(static_cast<int>(Controls<QAbstractButton>(window).size()));
            break;
        case Kind::Spin:
            action.widget = pick(static_cast<int>(Controls<QAbstractSpinBox>(window).size()));
            action.number = pick(3) - 1;
            break;
        case Kind::Tab:
            action.window = fixture_->window->objectName();
            action.number = 1 + pick(fixture_->window->tabCount());
            break;
        case Kind::Language:
            action.window = fixture_->window->objectName();
            action.number = pick(4);
            break;
        case Kind::Units:
            action.window = fixture_->window->objectName();
            action.number = pick(2);
            break;
        case Kind::Open:
            action.window = fixture_->window->objectName();
            action.number = pick(static_cast<int>(ToolEntries().size()));
            break;
        case Kind::Escape:
            break;
        case Kind::Document:
            action.number = pick(static_cast<int>(std::size(kDocumentEntries)));
            break;
        }
        return action;
    }

    // Carries the action out; the messages of what went wrong after it (empty when all is well).
    QStringList perform(const Action& action) {
        boxes_.clear();
        current_ = &action;
        printer_.fails = action.printerFails;
        const qint64 started = ThreadMilliseconds();
        execute(action);
        QCoreApplication::processEvents();
        // Typing is one action a key.
        const qint64 keys = action.kind == Kind::Type ? std::max<qint64>(1, action.text.size()) : 1;
        const qint64 elapsed = (ThreadMilliseconds() - started) / keys;
        if (verbose_) {
            qInfo().noquote() << elapsed << "ms:" << action.describe();
        }
        current_ = nullptr;
        closeTarget_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList problems;
        if (!fixture_->window || !fixture_->window->isVisible()) {
            problems << QStringLiteral("the main window is gone");
            return problems;
        }
        if (boxes_.count() >= kBoxesMakeALoop) {
            problems
                << QStringLiteral("%1 message boxes in one action: a loop").arg(boxes_.count());
        }
        // Every action over the bound is listed; one over three times the bound fails the run
        // (a busy machine slows even the program's own time now and then, within that margin).
        if (elapsed > kSlowestActionMs) {
            slow_ << QStringLiteral("%1 ms: %2").arg(elapsed).arg(action.describe());
            // Opening a window builds it, once; that may take a little longer.
            const qint64 margin = action.kind == Kind::Open ? 5 : 3;
            if (elapsed > margin * kSlowestActionMs) {
                problems << QStringLiteral("took %1 ms").arg(elapsed);
            }
        }
        problems << shownTextProblems();
        for (const QString& name : leftovers()) {
            problems << QStringLiteral("a file left half-written: ") + name;
        }
        return problems;
    }

    QStringList slowActions() const { return slow_; }

private:
    void answerDialog() {
        QWidget* modal = QApplication::activeModalWidget();
        const int choice = current_ != nullptr ? current_->fileChoice : kCancel;
        // The file dialog's own question before it replaces a file.
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            const bool replace = current_ != nullptr && current_->answerOk;
            if (QAbstractButton* button =
                    question->button(replace ? QMessageBox::Yes : QMessageBox::No)) {
                button->click();
            } else {
                question->reject();
            }
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr || qobject_cast<MessageBox*>(dialog) != nullptr) {
            return;
        }
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files != nullptr && (choice == kExisting || choice == kFailing) &&
            !answered_.contains(files)) {
            answered_ << files;
            // A folder that is a file: nothing can be written below it, whoever the user is.
            files->selectFile(files_.filePath(choice == kExisting ? QStringLiteral("existing")
                                                                  : QStringLiteral("blocker/out")));
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            return;
        }
        if (choice == kCloseWindow) {
            closeToolWindow();
        } else if (choice == kDeleteWindow && closeTarget_ &&
                   closeTarget_ != fixture_->window.get()) {
            // As at the end of the session: the window goes with its dialog open.
            delete closeTarget_.data();
            return;
        }
        dialog->reject();
    }

    // Files of the exports that are not whole ones: a temporary left behind.
    static constexpr const char* kExportSuffixes[] = {".pdf", ".csv", ".svg", ".s1p", ".txt"};

    QStringList leftovers() const {
        QStringList found;
        for (const QString& name : QDir(files_.path()).entryList(QDir::Files | QDir::Hidden)) {
            // The windows' exports end in their suffixes; a temporary one left behind does not.
            const bool export_ = std::any_of(
                std::begin(kExportSuffixes), std::end(kExportSuffixes),
                [&name](const char* suffix) { return name.endsWith(QLatin1String(suffix)); });
            if (!export_ && name != QLatin1String("blocker")) {
                found << name;
            }
        }
        return found;
    }

    void execute(const Action& action) {
        QWidget* window = this->window(action.window);
        if (window == nullptr) {
            return; // closed by an earlier action: nothing to do
        }
        MainWindow* main = fixture_->window.get();
        switch (action.kind) {
        case Kind::Type:
        case Kind::Paste:
        case Kind::Enter: {
            const auto fields = Controls<QLineEdit>(window);
            if (action.widget >= fields.size() || !Usable(fields.at(action.widget)) ||
                fields.at(action.widget)->isReadOnly()) {
                return;
            }
            QLineEdit* field = fields.at(action.widget);
            field->setFocus();
            if (action.kind == Kind::Enter) {
                QTest::keyClick(field, Qt::Key_Return);
                return;
            }
            if (action.number == 1) {
                field->selectAll();
            } else if (action.number == 2) {
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(field, Qt::Key_Delete);
            }
            if (action.kind == Kind::Type) {
                TypeText(field, action.text);
            } else {
                QApplication::clipboard()->setText(action.text);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            return;
        }
        case Kind::Choose: {
            const auto lists = Controls<QComboBox>(window);
            if (action.widget < lists.size() && Usable(lists.at(action.widget)) &&
                lists.at(action.widget)->count() > 0) {
                QComboBox* list = lists.at(action.widget);
                list->setCurrentIndex(action.number % list->count());
            }
            return;
        }
        case Kind::Click: {
            const auto buttons = Controls<QAbstractButton>(window);
            if (action.widget >= buttons.size() || !Usable(buttons.at(action.widget))) {
                return;
            }
            QAbstractButton* button = buttons.at(action.widget);
            // Exit on the main window ends the program: not an action this test takes.
            if (window == main && button->objectName() == QLatin1String("cmdOK")) {
                return;
            }
            closeTarget_ = window;
            printer_.atPrintTime = [this, &action] {
                if (action.closeWhilePrinting) {
                    closeToolWindow();
                }
            };
            button->click();
            printer_.atPrintTime = nullptr;
            return;
        }
        case Kind::Spin: {
            const auto spins = Controls<QAbstractSpinBox>(window);
            if (action.widget < spins.size() && Usable(spins.at(action.widget))) {
                spins.at(action.widget)->stepBy(action.number);
            }
            return;
        }
        case Kind::Tab:
            main->selectTab(action.number);
            return;
        case Kind::Language:
            main->chooseLanguage(Language(action.number));
            return;
        case Kind::Units:
            main->chooseImperialUnits(action.number == 1);
            return;
        case Kind::Open:
            fixture_->action(ToolEntries()[static_cast<std::size_t>(action.number)])->trigger();
            return;
        case Kind::Escape:
            if (window != main) {
                QTest::keyClick(window, Qt::Key_Escape);
            }
            return;
        case Kind::Document:
            for (QAction* entry : window->actions()) {
                if (entry->objectName() == QLatin1String(kDocumentEntries[action.number])) {
                    closeTarget_ = window;
                    entry->trigger();
                    return; // the window may be gone with its dialog, its entries with it
                }
            }
            return;
        }
    }

    // Closing the window being printed, as its close box would; the main window is not closed,
    // which would end the program.
    void closeToolWindow() {
        if (closeTarget_ && closeTarget_ != fixture_->window.get()) {
            closeTarget_->close();
        }
    }

    QStringList shownTextProblems() const {
        static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression inventedDigits(QStringLiteral("\\d{16,}"));
        QStringList problems;
        for (QWidget* window : windows()) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->isVisible()) {
                    continue;
                }
                const QString text = label->text();
                const QString where = window->objectName() + QLatin1Char('/') +
                                      label->objectName() + QStringLiteral(": ") + text.left(60);
                if (text.contains(notANumber)) {
                    problems << QStringLiteral("not a number shown: ") + where;
                }
                // (The conversion window writes large values in the general format, "4.05E+08".)
                if (text.contains(inventedDigits)) {
                    problems << QStringLiteral("unreadable number shown: ") + where;
                }
            }
            for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
                if (field->isVisible() && field->text().contains(notANumber)) {
                    problems << QStringLiteral("not a number in a field: ") + window->objectName() +
                                    QLatin1Char('/') + field->objectName();
                }
            }
        }
        return problems;
    }

    std::unique_ptr<test::MainWindowFixture> fixture_ = std::make_unique<test::MainWindowFixture>();
    FakePrinter printer_;
    NoHelp help_;
    QTimer closer_;
    QTemporaryDir files_;
    QList<QPointer<QFileDialog>> answered_;
    test::MessageBoxRecorder boxes_;
    const Action* current_ = nullptr;
    QPointer<QWidget> closeTarget_;
    QStringList slow_;
    const bool verbose_ = qEnvironmentVariableIsSet("TORVIK_MONKEY_VERBOSE");
};

struct Failure {
    qsizetype at = -1; // the action after which it showed
    QStringList problems;
};

// Replays actions on a fresh program; the first failure, if any.
Failure Replay(const QList<Action>& actions) {
    Run run;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QStringList problems = run.perform(actions.at(i));
        if (!problems.isEmpty()) {
            return {i, problems};
        }
    }
    return {};
}

// Drops chunks of actions while the rest still fails (delta debugging), within a time budget.
QList<Action> Shorten(QList<Action> actions) {
    QElapsedTimer budget;
    budget.start();
    for (qsizetype chunk = actions.size() / 2; chunk >= 1 && budget.elapsed() < 120000;) {
        bool dropped = false;
        for (qsizetype start = 0; start + chunk <= actions.size() && budget.elapsed() < 120000;) {
            QList<Action> shorter = actions;
            shorter.remove(start, chunk);
            const Failure failure = Replay(shorter);
            if (failure.at >= 0) {
                actions = shorter.first(failure.at + 1);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped) {
            chunk /= 2;
        }
    }
    return actions;
}

quint64 EnvironmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void randomActions_data();
    void randomActions();
};

void TestMonkey::randomActions_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    const quint64 seed = EnvironmentNumber("TORVIK_MONKEY_SEED", 0);
    const int count = static_cast<int>(EnvironmentNumber("TORVIK_MONKEY_COUNT", 0));
    if (seed != 0 || count != 0) {
        QTest::addRow("seed %llu", seed) << (seed != 0 ? seed : 1) << (count > 0 ? count : 1000);
        return;
    }
    // The standing run: a few thousand actions over a few seeds.
    const int perSeed = kSanitized ? 500 : 1000;
    for (const quint64 fixed : {20261212ULL, 7ULL, 1296ULL}) {
        QTest::addRow("seed %llu", fixed) << fixed << perSeed;
    }
}

void TestMonkey::randomActions() {
    QFETCH(quint64, seed);
    QFETCH(int, count);
    std::mt19937_64 random(seed);
    QList<Action> actions;
    Failure failure;
    QStringList slow;
    {
        Run run;
        for (int i = 0; i < count; ++i) {
            actions << run.generate(random);
            const QStringList problems = run.perform(actions.last());
            if (!problems.isEmpty()) {
                failure = {i, problems};
                break;
            }
        }
        slow = run.slowActions();
    }
    for (const QString& line : slow) {
        qInfo().noquote() << "slow:" << line;
    }
    if (failure.at < 0) {
        return;
    }
    qWarning().noquote() << "seed" << seed << "failed after action" << failure.at + 1 << ":"
                         << failure.problems.join(QStringLiteral("; "));
    const QList<Action> shortest = Shorten(actions.first(failure.at + 1));
    QStringList steps;
    for (const Action& action : shortest) {
        steps << action.describe();
    }
    QFAIL(qPrintable(QStringLiteral("seed %1: %2\nshortened to %3 actions:\n  %4")
                         .arg(seed)
                         .arg(failure.problems.join(QStringLiteral("; ")))
                         .arg(shortest.size())
                         .arg(steps.join(QStringLiteral("\n  ")))));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
