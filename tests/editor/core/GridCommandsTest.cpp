/*
 * Drives GridCommands through key sequences on a numbered table. Each check looks at where the
 * current cell ends up, how many rows remain, the row pane text, one column's contents and the
 * edit box text. Table-driven cases go through runCase, which builds a new model for each case.
 * The remaining tests check the observer's left-edge scroll, the left arrow's caret rule, growth
 * of an empty table, and that each command hides a shown block.
 */
#include "EditorTestSupport.h"

#include "editor/core/GridCommands.h"
#include "editor/core/TableModel.h"

#include <gtest/gtest.h>

#include <optional>

using editor::TableModel;
using Texts = std::vector<std::string>;

namespace {

// A table of `rows` rows (see fillNumberedTable), the current cell at
// (row, column), then the keys; what the grid shows afterwards.
struct KeyCase {
    const char *name;
    int rows;
    // Starting current cell, 1-based.
    int row, column;
    const char *keys;
    // wantRecords is compared with both the model's rowCount and the table's recordCount, so the
    // two must agree.
    int wantRow, wantColumn, wantRecords;
    int checkColumn = 0; // when not 0, the texts of that column
    Texts wantTexts = {};
    // A null wantEditor skips the edit box check; "" still requires an empty box.
    const char *wantEditor = nullptr;
};

// Counts scrollToLeftEdge calls; all other observer callbacks keep the base class behaviour.
class RecordingObserver : public editor::TableObserver {
public:
    void scrollToLeftEdge() override { ++leftEdgeScrolls; }
    int leftEdgeScrolls = 0;
};

void runCase(const KeyCase &c) {
    SCOPED_TRACE(c.name);
    TableModel model;
    editortest::fillNumberedTable(model, c.rows);
    // fillNumberedTable already leaves the cell at (1,1), so the case's start cell is set and
    // shown again over it.
    model.setCurrentCell(c.row, c.column);
    model.showCell();
    editortest::pressKeys(model, c.keys);
    EXPECT_EQ(model.currentRow(), c.wantRow);
    EXPECT_EQ(model.currentColumn(), c.wantColumn);
    EXPECT_EQ(model.rowCount(), c.wantRecords);
    EXPECT_EQ(model.table().recordCount, static_cast<std::uint32_t>(c.wantRecords));
    // The row pane reads "current/total"; for example, C-I on row 2 of three gives "2/4".
    EXPECT_EQ(model.rowPaneText(), std::to_string(c.wantRow) + "/" + std::to_string(c.wantRecords));
    if (c.checkColumn) {
        EXPECT_EQ(editortest::columnTexts(model, c.checkColumn), c.wantTexts);
    }
    if (c.wantEditor) {
        EXPECT_EQ(model.editorText(), c.wantEditor);
    }
}

} // namespace

TEST(GridCommands, MovingTheCurrentCell) {
    // Fields are: name, rows, start row, start column, keys, wanted row, wanted column, records.
    // With the default page of 5, PgDn from row 1 lands on 6, and a third PgDn from 11 stops at
    // 12.
    const KeyCase cases[] = {
        {"enter moves right", 3, 1, 1, "Enter", 1, 2, 3},
        {"tab past the last column wraps to the next row", 3, 1, 1, "Tab Tab Tab", 2, 1, 3},
        {"enter on the last cell stays on the last row", 3, 3, 3, "Enter", 3, 1, 3},
        {"shift+tab moves left", 3, 2, 3, "S-Tab S-Tab", 2, 1, 3},
        {"up on row 1 does nothing", 3, 1, 2, "Up", 1, 2, 3},
        {"up and down", 5, 3, 2, "Up Up Down", 2, 2, 5},
        {"page down by the page", 12, 1, 1, "PgDn", 6, 1, 12},
        {"page down stops at the last row", 12, 1, 1, "PgDn PgDn PgDn", 12, 1, 12},
        {"page up stops at row 1", 12, 3, 2, "PgUp", 1, 2, 12},
        {"ctrl+end keeps the column", 12, 2, 2, "C-End", 12, 2, 12},
        {"ctrl+home keeps the column", 12, 9, 3, "C-Home", 1, 3, 12},
        {"left at the start of the text is shift+tab", 3, 2, 2, "Left", 2, 1, 3},
    };
    for (const KeyCase &c : cases)
        runCase(c);
}

TEST(GridCommands, AddingAndRemovingRows) {
    // After the records count come checkColumn and its texts. For example, C-I on row 2 of three
    // puts an empty row at 2, so column A reads a1, "", a2, a3, and the cell stays on row 2.
    const KeyCase cases[] = {
        {"down on the last row appends an empty row", 3, 3, 2, "Down", 4, 2, 4, 1, {"a1", "a2", "a3", ""}},
        {"down twice appends two rows", 2, 2, 1, "Down Down", 4, 1, 4, 1, {"a1", "a2", "", ""}},
        {"ctrl+i inserts before the current row", 3, 2, 1, "C-I", 2, 1, 4, 1, {"a1", "", "a2", "a3"}},
        {"ctrl+y deletes the current row", 4, 2, 1, "C-Y", 2, 1, 3, 1, {"a1", "a3", "a4"}},
        {"ctrl+y on the last row makes the new last row current", 3, 3, 1, "C-Y", 2, 1, 2, 1, {"a1", "a2"}},
        {"ctrl+y never deletes the only row", 1, 1, 1, "C-Y C-Y", 1, 1, 1, 1, {"a1"}},
    };
    for (const KeyCase &c : cases)
        runCase(c);
}

