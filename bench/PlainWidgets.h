// The yardstick's window: plain Qt widgets built from the main window's census (see
// widget_census.cpp), the same kinds with the same captions and list entries, nested as in the
// main window, each container with a grid in the order the controls stand on the screen, the menus
// with their entries. plain_window shows it; the census builds it too, to check that it opens at
// the main window's size.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace plain {

struct Entry {
    int depth = 0;
    QString kind;
    bool visible = true;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QString caption;
    QStringList entries;
    std::vector<Entry> children;
};

struct Census {
    QString title;
    QSize size;
    std::vector<Entry> top; // menus and the central widget's controls
};

// The census file as a tree of controls, by their depths; false where it cannot be read.
bool ReadCensus(const QString& path, Census& census);

// The window of the census at its size, not shown yet.
std::unique_ptr<QMainWindow> BuildWindow(const Census& census);

} // namespace plain
