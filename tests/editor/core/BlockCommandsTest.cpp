/*
 * Drives a TableModel through scripted key presses to check how a block of rows is marked, shown,
 * hidden, grown and shrunk. Each case fills a numbered table, sets the current row and a preset
 * block end, presses the keys, then checks the shown flag, both ends, and that the cell editor is
 * visible exactly when no block is shown. Two further tests check that a block key first stores
 * the text being typed, and that row selection follows the shown block.
 */
#include "EditorTestSupport.h"

#include "editor/core/TableModel.h"

#include <gtest/gtest.h>

using editor::TableModel;

namespace {

// One row of the table-driven test: the table size, the start state, the keys as one
// space-separated string, and the expected shown flag and block ends.
struct BlockCase {
    const char *name;
    int rows;
    int row;      // current row before the keys
    int blockEnd; // block end before the keys (block start is 1)
    const char *keys;
    bool wantShown;
    int wantStart, wantEnd;
};

} // namespace

TEST(BlockCommands, MarkingBlocks) {
    const BlockCase cases[] = {
        {"shift+down three times", 20, 5, 0, "S-Down S-Down S-Down", true, 5, 8},
        {"esc hides, the rows stay", 20, 5, 0, "S-Down S-Down S-Down Esc", false, 5, 8},
        {"alt+b shows the same rows again", 20, 5, 0, "S-Down S-Down S-Down Esc A-B", true, 5, 8},
        {"alt+b hides", 20, 5, 0, "S-Down A-B", false, 5, 6},
        {"alt+z after the end shows nothing", 20, 10, 4, "A-Z", false, 10, 4},
        {"alt+c after it shows the block", 20, 10, 4, "A-Z Down Down A-C", true, 10, 12},
        {"alt+c before the start shows nothing", 20, 10, 4, "A-Z Up A-C", false, 10, 9},
        {"shift+down stops at the last row", 6, 5, 0, "S-Down S-Down S-Down S-Down", true, 5, 6},
        {"shift+up shrinks to no rows and stays shown", 9, 5, 0, "S-Down S-Up S-Up S-Up", true, 5, 4},
        {"shift+down on the last row marks that row", 6, 6, 0, "S-Down", true, 6, 6},
        {"shift+up without a block does nothing", 9, 5, 7, "S-Up", false, 1, 7},
        {"shift+pagedown starts a page", 20, 3, 0, "S-PgDn", true, 3, 8},
        {"shift+pagedown grows by a page", 20, 3, 0, "S-PgDn S-PgDn", true, 3, 13},
        {"shift+pagedown stops at the last row", 10, 3, 0, "S-PgDn S-PgDn S-PgDn", true, 3, 10},
        {"shift+pageup shrinks by a page", 20, 3, 0, "S-PgDn S-PgDn S-PgUp", true, 3, 8},
        {"shift+pageup stops at row 1", 20, 3, 0, "S-PgDn S-PgUp S-PgUp", true, 3, 1},
        {"shift+pageup without a block does nothing", 20, 3, 9, "S-PgUp", false, 1, 9},
    };
    // Each case gets a fresh model, so no block state carries over from one case to the next.
    for (const BlockCase &c : cases) {
        SCOPED_TRACE(c.name);
        TableModel model;
        editortest::fillNumberedTable(model, c.rows);
        model.setCurrentCell(c.row, 1);
        model.setBlockEnd(c.blockEnd);
        // The page cases expect steps of 5 rows with this call: one S-PgDn from row 3 ends the
        // block at 8, and a second ends it at 13.
        editortest::pressKeys(model, c.keys, 5);
        EXPECT_EQ(model.blockShown(), c.wantShown);
        EXPECT_EQ(model.blockStart(), c.wantStart);
        EXPECT_EQ(model.blockEnd(), c.wantEnd);
        // Showing a block hides the editor and hiding it brings the editor back, so this flag is
        // always the opposite of the shown flag.
        EXPECT_EQ(model.editorVisible(), !c.wantShown);
    }
}

TEST(BlockCommands, StartingABlockStoresTheTypedText) {
    for (const char *key : {"S-Down", "S-PgDn", "A-Z", "A-C", "A-B"}) {
        SCOPED_TRACE(key);
        TableModel model;
        editortest::fillNumberedTable(model, 4);
        // The expected text keeps its trailing space, so each block key must store the typed text
        // as it stands before it acts.
        editortest::pressKeys(model, std::string("=new ") + key);
        EXPECT_EQ(model.cellText(1, 1), "new ");
    }
}

TEST(BlockCommands, SelectedRowsAreTheShownBlock) {
    TableModel model;
    editortest::fillNumberedTable(model, 8);
    model.setCurrentCell(2, 1);
    editortest::pressKeys(model, "S-Down S-Down");
    std::vector<int> selected;
    for (int row = 1; row <= 8; ++row)
        if (model.isRowSelected(row)) selected.push_back(row);
    // Two S-Down presses from row 2 end the block at 4, so rows 2 to 4 are selected and no other
    // row is.
    EXPECT_EQ(selected, (std::vector<int>{2, 3, 4}));
}
