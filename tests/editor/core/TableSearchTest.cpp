/*
 * Tests searching a TableModel. TableSearch finds text across cells, a value within one column, or
 * the smallest or largest number beyond a bound, and it can move the current cell to what it
 * finds. FindTextModel repeats a text search from the current cell and reports a miss through the
 * UI. The load helper puts a table in place, makes cell (1,1) current and shows it, so every
 * search starts from a known cell.
 */
#include "EditorTestSupport.h"

#include "editor/core/FindTextModel.h"
#include "editor/core/TableModel.h"
#include "editor/core/TableSearch.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::TableModel;
using editor::TableSearch;
using Cell = editor::TableSearch::Cell;

namespace {

std::string cp(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

void load(TableModel &model, const std::vector<std::string> &fields,
          const std::vector<std::vector<std::string>> &rows) {
    const dbf::DbfTable layout = editortest::layoutOf(fields);
    model.replaceTable(layout, editortest::rowsOf(layout, rows));
    model.setCurrentCell(1, 1);
    model.showCell();
}

} // namespace

TEST(TableSearch, FindsTextFromTheCellRightOfTheCurrentOne) {
    TableModel model;
    load(model, {"A:C:10", "B:C:10", "C:C:10"},
         {{"Praha", "brno", "x"}, {"y", "PRAHA 2", "z"}, {"Brno", "", cp("Žďár")}});
    // findText starts at the cell after (row, column), goes on through later rows from column 1
    // and never wraps. Case is folded for plain letters, so "praha" skips the current "Praha" and
    // finds "PRAHA 2", but national letters must match by code.
    TableSearch search(model);
    const struct {
        const char *name;
        std::string text;
        int row, column;
        std::optional<Cell> want;
    } cases[] = {
        {"only in the current cell", "praha", 1, 1, Cell{2, 2}},
        {"rest of the row first", "BRNO", 1, 1, Cell{1, 2}},
        {"next row from its first column", "brno", 1, 2, Cell{3, 1}},
        {"no wrap to the first row", "x", 2, 1, std::nullopt},
        {"last cell of the table", cp("žďár"), 1, 1, std::nullopt},
        {"national letters compare by code", cp("Žďár"), 1, 1, Cell{3, 3}},
        {"from the last cell", "a", 3, 3, std::nullopt},
        {"empty text finds nothing", "", 1, 1, std::nullopt},
        {"inside a cell", "HA 2", 1, 1, Cell{2, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search.findText(c.text, c.row, c.column), c.want);
    }
}

TEST(FindTextModel, MovesToEachMatchAndSaysWhenThereIsNone) {
    TableModel model;
    platform::ScriptedUi ui;
    load(model, {"A:C:4", "B:C:4"}, {{"ab", "ab"}, {"x", "AB"}});
    editor::FindTextModel find(model, ui);
    // Each findNext starts after the current cell, so the second call passes over the match it
    // just moved to.
    EXPECT_TRUE(find.findNext("ab"));
    EXPECT_EQ((Cell{model.currentRow(), model.currentColumn()}), (Cell{1, 2}));
    EXPECT_TRUE(find.findNext("ab"));
    EXPECT_EQ((Cell{model.currentRow(), model.currentColumn()}), (Cell{2, 2}));
    // The found cell is loaded into the edit box.
    EXPECT_EQ(model.editorText(), "AB");
    EXPECT_FALSE(find.findNext("ab"));
    // With no further match the current cell stays put, and one exclamation message is shown.
    EXPECT_EQ((Cell{model.currentRow(), model.currentColumn()}), (Cell{2, 2}));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, cp("Hodnota nenalezena !"));
    EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Exclamation);
    // The text of the last search is kept.
    EXPECT_EQ(find.lastText(), "ab");
}

