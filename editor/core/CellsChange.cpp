/*
 * Keeps the old texts of changed cells packed in one byte string, with one entry per change giving
 * row, column, offset and length. swap walks the entries backwards to undo and forwards to redo,
 * exchanging each kept text with the cell's present text. It then rebuilds the byte string from
 * the replaced texts and reports the span of rows it touched to the model.
 */
#include "CellsChange.h"

#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include <algorithm>

namespace editor {

void CellsChange::add(int row, int column, std::string_view text) {
    // The new entry's start is the string's size before the append, so it points at the text's
    // first byte.
    entries_.push_back(Entry{static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(bytes_.size()),
                             static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(text.size())});
    bytes_.append(text);
}

void CellsChange::swap(TableModel &model, bool backwards) {
    if (entries_.empty()) return;
    std::string present;
    present.reserve(bytes_.size());
    // first starts high and last low so min and max narrow to the touched rows. For example,
    // entries at rows 5 and 9 end with first 5 and last 9, giving rowsChanged(5, 5).
    int first = model.rowCount();
    int last = 1;
    const std::size_t n = entries_.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The order matters when a cell appears twice. Undo in reverse leaves the earliest kept
        // text in the cell, and redo in forward order leaves the latest.
        Entry &entry = entries_[backwards ? n - 1 - k : k];
        const int row = static_cast<int>(entry.row);
        const std::uint32_t start = static_cast<std::uint32_t>(present.size());
        const std::string_view now = model.cellText(row, entry.column);
        // The present text is copied out before storeCellText replaces it.
        present.append(now);
        model.storeCellText(row, entry.column, std::string_view(bytes_).substr(entry.start, entry.length));
        entry.start = start;
        entry.length = static_cast<std::uint16_t>(now.size());
        first = std::min(first, row);
        last = std::max(last, row);
    }
    // The entries' start and length already point into present, so the kept texts now become the
    // replaced ones.
    bytes_ = std::move(present);
    if (first <= last) model.rowsChanged(first, last - first + 1);
}

void CellsChange::undo(TableModel &model) {
    swap(model, true);
}

void CellsChange::redo(TableModel &model) {
    swap(model, false);
}

std::size_t CellsChange::bytes() const {
    // Capacities rather than sizes are counted, so the figure includes reserved space.
    return entries_.capacity() * sizeof(Entry) + bytes_.capacity();
}

std::string_view CellsChange::name() const {
    return texts::kChangeCell;
}

} // namespace editor
