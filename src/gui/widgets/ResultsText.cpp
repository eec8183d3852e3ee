/*
 * Turns a widget tree into plain text lines. Reader walks down from the root and handles each
 * widget by its type: a short text, a table, a selection, or the items of its layout, read row by
 * row. Anything not visible within the root is dropped. WithoutAccessKeys and OneLine reduce every
 * caption to one plain line, and Single then drops the empty ones. ResultsLines is the only way
 * in, with the given widget as both root and starting point.
 */
#include "widgets/ResultsText.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>

namespace torvik {

QString WithoutAccessKeys(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each '&' that has a character after it is skipped and that character kept as it is, so
        // '&&' yields one '&'; a '&' at the very end has nothing to mark and is kept.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        plain += text.at(i);
    }
    return plain;
}

namespace {

// One line of plain text: rich text reduced to what it shows, line breaks to blanks.
QString OneLine(const QString& text) {
    // mightBeRichText only guesses from the text, so plain text that looks like markup is parsed
    // as HTML too; simplified folds every run of whitespace, line breaks included, into one blank
    // and trims the ends.
    const QString plain =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return plain.simplified();
}

class Reader {
public:
    explicit Reader(const QWidget* root)
        : root_(root) {}

    // Types are tested from the most specific down: QCheckBox and QRadioButton are caught before
    // the rule that drops every other button, and QTableView before the general item view it
    // derives from.
    QStringList widget(const QWidget* widget) const {
        if (widget == nullptr || !(widget == root_ || widget->isVisibleTo(root_))) {
            return {};
        }
        // Only a main window's central widget is read, so its menus, toolbars and status bar give
        // nothing.
        if (const auto* main = qobject_cast<const QMainWindow*>(widget)) {
            return this->widget(main->centralWidget());
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Access-key marks are removed only when the label has a buddy; a label without one
            // keeps its '&' as written.
            const QString text =
                label->buddy() != nullptr ? WithoutAccessKeys(label->text()) : label->text();
            return Single(OneLine(text));
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            // A field in any echo mode other than Normal, a password field for one, gives nothing,
            // so masked text is never copied out.
            return field->echoMode() == QLineEdit::Normal ? Single(OneLine(field->text()))
                                                          : QStringList();
        }
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            return Single(OneLine(list->currentText()));
        }
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
            return Single(OneLine(spin->text()));
        }
        if (qobject_cast<const QCheckBox*>(widget) != nullptr ||
            qobject_cast<const QRadioButton*>(widget) != nullptr) {
            const auto* box = static_cast<const QAbstractButton*>(widget);
            // The state goes before the caption, so a checked 'Show &grid' reads '[x] Show grid'.
            const QString mark = box->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
            return Single(mark + OneLine(WithoutAccessKeys(box->text())));
        }
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
            return {}; // buttons are what one presses, not what one reads
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            // A bar with no tabs has index -1 and gives nothing.
            return tabs->currentIndex() < 0
                       ? QStringList()
                       : Single(OneLine(WithoutAccessKeys(tabs->tabText(tabs->currentIndex()))));
        }
        // Only the current tab's caption and then its page are read; the other pages are skipped.
        // With no tabs the caption is empty and the page null, and both read as nothing.
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            QStringList lines =
                Single(OneLine(WithoutAccessKeys(tabs->tabText(tabs->currentIndex()))));
            lines += this->widget(tabs->currentWidget());
            return lines;
        }
        if (const auto* stack = qobject_cast<const QStackedWidget*>(widget)) {
            return this->widget(stack->currentWidget());
        }
        if (const auto* scroll = qobject_cast<const QScrollArea*>(widget)) {
            return this->widget(scroll->widget());
        }
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
            // A page of text keeps its lines as they are.
            QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
            // Only trailing blank lines are removed; blank lines inside the text keep its layout.
            while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
                lines.removeLast();
            }
            return lines;
        }
        if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            return Table(*table);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            // Lists, trees and other views give only their selected cells, not every entry.
            return Selected(*view);
        }
        // Any other widget: a group box's title comes first, then the contents, read through the
        // widget's layout or by position when it has none.
        QStringList lines;
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            lines += Single(OneLine(WithoutAccessKeys(group->title())));
        }
        if (widget->layout() != nullptr) {
            lines += layout(widget->layout());
        } else {
            lines += placed(widget);
        }
        return lines;
    }

