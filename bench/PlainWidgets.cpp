/*
 * Reads a tab-separated census file into a tree of entries and rebuilds it as plain Qt widgets.
 * ReadLines turns each line into an Entry and attaches it to the list of its depth through a stack
 * of child lists. BuildWindow sends top-level menus to the menu bar through BuildMenu and lays out
 * the rest with Fill. Fill places each child through Build, and Build calls Fill again for groups
 * and plain containers.
 */
#include "PlainWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <set>

namespace plain {

namespace {

QString Caption(QString text) {
    // A line read with readLine cannot hold a newline, so each 0x1E character in a caption becomes
    // one here.
    return text.replace(QChar(0x1e), QLatin1Char('\n'));
}

// The controls of the file as a tree, by their depths.
bool ReadLines(const QString& path, QString& title, QSize& size, std::vector<Entry>& top) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream in(&file);
    // levels[d] points at the list that takes entries of depth d; levels[0] is the top list.
    std::vector<std::vector<Entry>*> levels{&top};
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A header line gives the title (its first field past two characters) and the size; toInt
        // yields 0 for anything not numeric, and a later header overrides an earlier one.
        if (line.startsWith(QLatin1Char('#'))) {
            title = fields.value(0).mid(2);
            size = QSize(fields.value(1).toInt(), fields.value(2).toInt());
            continue;
        }
        // An empty line splits into one field, so it fails here too; the census keeps whatever was
        // read before the bad line.
        if (fields.size() != 9) {
            return false;
        }
        Entry entry;
        entry.depth = fields[0].toInt();
        entry.kind = fields[1];
        entry.visible = fields[2] == QLatin1String("1");
        entry.x = fields[3].toInt();
        entry.y = fields[4].toInt();
        entry.width = fields[5].toInt();
        entry.height = fields[6].toInt();
        entry.caption = Caption(fields[7]);
        if (!fields[8].isEmpty()) {
            entry.entries = fields[8].split(QChar(0x1f));
        }
        // An entry can be at most one level deeper than the one before: after a depth-1 entry
        // levels holds three lists, so depths 0 to 2 pass and 3 fails.
        if (entry.depth < 0 || entry.depth >= static_cast<int>(levels.size())) {
            return false;
        }
        // Dropping the deeper levels makes levels.back() the parent's child list.
        levels.resize(static_cast<std::size_t>(entry.depth) + 1);
        std::vector<Entry>* siblings = levels.back();
        siblings->push_back(std::move(entry));
        // The push above can move earlier siblings, but the resize already dropped the pointer
        // into their children, so every pointer left in levels stays valid.
        levels.push_back(&siblings->back().children);
    }
    return true;
}

QWidget* Build(const Entry& entry, QWidget* parent);

// The children of a container in a grid: one row per distinct top edge and one column per
// distinct left edge of the shown controls, each control over the rows and columns that start
// within it, as the controls stand in the main window.
void Fill(QWidget* container, const std::vector<Entry>& children) {
    std::set<int> rows;
    std::set<int> columns;
    for (const Entry& child : children) {
        if (child.visible) {
            rows.insert(child.y);
            columns.insert(child.x);
        }
    }
    // The edges before a place, and the edges within a stretch (at least one cell).
    const auto rank = [](const std::set<int>& edges, int edge) {
        // Hidden children add no edges, so their place ranks at the next shown edge, e.g. rows {0,
        // 20, 45} and y 30 give row 2.
        return static_cast<int>(std::distance(edges.begin(), edges.lower_bound(edge)));
    };
    const auto span = [](const std::set<int>& edges, int from, int length) {
        const auto first = edges.lower_bound(from);
        // Counts the edges in [from, from + length): columns {0, 50, 120}, x 0 and width 100 give
        // 2.
        const auto last = edges.lower_bound(from + std::max(length, 1));
        return std::max(1, static_cast<int>(std::distance(first, last)));
    };
    auto* grid = new QGridLayout(container);
    for (const Entry& child : children) {
        // Hidden children are built and placed as well; only their edges are left out of the grid.
        QWidget* widget = Build(child, container);
        int column = rank(columns, child.x);
        const int row = rank(rows, child.y);
        // Two children can rank onto the same cell, including cells covered by another child's
        // span; the later one moves right to the first free column.
        while (grid->itemAtPosition(row, column) != nullptr) {
            ++column;
        }
        grid->addWidget(widget, row, column, span(rows, child.y, child.height),
                        span(columns, child.x, child.width));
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
        // Each child entry becomes one page, in order, so page indices follow the census order.
        return stack;
    } else if (entry.kind == QLatin1String("group")) {
        widget = new QGroupBox(entry.caption, parent);
        Fill(widget, entry.children);
    } else {
        // A plain container inside the window adds no margins of its own, as in the main window.
        widget = new QWidget(parent);
        Fill(widget, entry.children);
        // Fill has just given the widget its grid, so layout() is not null here.
        widget->layout()->setContentsMargins(0, 0, 0, 0);
    }
    // A hidden control keeps its grid cell.
    if (!entry.visible) {
        widget->setVisible(false);
    }
    return widget;
}

void BuildMenu(QMenu* menu, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.kind == QLatin1String("menu")) {
            // A menu entry recurses for its submenu; any kind other than menu or separator becomes
            // an action with no handler.
            BuildMenu(menu->addMenu(entry.caption), entry.children);
        } else if (entry.kind == QLatin1String("separator")) {
            menu->addSeparator();
        } else {
            menu->addAction(entry.caption);
        }
    }
}

} // namespace

bool ReadCensus(const QString& path, Census& census) {
    // ReadCensus writes straight into the census, so a failed read leaves it partly filled.
    return ReadLines(path, census.title, census.size, census.top);
}

std::unique_ptr<QMainWindow> BuildWindow(const Census& census) {
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("plainWindow"));
    window->setWindowTitle(census.title);
    std::vector<Entry> controls;
    for (const Entry& entry : census.top) {
        // Only top-level menu entries reach the menu bar; every other top entry is copied into the
        // central widget's grid.
        if (entry.kind == QLatin1String("menu")) {
            BuildMenu(window->menuBar()->addMenu(entry.caption), entry.children);
        } else {
            controls.push_back(entry);
        }
    }
    auto* central = new QWidget(window.get());
    Fill(central, controls);
    window->setCentralWidget(central);
    // The window takes the census size but is not shown.
    window->resize(census.size);
    return window;
}

} // namespace plain
