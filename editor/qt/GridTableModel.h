#pragma once

#include "platform/CodePage.h"

#include <QAbstractTableModel>
#include <QPalette>

namespace editor {

class TableModel;

// The grid's Qt model: a window onto editor::TableModel. Cells are read from
// the table model when the view asks for them, so only the visible rows cost
// anything and a table of a million rows scrolls like a small one.
//
// Qt column c shows field c + 1 (the table model's invisible column 0 has no
// Qt column); Qt row r is table row r + 1.
//
// The table model changes its rows first and tells its observer afterwards,
// while Qt wants to hear of a change before it happens. The adapter therefore
// keeps the row and column counts it last announced and moves them on only
// inside the begin/end notifications below; while a notification is pending
// it also maps its row numbers past the rows that already came or went, so
// the rows around the change read as Qt expects before and after it.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Texts are shown in the table's code page.
    explicit GridTableModel(const TableModel &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The colours of the rows of a shown block.
    void setSelectionColours(const QPalette &palette);

    // Called by the view after the table model changed (row numbers from 1).
    void tableReset();
    void rowsInserted(int first, int count);
    void rowsRemoved(int first, int count);
    void cellChanged(int row, int column);
    // The block's rows changed colour: every shown row may be affected.
    void blockChanged();

private:
    // The table row (from 1) behind a Qt row; 0 for a row already removed.
    int tableRow(int qtRow) const;

    const TableModel &table_;
    int rows_ = 0;
    int columns_ = 0;
    // A change the table model made that Qt has not been told of yet: rows
    // from pendingAt_ on are pendingShift_ rows further down in the table
    // (negative: rows removed, the gone ones read as empty).
    int pendingAt_ = 0;
    int pendingShift_ = 0;
    QPalette palette_;
};

} // namespace editor
