/*
 * Undoes and redoes structure changes. An insert or removal first moves the column's texts in the
 * model, and then setLayout restores the field list kept from before or after the change.
 * ColumnRemoved passes texts_ to the model to be filled on redo and drained on undo.
 */
#include "ColumnChanges.h"

#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

namespace editor {

void ColumnInserted::undo(TableModel &model) {
    // With nullptr, the inserted column's texts are not kept; it was empty when inserted.
    model.removeColumnTexts(column_, nullptr);
    model.setLayout(before_);
}

void ColumnInserted::redo(TableModel &model) {
    model.insertColumnTexts(column_, after_.fields.at(static_cast<std::size_t>(column_ - 1)), nullptr);
    model.setLayout(after_);
}

std::string_view ColumnInserted::name() const {
    return texts::kChangeInsertColumn;
}

void ColumnRemoved::undo(TableModel &model) {
    // Columns count from 1, so the removed column's field sits at column_ - 1 in the field list
    // from before the removal.
    model.insertColumnTexts(column_, before_.fields.at(static_cast<std::size_t>(column_ - 1)), &texts_);
    model.setLayout(before_);
    // The texts are cleared once they are back in the table, and redo fills them again.
    texts_.clear();
}

void ColumnRemoved::redo(TableModel &model) {
    model.removeColumnTexts(column_, &texts_);
    model.setLayout(after_);
}

std::string_view ColumnRemoved::name() const {
    return texts::kChangeDeleteColumn;
}

void LayoutChanged::undo(TableModel &model) {
    model.setLayout(before_);
}

void LayoutChanged::redo(TableModel &model) {
    model.setLayout(after_);
}

std::string_view LayoutChanged::name() const {
    return texts::kChangeColumn;
}

} // namespace editor
