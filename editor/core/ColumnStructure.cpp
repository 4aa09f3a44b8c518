#include "ColumnStructure.h"

#include "TableDialect.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Ui.h"

#include <algorithm>

namespace editor {

bool ColumnStructure::canInsert()
{
    const int maxFields = tableDialect().maxFields;
    if (model_.fieldCount() < maxFields)
        return true;
    ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kTooManyColumns, {std::to_string(maxFields)}),
                    platform::MessageIcon::Exclamation);
    return false;
}

void ColumnStructure::changeCurrent(const dbf::DbfField &field)
{
    const int column = model_.currentColumn();
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount())
        return;
    if (model_.blockShown())
        model_.hideBlock();
    model_.commitCell();
    dbf::DbfTable layout = model_.table();
    layout.fields[static_cast<std::size_t>(column - 1)] = field;
    rebuild(std::move(layout), 0, 0);
}

void ColumnStructure::insertBeforeCurrent(const dbf::DbfField &field)
{
    if (!model_.hasTable())
        return;
    if (model_.blockShown())
        model_.hideBlock();
    model_.commitCell();
    const int column = std::clamp(model_.currentColumn(), 1, model_.fieldCount() + 1);
    dbf::DbfTable layout = model_.table();
    layout.fields.insert(layout.fields.begin() + (column - 1), field);
    rebuild(std::move(layout), column, 0);
}

bool ColumnStructure::deleteCurrent()
{
    const int column = model_.currentColumn();
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount())
        return false;
    if (model_.blockShown())
        model_.hideBlock();
    if (model_.fieldCount() == 1) {
        ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kLastColumn),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    if (!ui_.askYesNo(texts::text(texts::kQuestionTitle), texts::text(texts::kDeleteColumnQuestion)))
        return false;
    dbf::DbfTable layout = model_.table();
    layout.fields.erase(layout.fields.begin() + (column - 1));
    rebuild(std::move(layout), 0, column);
    return true;
}

// Builds the rows again for the new field list: the texts move with their
// columns, an inserted column is empty, a deleted one is dropped. The model
// keeps the current cell (held inside the table) and shows it again.
void ColumnStructure::rebuild(dbf::DbfTable layout, int insertedAt, int deletedAt)
{
    platform::WaitCursor wait(ui_);
    layout.updateOffsets();
    layout.recordLength = layout.computedRecordLength();
    const int oldCount = model_.fieldCount();
    RowStore rows(layout.fieldCount());
    rows.reserve(static_cast<std::size_t>(model_.rowCount()));
    std::vector<std::string> texts;
    for (int row = 1; row <= model_.rowCount(); ++row) {
        texts.clear();
        for (int column = 1; column <= oldCount; ++column) {
            if (column == insertedAt)
                texts.emplace_back();
            if (column != deletedAt)
                texts.emplace_back(model_.cellText(row, column));
        }
        if (insertedAt == oldCount + 1)
            texts.emplace_back();
        rows.appendRow(texts);
    }
    model_.replaceTable(std::move(layout), std::move(rows));
    model_.showCell();
}

} // namespace editor
