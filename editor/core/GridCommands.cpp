/*
 * Translates grid keystrokes into table-model calls on 1-based rows and columns. Most commands
 * follow one order: hide a shown block, commit the typed text, set the new current cell, perhaps
 * make its row visible, then showCell to load that cell into the editor. Commands that add or
 * remove rows open a ChangeScope with an undo name first. The insertion or deletion and the move
 * then form one undo step.
 */
#include "GridCommands.h"

#include "ChangeScope.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include <algorithm>

namespace editor {

// showCell runs here only when a block was hidden; the callers call it again after they move.
void GridCommands::hideBlockAndShow() {
    if (model_.blockShown()) {
        model_.hideBlock();
        model_.showCell();
    }
}

void GridCommands::moveToRow(int row) {
    // Clamps to 1..rowCount, and max with 1 keeps the range valid on an empty table: with 0 rows,
    // asking for row 5 gives row 1.
    model_.setCurrentCell(std::clamp(row, 1, std::max(model_.rowCount(), 1)), model_.currentColumn());
}

void GridCommands::nextCell() {
    if (model_.blockShown()) model_.hideBlock();
    model_.commitCell();
    int row = model_.currentRow();
    int column = model_.currentColumn();
    // Past the last column the move wraps to column 1 of the next row. On the last row it goes to
    // column 1 of that same row, and no row is appended.
    if (column < model_.fieldCount()) {
        ++column;
    } else {
        column = 1;
        if (row < model_.rowCount()) ++row;
    }
    model_.setCurrentCell(row, column);
    model_.showCell();
}

void GridCommands::previousCell() {
    if (model_.blockShown()) model_.hideBlock();
    if (model_.currentColumn() > 1) {
        model_.commitCell();
        model_.setCurrentCell(model_.currentRow(), model_.currentColumn() - 1);
        model_.showCell();
        return;
    }
    // On the first column nothing is stored: the grid scrolls to its left
    // edge and the editor gets the cell's stored text back.
    model_.observer().scrollToLeftEdge();
    model_.setCurrentCell(model_.currentRow(), 1);
    model_.showCell();
}

void GridCommands::nextRow() {
    hideBlockAndShow();
    if (!model_.hasTable()) return;
    model_.commitCell();
    if (model_.currentRow() < model_.rowCount()) {
        model_.setCurrentCell(model_.currentRow() + 1, model_.currentColumn());
    } else {
        // The scope is opened before the insert so undo removes the appended row in one step.
        ChangeScope change(model_, texts::kChangeNewRow);
        model_.insertEmptyRow(model_.rowCount() + 1);
        // After the insert, rowCount is the new row's number.
        model_.setCurrentCell(model_.rowCount(), model_.currentColumn());
        model_.observer().makeRowVisible(model_.currentRow());
    }
    model_.showCell();
}

void GridCommands::previousRow() {
    hideBlockAndShow();
    if (model_.currentRow() <= 1) return;
    model_.commitCell();
    model_.setCurrentCell(model_.currentRow() - 1, model_.currentColumn());
    model_.showCell();
}

void GridCommands::pageDown(int perPage) {
    hideBlockAndShow();
    model_.commitCell();
    // max with 1 moves at least one row even if the view reports 0. For example, row 10 with
    // perPage 25 on 30 rows lands on row 30.
    moveToRow(model_.currentRow() + std::max(perPage, 1));
    model_.observer().makeRowVisible(model_.currentRow());
    model_.showCell();
}

void GridCommands::pageUp(int perPage) {
    hideBlockAndShow();
    model_.commitCell();
    moveToRow(model_.currentRow() - std::max(perPage, 1));
    model_.showCell();
    model_.observer().makeRowVisible(model_.currentRow());
}

void GridCommands::lastRow() {
    hideBlockAndShow();
    model_.commitCell();
    // Hides the cell editor when no table is open.
    model_.setEditorVisible(model_.hasTable());
    moveToRow(model_.rowCount());
    model_.observer().makeRowVisible(model_.currentRow());
    model_.showCell();
}

void GridCommands::firstRow() {
    hideBlockAndShow();
    model_.commitCell();
    model_.setEditorVisible(model_.hasTable());
    moveToRow(1);
    model_.observer().makeRowVisible(model_.currentRow());
    model_.showCell();
}

void GridCommands::escape() {
    if (model_.blockShown()) model_.hideBlock();
    model_.showCell();
}

void GridCommands::insertRow() {
    if (model_.blockShown()) model_.hideBlock();
    if (!model_.hasTable()) return;
    model_.commitCell();
    ChangeScope change(model_, texts::kChangeInsertRow);
    // The new row takes the current row's number; on an empty table it is row 1.
    const int row = std::min(model_.currentRow(), model_.rowCount() + 1);
    model_.insertEmptyRow(row);
    model_.setCurrentCell(row, model_.currentColumn());
    model_.showCell();
}

void GridCommands::deleteRow() {
    if (model_.blockShown()) model_.hideBlock();
    // The table never loses its last row this way.
    if (model_.rowCount() <= 1) return;
    model_.commitCell();
    ChangeScope change(model_, texts::kChangeDeleteRow);
    model_.deleteRows(model_.currentRow(), 1);
    // Deleting the last row leaves the current row past the end, and moveToRow clamps it back:
    // deleting row 8 of 8 lands on row 7.
    moveToRow(model_.currentRow());
    model_.showCell();
}

bool GridCommands::leftArrow(int caretPosition, bool hasSelection) {
    // Returning false lets the edit box move its own caret.
    if (caretPosition != 0 || hasSelection) return false;
    previousCell();
    return true;
}

void GridCommands::goToCell(int row, int column) {
    if (model_.blockShown()) {
        model_.hideBlock();
        model_.showCell();
    }
    // Rows outside 1..rowCount are ignored; an out-of-range column keeps the current column
    // instead.
    if (row < 1 || row > model_.rowCount()) return;
    model_.commitCell();
    model_.setCurrentCell(row,
                          column >= 1 && column <= model_.fieldCount() ? column : model_.currentColumn());
    model_.showCell();
}

} // namespace editor
