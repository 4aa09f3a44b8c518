#include "editor/core/RowStore.h"

#include <gtest/gtest.h>

using editor::RowStore;

namespace {

std::vector<std::string> rowTexts(const RowStore &store, std::size_t row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < store.columnCount(); ++column)
        texts.emplace_back(store.cell(row, column));
    return texts;
}

} // namespace

TEST(RowStore, KeepsEveryCellOfARowApart)
{
    RowStore store(3);
    store.appendRow({"one", "", " lead"});
    store.appendRow({});
    store.appendRow({"x", "yy"});  // a missing last text is an empty cell

    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"one", "", " lead"}));
    EXPECT_EQ(rowTexts(store, 1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(rowTexts(store, 2), (std::vector<std::string>{"x", "yy", ""}));
    EXPECT_EQ(store.cell(7, 0), "");
    EXPECT_EQ(store.cell(0, 3), "");
}

TEST(RowStore, SettingOneCellLeavesTheOthers)
{
    RowStore store(3);
    store.appendRow({"aa", "bb", "cc"});
    store.setCell(0, 1, "a much longer text");
    store.setCell(0, 0, "");
    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"", "a much longer text", "cc"}));
    store.setCell(0, 1, "");
    store.setCell(0, 2, "");
    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"", "", ""}));
    store.setCell(0, 2, "z");
    EXPECT_EQ(rowTexts(store, 0), (std::vector<std::string>{"", "", "z"}));
}

TEST(RowStore, InsertsAndErasesRowsInPlace)
{
    RowStore store(1);
    for (const char *text : {"r1", "r2", "r3", "r4"})
        store.appendRow({text});
    store.insertEmptyRows(1, 2);   // before r2
    store.insertEmptyRows(99, 1);  // at the end
    ASSERT_EQ(store.rowCount(), 7u);
    std::vector<std::string> column;
    for (std::size_t row = 0; row < store.rowCount(); ++row)
        column.emplace_back(store.cell(row, 0));
    EXPECT_EQ(column, (std::vector<std::string>{"r1", "", "", "r2", "r3", "r4", ""}));

    store.eraseRows(3, 10);  // cut at the end
    ASSERT_EQ(store.rowCount(), 3u);
    EXPECT_EQ(store.cell(0, 0), "r1");
}

TEST(RowStore, LongestCellsOfAFullRowStayAddressable)
{
    RowStore store(64);
    std::vector<std::string> texts;
    for (int column = 0; column < 64; ++column)
        texts.push_back(std::string(RowStore::kMaxCellBytes + 5, static_cast<char>('A' + column % 26)));
    store.appendRow(texts);
    for (int column = 0; column < 64; ++column)
        EXPECT_EQ(store.cell(0, column), texts[static_cast<std::size_t>(column)].substr(0, RowStore::kMaxCellBytes));
}
