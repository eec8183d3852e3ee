// The language pass: every translatable window, control, menu entry and tab carries the number
// of its German text in the string table as its tag (SetTag); the pass replaces each caption by
// the row of that number in the current language and keeps the caption when the row is missing.
// Tool tips work the same way through their own tag (SetToolTipTag).
#pragma once

#include "text/Language.h"
#include "text/TextKeys.h"

#include <QString>

#include <string_view>
#include <vector>

class QObject;
class QTabBar;
class QWidget;

namespace torvik {

// The marker tag of a tab strip whose tabs carry their own tags (as tab data).
inline constexpr int kTabStripTag = 997;

void SetTag(QObject* object, int stringNumber);
void SetToolTipTag(QWidget* widget, int stringNumber);
void SetTabTag(QTabBar* tabs, int index, int stringNumber);

// Tags an object with a row and gives it the row's caption in the language the windows are
// built in, so that the code holds no caption of its own.
void SetTag(QObject* object, Text key);
void SetToolTipTag(QWidget* widget, Text key);
// The caption a window is built with: the row in the build language.
QString BuildCaption(Text key);
QString BuildCaption(int tag);

// Translates the caption of one window and of everything inside it, except the windows in
// `apart` that live inside it (tool windows the main window owns, which a pass over every window
// translates in their own turn). Menus are windows too, and always belong to the window they
// are in.
void TranslateWindow(QWidget* window, Language language, const std::vector<QWidget*>& apart = {});

// A string-table row for display: "\r\n" becomes a plain line break.
QString DisplayText(std::string_view text);

// A text the program composes from a caption row: the row in the language, else the German one.
QString CaptionText(int tag, Language language);
QString CaptionText(Text key, Language language);

// A tool tip from a row "title | body": the title in bold above the body.
QString ToolTipFromRow(std::string_view row);

} // namespace torvik
