// One language at a time: what a window shows in a language does not depend on the languages it
// was shown in before. A fresh start in a language and a start in another one followed by
// switches through the rest must give every window (the main window on each tab, every tool
// window of the Tools menu and the About box) the same titles, captions, tool tips, list entries,
// table headers and plot labels; and no window shows a text of the string table that belongs to
// another language where its own language has a row of its own.
#include "app/StartUp.h"
#include "i18n/LanguagePass.h"
#include "text/StringTable.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <qcustomplot.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace torvik;

namespace {

// What a window shows: the place of each text ("Frame4/Label45 text") and the text.
using Texts = std::map<QString, QString>;
// Every window of one run by name; the main window once per tab ("frmOptions tab 3").
using Windows = std::map<QString, Texts>;

QString LanguageName(Language language) {
    return QString::fromUtf8(LanguageKey(language).data());
}

// The path of object names from the window down to an object; an object without a name is
// known by its class and its place among the siblings of that class.
QString Where(const QObject* object, const QWidget* window) {
    QStringList path;
    for (const QObject* at = object; at != nullptr && at != window; at = at->parent()) {
        QString name = at->objectName();
        if (name.isEmpty()) {
            int index = 0;
            if (at->parent() != nullptr) {
                for (const QObject* sibling : at->parent()->children()) {
                    if (sibling == at) {
                        break;
                    }
                    index += sibling->metaObject() == at->metaObject() ? 1 : 0;
                }
            }
            name = QStringLiteral("%1#%2")
                       .arg(QLatin1String(at->metaObject()->className()))
                       .arg(index);
        }
        path.prepend(name);
    }
    return path.join(QLatin1Char('/'));
}

// A menu or menu entry by its object name, else by its place.
QString NameOf(const QObject* object, const QString& parent, qsizetype place) {
    return object->objectName().isEmpty() ? parent + QStringLiteral("#%1").arg(place)
                                          : object->objectName();
}

void AddMenus(Texts& texts, const QMenuBar* bar) {
    const auto menus = bar->actions();
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QMenu* menu = menus[m]->menu();
        if (menu == nullptr || !menus[m]->isVisible()) {
            continue;
        }
        const QString menuName = NameOf(menu, QStringLiteral("menu"), m);
        texts[menuName + QStringLiteral(" title")] = menus[m]->text();
        const auto entries = menu->actions();
        for (qsizetype e = 0; e < entries.size(); ++e) {
            const QAction* entry = entries[e];
            if (entry->isVisible() && !entry->isSeparator()) {
                const QString name = NameOf(entry, menuName + QStringLiteral("/entry"), e);
                texts[name + QStringLiteral(" text")] = entry->text();
                if (!entry->toolTip().isEmpty() && entry->toolTip() != entry->text()) {
                    texts[name + QStringLiteral(" tip")] = entry->toolTip();
                }
            }
        }
    }
}

void AddPlot(Texts& texts, const QString& where, QCustomPlot* plot) {
    const auto axes = plot->axisRect()->axes();
    for (qsizetype i = 0; i < axes.size(); ++i) {
        texts[where + QStringLiteral(" axis%1").arg(i)] = axes[i]->label();
    }
    for (int i = 0; i < plot->graphCount(); ++i) {
        texts[where + QStringLiteral(" graph%1").arg(i)] = plot->graph(i)->name();
    }
}

// Every text of the window that a user can see now: its title, the menus, and the captions, tool
// tips, tab captions, list entries, table headers and plot labels of its visible controls (not
// those of the windows it owns).
Texts VisibleTexts(QWidget* window) {
    Texts texts;
    texts[QStringLiteral("window title")] = window->windowTitle();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window)) {
            continue;
        }
        const QString where = Where(widget, window);
        if (!widget->toolTip().isEmpty()) {
            texts[where + QStringLiteral(" tip")] = widget->toolTip();
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            texts[where + QStringLiteral(" text")] = label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts[where + QStringLiteral(" text")] = button->text();
        } else if (const auto* box = qobject_cast<QGroupBox*>(widget)) {
            texts[where + QStringLiteral(" title")] = box->title();
        } else if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts[where + QStringLiteral(" tab%1").arg(i + 1)] = tabs->tabText(i);
                texts[where + QStringLiteral(" tab%1 tip").arg(i + 1)] = tabs->tabToolTip(i);
            }
        } else if (const auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                texts[where + QStringLiteral(" entry%1").arg(i)] = list->itemText(i);
            }
        } else if (const auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            for (int i = 0; model != nullptr && i < model->columnCount(); ++i) {
                texts[where + QStringLiteral(" header%1").arg(i)] =
                    model->headerData(i, Qt::Horizontal).toString();
            }
        } else if (auto* plot = qobject_cast<QCustomPlot*>(widget)) {
            AddPlot(texts, where, plot);
        } else if (const auto* bar = qobject_cast<QMenuBar*>(widget)) {
            AddMenus(texts, bar);
        }
    }
    return texts;
}

