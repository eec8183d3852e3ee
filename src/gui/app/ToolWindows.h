// The tool windows of the Tools menu, one entry each: the main window builds the menu from this
// list and owns the windows it creates; the tests, benchmarks and the screenshot tool walk the
// same list, so a window registered here is exercised everywhere from the day it is added.
#pragma once

#include "text/TextKeys.h"

#include <span>
#include <string_view>

class QWidget;

namespace torvik {

class MainWindow;

struct ToolWindowEntry {
    const char* menuName;   // the Tools menu entry's object name
    const char* windowName; // the window's object name
    Text menuText;          // the entry's caption, with its access key
    const char* shortcut;   // as QKeySequence reads it; empty for none
    // Creates the window as a child of the main window, wired to it.
    QWidget* (*create)(MainWindow& main);
};

// In the order of the Tools menu.
std::span<const ToolWindowEntry> ToolWindowRegistry();

// The entry of a window, or null.
const ToolWindowEntry* FindToolWindow(std::string_view windowName);

} // namespace torvik
