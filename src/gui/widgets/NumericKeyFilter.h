// Key filter of the numeric fields: only digits, the two decimal separators and Backspace are
// typed into them. Keys that type nothing (arrows, Home, End, Delete, Tab) keep working.
// Pasting is not filtered; ParseInput reads whatever text a field holds.
#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace torvik {

class NumericKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit NumericKeyFilter(QObject* parent = nullptr);

    // Installs a filter owned by the field and turns off input-method composition, which would
    // otherwise insert text without a key event.
    static void Install(QLineEdit* field);

    // Whether the key press reaches the field.
    static bool Passes(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace torvik
