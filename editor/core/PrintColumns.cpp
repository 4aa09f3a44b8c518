/*
 * Keeps the checks of the print column dialog against a copy of the table's field names and
 * lengths, taken at construction.
 */
#include "PrintColumns.h"

#include "TableModel.h"

namespace editor {

PrintColumns::PrintColumns(const TableModel &model, int maximumWidth)
    : codePage_(model.codePage()), maximumWidth_(maximumWidth) {
    for (int column = 1; column <= model.fieldCount(); ++column) {
        names_.push_back(model.field(column).name);
        lengths_.push_back(model.field(column).length);
        checks_.push_back(false);
    }
}

void PrintColumns::setChecked(int column, bool checked) {
    // at() throws std::out_of_range for a column outside 1 … count().
    checks_.at(static_cast<std::size_t>(column - 1)) = checked;
    // Any call counts as a change, even one that sets a check to its old value.
    changed_ = true;
}

void PrintColumns::invertAll() {
    for (std::size_t i = 0; i < checks_.size(); ++i)
        checks_[i] = !checks_[i];
    changed_ = true;
}

std::optional<int> PrintColumns::currentWidth() const {
    if (!changed_) return std::nullopt;
    int width = 0;
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        // Example: checked lengths 10 and 5 give 11 + 6 = 17, with one blank per column included.
        if (checks_[i]) width += lengths_[i] + 1;
    }
    return width;
}

std::vector<int> PrintColumns::checkedColumns() const {
    std::vector<int> columns;
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        if (checks_[i]) columns.push_back(static_cast<int>(i) + 1);
    }
    return columns;
}

} // namespace editor
