// Key filter of the drop-down lists: they are chosen from, never typed into. Typing a letter
// does not search the list, and of the keys only Up and Down change the selection (Alt+Down
// opens the list). Tab still moves the focus.
#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;

namespace torvik {

class ListKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit ListKeyFilter(QObject* parent = nullptr);

    static void Install(QComboBox* list);

    // Every typed character is suppressed.
    static bool ListKeyPress(const QKeyEvent& event);
    // Of the keys, only the Up and Down arrows (and Tab for the focus) pass.
    static bool ListKeyDown(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace torvik
