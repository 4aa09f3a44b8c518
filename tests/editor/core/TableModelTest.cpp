/*
 * Tests TableModel on its own: how typed text is formatted for a field, and how the edit box
 * shows, takes and commits a cell's text. Further cases cover what the status panes and column
 * widths show and how the current cell and block survive a new table. Tables are built from field
 * specs such as "CENA:N:6:2", which give name, type, length and decimals.
 */
#include "EditorTestSupport.h"

#include "editor/core/TableModel.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

using editor::TableModel;
using editortest::layoutOf;
using editortest::rowsOf;

namespace {

struct FormatCase {
    const char *field;
    const char *typed;
    const char *stored;
};

std::string cp1250(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

} // namespace

TEST(TableModel, FormatCellWritesWhatTheTableFileWillHold) {
    // Numbers are right-aligned in the field length and rounded to its decimals: "  12.346xyz"
    // reads as 12.346 and becomes 12.35 in 8 places, while text that does not start a number
    // becomes 0. Text is cut or padded with blanks to the length; dates and logicals pass through
    // as typed.
    const FormatCase cases[] = {
        {"N:N:6:2", "12,5", " 12.00"}, // the number ends at the comma
        {"N:N:6:2", "abc", "  0.00"},
        {"N:N:6:2", "", "  0.00"},
        {"N:N:3:0", "", "  0"},
        {"N:N:6:2", "-1.5", " -1.50"},
        {"N:N:8:2", "  12.346xyz", "   12.35"},
        {"N:N:4:0", "123456", "123456"}, // too wide: the cell keeps the whole number
        {"N:N:6:2", "1e400", "******"},  // no finite number
        {"F:F:8:3", "1.5", "   1.500"},
        {"C:C:5", "abcdefg", "abcde"},
        {"C:C:5", " ab", " ab  "},
        {"C:C:5", "", "     "},
        {"D:D:8", "20240131", "20240131"},
        {"L:L:1", "T", "T"},
    };
    for (const FormatCase &c : cases) {
        const dbf::DbfField field = layoutOf({c.field}).fields.at(0);
        // A failure names the field spec and the typed text.
        EXPECT_EQ(TableModel::formatCell(c.typed, field), c.stored) << c.field << " '" << c.typed << "'";
    }
}

TEST(TableModel, CommitStoresTheFormattedTextAndShowTrimsItForTheEditor) {
    TableModel model;
    const dbf::DbfTable layout = layoutOf({"NAZEV:C:8", "CENA:N:6:2"});
    model.replaceTable(layout, rowsOf(layout, {{" x", "3"}}));
    model.showCell();
    EXPECT_EQ(model.editorText(), " x"); // leading blanks of text stay

    model.typeText("a very long name"); // the edit box takes the field length
    EXPECT_EQ(model.editorText(), "a very l");
    model.commitCell();
    EXPECT_EQ(model.cellText(1, 1), "a very l");

    model.setCurrentCell(1, 2);
    model.showCell();
    model.typeText("12,5");
    model.commitCell();
    // "12,5" is read only up to the comma, so 12 is stored as " 12.00" in six places.
    EXPECT_EQ(model.cellText(1, 2), " 12.00");
    model.showCell();
    EXPECT_EQ(model.editorText(), "12.00"); // numbers lose their leading blanks in the editor
}

TEST(TableModel, ShowCellKeepsTheModifiedFlag) {
    TableModel model;
    editortest::fillNumberedTable(model, 2);
    EXPECT_FALSE(model.editorModified());
    model.typeText("q");
    // showCell reloads the stored text over "q" but leaves the modified flag set; only
    // clearEditorModified resets it.
    model.showCell();
    EXPECT_TRUE(model.editorModified());
    EXPECT_EQ(model.editorText(), "a1");
    model.clearEditorModified();
    EXPECT_FALSE(model.editorModified());
}

TEST(TableModel, NothingIsStoredWhileABlockIsShownOrWithoutACell) {
    TableModel model;
    model.typeText("x");
    model.commitCell(); // no table: nothing to store into
    editortest::fillNumberedTable(model, 2);
    model.typeText("zz");
    model.showBlock();
    // While a block is shown, a commit stores nothing, and the edit box stays hidden until the
    // block is hidden again.
    model.commitCell();
    EXPECT_EQ(model.cellText(1, 1), "a1");
    EXPECT_FALSE(model.editorVisible());
    model.hideBlock();
    EXPECT_TRUE(model.editorVisible());
}

TEST(TableModel, StatusPanesShowRowCountAndColumnHelp) {
    TableModel model;
    editortest::fillNumberedTable(model, 12);
    model.setColumnHelp(3, cp1250("Cena za kus"));
    model.setCurrentCell(4, 3);
    // The row pane reads current row over row count.
    EXPECT_EQ(model.rowPaneText(), "4/12");
    EXPECT_EQ(model.messagePaneText(), "Cena za kus");
    model.setCurrentCell(4, 2);
    // A column without help text shows the default ready text, and so does column 3 after
    // clearColumnHelp.
    EXPECT_EQ(model.messagePaneText(), cp1250("Připraven"));
    model.clearColumnHelp();
    model.setCurrentCell(4, 3);
    EXPECT_EQ(model.messagePaneText(), cp1250("Připraven"));
}

TEST(TableModel, ColumnWidthsFollowFieldLengthAndName) {
    TableModel model;
    const dbf::DbfTable layout = layoutOf({"KOD:C:3", "DLOUHYNAZE:N:2", "X:C:10"});
    model.replaceTable(layout, rowsOf(layout, {}));
    // Column 0 is invisible; then (larger of length + 2 and name length) characters.
    EXPECT_EQ(model.columnWidths(7), (std::vector<int>{0, 5 * 7, 10 * 7, 12 * 7}));
    EXPECT_FALSE(model.isRightAligned(1));
    // Only the numeric column is right-aligned.
    EXPECT_TRUE(model.isRightAligned(2));
}

TEST(TableModel, ANewTableKeepsTheCurrentCellInsideIt) {
    TableModel model;
    editortest::fillNumberedTable(model, 10);
    model.setCurrentCell(8, 3);
    model.setBlockStart(2);
    model.setBlockEnd(4);
    model.showBlock();

    const dbf::DbfTable small = layoutOf({"A:C:2"});
    model.replaceTable(small, rowsOf(small, {{"x"}, {"y"}}));
    // Row 8 and column 3 do not exist in the two-row, one-column table, so the current cell is
    // pulled to its last row and column.
    EXPECT_EQ(model.currentRow(), 2);
    EXPECT_EQ(model.currentColumn(), 1);
    // The block is hidden, but its bounds are kept even though row 4 lies past the end.
    EXPECT_FALSE(model.blockShown());
    EXPECT_EQ(model.blockStart(), 2);
    EXPECT_EQ(model.blockEnd(), 4);
    EXPECT_EQ(model.table().recordCount, 2u);
}

TEST(TableModel, RowValuesGoThroughTheLayout) {
    TableModel model;
    editortest::fillNumberedTable(model, 3);
    dbf::DbfTable values = model.table();
    model.readRowValues(2, values);
    // fillNumberedTable gives row n the values "an", "bn" and n.
    EXPECT_EQ(values.values, (std::vector<std::string>{"a2", "b2", "2"}));
    values.values = {"q", "", "7"};
    model.writeRowValues(3, values);
    EXPECT_EQ(editortest::columnTexts(model, 1), (std::vector<std::string>{"a1", "a2", "q"}));
    // The empty value written to column 2 reads back empty.
    EXPECT_EQ(model.cellText(3, 2), "");
}
