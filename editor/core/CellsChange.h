#pragma once

#include "TableChange.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Texts of cells that a step changed: for each cell, in the order of the
// changes, the text it had before. Taking the step back or making it again
// swaps each kept text with the cell's present one (backwards to undo,
// forwards to redo), so the change holds one text per changed cell at any
// time: a column operation over a million rows keeps that column's old
// values and nothing else.
class CellsChange : public TableChange {
public:
    void add(int row, int column, std::string_view text);
    bool empty() const { return entries_.empty(); }

    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override;
    std::string_view name() const override;

private:
    struct Entry {
        std::uint32_t row;
        std::uint32_t start; // in bytes_
        std::uint16_t column;
        std::uint16_t length;
    };
    void swap(TableModel &model, bool backwards);

    std::vector<Entry> entries_;
    std::string bytes_;
};

} // namespace editor
