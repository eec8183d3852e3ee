// One window's controls for a GUI test: found by their object names (a missing one ends the run
// with its name, rather than a crash on a null pointer somewhere later), and worked as the user
// would work them. Holds the window as a pointer-like handle, so `window->search()` still reaches
// the window's own functions.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace torvik::test {

template <typename Window = QWidget>
class WindowControls {
public:
    explicit WindowControls(Window* window)
        : window_(window) {
        if (window == nullptr) {
            qFatal("no window to find controls in");
        }
    }

    Window* get() const { return window_; }
    Window* operator->() const { return window_; }
    operator Window*() const { return window_; }

    template <typename T = QWidget>
    T* find(const char* name) const {
        auto* control = window_->template findChild<T*>(QString::fromUtf8(name));
        if (control == nullptr) {
            qFatal("%s has no control named %s of the expected kind",
                   qPrintable(window_->objectName()), name);
        }
        return control;
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return find<QComboBox>(name); }
    QString text(const char* labelName) const { return find<QLabel>(labelName)->text(); }

    // Key by key, as the user types: the field's key filter sees every character.
    void type(const char* fieldName, const QString& text) const {
        QLineEdit* edit = field(fieldName);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // All at once, as a paste or the program itself fills a field: one change of the text.
    void set(const char* fieldName, const QString& text) const { field(fieldName)->setText(text); }
    // Chooses the item with this text, as a click in the list would.
    void choose(const char* listName, const QString& item) const {
        QComboBox* box = list(listName);
        const int index = box->findText(item);
        if (index < 0) {
            qFatal("%s has no item %s", listName, qPrintable(item));
        }
        box->setCurrentIndex(index);
    }
    void choose(const char* listName, int index) const {
        QComboBox* box = list(listName);
        if (index < 0 || index >= box->count()) {
            qFatal("%s has no item %d", listName, index);
        }
        box->setCurrentIndex(index);
    }
    void click(const char* buttonName) const { find<QAbstractButton>(buttonName)->click(); }
    // Ticks or clears a check box, or picks a radio button.
    void check(const char* buttonName, bool checked = true) const {
        find<QAbstractButton>(buttonName)->setChecked(checked);
    }

private:
    Window* window_;
};

} // namespace torvik::test
