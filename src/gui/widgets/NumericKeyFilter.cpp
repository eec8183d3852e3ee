#include "widgets/NumericKeyFilter.h"

#include "numbers/KeyRules.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace torvik {

NumericKeyFilter::NumericKeyFilter(QObject* parent)
    : QObject(parent) {}

void NumericKeyFilter::Install(QLineEdit* field) {
    field->installEventFilter(new NumericKeyFilter(field));
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

bool NumericKeyFilter::Passes(const QKeyEvent& event) {
    const bool control = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    switch (event.key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace would delete a whole word; it is an editing shortcut like Ctrl+V.
        return !control;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape: // types nothing; the window closes on it
    case Qt::Key_Return: // types nothing; the frame's "=>" is pressed
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return true; // cursor and function keys type nothing
    }
    if (control || text.size() != 1) {
        return false;
    }
    return NumericCharacterPasses(text.front().unicode());
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !Passes(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace torvik
