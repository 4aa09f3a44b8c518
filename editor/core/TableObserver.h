#pragma once

namespace editor {

// What a view of the table model is told. Rows and columns are counted from
// 1, as in the model. Every method does nothing unless a view overrides it.
class TableObserver {
public:
    virtual ~TableObserver() = default;

    // A new table replaced the whole layout and every row.
    virtual void tableReset() {}
    virtual void rowsInserted(int first, int count) {}
    virtual void rowsRemoved(int first, int count) {}
    virtual void cellChanged(int row, int column) {}
    // Any cells of these rows changed (rows reordered, many cells restored).
    virtual void rowsChanged(int first, int count) {}
    // The current cell was shown: scroll it into view and put the cell
    // editor on it (unless a block is shown), with the model's editor text.
    virtual void cellShown(int row, int column) {}
    // Scroll the grid to its left edge (previous cell on column 1).
    virtual void scrollToLeftEdge() {}
    // Scroll so that this row is visible (commands that move by many rows).
    virtual void makeRowVisible(int row) {}
    // The block was shown, hidden, grown or shrunk: redraw its rows.
    virtual void blockChanged() {}
};

} // namespace editor
