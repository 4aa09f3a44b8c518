/*
 * Lists the table's field names for the value dialog and keeps the chosen column and the typed
 * value.
 */
#include "ValueDialogModel.h"

#include "TableModel.h"

namespace editor {

ValueDialogModel::ValueDialogModel(const TableModel &table, bool columnOnly)
    : codePage_(table.codePage()), columnOnly_(columnOnly) {
    for (int column = 1; column <= table.fieldCount(); ++column)
        columnNames_.push_back(table.field(column).name);
    selectedIndex_ = columnNames_.empty() ? -1 : 0;
}

void ValueDialogModel::select(int index) {
    // An index outside the list, such as -1 or the list's size, leaves no column chosen, so
    // canAccept() turns false.
    selectedIndex_ = index >= 0 && index < static_cast<int>(columnNames_.size()) ? index : -1;
}

void ValueDialogModel::setValue(std::string value) {
    // The cut is by bytes: a 300-byte value keeps its first 255.
    if (value.size() > kMaxValue) value.resize(kMaxValue);
    value_ = std::move(value);
}

} // namespace editor
