// Writes down what the main window is made of, as it stands after the start-up: every control
// with its kind, caption, list entries, visibility and place, and the menus with their entries.
// bench/plain_window.cpp builds a window of plain Qt widgets from this list, the yardstick the
// start-up is timed against:
//   torvik_widget_census CENSUS.tsv
//
// One line per control, in creation order, fields separated by tabs:
//   depth kind visible x y caption entries
// depth counts the containers above the control; kind is one of container, group, stack,
// tabbar, label, edit, combo, button, check, radio, menu, action, separator; x and y are the
// position inside the parent, from which the plain window takes its grid cell; entries are the
// list entries or tab captions, separated by the unit separator (0x1f).
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "session/Session.h"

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
        const QPoint place = widget == nullptr ? QPoint() : widget->pos();
        out_ << depth << '\t' << kind << '\t' << (visible ? 1 : 0) << '\t' << place.x() << '\t'
             << place.y() << '\t' << OneLine(caption) << '\t' << entries.join(kEntrySeparator)
             << '\n';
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
    return 0;
}