// A start in the first language, every window of the Tools menu and the About box opened, then
// the switches through the rest; the texts of every window at the end.
Windows Run(const std::vector<Language>& languages) {
    test::TemporarySettings settings;
    settings.store(LanguageName(languages.front()));
    Session session;
    StartUpOptions quick;
    quick.minimumSplash = std::chrono::milliseconds(0);
    const auto main = RunStartUp(session, quick);
    const auto* tools = main->findChild<QMenu*>(QStringLiteral("mnuTools"));
    for (QAction* entry : tools->actions()) {
        if (entry->menu() == nullptr && !entry->isSeparator()) {
            entry->trigger();
        }
    }
    main->findChild<QAction*>(QStringLiteral("mnuHelpInfo"))->trigger();
    for (std::size_t i = 1; i < languages.size(); ++i) {
        main->chooseLanguage(languages[i]);
    }

    Windows windows;
    for (QWidget* window : session.loadedWindows()) {
        if (window != main.get()) {
            windows[window->objectName()] = VisibleTexts(window);
        }
    }
    for (int tab = 1; tab <= main->tabCount(); ++tab) {
        main->selectTab(tab);
        windows[main->objectName() + QStringLiteral(" tab %1").arg(tab)] = VisibleTexts(main.get());
    }
    return windows;
}

QString Shown(const std::optional<QString>& text) {
    return text ? QLatin1Char('"') + *text + QLatin1Char('"') : QStringLiteral("(nothing)");
}

std::optional<QString> Find(const std::map<QString, QString>& map, const QString& key) {
    const auto at = map.find(key);
    return at == map.end() ? std::nullopt : std::optional(at->second);
}

// Where two runs differ: "window, place: text of the one / text of the other".
QStringList Differences(const Windows& fresh, const Windows& switched, const QString& how) {
    QStringList differences;
    std::set<QString> windows;
    for (const auto& [name, texts] : fresh) {
        windows.insert(name);
    }
    for (const auto& [name, texts] : switched) {
        windows.insert(name);
    }
    for (const QString& window : windows) {
        const auto freshWindow = fresh.find(window);
        const auto switchedWindow = switched.find(window);
        if (freshWindow == fresh.end() || switchedWindow == switched.end()) {
            differences << QStringLiteral("%1: open in only one of the runs").arg(window);
            continue;
        }
        std::set<QString> places;
        for (const auto& [place, text] : freshWindow->second) {
            places.insert(place);
        }
        for (const auto& [place, text] : switchedWindow->second) {
            places.insert(place);
        }
        for (const QString& place : places) {
            const auto a = Find(freshWindow->second, place);
            const auto b = Find(switchedWindow->second, place);
            if (a != b) {
                differences << QStringLiteral("%1, %2: fresh start %3, %4 %5")
                                   .arg(window, place, Shown(a), how, Shown(b));
            }
        }
    }
    return differences;
}

// A row as a window may show it: as a caption, without its access key, or as a tool tip.
std::set<QString> Forms(std::string_view row) {
    const QString text = DisplayText(row);
    return {text.trimmed(), QString(text).remove(QLatin1Char('&')).trimmed(), ToolTipFromRow(row)};
}

