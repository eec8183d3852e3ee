/*
 * Table model over finder rows. The rows stay in the order they were given, while order_ maps each
 * shown row to a source row and is rebuilt by arrange() at every setRows and sort. A row may
 * arrive with its figures pending; row() completes it through the stored callback when its text,
 * sort key or tooltip is first read, so sorting by a column completes every row. Texts and
 * headings come from the finder helpers, using the kind, units, language and separator held in
 * setting_.
 */
#include "tools/FinderModel.h"

#include "i18n/LanguagePass.h"

#include <QBrush>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace torvik {

FinderModel::FinderModel(const CoreCatalog& catalog, QObject* parent)
    : QAbstractTableModel(parent)
    , catalog_(catalog) {}

void FinderModel::setLanguage(Language language) {
    setting_.language = language;
    // A new language renames every heading and, when there are rows, redraws every cell.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    }
}

std::vector<FinderRow> FinderModel::setRows(std::vector<FinderRow> rows, FinderKind kind,
                                            bool imperialUnits, Language language,
                                            const std::string& decimalSeparator,
                                            Completion complete) {
    beginResetModel();
    // The previous rows go back to the caller. The sort column survives, so new rows arrive
    // already sorted the same way.
    std::vector<FinderRow> before = std::exchange(rows_, std::move(rows));
    complete_ = std::move(complete);
    setting_ = {kind, imperialUnits, language, decimalSeparator};
    arrange();
    endResetModel();
    return before;
}

int FinderModel::sourceRow(int shownRow) const {
    // shownRow must lie within the rows; no range check is made.
    return order_[static_cast<std::size_t>(shownRow)];
}

void FinderModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection and any other kept place follow their rows.
    const QModelIndexList before = persistentIndexList();
    // The source row behind each kept index is recorded before order_ changes, because the shown
    // rows are about to move.
    std::vector<int> sources;
    sources.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& place : before) {
        sources.push_back(sourceRow(place.row()));
    }
    // A column outside the table, such as −1, restores the order the rows were given in.
    sortColumn_ = column >= 0 && column < ColumnCount ? column : -1;
    sortOrder_ = order;
    arrange();
    // This is the inverse of order_: with order_ [2, 0, 1], shownAt is [1, 2, 0], so a kept index
    // on source row 0 moves to shown row 1.
    std::vector<int> shownAt(order_.size());
    for (std::size_t place = 0; place < order_.size(); ++place) {
        shownAt[static_cast<std::size_t>(order_[place])] = static_cast<int>(place);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        after << index(shownAt[static_cast<std::size_t>(sources[static_cast<std::size_t>(i)])],
                       before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FinderModel::arrange() {
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0);
    if (sortColumn_ < 0) {
        return;
    }
    std::vector<double> keys(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const double key = sortKey(row(static_cast<int>(i)), sortColumn_).toDouble();
        // A key that is not a number sorts with the missing figures, at the end when ascending.
        keys[i] = std::isnan(key) ? std::numeric_limits<double>::max() : key;
    }
    const auto key = [&keys](int i) { return keys[static_cast<std::size_t>(i)]; };
    if (sortOrder_ == Qt::AscendingOrder) {
        // The sort is stable, so rows with equal keys keep their source order in either direction.
        std::stable_sort(order_.begin(), order_.end(),
                         [&key](int a, int b) { return key(a) < key(b); });
    } else {
        std::stable_sort(order_.begin(), order_.end(),
                         [&key](int a, int b) { return key(a) > key(b); });
    }
}

const FinderRow& FinderModel::row(int index) const {
    FinderRow& row = rows_[static_cast<std::size_t>(index)];
    // Pending figures are computed here on first access, through complete_, even though row() is a
    // const method.
    if (row.figuresPending && complete_) {
        complete_(row);
    }
    return row;
}

int FinderModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FinderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FinderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        return DisplayText(finder::Heading(section, setting_.language));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString FinderModel::text(const FinderRow& row, int column) const {
    return DisplayText(finder::CellText(catalog_, row, column, setting_));
}

QVariant FinderModel::sortKey(const FinderRow& row, int column) const {
    const auto optional = [](const std::optional<double>& value) {
        // Missing figures sort after every number.
        return QVariant(value.value_or(std::numeric_limits<double>::max()));
    };
    switch (column) {
    case Family:
        return row.family;
    case Size:
        return row.size;
    case Material:
        // The user's materials after the catalog's.
        return row.userMaterial ? std::numeric_limits<int>::max() : row.material;
    case Stack:
        return row.stack;
    case Turns:
        return row.turns;
    case WireLength:
        return static_cast<double>(row.wireLengthCm);
    case MaxWire:
        return static_cast<double>(row.maxWireDiameterMm);
    case FluxRatio:
        return optional(row.fluxRatio);
    case Loss:
        return optional(row.totalLossW);
    case TemperatureRise:
        return optional(row.temperatureRiseC);
    case InductanceAtDc:
        return optional(row.inductanceAtDcUh);
    case WoundInductance:
        return row.woundInductanceUh;
    case Quality:
        // The best first when sorted ascending.
        return row.quality ? QVariant(-*row.quality) : QVariant(0.0);
    case ImpedanceWorst:
        return optional(row.worstImpedanceOhm);
    case ResistiveShare:
        return optional(row.resistiveShare);
    case ImpedanceLow:
        return optional(row.impedanceLowOhm);
    case ImpedanceHigh:
        return optional(row.impedanceHighOhm);
    case Score:
        // The best first when sorted ascending, like the other "smaller is better" columns.
        return row.rejection == FinderRejection::None ? -row.score : 1.0;
    case Reason:
        return static_cast<int>(row.rejection);
    default:
        break;
    }
    return {};
}

QVariant FinderModel::data(const QModelIndex& index, int role) const {
    // A row past the end gives no data at all.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const FinderRow& row = this->row(sourceRow(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case SortRole:
        return sortKey(row, index.column());
    case Qt::TextAlignmentRole:
        // The columns from Stack up to, but not including, Reason are right-aligned; this relies
        // on the column enum's order.
        return index.column() >= Stack && index.column() < Reason
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (row.rejection != FinderRejection::None) {
            // Rejected rows are greyed with the default palette's disabled text colour.
            return QPalette().brush(QPalette::Disabled, QPalette::Text);
        }
        break;
    case Qt::ToolTipRole:
        // On a rejected row every cell's tooltip gives the reason it was rejected.
        if (row.rejection != FinderRejection::None) {
            return text(row, Reason);
        }
        if (index.column() == Score) {
            return DisplayText(finder::ScoreTip(row, setting_));
        }
        break;
    default:
        break;
    }
    return {};
}

QStringList FinderModel::rowTexts(int index) const {
    QStringList texts;
    // The index here is a source row: callers holding a shown row must map it through sourceRow
    // first.
    const FinderRow& row = this->row(index);
    for (int column = 0; column < ColumnCount; ++column) {
        texts << text(row, column);
    }
    return texts;
}

} // namespace torvik
