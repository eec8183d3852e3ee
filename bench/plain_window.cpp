// The yardstick for the start-up: a window of plain Qt widgets with the same controls as the main
// window (counted by torvik_widget_census), built the way any small Qt program would build it:
// the same kinds of widgets with the same captions and list entries, nested as in the main
// window, each container with a grid in the order the controls stand on the screen, the menus
// with their entries, the window at the main window's size. No program logic, no data, no
// language pass, no splash.
//   plain_window CENSUS.tsv
// With TORVIK_EXIT_AFTER_FIRST_PAINT set it ends right after its first paint, as torvik_startup
// does.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

struct Entry {
    int depth = 0;
    QString kind;
    bool visible = true;
    int x = 0;
    int y = 0;
    QString caption;
    QStringList entries;
    std::vector<Entry> children;
};

QString Caption(QString text) {
    return text.replace(QChar(0x1e), QLatin1Char('\n'));
}

// The controls of the file as a tree, by their depths.
bool Read(const QString& path, QString& title, QSize& size, std::vector<Entry>& top) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream in(&file);
    std::vector<std::vector<Entry>*> levels{&top};
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#'))) {
            title = fields.value(0).mid(2);
            size = QSize(fields.value(1).toInt(), fields.value(2).toInt());
            continue;
        }
        if (fields.size() != 7) {
            return false;
        }
        Entry entry;
        entry.depth = fields[0].toInt();
        entry.kind = fields[1];
        entry.visible = fields[2] == QLatin1String("1");
        entry.x = fields[3].toInt();
        entry.y = fields[4].toInt();
        entry.caption = Caption(fields[5]);
        if (!fields[6].isEmpty()) {
            entry.entries = fields[6].split(QChar(0x1f));
        }
        if (entry.depth < 0 || entry.depth >= static_cast<int>(levels.size())) {
            return false;
        }
        levels.resize(static_cast<std::size_t>(entry.depth) + 1);
        std::vector<Entry>* siblings = levels.back();
        siblings->push_back(std::move(entry));
        levels.push_back(&siblings->back().children);
    }
    return true;
}

QWidget* Build(const Entry& entry, QWidget* parent);

// The children of a container in a grid: one row per distinct top edge, one column per distinct
// left edge, as the controls stand in the main window.
void Fill(QWidget* container, const std::vector<Entry>& children) {
    std::set<int> rows;
    std::set<int> columns;
    for (const Entry& child : children) {
        rows.insert(child.y);
        columns.insert(child.x);
    }
    const auto rank = [](const std::set<int>& edges, int edge) {
        return static_cast<int>(std::distance(edges.begin(), edges.find(edge)));
    };
    auto* grid = new QGridLayout(container);
    for (const Entry& child : children) {
        QWidget* widget = Build(child, container);
        int column = rank(columns, child.x);
        const int row = rank(rows, child.y);
        while (grid->itemAtPosition(row, column) != nullptr) {
            ++column;
        }
        grid->addWidget(widget, row, column);
    }
}

QWidget* Build(const Entry& entry, QWidget* parent) {
    QWidget* widget = nullptr;
    if (entry.kind == QLatin1String("label")) {
        widget = new QLabel(entry.caption, parent);
    } else if (entry.kind == QLatin1String("edit")) {
        widget = new QLineEdit(entry.caption, parent);
    } else if (entry.kind == QLatin1String("combo")) {
        auto* list = new QComboBox(parent);
        list->addItems(entry.entries);
        widget = list;
    } else if (entry.kind == QLatin1String("button")) {
        widget = new QPushButton(entry.caption, parent);
    } else if (entry.kind == QLatin1String("check")) {
        widget = new QCheckBox(entry.caption, parent);
    } else if (entry.kind == QLatin1String("radio")) {
        widget = new QRadioButton(entry.caption, parent);
    } else if (entry.kind == QLatin1String("tabbar")) {
        auto* tabs = new QTabBar(parent);
        for (const QString& caption : entry.entries) {
            tabs->addTab(caption);
        }
        widget = tabs;
    } else if (entry.kind == QLatin1String("stack")) {
        auto* stack = new QStackedWidget(parent);
        for (const Entry& page : entry.children) {
            stack->addWidget(Build(page, stack));
        }
        return stack;
    } else if (entry.kind == QLatin1String("group")) {
        widget = new QGroupBox(entry.caption, parent);
        Fill(widget, entry.children);
    } else {
        widget = new QWidget(parent);
        Fill(widget, entry.children);
    }
    if (!entry.visible) {
        widget->setVisible(false);
    }
    return widget;
}

void BuildMenu(QMenu* menu, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.kind == QLatin1String("menu")) {
            BuildMenu(menu->addMenu(entry.caption), entry.children);
        } else if (entry.kind == QLatin1String("separator")) {
            menu->addSeparator();
        } else {
            menu->addAction(entry.caption);
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plain_window CENSUS.tsv\n");
        return 2;
    }
    torvik::FirstPaintExit::InstallIfAsked(QStringLiteral("plainWindow"));
    QString title;
    QSize size;
    std::vector<Entry> top;
    if (!Read(QString::fromLocal8Bit(argv[1]), title, size, top)) {
        std::fprintf(stderr, "cannot read the census %s\n", argv[1]);
        return 1;
    }

    QMainWindow window;
    window.setObjectName(QStringLiteral("plainWindow"));
    window.setWindowTitle(title);
    std::vector<Entry> controls;
    for (const Entry& entry : top) {
        if (entry.kind == QLatin1String("menu")) {
            BuildMenu(window.menuBar()->addMenu(entry.caption), entry.children);
        } else {
            controls.push_back(entry);
        }
    }
    auto* central = new QWidget(&window);
    Fill(central, controls);
    window.setCentralWidget(central);
    window.resize(size);
    window.show();
    return QApplication::exec();
}
