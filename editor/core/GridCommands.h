#pragma once

namespace editor {

class TableModel;

// The keyboard commands of the grid, as operations on the table model. Each
// stores the typed text first (unless said otherwise) so moving never loses
// typing. `perPage` is the number of rows that fit fully in the grid, which
// only the view knows.
class GridCommands {
public:
    explicit GridCommands(TableModel &model) : model_(model) {}

    void nextCell();            // Enter, Tab
    void previousCell();        // Shift+Tab
    void nextRow();             // Down; appends a row on the last row
    void previousRow();         // Up
    void pageDown(int perPage); // PageDown
    void pageUp(int perPage);   // PageUp
    void lastRow();             // Ctrl+End, Ctrl+PageDown
    void firstRow();            // Ctrl+Home, Ctrl+PageUp
    void escape();              // Esc: hides the block, gives the cell its stored text back
    void insertRow();           // Ctrl+I
    void deleteRow();           // Ctrl+Y
    // Left arrow in the cell editor: at the start of the text with nothing
    // selected it acts as Shift+Tab and returns true; otherwise the edit box
    // moves its caret itself (false).
    bool leftArrow(int caretPosition, bool hasSelection);
    // A click or scroll-bar action that makes another cell current.
    void goToCell(int row, int column);

private:
    void hideBlockAndShow();
    void moveToRow(int row);

    TableModel &model_;
};

} // namespace editor
