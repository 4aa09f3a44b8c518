#pragma once

#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// The cells whose numbers did not fit their field when records were built
// (for a save, or for the block clipboard): the DBF library writes them as
// asterisks, and the user is told which cells they were, in one message.
class NumberOverflows {
public:
    struct Cell {
        int row;
        int column;
        bool operator==(const Cell &) const = default;
    };

    // At most this many cells are listed in the message.
    static constexpr int kListed = 20;

    void add(int row, int column) { cells_.push_back({row, column}); }
    void clear() { cells_.clear(); }
    bool empty() const { return cells_.empty(); }
    const std::vector<Cell> &cells() const { return cells_; }

    // "Tato čísla se nevešla …" with a line per cell (row and field name).
    void report(platform::Ui &ui, const TableModel &model) const;

private:
    std::vector<Cell> cells_;
};

} // namespace editor