// The texts of other languages that a window in this language must not show: the rows of
// another language where this language has a row of its own that reads differently, unless
// the text is also a text of this language (a word both languages share).
std::map<QString, QString> ForeignTexts(Language language) {
    std::set<QString> own;
    std::vector<int> germanNumbers;
    for (const StringRow& row : StringTable::BuiltIn().rows()) {
        if (row.number % 10000 < 1000) {
            germanNumbers.push_back(row.number);
        }
    }
    for (const int number : germanNumbers) {
        if (const auto text = TranslatedCaption(number, language)) {
            own.merge(Forms(*text));
        }
    }
    std::map<QString, QString> foreign;
    for (const int number : germanNumbers) {
        const auto ownText = TranslatedCaption(number, language);
        if (!ownText) {
            continue;
        }
        for (const Language other : test::AllLanguages()) {
            const auto otherText = TranslatedCaption(number, other);
            if (other == language || !otherText) {
                continue;
            }
            for (const QString& form : Forms(*otherText)) {
                if (!form.isEmpty() && !own.contains(form)) {
                    foreign.emplace(form, QStringLiteral("the %1 text of row %2, where %3 has %4")
                                              .arg(LanguageName(other))
                                              .arg(number)
                                              .arg(LanguageName(language))
                                              .arg(Shown(DisplayText(*ownText))));
                }
            }
        }
    }
    return foreign;
}

QStringList MixedTexts(const Windows& windows, Language language, const QString& run) {
    const auto foreign = ForeignTexts(language);
    QStringList mixed;
    for (const auto& [window, texts] : windows) {
        for (const auto& [place, text] : texts) {
            if (const auto at = foreign.find(text.trimmed()); at != foreign.end()) {
                mixed << QStringLiteral("%1 (%2), %3: \"%4\" is %5")
                             .arg(window, run, place, text, at->second);
            }
        }
    }
    return mixed;
}

// The other languages in the table's order, or the other way round, then the language itself.
std::vector<Language> Switches(Language last, bool reversed) {
    std::vector<Language> order;
    for (const Language language : test::AllLanguages()) {
        if (language != last) {
            order.push_back(language);
        }
    }
    if (reversed) {
        std::reverse(order.begin(), order.end());
    }
    order.push_back(last);
    return order;
}

// Qt Test cuts a long failure message short: every finding goes to the log on a line of its own,
// and the failure names the count and the first.
void Report(const QStringList& findings, const char* what) {
    for (const QString& finding : findings) {
        qInfo().noquote() << finding;
    }
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 %2 (listed above), the first: %3")
                                                .arg(findings.size())
                                                .arg(QLatin1String(what))
                                                .arg(findings.value(0))));
}

QString Describe(const std::vector<Language>& order) {
    QStringList keys;
    for (const Language language : order) {
        keys << LanguageName(language);
    }
    return QStringLiteral("after ") + keys.join(QStringLiteral(" -> "));
}

} // namespace

class TestLanguageOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }

    void everyWindowIsTheSameWhateverLanguagesCameBefore_data();
    void everyWindowIsTheSameWhateverLanguagesCameBefore();
    void noWindowShowsATextOfAnotherLanguage_data();
    void noWindowShowsATextOfAnotherLanguage();
};

void TestLanguageOrder::everyWindowIsTheSameWhateverLanguagesCameBefore_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("reversed");
    for (const Language language : test::AllLanguages()) {
        for (const bool reversed : {false, true}) {
            const QString name = Describe(Switches(language, reversed));
            QTest::newRow(qPrintable(name)) << language.index() << reversed;
        }
    }
}

void TestLanguageOrder::everyWindowIsTheSameWhateverLanguagesCameBefore() {
    QFETCH(int, language);
    QFETCH(bool, reversed);
    const auto last = Language(language);
    const auto order = Switches(last, reversed);
    const Windows fresh = Run({last});
    const Windows switched = Run(order);
    QVERIFY(fresh.size() > 8); // the main window's tabs, the tool windows and the About box
    const QStringList differences = Differences(fresh, switched, Describe(order));
    Report(differences, "texts differ");
}

void TestLanguageOrder::noWindowShowsATextOfAnotherLanguage_data() {
    QTest::addColumn<int>("language");
    for (const Language language : test::AllLanguages()) {
        QTest::newRow(LanguageKey(language).data()) << language.index();
    }
}

void TestLanguageOrder::noWindowShowsATextOfAnotherLanguage() {
    QFETCH(int, language);
    const auto shown = Language(language);
    const auto order = Switches(shown, false);
    QStringList mixed = MixedTexts(Run({shown}), shown, QStringLiteral("fresh start"));
    mixed << MixedTexts(Run(order), shown, Describe(order));
    Report(mixed, "texts of another language");
}

QTEST_MAIN(TestLanguageOrder)
#include "tst_languageorder.moc"
