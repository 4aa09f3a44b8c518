/*
 * Adapts the editor's TableModel to Qt's flat table interface and reads each cell on demand. rows_
 * and columns_ hold the counts last announced to Qt. The view's notification methods move these
 * counts on inside each begin/end pair. While Qt is being told of a row change, tableRow shifts
 * row numbers so that reads land on the table rows Qt still expects.
 */
#include "GridTableModel.h"

#include "editor/core/TableModel.h"
#include "platform/qt/QtCodePage.h"

#include <algorithm>

namespace editor {

GridTableModel::GridTableModel(const TableModel &table, QObject *parent)
    : QAbstractTableModel(parent), table_(table) {
    // Without a loaded table the grid starts with zero rows and columns.
    rows_ = table_.hasTable() ? table_.rowCount() : 0;
    columns_ = table_.hasTable() ? table_.fieldCount() : 0;
}

// Only the invisible root has children, so the model stays a flat table.
int GridTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridTableModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int row = tableRow(index.row());
    const int column = index.column() + 1;
    // Row 0 comes back from tableRow for a row already removed but not yet announced: it gets no
    // text, alignment or colour.
    if (row == 0) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return platform::toQString(table_.cellText(row, column), table_.codePage());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (table_.isRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
        // Only selected rows get the stored palette's active highlight colours; other rows return
        // nothing, so the view keeps its default colours.
        if (table_.isRowSelected(row)) return palette_.brush(QPalette::Active, QPalette::Highlight);
        return {};
    case Qt::ForegroundRole:
        if (table_.isRowSelected(row)) return palette_.brush(QPalette::Active, QPalette::HighlightedText);
        return {};
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columns_) return {};
        if (role == Qt::DisplayRole)
            return platform::toQString(table_.field(section + 1).name, table_.codePage());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (table_.isRightAligned(section + 1) ? Qt::AlignRight : Qt::AlignLeft));
        return {};
    }
    // The vertical header numbers rows from 1 with the Qt row count and does not pass through
    // tableRow.
    if (role == Qt::DisplayRole && section >= 0 && section < rows_) return section + 1;
    return {};
}

// Example of an insert of 2 rows at table row 5 (pendingAt_ 4, shift 2): Qt row 3 reads table row
// 4 and Qt row 4 reads row 7. Example of a removal of 2 rows at 5 (shift -2): Qt rows 4 and 5 read
// 0, and Qt row 6 reads table row 5.
int GridTableModel::tableRow(int qtRow) const {
    if (pendingShift_ == 0 || qtRow < pendingAt_) return qtRow + 1;
    if (pendingShift_ < 0 && qtRow < pendingAt_ - pendingShift_) return 0;
    return qtRow + pendingShift_ + 1;
}

void GridTableModel::setSelectionColours(const QPalette &palette) {
    palette_ = palette;
}

void GridTableModel::tableReset() {
    beginResetModel();
    rows_ = table_.hasTable() ? table_.rowCount() : 0;
    columns_ = table_.hasTable() ? table_.fieldCount() : 0;
    endResetModel();
}

// Example with first 5, count 2 and rows_ 10: at is 4 and Qt is told of rows 4 to 5. The shift
// holds only while beginInsertRows signals and is reset before rows_ grows, so plain mapping holds
// again after the insert.
void GridTableModel::rowsInserted(int first, int count) {
    if (count <= 0) return;
    const int at = std::clamp(first - 1, 0, rows_);
    pendingAt_ = at;
    pendingShift_ = count;
    beginInsertRows(QModelIndex(), at, at + count - 1);
    pendingShift_ = 0;
    rows_ += count;
    endInsertRows();
}

void GridTableModel::rowsRemoved(int first, int count) {
    const int at = first - 1;
    // The range is cut at the announced row count. For example, first 5, count 3 and rows_ 6 give
    // at 4 and last 5, so 2 rows go. A count of zero or less, or a first below 1, returns with no
    // signal.
    const int last = std::min(at + count, rows_) - 1;
    if (at < 0 || last < at) return;
    pendingAt_ = at;
    pendingShift_ = -(last - at + 1);
    beginRemoveRows(QModelIndex(), at, last);
    pendingShift_ = 0;
    rows_ -= last - at + 1;
    endRemoveRows();
}

void GridTableModel::cellChanged(int row, int column) {
    // Coordinates count from 1. A cell outside the announced counts is dropped, and only the text
    // roles are refreshed.
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return;
    const QModelIndex cell = index(row - 1, column - 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::ToolTipRole});
}

void GridTableModel::blockChanged() {
    // An empty grid has no valid index range, so no signal is sent; otherwise the colour roles of
    // every cell are refreshed.
    if (rows_ == 0 || columns_ == 0) return;
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

} // namespace editor
