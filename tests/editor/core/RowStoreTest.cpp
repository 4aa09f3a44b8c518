/*
 * Checks RowStore, a table of text cells addressed by row and column. Cells stay apart when their
 * neighbours are empty or change length. Reads outside the table give empty text, and texts over
 * kMaxCellBytes are cut to that length. Rows are inserted, erased, taken out and put back, and
 * reordered, and columns are added and removed. The last test rewrites 20000 rows over six rounds
 * and then bounds memoryBytes() against the total text size, so taking back freed space is part of
 * what is checked. rowTexts reads one row back through cell() so whole rows can be compared.
 */
#include "editor/core/RowStore.h"
#include "editor/core/PackedTexts.h"

#include <algorithm>

#include <gtest/gtest.h>

using editor::RowStore;

namespace {

std::vector<std::string> rowTexts(const RowStore &store, std::size_t row) {
    std::vector<std::string> texts;
    for (int column = 0; column < store.columnCount(); ++column)
        texts.emplace_back(store.cell(row, column));
    return texts;
}

} // namespace

TEST(RowStore, KeepsEveryCellOfARowApart) {
    RowStore store(3);
    store.appendRow({"one", "", " lead"});
    store.appendRow({});
    store.appendRow({"x", "yy"}); // a missing last text is an empty cell

    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"one", "", " lead"}));
    EXPECT_EQ(rowTexts(store, 1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(rowTexts(store, 2), (std::vector<std::string>{"x", "yy", ""}));
    // A row past the end or a column past columnCount() reads as empty text instead of failing.
    EXPECT_EQ(store.cell(7, 0), "");
    EXPECT_EQ(store.cell(0, 3), "");
}

TEST(RowStore, SettingOneCellLeavesTheOthers) {
    RowStore store(3);
    store.appendRow({"aa", "bb", "cc"});
    // Growing one cell and emptying its neighbour must not shift the texts of the cells around
    // them.
    store.setCell(0, 1, "a much longer text");
    store.setCell(0, 0, "");
    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"", "a much longer text", "cc"}));
    store.setCell(0, 1, "");
    store.setCell(0, 2, "");
    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"", "", ""}));
    store.setCell(0, 2, "z");
    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"", "", "z"}));
}

TEST(RowStore, InsertsAndErasesRowsInPlace) {
    RowStore store(1);
    for (const char *text : {"r1", "r2", "r3", "r4"})
        store.appendRow({text});
    // insertEmptyRows(1, 2) puts two empty rows before index 1; a position past the end, such as
    // 99, appends, which gives 7 rows.
    store.insertEmptyRows(1, 2);  // before r2
    store.insertEmptyRows(99, 1); // at the end
    ASSERT_EQ(store.rowCount(), 7u);
    std::vector<std::string> column;
    for (std::size_t row = 0; row < store.rowCount(); ++row)
        column.emplace_back(store.cell(row, 0));
    EXPECT_EQ(column, (std::vector<std::string>{"r1", "", "", "r2", "r3", "r4", ""}));

    // Only rows 3 to 6 exist from index 3 on, so the count of 10 is cut to 4 and three rows
    // remain.
    store.eraseRows(3, 10); // cut at the end
    ASSERT_EQ(store.rowCount(), 3u);
    EXPECT_EQ(store.cell(0, 0), "r1");
}

TEST(RowStore, LongestCellsOfAFullRowStayAddressable) {
    RowStore store(64);
    std::vector<std::string> texts;
    for (int column = 0; column < 64; ++column)
        texts.push_back(std::string(RowStore::kMaxCellBytes + 5, static_cast<char>('A' + column % 26)));
    store.appendRow(texts);
    for (int column = 0; column < 64; ++column)
        EXPECT_EQ(store.cell(0, column),
                  texts[static_cast<std::size_t>(column)].substr(0, RowStore::kMaxCellBytes));
}

// Many rows rewritten over and over (longer, shorter, removed, moved out and
// back, reordered, a column in and out) keep exactly their texts, and the
// memory given up is taken back: the store stays near the size of its rows.
TEST(RowStore, RowsRewrittenManyTimesKeepTheirTextsAndLittleMemory) {
    constexpr std::size_t kRows = 20000;
    RowStore store(2);
    std::vector<std::vector<std::string>> want;
    for (std::size_t row = 0; row < kRows; ++row) {
        want.push_back({"r" + std::to_string(row), std::string(row % 7, 'x')});
        store.appendRow(want.back());
    }
    for (int round = 0; round < 6; ++round) {
        for (std::size_t row = 0; row < kRows; ++row) {
            // Each round gives column 1 a new length between 0 and 39 and a new letter, so cells
            // grow and shrink many times over.
            want[row][1] =
                std::string((row + static_cast<std::size_t>(round) * 3) % 40, static_cast<char>('a' + round));
            store.setCell(row, 1, want[row][1]);
        }
    }
    // Rows 100 to 149 are taken out and put back at the same place, so their texts must survive
    // the round trip.
    std::vector<std::string> taken = store.takeRows(100, 50);
    store.putRows(100, std::move(taken));
    std::vector<std::uint32_t> reversed(kRows);
    for (std::size_t i = 0; i < kRows; ++i)
        reversed[i] = static_cast<std::uint32_t>(kRows - 1 - i);
    // Row i takes row kRows - 1 - i, which the test mirrors by reversing want.
    store.permuteRows(0, reversed);
    std::reverse(want.begin(), want.end());
    store.insertColumn(1);
    store.setCell(5, 1, "inserted");
    editor::PackedTexts removed;
    store.eraseColumn(1, &removed);
    // The erased column's texts go into removed: row 5 holds what was set there and the other rows
    // stay empty.
    EXPECT_EQ(removed.at(5), "inserted");
    EXPECT_EQ(removed.at(6), "");

    for (std::size_t row = 0; row < kRows; ++row)
        ASSERT_EQ(rowTexts(store, row), want[row]) << "row " << row;
    std::size_t bytes = 0;
    for (const auto &row : want)
        bytes += 4 + row[0].size() + row[1].size();
    // The bound allows twice the text plus the 4 bytes counted per row, and 8 more bytes for each
    // row.
    EXPECT_LT(store.memoryBytes(), 2 * bytes + kRows * 8);
}
