/*
 * Runs the column-menu and find commands. Most of them first commit the typed text, check for a
 * table (and a shown block where needed), and ask through the value or column dialog. Each then
 * builds a short-lived ColumnOperations, ColumnStructure, TableSearch or BlockSorter for a single
 * operation. findModel_ lives as long as the commands, so the find dialog keeps its last text
 * between uses.
 */
#include "ColumnCommands.h"

#include "BlockSorter.h"
#include "ColumnDialogModel.h"
#include "ColumnStructure.h"
#include "EditorDialogs.h"
#include "TableModel.h"
#include "TableSearch.h"
#include "ValueDialogModel.h"

namespace editor {

ColumnCommands::ColumnCommands(TableModel &model, platform::Ui &ui, EditorDialogs &dialogs)
    : model_(model), ui_(ui), dialogs_(dialogs), findModel_(model, ui) {}

// column and value are written even on Cancel, and callers use them only when true comes back.
bool ColumnCommands::askValue(bool columnOnly, int &column, std::string &value) {
    ValueDialogModel dialog(model_, columnOnly);
    const bool accepted = dialogs_.runValueDialog(dialog);
    column = dialog.column();
    value = dialog.value();
    return accepted;
}

bool ColumnCommands::askForBlockColumn(int &column, std::string &value) {
    // The typed text is committed first so the operation sees it. The && order checks the table
    // and block before the dialog opens.
    model_.commitCell();
    return model_.hasTable() && ColumnOperations(model_, ui_).requireBlock() &&
           askValue(false, column, value);
}

void ColumnCommands::recalculate(ColumnOperations::Arithmetic operation) {
    int column = 0;
    std::string value;
    // Nothing runs when the table, the block or the dialog is missing.
    if (askForBlockColumn(column, value)) ColumnOperations(model_, ui_).recalculate(operation, column, value);
}

void ColumnCommands::fillConstant() {
    int column = 0;
    std::string value;
    if (askForBlockColumn(column, value)) ColumnOperations(model_, ui_).fillConstant(column, value);
}

void ColumnCommands::number() {
    int column = 0;
    std::string value;
    if (askForBlockColumn(column, value)) ColumnOperations(model_, ui_).number(column, value);
}

void ColumnCommands::removeDiacritics() {
    // No block is needed here, and the dialog's value is read but not used.
    model_.commitCell();
    int column = 0;
    std::string value;
    if (model_.hasTable() && askValue(false, column, value))
        ColumnOperations(model_, ui_).removeDiacritics(column);
}

std::optional<std::string> ColumnCommands::sum() {
    model_.commitCell();
    int column = 0;
    std::string value;
    if (!model_.hasTable() || !askValue(true, column, value)) return std::nullopt;
    return ColumnOperations::sumText(ColumnOperations(model_, ui_).sum(column));
}

std::optional<std::string> ColumnCommands::sort(bool descending) {
    model_.commitCell();
    int column = 0;
    std::string value;
    // With columnOnly set to true, only a column is asked for. The block check comes before the
    // dialog, as in askForBlockColumn.
    if (!model_.hasTable() || !ColumnOperations(model_, ui_).requireBlock() || !askValue(true, column, value))
        return std::nullopt;
    BlockSorter sorter(model_, ui_);
    const BlockSorter::Progress progress = sorter.sort(column, descending);
    // A sort the user cancelled gives nullopt, the same as a cancelled dialog, so the status bar
    // shows nothing.
    if (sorter.wasCancelled()) return std::nullopt;
    return BlockSorter::progressText(progress);
}

void ColumnCommands::changeColumn() {
    if (!model_.hasTable()) return;
    // The block is hidden before the dialog opens, so it stays hidden even if the dialog is
    // cancelled.
    if (model_.blockShown()) model_.hideBlock();
    ColumnDialogModel dialog(model_, ColumnDialogModel::Purpose::Change);
    if (dialogs_.runColumnDialog(dialog)) ColumnStructure(model_, ui_).changeCurrent(dialog.field());
}

void ColumnCommands::insertColumn() {
    if (!model_.hasTable()) return;
    if (model_.blockShown()) model_.hideBlock();
    ColumnStructure structure(model_, ui_);
    // canInsert is checked before the dialog, so no dialog appears when no column can be inserted.
    if (!structure.canInsert()) return;
    ColumnDialogModel dialog(model_, ColumnDialogModel::Purpose::Insert);
    if (dialogs_.runColumnDialog(dialog)) structure.insertBeforeCurrent(dialog.field());
}

void ColumnCommands::deleteColumn() {
    // deleteCurrent asks for confirmation itself; no cell commit or dialog comes first here.
    if (model_.hasTable()) ColumnStructure(model_, ui_).deleteCurrent();
}

void ColumnCommands::findText() {
    model_.commitCell();
    if (model_.hasTable()) dialogs_.showFindDialog(findModel_);
}

void ColumnCommands::findInColumn() {
    // The search stores the typed text itself, and only when it runs.
    int column = 0;
    std::string value;
    if (model_.hasTable() && askValue(false, column, value))
        TableSearch(model_, ui_).goToInColumn(column, value);
}

void ColumnCommands::findExtreme(bool maximum) {
    model_.commitCell();
    int column = 0;
    std::string value;
    // maximum picks between the smallest and the largest number relative to the typed value.
    if (model_.hasTable() && askValue(false, column, value))
        TableSearch(model_, ui_).goToExtreme(column, value, maximum);
}

} // namespace editor
