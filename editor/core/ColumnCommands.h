#pragma once

#include "ColumnOperations.h"
#include "FindTextModel.h"

#include <optional>
#include <string>

namespace platform {
class Ui;
}

namespace editor {

class EditorDialogs;
class TableModel;

// The commands of the column menu ("S&loupce": recalculation, constant,
// numbering, removing diacritics, sum, sorting, column structure) and the
// find commands of the edit menu. Each takes the typed text into its cell,
// checks what it needs (a table, a shown block), asks with its dialog and
// runs one operation; messages go through the Ui. Without a table they do
// nothing.
class ColumnCommands {
public:
    ColumnCommands(TableModel &model, platform::Ui &ui, EditorDialogs &dialogs);

    // The block commands: a shown block, then a column and a value.
    void recalculate(ColumnOperations::Arithmetic operation);
    void fillConstant();
    void number();
    // A column; the value the dialog asks for plays no part.
    void removeDiacritics();
    // A column (the value box disabled); the total for the status bar
    // ("Součet: 12.50", in the editor's code page), nullopt when cancelled.
    std::optional<std::string> sum();
    // A shown block and a column; the sort's last progress for the status
    // bar ("Probíhá třídění 3/12"), nullopt when nothing was sorted (the
    // user cancelled a dialog or the sort itself).
    std::optional<std::string> sort(bool descending);

    // The current column's properties; the block is hidden first.
    void changeColumn();
    // A new column before the current one (at most 64 columns).
    void insertColumn();
    // Asks, then deletes the current column.
    void deleteColumn();

    // The modeless find dialog, with the last text searched.
    void findText();
    // Ctrl+E: a column and a value; the found row becomes current.
    void findInColumn();
    // The smallest or largest number of a column below or above the value.
    void findMinimum() { findExtreme(false); }
    void findMaximum() { findExtreme(true); }

    FindTextModel &findModel() { return findModel_; }

private:
    // The value dialog; false on Cancel. `column` is a field number.
    bool askValue(bool columnOnly, int &column, std::string &value);
    // The block commands' common steps before the operation.
    bool askForBlockColumn(int &column, std::string &value);
    void findExtreme(bool maximum);

    TableModel &model_;
    platform::Ui &ui_;
    EditorDialogs &dialogs_;
    FindTextModel findModel_;
};

} // namespace editor
