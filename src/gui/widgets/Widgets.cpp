#include "widgets/Widgets.h"

#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"
#include "text/StringTable.h"
#include "widgets/CaptionLabel.h"
#include "widgets/ListKeyFilter.h"
#include "widgets/NumericKeyFilter.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>

#include <limits>
#include <utility>

namespace torvik {

namespace {

class KeyReleaseWatcher : public QObject {
public:
    KeyReleaseWatcher(QObject* parent, std::function<void()> action)
        : QObject(parent)
        , action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && !IsCommandKey(*static_cast<QKeyEvent*>(event))) {
            action_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Keys that run a command instead of editing: Enter calculates, Esc closes, Tab moves on.
    // Their release must not empty the results that Enter has just written.
    static bool IsCommandKey(const QKeyEvent& event) {
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
        }
    }

    std::function<void()> action_;
};

// Turns its label selectable at the first event that can start a selection, then goes.
class SelectionOnDemand : public QObject {
public:
    explicit SelectionOnDemand(QLabel* label)
        : QObject(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            static_cast<QLabel*>(watched)->setTextInteractionFlags(Qt::TextSelectableByMouse);
            watched->removeEventFilter(this);
            deleteLater();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text, int tag) {
    auto* label = new CaptionLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    if (tag > 0) {
        SetTag(label, tag);
    }
    return label;
}

QLabel* NamedLabel(QWidget* parent, const char* name, Text key) {
    return NamedLabel(parent, name, BuildCaption(key), RowNumber(key));
}

QLabel* ResultLabel(QWidget* parent, const char* name) {
    auto* label = NamedLabel(parent, name);
    SelectableByMouse(label);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")));
    return label;
}

void SelectableByMouse(QLabel* label) {
    label->installEventFilter(new SelectionOnDemand(label));
}

void ClearText(QLabel* label) {
    if (!label->text().isEmpty()) {
        label->clear();
    }
}

QLineEdit* NumericField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromUtf8(name));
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
    list->setCurrentIndex(selected);
    // A list is as wide as its longest entry. Qt's default policy measures the entries when the
    // list is first shown; AdjustToContents measures them again whenever they change, but setting
    // it builds the list's popup at once (nine widgets per list, a twelfth of the start-up for the
    // main window's lists), and 20 ms after a change it resizes the list past its layout. So a
    // list whose entries change has its measure dropped, which the default policy then takes anew.
    const auto measureAgain = [list] {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    };
    const QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, measureAgain);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, measureAgain);
    QObject::connect(model, &QAbstractItemModel::dataChanged, list, measureAgain);
    QObject::connect(model, &QAbstractItemModel::modelReset, list, measureAgain);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, list, measureAgain);
    ListKeyFilter::Install(list);
    return list;
}

QStringList GaugeList() {
    QStringList list;
    for (const std::string& designation : GaugeDesignations()) {
        list << QString::fromStdString(designation);
    }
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

QPushButton* NamedButton(QWidget* parent, const char* name, Text key) {
    return NamedButton(parent, name, BuildCaption(key), RowNumber(key));
}

void OnKeyRelease(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new KeyReleaseWatcher(widget, std::move(action)));
}

std::optional<double> FieldNumber(const QLineEdit* field) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const auto value = ParseInput(text.toStdString());
    return value ? value.value() : std::numeric_limits<double>::quiet_NaN();
}

void PressOnEnter(QLineEdit* field, QAbstractButton* button) {
    QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

void PressOnEnter(QWidget* container, QAbstractButton* button) {
    for (QLineEdit* field : container->findChildren<QLineEdit*>()) {
        PressOnEnter(field, button);
    }
}

CorePageButtons AddCorePageButtons(QWidget* page) {
    CorePageButtons buttons;
    buttons.impedance = NamedButton(page, "cmdImpedance", Text::ImpedancePageButton);
    SetToolTipTag(buttons.impedance, Text::ImpedancePageButtonTip);
    buttons.winding = NamedButton(page, "cmdWinding", Text::WindingPageButton);
    SetToolTipTag(buttons.winding, Text::WindingPageButtonTip);
    buttons.row = new QHBoxLayout;
    buttons.row->addWidget(buttons.impedance);
    buttons.row->addWidget(buttons.winding);
    buttons.row->addStretch();
    return buttons;
}

} // namespace torvik
