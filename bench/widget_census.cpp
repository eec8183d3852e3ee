// Writes down what the main window is made of, as it stands after the start-up: every control
// with its kind, caption, list entries, visibility and place, and the menus with their entries.
// bench/plain_window.cpp builds a window of plain Qt widgets from this list, the yardstick the
// start-up is timed against:
//   torvik_widget_census CENSUS.tsv
//
// Every tab is shown once before the list is written: a page that has never been shown has never
// been laid out, its controls all stand at (0, 0), and the plain window would put them in one grid
// row, a window several times as wide as the main window. The census then builds the plain window
// from its own list and fails (exit 3) unless it opens at the main window's size within a few
// pixels.
//
// One line per control, in creation order, fields separated by tabs:
//   depth kind visible x y width height caption entries
// depth counts the containers above the control; kind is one of container, group, stack,
// tabbar, label, edit, combo, button, check, radio, menu, action, separator; x, y, width and
// height are the place inside the parent, from which the plain window takes its grid cells;
// entries are the list entries or tab captions, separated by the unit separator (0x1f).
#include "PlainWidgets.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "session/Session.h"

#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

const QChar kEntrySeparator(0x1f);

QString OneLine(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QChar(0x1e));
}

class Census {
public:
    explicit Census(QTextStream& out)
        : out_(out) {}

    void window(QMainWindow* window) {
        for (QAction* menuAction : window->menuBar()->actions()) {
            menu(menuAction->menu(), 0);
        }
        children(window->centralWidget(), 0);
    }

    const std::map<QString, int>& counts() const { return counts_; }

private:
    void line(int depth, const char* kind, const QWidget* widget, const QString& caption,
              const QStringList& entries = {}) {
        const bool visible = widget == nullptr || widget->isVisibleTo(widget->parentWidget());
        const QRect place = widget == nullptr ? QRect() : widget->geometry();
        out_ << depth << '\t' << kind << '\t' << (visible ? 1 : 0) << '\t' << place.x() << '\t'
             << place.y() << '\t' << place.width() << '\t' << place.height() << '\t'
             << OneLine(caption) << '\t' << entries.join(kEntrySeparator) << '\n';
        ++counts_[QString::fromLatin1(kind)];
    }

    void menu(QMenu* menu, int depth) {
        line(depth, "menu", nullptr, menu->title());
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr) {
                this->menu(action->menu(), depth + 1);
            } else if (action->isSeparator()) {
                line(depth + 1, "separator", nullptr, QString());
            } else {
                line(depth + 1, "action", nullptr, action->text());
            }
        }
    }

    // The direct child widgets of a container; list boxes, tab strips and the like are counted
    // as one control each, whatever Qt builds inside them.
    void children(QWidget* container, int depth) {
        for (QObject* object : container->children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget == nullptr || widget->isWindow()) {
                continue;
            }
            control(widget, depth);
        }
    }

    void control(QWidget* widget, int depth) {
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i) {
                entries << list->itemText(i);
            }
            line(depth, "combo", widget, QString(), entries);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            QStringList captions;
            for (int i = 0; i < tabs->count(); ++i) {
                captions << tabs->tabText(i);
            }
            line(depth, "tabbar", widget, QString(), captions);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            line(depth, "label", widget, label->text());
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            line(depth, "edit", widget, field->text());
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            line(depth, "check", widget, check->text());
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            line(depth, "radio", widget, radio->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            line(depth, "button", widget, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            line(depth, "group", widget, group->title());
            children(widget, depth + 1);
        } else if (qobject_cast<QStackedWidget*>(widget) != nullptr) {
            line(depth, "stack", widget, QString());
            children(widget, depth + 1);
        } else if (QString::fromLatin1(widget->metaObject()->className()) ==
                       QLatin1String("QWidget") ||
                   widget->metaObject()->superClass() == &QWidget::staticMetaObject) {
            line(depth, "container", widget, QString());
            children(widget, depth + 1);
        } else {
            std::fprintf(stderr, "not counted: %s %s\n", widget->metaObject()->className(),
                         qPrintable(widget->objectName()));
        }
    }

    QTextStream& out_;
    std::map<QString, int> counts_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    torvik::test::QuietOffscreenPlatform();
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvik_widget_census CENSUS.tsv\n");
        return 2;
    }
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));
    // A fresh settings folder: the window as a first start shows it.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    torvik::Session session;
    torvik::StartUpOptions options;
    options.minimumSplash = std::chrono::milliseconds(0);
    const auto window = torvik::RunStartUp(session, options);
    // Each page laid out once, then the start's tab again.
    const int startTab = window->activeTab();
    for (int tab = 1; tab <= window->tabCount(); ++tab) {
        window->selectTab(tab);
        QApplication::processEvents();
    }
    window->selectTab(startTab);
    QApplication::processEvents();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "# " << window->windowTitle() << '\t' << window->width() << '\t' << window->height()
        << '\n';
    Census census(out);
    census.window(window.get());
    for (const auto& [kind, count] : census.counts()) {
        std::printf("%-10s %d\n", qPrintable(kind), count);
    }
    file.close();

    // The yardstick must show a window like the main window, not a larger one.
    plain::Census read;
    if (!plain::ReadCensus(file.fileName(), read)) {
        std::fprintf(stderr, "cannot read back %s\n", argv[1]);
        return 1;
    }
    const auto plainWindow = plain::BuildWindow(read);
    plainWindow->show();
    QApplication::processEvents();
    const QSize mainSize = window->size();
    const QSize plainSize = plainWindow->size();
    std::printf("main window %d x %d, plain window %d x %d\n", mainSize.width(), mainSize.height(),
                plainSize.width(), plainSize.height());
    constexpr int kPixels = 4;
    if (std::abs(plainSize.width() - mainSize.width()) > kPixels ||
        std::abs(plainSize.height() - mainSize.height()) > kPixels) {
        std::fprintf(stderr,
                     "the plain window opens at %d x %d, not at the main window's %d x %d\n",
                     plainSize.width(), plainSize.height(), mainSize.width(), mainSize.height());
        return 3;
    }
    return 0;
}
