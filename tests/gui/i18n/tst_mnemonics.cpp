// Access keys: in every window and every language, the letters after "&" in the menu bar, the
// tabs and the buttons are different from each other, and so are the entries of each menu.
#include "app/ToolWindows.h"
#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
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

} // namespace

class TestMnemonics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }

    void everyWindowHasDistinctAccessKeys_data();
    void everyWindowHasDistinctAccessKeys();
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
    QStringList clashes;
    for (QWidget* window : f.session.loadedWindows()) {
        std::map<QChar, QString> keys;
        const auto add = [&](const QString& caption) {
            const QString clash = Add(keys, caption);
            if (!clash.isEmpty()) {
                clashes << window->objectName() + QStringLiteral(": ") + clash;
            }
        };
        if (auto* bar = window->findChild<QMenuBar*>()) {
            for (QAction* menu : bar->actions()) {
                add(menu->text());
                std::map<QChar, QString> entries;
                for (QAction* entry : menu->menu()->actions()) {
                    const QString clash = Add(entries, entry->text());
                    if (!clash.isEmpty()) {
                        clashes << menu->text() + QStringLiteral(": ") + clash;
                    }
                }
            }
        }
        // Only this window's own controls, not those of the tool windows it owns.
        for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
            for (int i = 0; tabs->window() == window && i < tabs->count(); ++i) {
                add(tabs->tabText(i));
            }
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->window() == window) {
                add(button->text());
            }
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