private:
    static QStringList Single(const QString& line) {
        // Holds the rule that an empty text adds no line.
        return line.isEmpty() ? QStringList() : QStringList{line};
    }

    QStringList item(QLayoutItem* item) const {
        if (item == nullptr) {
            return {};
        }
        if (item->widget() != nullptr) {
            return widget(item->widget());
        }
        if (item->layout() != nullptr) {
            return layout(item->layout());
        }
        // Spacers have neither a widget nor a layout and give nothing.
        return {};
    }

    // A row of the layout: one line when each part shows at most one line, otherwise the parts
    // one after the other (columns side by side).
    QStringList row(const std::vector<QLayoutItem*>& items) const {
        // A caption 'Length', a field '12.5' and a unit 'mm' each give one line, so the row reads
        // 'Length 12.5 mm'. Parts that give nothing add no extra blank, and a row with no text at
        // all is dropped. If any part gives two lines, every part's lines are listed in order
        // instead.
        std::vector<QStringList> parts;
        bool flat = true;
        for (QLayoutItem* part : items) {
            parts.push_back(item(part));
            flat = flat && parts.back().size() <= 1;
        }
        QStringList lines;
        for (const QStringList& part : parts) {
            lines += part;
        }
        return flat ? Single(lines.join(QLatin1Char(' '))) : lines;
    }

    QStringList layout(QLayout* layout) const {
        if (auto* stacked = qobject_cast<QStackedLayout*>(layout)) {
            // Only the page on show is read.
            return widget(stacked->currentWidget());
        }
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            // Two items may share a cell (a field and the list shown in its place in the other
            // unit system): each is read, and the hidden one gives nothing.
            std::map<int, std::map<int, std::vector<QLayoutItem*>>> cells;
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0;
                int column = 0;
                int rowSpan = 0;
                int columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                cells[row][column].push_back(grid->itemAt(i));
            }
            QStringList lines;
            for (const auto& [number, columns] : cells) {
                std::vector<QLayoutItem*> items;
                for (const auto& [column, cell] : columns) {
                    items.insert(items.end(), cell.begin(), cell.end());
                }
                lines += row(items);
            }
            return lines;
        }
        if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QStringList lines;
            for (int i = 0; i < form->rowCount(); ++i) {
                // A role a form row lacks comes back null and reads as nothing, so each row is its
                // label and field, or its spanning item.
                lines += row({form->itemAt(i, QFormLayout::LabelRole),
                              form->itemAt(i, QFormLayout::FieldRole),
                              form->itemAt(i, QFormLayout::SpanningRole)});
            }
            return lines;
        }
        std::vector<QLayoutItem*> items;
        for (int i = 0; i < layout->count(); ++i) {
            items.push_back(layout->itemAt(i));
        }
        const auto* box = qobject_cast<QBoxLayout*>(layout);
        // A horizontal box is one row. A right-to-left box has its items reversed so the line
        // reads in the order they appear, left to right. Vertical boxes and any other layout give
        // each item's lines in item order.
        if (box != nullptr && (box->direction() == QBoxLayout::LeftToRight ||
                               box->direction() == QBoxLayout::RightToLeft)) {
            if (box->direction() == QBoxLayout::RightToLeft) {
                std::reverse(items.begin(), items.end());
            }
            return row(items);
        }
        QStringList lines;
        for (QLayoutItem* part : items) {
            lines += item(part);
        }
        return lines;
    }

    // A widget placed without a layout: its child widgets from top to bottom, left to right.
    QStringList placed(const QWidget* parent) const {
        std::vector<const QWidget*> children;
        // Children that are windows of their own, dialogs parented here for one, are skipped.
        for (const QObject* child : parent->children()) {
            if (const auto* w = qobject_cast<const QWidget*>(child);
                w != nullptr && !w->isWindow()) {
                children.push_back(w);
            }
        }
        // Children at the same top edge are ordered by their left edge; children at the same point
        // keep their order among the parent's children.
        std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList lines;
        for (const QWidget* child : children) {
            lines += widget(child);
        }
        return lines;
    }

    // A table as the view shows it: the header, then each row, the cells separated by tabs.
    static QStringList Table(const QTableView& table) {
        const QAbstractItemModel* model = table.model();
        // A table with no model gives nothing.
        if (model == nullptr) {
            return {};
        }
        std::vector<int> columns;
        for (int column = 0; column < model->columnCount(); ++column) {
            // Hidden columns are left out of the header and of every row alike, so each line has
            // the same number of cells.
            if (!table.isColumnHidden(column)) {
                columns.push_back(column);
            }
        }
        // The header and the rows share this joining and differ only in where a cell's text comes
        // from: columns 'Gauge' and 'mm' give the header 'Gauge\tmm'.
        const auto line = [&](auto cell) {
            QStringList cells;
            for (int column : columns) {
                cells << OneLine(cell(column));
            }
            return cells.join(QLatin1Char('\t'));
        };
        QStringList lines;
        lines << line([&](int column) {
            return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        });
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!table.isRowHidden(row)) {
                lines << line([&](int column) {
                    return model->index(row, column).data(Qt::DisplayRole).toString();
                });
            }
        }
        return lines;
    }

    static QStringList Selected(const QAbstractItemView& view) {
        QStringList lines;
        // Each selected cell gives a line of its own; a view without a selection model gives
        // nothing.
        if (view.selectionModel() != nullptr) {
            for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
                lines += Single(OneLine(index.data(Qt::DisplayRole).toString()));
            }
        }
        return lines;
    }

    const QWidget* root_;
};

} // namespace

// The area is read whatever its own visibility, so a window that is not shown yet can be read;
// everything inside it must be visible within it to count.
QStringList ResultsLines(const QWidget* area) {
    return Reader(area).widget(area);
}

} // namespace torvik
