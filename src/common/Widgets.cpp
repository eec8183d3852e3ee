/*
 * Factory helpers that create a child widget of the given parent with an object name and a common
 * look. Labels and buttons get a tag when one is given, and numeric fields and choice lists have
 * their key filter installed before they are returned.
 */
#include "common/Widgets.h"

#include "common/ListKeyFilter.h"
#include "common/NumericKeyFilter.h"
#include "i18n/LanguagePass.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>

namespace torvik {

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text, int tag) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    // A tag of 0 or less leaves the widget untagged, so a label that needs no tag can pass 0.
    if (tag > 0) {
        SetTag(label, tag);
    }
    return label;
}

QLabel* ResultLabel(QWidget* parent, const char* name) {
    auto* label = NamedLabel(parent, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right-aligned result label reserves the width of "00000.00" in its own font, so a short
    // result does not make it narrower than that.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")));
    return label;
}

QLineEdit* NumericField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromUtf8(name));
    // The field is at least seven and at most fourteen digits wide in its current font.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    field->setMaximumWidth(
        field->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")));
    NumericKeyFilter::Install(field);
    return field;
}

QComboBox* ChoiceList(QWidget* parent, const char* name, const QStringList& items, int selected) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->addItems(items);
    // The index is set before AdjustToContents, and the list then widens to its longest item.
    list->setCurrentIndex(selected);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ListKeyFilter::Install(list);
    return list;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text, int tag) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (text == QLatin1String("=>")) {
        // The calculate arrows stay small beside the fields they belong to.
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("  =>  ")) +
                                button->fontMetrics().height());
    }
    if (tag > 0) {
        SetTag(button, tag);
    }
    return button;
}

} // namespace torvik
