// Small builders for the controls that every window repeats: named labels, numeric fields with
// their key filter, drop-down lists with theirs. Every control gets the object name the rest of
// the program (and the tests) know it by.
#pragma once

#include "text/TextKeys.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace torvik {

// A label; a tag above 0 makes its caption translatable.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {}, int tag = 0);
// A translatable label with its row's caption.
QLabel* NamedLabel(QWidget* parent, const char* name, Text key);

// A result label: selectable text, aligned right like numbers in a column.
QLabel* ResultLabel(QWidget* parent, const char* name);

// Lets the user select a label's text with the mouse (Qt::TextSelectableByMouse). The label turns
// selectable when the mouse first reaches it: a selectable label lays out its text through a text
// document, which makes it many times dearer to build, size and paint, and most labels are never
// selected. Only for labels that look and measure the same either way: those without word wrap,
// and caption labels (CaptionLabel measures a selectable word-wrapped text as an unselectable one).
void SelectableByMouse(QLabel* label);

// Empties a label that shows text. QLabel::clear() measures the label again and lays out its
// window anew even when there was nothing to clear, and the calculations clear their results
// before every run.
void ClearText(QLabel* label);

// A text box for numbers with the numeric key filter installed.
QLineEdit* NumericField(QWidget* parent, const char* name);

// What a numeric field holds: nothing when it is blank, NaN when its text is beyond what a
// number can hold, else the number as ParseInput reads it (either decimal separator).
std::optional<double> FieldNumber(const QLineEdit* field);

// A drop-down list that is chosen from, never typed into.
QComboBox* ChoiceList(QWidget* parent, const char* name, const QStringList& items, int selected);

// The AWG gauge designations for a wire list.
QStringList GaugeList();

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text, int tag = 0);
QPushButton* NamedButton(QWidget* parent, const char* name, Text key);

// The "Impedance …" and "Winding …" buttons under a core page, with their tool tips, in a row
// of their own that leaves the rest of the line free.
struct CorePageButtons {
    QPushButton* impedance = nullptr;
    QPushButton* winding = nullptr;
    QHBoxLayout* row = nullptr;
};
CorePageButtons AddCorePageButtons(QWidget* page);

// Enter in any text field inside container presses button, the "=>" of its frame or window.
void PressOnEnter(QWidget* container, QAbstractButton* button);
// Enter in one field presses button (where a frame has more than one "=>").
void PressOnEnter(QLineEdit* field, QAbstractButton* button);

// Runs action whenever a key is released in the widget, whatever the key: editing an input
// empties the results it feeds, so that no result stands beside changed input.
void OnKeyRelease(QWidget* widget, std::function<void()> action);

} // namespace torvik
