/*
 * Event filter that lets a combo box take only the Up, Down, Tab and Backtab key presses.
 * Install() parents it to the list, so it is deleted along with it.
 */
#include "widgets/ListKeyFilter.h"

#include <QComboBox>
#include <QKeyEvent>

namespace torvik {

ListKeyFilter::ListKeyFilter(QObject* parent)
    : QObject(parent) {}

void ListKeyFilter::Install(QComboBox* list) {
    list->installEventFilter(new ListKeyFilter(list));
}

bool ListKeyFilter::ListKeyPress(const QKeyEvent& event) {
    const QString text = event.text();
    // Tab reports "\t" as its text on some platforms; it moves the focus, it does not type.
    return text.isEmpty() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

bool ListKeyFilter::ListKeyDown(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool ListKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // A press passes only when both checks hold, so Enter, Escape, Home and every typed letter
        // are swallowed here. Events other than key presses go to the default handling.
        if (!ListKeyPress(key) || !ListKeyDown(key)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace torvik
