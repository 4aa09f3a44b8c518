/*
 * Edits the open table's field list at the current column through TableModel: change it, insert
 * before it, or delete it. Each command hides a shown block, opens a ChangeScope named for it
 * before changing the fields, and finishes with showCell. changeCurrent and insertBeforeCurrent
 * also commit the cell being edited first, so its pending text is stored before the field list
 * changes.
 */
#include "ColumnStructure.h"

#include "ChangeScope.h"
#include "TableDialect.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Ui.h"

#include <algorithm>

namespace editor {

bool ColumnStructure::canInsert() {
    // The limit comes from the table dialect, and the same number is shown in the refusal message.
    const int maxFields = tableDialect().maxFields;
    if (model_.fieldCount() < maxFields) return true;
    ui_.showMessage(texts::text(texts::kErrorTitle),
                    texts::text(texts::kTooManyColumns, {std::to_string(maxFields)}),
                    platform::MessageIcon::Exclamation);
    return false;
}

void ColumnStructure::changeCurrent(const dbf::DbfField &field) {
    const int column = model_.currentColumn();
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount()) return;
    if (model_.blockShown()) model_.hideBlock();
    model_.commitCell();
    ChangeScope change(model_, texts::kChangeColumn);
    model_.changeField(column, field);
    model_.showCell();
}

void ColumnStructure::insertBeforeCurrent(const dbf::DbfField &field) {
    if (!model_.hasTable()) return;
    if (model_.blockShown()) model_.hideBlock();
    model_.commitCell();
    platform::WaitCursor wait(ui_);
    ChangeScope change(model_, texts::kChangeInsertColumn);
    // Clamped so that an out-of-range current column still gives a valid place: with 3 fields, 0
    // becomes 1 and 7 becomes 4, which appends after the last field.
    const int column = std::clamp(model_.currentColumn(), 1, model_.fieldCount() + 1);
    model_.insertColumn(column, field);
    // The new column takes the current column's number and so becomes current.
    model_.setCurrentCell(model_.currentRow(), column);
    model_.showCell();
}

bool ColumnStructure::deleteCurrent() {
    const int column = model_.currentColumn();
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount()) return false;
    if (model_.blockShown()) model_.hideBlock();
    // Checked after the block is hidden, so a refused deletion still leaves the block hidden.
    if (model_.fieldCount() == 1) {
        ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kLastColumn),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    if (!ui_.askYesNo(texts::text(texts::kQuestionTitle), texts::text(texts::kDeleteColumnQuestion)))
        return false;
    platform::WaitCursor wait(ui_);
    ChangeScope change(model_, texts::kChangeDeleteColumn);
    model_.removeColumn(column);
    model_.showCell();
    return true;
}

} // namespace editor
