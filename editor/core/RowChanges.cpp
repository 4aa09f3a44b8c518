/*
 * Undo and redo of row insertion, removal and reordering. Insertion and removal mirror each other
 * by moving row buffers between the change and the model; a reordering keeps only its permutation
 * and applies the inverse to undo.
 */
#include "RowChanges.h"

#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

namespace editor {

namespace {

// Counts the vector's string objects, plus the capacity of each string whose capacity exceeds 15,
// as held memory.
std::size_t rowBytes(const std::vector<std::string> &rows) {
    std::size_t total = rows.capacity() * sizeof(std::string);
    for (const std::string &row : rows)
        total += row.capacity() > 15 ? row.capacity() : 0;
    return total;
}

} // namespace

void RowsInserted::undo(TableModel &model) {
    rows_ = model.takeRowBuffers(first_, count_);
}

void RowsInserted::redo(TableModel &model) {
    model.putRowBuffers(first_, std::move(rows_));
    rows_ = {};
}

std::size_t RowsInserted::bytes() const {
    return sizeof(*this) + rowBytes(rows_);
}

void RowsRemoved::undo(TableModel &model) {
    model.putRowBuffers(first_, std::move(rows_));
    rows_ = {};
}

void RowsRemoved::redo(TableModel &model) {
    rows_ = model.takeRowBuffers(first_, count_);
}

std::size_t RowsRemoved::bytes() const {
    return sizeof(*this) + rowBytes(rows_);
}

std::string_view RowsRemoved::name() const {
    return texts::kChangeDeleteRow;
}

void RowsPermuted::undo(TableModel &model) {
    // Inverts the permutation: order {2,0,1} sets inverse[2]=0, inverse[0]=1 and inverse[1]=2,
    // giving {1,2,0}, which puts each row back.
    std::vector<std::uint32_t> inverse(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        inverse[order_[i]] = static_cast<std::uint32_t>(i);
    model.permuteRows(first_, inverse);
}

void RowsPermuted::redo(TableModel &model) {
    model.permuteRows(first_, order_);
}

std::string_view RowsPermuted::name() const {
    return texts::kChangeRows;
}

} // namespace editor
