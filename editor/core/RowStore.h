#pragma once

#include "RowArena.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

class PackedTexts;

// The cell texts of every row of the open table, kept compactly: one byte
// buffer per row in a shared arena and no string object per cell, so a
// table of a million rows costs little more than its bytes.
//
// A row buffer holds the end position of every cell (two bytes each) followed
// by the cell texts back to back; a row whose cells are all empty is an empty
// buffer. Rows and columns are counted from 0 here. A view of a cell is
// valid until the store next changes.
class RowStore {
public:
    // The longest text one cell can hold: a number formatted to a field with
    // many decimals still fits, and every row stays addressable with two-byte
    // positions (64 columns of at most this many bytes).
    static constexpr std::size_t kMaxCellBytes = 1000;

    explicit RowStore(int columnCount = 0) : columnCount_(columnCount) {}

    int columnCount() const { return columnCount_; }
    std::size_t rowCount() const { return rows_.size(); }

    std::string_view cell(std::size_t row, int column) const;
    // A text longer than kMaxCellBytes is cut.
    void setCell(std::size_t row, int column, std::string_view text);
    // Sets every cell of a row; missing texts give empty cells.
    void setRow(std::size_t row, const std::vector<std::string> &texts);

    void appendRow(const std::vector<std::string> &texts);
    void appendRowViews(const std::vector<std::string_view> &texts);
    void reserve(std::size_t rows) { rows_.reserve(rows); }
    // Bytes the rows take (for measurements).
    std::size_t memoryBytes() const {
        return rows_.capacity() * sizeof(RowArena::Handle) + arena_.usedBytes();
    }
    void insertEmptyRows(std::size_t at, std::size_t count);
    void eraseRows(std::size_t first, std::size_t count);

    // Rows as they are kept (each row's buffer), for taking them out of the
    // store and back (the undo history holds removed rows so).
    std::vector<std::string> takeRows(std::size_t first, std::size_t count);
    void putRows(std::size_t at, std::vector<std::string> rows);
    // Reorders the rows first … first + order.size() - 1: the row at
    // position first + i afterwards is the one that was at first + order[i].
    void permuteRows(std::size_t first, const std::vector<std::uint32_t> &order);

    // Inserts a column before `column` (0 … columnCount()) holding the given
    // texts (one per row; missing ones give empty cells).
    void insertColumn(int column, const PackedTexts *texts = nullptr);
    // Removes a column, handing its texts to `texts` (one per row).
    void eraseColumn(int column, PackedTexts *texts = nullptr);

private:
    std::string encode(const std::vector<std::string_view> &texts) const;
    static std::string encode(const std::vector<std::string_view> &texts, int columnCount);
    std::vector<std::string_view> decode(std::size_t row) const;
    void store(std::size_t row, std::string_view buffer);
    // Copies the live rows into a fresh arena when more than half of the
    // arena's bytes were given up.
    void compactWhenWasteful();

    int columnCount_ = 0;
    std::vector<RowArena::Handle> rows_;
    RowArena arena_;
};

} // namespace editor