TEST(GridCommands, TypedTextIsStoredOnLeavingAndRestoredByEsc) {
    // Stored text takes the field's form. "xy" in the four-character A becomes "xy  ", and "12,5"
    // in N:N:6:2 becomes " 12.00" with the comma read as the decimal mark. Letters in N store "
    // 0.00". With "=new C-I" on row 2, the text is stored first, and the empty row inserted above
    // pushes "new " down to row 3.
    const KeyCase cases[] = {
        {"enter stores padded text", 2, 1, 1, "=xy Enter", 1, 2, 2, 1, {"xy  ", "a2"}},
        {"the edit box takes no more than the field length",
         2,
         1,
         1,
         "=abcdefgh Down",
         2,
         1,
         2,
         1,
         {"abcd", "a2"}},
        {"a number is stored with its decimals", 2, 1, 3, "=12,5 Down", 2, 3, 2, 3, {" 12.00", "2"}},
        {"letters in a number store zero", 2, 2, 3, "=abc Up", 1, 3, 2, 3, {"1", "  0.00"}, "1"},
        {"up on row 1 stores nothing", 2, 1, 1, "=abc Up", 1, 1, 2, 1, {"a1", "a2"}, "abc"},
        {"esc gives the stored text back", 2, 1, 1, "=xyz Esc", 1, 1, 2, 1, {"a1", "a2"}, "a1"},
        // A cell only passed, without typing, keeps its text exactly.
        {"esc then moving stores nothing", 2, 1, 1, "=xyz Esc Down", 2, 1, 2, 1, {"a1", "a2"}, "a2"},
        {"typing the text a cell shows stores nothing", 2, 1, 1, "=a1 Down", 2, 1, 2, 1, {"a1", "a2"}, "a2"},
        {"shift+tab on column 1 leaves typing unstored",
         2,
         2,
         1,
         "=zz S-Tab",
         2,
         1,
         2,
         1,
         {"a1", "a2"},
         "a2"},
        {"appended row gets what was typed before", 1, 1, 2, "=q Down", 2, 2, 2, 2, {"q   ", ""}, ""},
        {"ctrl+i stores before inserting", 2, 2, 1, "=new C-I", 2, 1, 3, 1, {"a1", "", "new "}, ""},
        {"page down stores",
         12,
         1,
         2,
         "=p PgDn",
         6,
         2,
         12,
         2,
         {"p   ", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12"}},
    };
    for (const KeyCase &c : cases)
        runCase(c);
}

TEST(GridCommands, ShiftTabOnTheFirstColumnScrollsToTheLeftEdge) {
    TableModel model;
    RecordingObserver observer;
    // fillNumberedTable leaves the cell at (1,1), so the first previousCell starts on column 1 and
    // scrolls. The second starts on column 2, just moves left, and leaves the count at 1.
    model.setObserver(&observer);
    editortest::fillNumberedTable(model, 2);
    editor::GridCommands grid(model);
    grid.previousCell();
    EXPECT_EQ(observer.leftEdgeScrolls, 1);
    model.setCurrentCell(1, 2);
    grid.previousCell();
    EXPECT_EQ(observer.leftEdgeScrolls, 1);
    // The observer is declared after the model and is destroyed first, so it is detached before
    // then.
    model.setObserver(nullptr);
}

TEST(GridCommands, LeftArrowInsideTheTextIsLeftToTheEditBox) {
    TableModel model;
    editortest::fillNumberedTable(model, 2);
    model.setCurrentCell(1, 2);
    editor::GridCommands grid(model);
    // A caret past 0, or true as the second argument, leaves the arrow to the edit box: false
    // comes back and the column stays 2.
    EXPECT_FALSE(grid.leftArrow(1, false));
    EXPECT_FALSE(grid.leftArrow(0, true));
    EXPECT_EQ(model.currentColumn(), 2);
    EXPECT_TRUE(grid.leftArrow(0, false));
    EXPECT_EQ(model.currentColumn(), 1);
}

TEST(GridCommands, AnEmptyTableGrowsByDownAndInsert) {
    TableModel model;
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:3"});
    model.replaceTable(layout, editortest::rowsOf(layout, {}));
    model.showCell();
    // "1/0" means current row 1 out of zero records.
    EXPECT_EQ(model.rowPaneText(), "1/0");
    editortest::pressKeys(model, "=x Down"); // nothing to store into yet
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.currentRow(), 1);
    // "y" is stored into row 1 before the empty row is inserted above it, giving "" then "y  ",
    // padded to length 3.
    editortest::pressKeys(model, "=y C-I");
    EXPECT_EQ(editortest::columnTexts(model, 1), (Texts{"", "y  "}));
}

TEST(GridCommands, CommandsHideAShownBlock) {
    for (const char *key :
         {"Enter", "S-Tab", "Down", "Up", "PgDn", "PgUp", "C-End", "C-Home", "Esc", "C-I", "C-Y"}) {
        SCOPED_TRACE(key);
        TableModel model;
        editortest::fillNumberedTable(model, 6);
        model.setCurrentCell(3, 2);
        // S-Down S-Down shows a block starting from row 3. Afterwards the listed key must hide it
        // and make the edit box visible again.
        editortest::pressKeys(model, std::string("S-Down S-Down ") + key);
        EXPECT_FALSE(model.blockShown());
        EXPECT_TRUE(model.editorVisible());
    }
}
