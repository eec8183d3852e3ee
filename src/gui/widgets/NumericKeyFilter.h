// Key filter of the numeric fields: only digits, the two decimal separators and Backspace are
// typed into them. Keys that type nothing (arrows, Home, End, Delete, Tab, Enter, Esc) and the
// standard editing shortcuts (copy, cut, undo, redo, select all) keep working.
//
// Text that arrives whole (pasted by key, from the context menu or with the middle button, or
// dropped) is never filtered: dropping the characters typing would refuse turns "1e308" into
// 1308, a different number without a word. Such text goes in only when typing would keep every
// character of it, blanks around it aside; otherwise the field keeps its text and a tool tip at
// the field says why, in the language of its window.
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
    explicit NumericKeyFilter(QLineEdit* field);

    // Installs a filter owned by the field and turns off input-method composition, which would
    // otherwise insert text without a key event.
    static void Install(QLineEdit* field);

    // Whether the key press reaches the field (a paste is handled by the filter itself).
    static bool Passes(const QKeyEvent& event);
    // What typing would keep of a text.
    static QString Filtered(const QString& text);
    // What a paste of the text puts in: the text without the blanks around it when typing would
    // keep all of it, nothing when it is blank or typing would change it.
    static QString Acceptable(const QString& text);

    // Pastes a text at the cursor, over the selection, as Ctrl+V does; false when nothing went
    // in (a blank text, a read-only field, or a text refused with its tool tip).
    static bool Paste(QLineEdit* field, const QString& text);
    // Drops a text at a point of the field, as Paste does.
    static bool Drop(QLineEdit* field, const QString& text, QPoint at);
    // The Paste entry of a field's standard context menu.
    static QAction* PasteAction(const QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static NumericKeyFilter* Of(const QLineEdit* field);
    void refuse(const QString& text) const;

    QLineEdit* field_;
    // The two reasons, as translatable captions: the language pass keeps them in the language of
    // the field's window.
    QAction* changedReason_;
    QAction* noDigitReason_;
};

} // namespace torvik
