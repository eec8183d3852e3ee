// Key filter of the numeric fields: only digits, the two decimal separators and Backspace are
// typed into them. Keys that type nothing (arrows, Home, End, Delete, Tab, Enter, Esc) and the
// standard editing shortcuts (copy, cut, undo, redo, select all) keep working. Text pasted (by
// key or from the context menu) or dropped passes the same filter: refused characters are
// dropped, and nothing is inserted when nothing is left.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QLineEdit;

namespace torvik {

class NumericKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit NumericKeyFilter(QObject* parent = nullptr);

    // Installs a filter owned by the field and turns off input-method composition, which would
    // otherwise insert text without a key event.
    static void Install(QLineEdit* field);

    // Whether the key press reaches the field (a paste is handled by the filter itself).
    static bool Passes(const QKeyEvent& event);
    // What typing would keep of a text.
    static QString Filtered(const QString& text);
    // A text dropped at a point of the field: what the filter keeps goes in there; false when
    // nothing is left (the drop is refused).
    static bool DropFiltered(QLineEdit* field, const QString& text, QPoint at);
    // The Paste entry of a field's standard context menu.
    static QAction* PasteAction(const QMenu* menu);
    // Inserts what the filter keeps of a text at the cursor; false when nothing is left.
    static bool InsertFiltered(QLineEdit* field, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace torvik
