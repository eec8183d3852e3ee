// The text of a window as a reader would copy it: what its labels, fields, lists and tables show,
// read along the window's layouts. A row of the layout (a caption, its field, the unit and the
// result beside it) becomes one line; side-by-side columns are read one after the other; a
// group's title stands above its rows. Buttons, hidden controls, empty texts and plots are left
// out. Access-key marks and rich text are reduced to plain text.
#pragma once

#include <QStringList>

class QWidget;

namespace torvik {

QStringList ResultsLines(const QWidget* area);

// "&Type" shows as "Type", "R&&D" as "R&D".
QString WithoutAccessKeys(const QString& text);

} // namespace torvik
