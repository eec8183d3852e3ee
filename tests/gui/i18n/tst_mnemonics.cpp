// Access keys: in every window and every language, the letters after "&" of what the user sees
// at one time (the menu bar's titles, the tabs, the buttons, the frames and the captions of
// fields) are different from each other, and so are the entries of each menu. Every menu-bar
// title and every tab has one, and Exit is never Alt+E, which the hand reaches for out of habit
// (the Edit menu of most programs).
#include "app/ToolWindows.h"
#include "i18n/LanguagePass.h"
#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>

#include <map>

using namespace torvik;

namespace {

// The access key of a caption: the character after a single "&", lower-cased; none for "&&".
std::optional<QChar> AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (caption.at(i + 1) == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return caption.at(i + 1).toLower();
        }
    }
    return std::nullopt;
}

// Adds a caption's key; the description of a clash, or nothing.
QString Add(std::map<QChar, QString>& keys, const QString& caption) {
    const auto key = AccessKey(caption);
    if (!key) {
        return {};
    }
    const auto [at, added] = keys.emplace(*key, caption);
    return added ? QString() : QStringLiteral("\"%1\" and \"%2\"").arg(at->second, caption);
}

// This window's own tab strips, not those of the tool windows it owns.
QList<QTabBar*> TabStrips(QWidget* window) {
    QList<QTabBar*> strips;
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (tabs->window() == window && tabs->isVisibleTo(window)) {
            strips << tabs;
        }
    }
    return strips;
}

// What of a window is reached by Alt and a letter while it shows as it does now: its menu-bar
// titles, its tabs, and its controls that are shown. Problems are added to the list.
void CheckShownKeys(QWidget* window, const QString& state, QStringList& problems) {
    std::map<QChar, QString> keys;
    const auto add = [&](const QString& caption) {
        const QString clash = Add(keys, caption);
        if (!clash.isEmpty()) {
            problems << state + QStringLiteral(": ") + clash;
        }
    };
    const auto needsKey = [&](const QString& what, const QString& caption) {
        if (!AccessKey(caption)) {
            problems << window->objectName() +
                            QStringLiteral(": %1 \"%2\" has no access key").arg(what, caption);
        }
        add(caption);
    };
    if (auto* bar = window->findChild<QMenuBar*>(); bar != nullptr && bar->window() == window) {
        for (const QAction* menu : bar->actions()) {
            if (menu->isVisible()) {
                needsKey(QStringLiteral("menu"), menu->text());
            }
        }
    }
    for (const QTabBar* tabs : TabStrips(window)) {
        for (int i = 0; i < tabs->count(); ++i) {
            needsKey(QStringLiteral("tab"), tabs->tabText(i));
        }
    }
    const auto shown = [window](const QWidget* widget) {
        return widget->window() == window && widget->isVisibleTo(window);
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (shown(button)) {
            add(button->text());
        }
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (shown(frame)) {
            add(frame->title());
        }
    }
    // A caption's key moves the focus to its field.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (shown(label) && label->buddy() != nullptr && label->textFormat() != Qt::RichText) {
            add(label->text());
        }
    }
}

// The entries of each menu of the window's menu bar.
void CheckMenuEntries(QWidget* window, const QString& where, QStringList& problems) {
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr || bar->window() != window) {
        return;
    }
    for (QAction* menu : bar->actions()) {
        std::map<QChar, QString> entries;
        for (const QAction* entry : menu->menu()->actions()) {
            if (!entry->isVisible()) {
                continue;
            }
            const QString clash = Add(entries, entry->text());
            if (!clash.isEmpty()) {
                problems << where + QLatin1Char('/') + menu->text() + QStringLiteral(": ") + clash;
            }
        }
    }
}

} // namespace

class TestMnemonics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }

    void everyWindowHasDistinctAccessKeys_data();
    void everyWindowHasDistinctAccessKeys();
    void altEDoesNotEndTheProgram_data();
    void altEDoesNotEndTheProgram();
};

void TestMnemonics::everyWindowHasDistinctAccessKeys_data() {
    QTest::addColumn<int>("language");
    for (const Language language : test::AllLanguages()) {
        QTest::newRow(LanguageKey(language).data()) << language.index();
    }
}

void TestMnemonics::everyWindowHasDistinctAccessKeys() {
    QFETCH(int, language);
    test::MainWindowFixture f;
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        f.action(entry.menuName)->trigger();
    }
    f.action("mnuHelpInfo")->trigger();
    f.window->chooseLanguage(Language(language));
    QStringList problems;
    int windows = 0;
    for (QWidget* window : f.session.loadedWindows()) {
        const QString name = window->objectName();
        ++windows;
        CheckMenuEntries(window, name, problems);
        // Each page of each tab strip shows other controls: every one is looked at in turn.
        const QList<QTabBar*> strips = TabStrips(window);
        CheckShownKeys(window, name, problems);
        for (QTabBar* tabs : strips) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                CheckShownKeys(window, name + QLatin1Char('/') + tabs->tabText(i), problems);
            }
            tabs->setCurrentIndex(current);
        }
        // Exit closes the window at once: its key is its own, and never E.
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->window() == window &&
                button->text() == CaptionText(Text::ExitButton, Language(language))) {
                if (AccessKey(button->text()) == QLatin1Char('e') || !AccessKey(button->text())) {
                    problems << name + QStringLiteral(": Exit is \"%1\"").arg(button->text());
                }
            }
        }
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The main window, the tool windows of the registry and the About box.
    QCOMPARE(windows, static_cast<int>(ToolWindowRegistry().size()) + 2);
}

void TestMnemonics::altEDoesNotEndTheProgram_data() {
    everyWindowHasDistinctAccessKeys_data();
}

void TestMnemonics::altEDoesNotEndTheProgram() {
    QFETCH(int, language);
    test::MainWindowFixture f;
    f.window->chooseLanguage(Language(language));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // A button's access key presses it at once and clicks it a moment later.
    QSignalSpy exitPressed(f.find<QPushButton>("cmdOK"), &QAbstractButton::pressed);
    QTest::keyClick(f.window.get(), Qt::Key_E, Qt::AltModifier);
    // A menu whose title it opens is closed again.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    QCOMPARE(exitPressed.count(), 0);
    QVERIFY(f.window->isVisible());
    // Esc does not end it either; Ctrl+Q and Exit do.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(f.window->isVisible());
    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.window->isVisible());
}

QTEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