TEST(TableSearch, FindsInAColumn) {
    TableModel model;
    load(model, {"N:N:6:2", "T:C:8", "F:F:6:2"},
         {{"  1.00", "alfa", "12.00"},
          {" 12.75", "Beta", "12.75"},
          {" 12.00", "gamma", "12.00"},
          {"-12.00", "BETAX", "1"}});
    // In N columns both sides compare by whole part, so "12.99" matches " 12.75" as 12, while the
    // sign keeps -12 apart from 12. Text and F columns match when the cell contains the value,
    // with case folded ("betax" finds "BETAX"). The first row given is searched, and rows past the
    // last are not.
    TableSearch search(model);
    const struct {
        const char *name;
        int column;
        const char *value;
        int first, last;
        std::optional<int> want;
    } cases[] = {
        {"numbers by their whole part", 1, "12", 1, 4, 2},
        {"the fraction of the value is ignored", 1, "12.99", 1, 4, 2},
        {"from a later row", 1, "12", 3, 4, 3},
        {"sign counts", 1, "-12", 1, 4, 4},
        {"text contains the value", 2, "ETA", 1, 4, 2},
        {"text folds letters", 2, "betax", 1, 4, 4},
        {"up to the last row of the range", 2, "gamma", 1, 2, std::nullopt},
        {"other numeric types compare as text", 3, "12", 1, 4, 1},
        {"float column as text", 3, "12.7", 1, 4, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search.findInColumn(c.column, c.value, c.first, c.last), c.want);
    }
}

TEST(TableSearch, GoToInColumnSearchesFromTheCurrentRowInsideABlock) {
    TableModel model;
    load(model, {"T:C:4", "U:C:4"}, {{"a", ""}, {"b", ""}, {"a", ""}, {"a", ""}});
    model.setCurrentCell(2, 2);
    model.setBlockStart(1);
    model.setBlockEnd(3);
    model.showBlock();
    TableSearch search(model);
    // With the block shown, the search covers only block rows; row 2 holds "b", so the match is
    // row 3, and the column stays 2.
    EXPECT_TRUE(search.goToInColumn(1, "a"));
    EXPECT_EQ(model.currentRow(), 3);
    EXPECT_EQ(model.currentColumn(), 2);
    EXPECT_TRUE(model.blockShown());
    model.setCurrentCell(4, 2);
    EXPECT_FALSE(search.goToInColumn(1, "a")); // row 4 is below the block end
    EXPECT_EQ(model.currentRow(), 4);
    model.hideBlock();
    // With the block hidden, the match is row 1 even though the current row 4 also holds "a", and
    // "A" matches by folded case.
    EXPECT_TRUE(search.goToInColumn(1, "A"));
    EXPECT_EQ(model.currentRow(), 1);
}

TEST(TableSearch, FindsMinimumAndMaximumBeyondTheBound) {
    TableModel model;
    load(model, {"N:N:8:2", "P:N:8:2"},
         {{"-5.00", "3"}, {"-2.50", "999999999"}, {"-7.00", "2"}, {"-2.50", "2"}});
    // A minimum must lie strictly below the bound (-7 finds nothing when -7 is the least value),
    // and a maximum must lie above it. Among equal values the first row wins, so -2.50 gives row
    // 2. With an empty box, no negative value counts as a maximum.
    TableSearch search(model);
    const struct {
        const char *name;
        int column;
        const char *value;
        bool maximum;
        std::optional<int> want;
    } cases[] = {
        {"all negative, empty box: no maximum", 1, "", true, std::nullopt},
        {"a lower bound finds the largest, the first of equals", 1, "-1000", true, 2},
        {"empty box minimum", 1, "", false, 3},
        {"blank box is empty", 1, "  ", false, 3},
        {"minimum must be below the bound", 1, "-7", false, std::nullopt},
        {"minimum below 999999999 only", 2, "", false, 3},
        {"maximum above the bound", 2, "5", true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search.findExtreme(c.column, c.value, c.maximum), c.want);
    }
    TableModel moving;
    load(moving, {"N:N:8:2", "P:N:8:2"}, {{"1", "1"}, {"5", "1"}});
    moving.setCurrentCell(1, 2);
    TableSearch goTo(moving);
    // goToExtreme moves only the row and keeps column 2.
    EXPECT_TRUE(goTo.goToExtreme(1, "", true));
    EXPECT_EQ(moving.currentRow(), 2);
    EXPECT_EQ(moving.currentColumn(), 2);
    // No value exceeds 100, so the call fails and the current row stays 2.
    EXPECT_FALSE(goTo.goToExtreme(1, "100", true));
    EXPECT_EQ(moving.currentRow(), 2);
}
