// The rows of tblFinder: one per core the finder looked at and listed, with the display layer's
// texts of each cell, numbers to sort by, and rejected rows greyed with their reason. The model
// sorts itself (the header's clicks): a sorting proxy in front of it asked about each of the tens
// of thousands of rows a search with the rejected cores shown lists, and built its own map of
// them, every time the rows changed. Cells (data, index) are in the shown order; row(), rows()
// and rowTexts() in the search's.
#pragma once

#include "display/FinderTexts.h"
#include "formulas/CoreFinder.h"
#include "text/Language.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace torvik {

class FinderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns are the display layer's.
    using Column = finder::Column;
    using enum finder::Column;
    // The number each column sorts by.
    static constexpr int SortRole = Qt::UserRole;

    explicit FinderModel(const CoreCatalog& catalog, QObject* parent = nullptr);

    // The headings and every cell follow the language.
    void setLanguage(Language language);
    // Works out a row the search left pending (CompleteFinderRow with that search's index and
    // requirement): the model does so for each row when it is first shown or asked for.
    using Completion = std::function<void(FinderRow&)>;

    // Returns the rows it held before, for their memory.
    std::vector<FinderRow> setRows(std::vector<FinderRow> rows, FinderKind kind, bool imperialUnits,
                                   Language language, const std::string& decimalSeparator,
                                   Completion complete = {});
    // A row, worked out.
    const FinderRow& row(int index) const;
    // Which of the search's rows the table shows at a place.
    int sourceRow(int shownRow) const;
    // The rows as they stand: some may still be pending (rejected ones, by the frequency).
    const std::vector<FinderRow>& rows() const { return rows_; }
    FinderKind kind() const { return setting_.kind; }
    // The shown texts of a row, column by column.
    QStringList rowTexts(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // By a column's numbers, ties in the search's order; a column of -1 gives the search's
    // (the ranking's) order. Kept for the next rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QString text(const FinderRow& row, int column) const;
    QVariant sortKey(const FinderRow& row, int column) const;
    // Puts order_ in the sort's order, working out every row when a figure is sorted by.
    void arrange();

    const CoreCatalog& catalog_;
    // Worked out as they are asked for (row()), also by the const accessors.
    mutable std::vector<FinderRow> rows_;
    Completion complete_;
    finder::CellSetting setting_;
    // The search's row at each place of the table.
    std::vector<int> order_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace torvik
