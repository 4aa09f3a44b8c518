/*
 * Checks copying, cutting and pasting blocks of rows through a clipboard file, gridoclip.tmp, in a
 * temporary directory. The file holds the row and field counts, then one line per field with its
 * name, type, length, decimals and offset, then each record image with its flag byte, formatted as
 * it would be for saving. Each clipboard() call makes a new BlockClipboard, so only the file
 * carries data from a copy to a paste, and ScriptedUi records every message shown.
 */
#include "EditorTestSupport.h"

#include "editor/core/BlockClipboard.h"
#include "editor/core/TableModel.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::BlockClipboard;
using editor::TableModel;
using Texts = std::vector<std::string>;

namespace {

constexpr auto cp = platform::CodePage::Windows1250;

class BlockClipboardTest : public ::testing::Test {
protected:
    // Fields are given as name:type:length with optional decimals; the current cell starts at row
    // 1, column 1.
    void load(TableModel &model, const std::vector<std::string> &fields, const std::vector<Texts> &rows) {
        const dbf::DbfTable layout = editortest::layoutOf(fields);
        model.replaceTable(layout, editortest::rowsOf(layout, rows));
        model.setCurrentCell(1, 1);
        model.showCell();
    }

    // The block covers rows first to last, counted from 1, and is shown as a selection.
    void markBlock(TableModel &model, int first, int last) {
        model.setBlockStart(first);
        model.setBlockEnd(last);
        model.showBlock();
    }

    // A fresh BlockClipboard over the same directory on each call, so no state is held between
    // operations.
    BlockClipboard clipboard(TableModel &model) { return BlockClipboard(model, ui, dir.path(), cp); }
    std::string clipFile() const { return dir.file("gridoclip.tmp"); }

    editortest::TempDir dir;
    platform::ScriptedUi ui;
};

} // namespace

TEST_F(BlockClipboardTest, CopyWritesFieldsAndRecordImages) {
    TableModel model;
    load(model, {"KOD:C:3", "CENA:N:5:1"}, {{"a1", "1"}, {"a2", "2.26"}, {" a3", ""}, {"a4", "4"}});
    markBlock(model, 2, 3);
    EXPECT_FALSE(clipboard(model).fileExists());
    ASSERT_TRUE(clipboard(model).copy());
    EXPECT_TRUE(clipboard(model).fileExists());
    // "2 2" means two rows and two fields, and field offsets exclude the flag byte (KOD at 0, CENA
    // at 3). CENA "2.26" rounds to "2.3" in N(5,1), the empty value becomes "0.0", and " a3" keeps
    // its leading space.
    EXPECT_EQ(editortest::readFile(clipFile()), "2 2\r\n"
                                                "KOD C 3 0 0\r\n"
                                                "CENA N 5 1 3\r\n"
                                                " a2   2.3\r\n"
                                                "  a3  0.0\r\n");
    // Copy leaves the block selected.
    EXPECT_TRUE(model.blockShown());
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(BlockClipboardTest, PasteMatchesFieldsByNameAndPutsRowsBeforeTheCurrentRow) {
    TableModel source;
    load(source, {"A:C:3", "B:C:3", "C:N:4:1"}, {{"x1", "y1", "1"}, {"x2", "y2", "2"}});
    markBlock(source, 1, 2);
    ASSERT_TRUE(clipboard(source).copy());

    TableModel target;
    // The target names differ in case and order: "c" takes the source's C, "a" takes A, and D has
    // no source field.
    load(target, {"c:C:6", "a:C:3", "D:C:2"}, {{"t1", "u1", "v1"}, {"t2", "u2", "v2"}});
    target.setCurrentCell(2, 1);
    target.showCell();
    // The current row is 2, so the pasted rows become rows 2 and 3 and the current row stays 2.
    ASSERT_TRUE(clipboard(target).paste());
    EXPECT_EQ(target.rowCount(), 4);
    EXPECT_EQ(target.table().recordCount, 4u);
    EXPECT_EQ(target.currentRow(), 2);
    // Values keep the clipboard's formatting until they are stored.
    EXPECT_EQ(editortest::columnTexts(target, 1), (Texts{"t1", " 1.0", " 2.0", "t2"}));
    EXPECT_EQ(editortest::columnTexts(target, 2), (Texts{"u1", "x1", "x2", "u2"}));
    // A field with no match in the clipboard gets empty text in the pasted rows.
    EXPECT_EQ(editortest::columnTexts(target, 3), (Texts{"v1", "", "", "v2"}));
}

TEST_F(BlockClipboardTest, PasteOnRowOnePutsTheRowsOnTop) {
    TableModel model;
    load(model, {"A:C:3"}, {{"r1"}, {"r2"}, {"r3"}});
    markBlock(model, 2, 3);
    ASSERT_TRUE(clipboard(model).copy());
    model.hideBlock();
    model.setCurrentCell(1, 1);
    ASSERT_TRUE(clipboard(model).paste());
    // r2 and r3 go above the old first row.
    EXPECT_EQ(editortest::columnTexts(model, 1), (Texts{"r2", "r3", "r1", "r2", "r3"}));
}

TEST_F(BlockClipboardTest, BadClipboardFilesPasteNothing) {
    // A header of 65 field lines draws the one message; the other bad files are refused without
    // any.
    std::string wideHeader = "1 65\r\n";
    for (int i = 1; i <= 65; ++i)
        wideHeader += "F" + std::to_string(i) + " C 1 0 " + std::to_string(i - 1) + "\r\n";
    const std::string tooMany = platform::toCodePage("Příliš mnoho sloupců bloku !", cp);

    struct Case {
        const char *name;
        std::string content;
        int wantRows;
        Texts wantColumn;
        std::vector<std::string> wantMessages;
    };
    // Paste stores typed text before it reads the file; nothing was typed
    // here, so row 1 keeps its text.
    const Case cases[] = {
        {"65 fields are refused", wideHeader + " x\r\n", 2, {"r1", "r2"}, {tooMany}},
        {"no counts", "x y\r\nA C 3 0 0\r\n a  \r\n", 2, {"r1", "r2"}, {}},
        {"a field line is short", "1 2\r\nA C 3 0 0\r\nB C 3\r\n a  b  \r\n", 2, {"r1", "r2"}, {}},
        {"a field line is missing", "1 2\r\nA C 3 0 0\r\n", 2, {"r1", "r2"}, {}},
        {"fewer rows than counted", "3 1\r\nA C 3 0 0\r\n p\r\n q\r\n", 4, {"p", "q", "r1", "r2"}, {}},
        {"lines without carriage returns", "1 1\nA C 3 0 0\n s\n", 3, {"s", "r1", "r2"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui.clearRecords();
        TableModel model;
        load(model, {"A:C:3"}, {{"r1"}, {"r2"}});
        editortest::writeFile(clipFile(), c.content);
        // The result is not checked, since some cases still paste rows.
        clipboard(model).paste();
        EXPECT_EQ(model.rowCount(), c.wantRows);
        EXPECT_EQ(editortest::columnTexts(model, 1), c.wantColumn);
        std::vector<std::string> messages;
        for (const auto &m : ui.messages())
            messages.push_back(m.text);
        EXPECT_EQ(messages, c.wantMessages);
    }
}

TEST_F(BlockClipboardTest, PasteWithoutAFileSaysSo) {
    TableModel model;
    load(model, {"A:C:3"}, {{"r1"}});
    // Nothing was copied into this directory, so opening the file for reading fails; paste returns
    // false and shows one message naming the path and mode r.
    EXPECT_FALSE(clipboard(model).paste());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
    EXPECT_EQ(ui.messages()[0].text,
              platform::toCodePage("Nelze otevřít soubor " + clipFile() + " v režimu r !", cp));
    EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Exclamation);
}

TEST_F(BlockClipboardTest, CutRemovesTheBlockButNeverTheLastRow) {
    struct Case {
        int rows, first, last, current;
        Texts wantColumn;
        int wantCurrent;
    };
    const Case cases[] = {
        {10, 2, 4, 3, {"r1", "r5", "r6", "r7", "r8", "r9", "r10"}, 3},
        {5, 1, 5, 5, {"r1"}, 1},
        {5, 4, 5, 5, {"r1", "r2", "r3"}, 3},
    };
    for (const Case &c : cases) {
        // Joins rows, first and last into one number, such as 1024 for the first case.
        SCOPED_TRACE(c.rows * 100 + c.first * 10 + c.last);
        TableModel model;
        Texts rows;
        std::vector<Texts> table;
        for (int r = 1; r <= c.rows; ++r)
            table.push_back({"r" + std::to_string(r)});
        load(model, {"A:C:3"}, table);
        model.setCurrentCell(c.current, 1);
        markBlock(model, c.first, c.last);
        ASSERT_TRUE(clipboard(model).cut());
        EXPECT_EQ(editortest::columnTexts(model, 1), c.wantColumn);
        EXPECT_EQ(model.table().recordCount, c.wantColumn.size());
        EXPECT_EQ(model.currentRow(), c.wantCurrent);
        // After a cut, the block is hidden but its bounds are kept, and the cell editor is shown
        // again.
        EXPECT_FALSE(model.blockShown());
        EXPECT_TRUE(model.editorVisible());
        EXPECT_EQ(model.blockStart(), c.first);
        EXPECT_EQ(model.blockEnd(), c.last);
    }
    // Any wait state begun during the cuts has been ended.
    EXPECT_EQ(ui.waitDepth(), 0);
}

TEST_F(BlockClipboardTest, CutKeepsTheRowsWhenTheFileCannotBeWritten) {
    TableModel model;
    load(model, {"A:C:3"}, {{"r1"}, {"r2"}, {"r3"}});
    markBlock(model, 1, 2);
    // The directory does not exist, so the clipboard file cannot be created and the cut stops
    // before removing any rows.
    BlockClipboard nowhere(model, ui, dir.file("missing-folder"), cp);
    EXPECT_FALSE(nowhere.cut());
    EXPECT_EQ(editortest::columnTexts(model, 1), (Texts{"r1", "r2", "r3"}));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              platform::toCodePage(
                  "Nelze otevřít soubor " + dir.file("missing-folder") + "/gridoclip.tmp v režimu w !", cp));
}

TEST_F(BlockClipboardTest, CopyThenPasteGivesBackTheStoredCells) {
    TableModel model;
    load(model, {"A:C:4", "N:N:6:2", "D:D:8"}, {{"ab", "1.5", "20240101"}, {" c", "", ""}});
    model.setCurrentCell(1, 1);
    // Typing and committing make "ab" the stored value of row 1 before the copy.
    model.typeText("ab");
    model.commitCell();
    markBlock(model, 1, 2);
    ASSERT_TRUE(clipboard(model).copy());
    model.hideBlock();
    model.setCurrentCell(3, 1);
    TableModel other;
    load(other, {"A:C:4", "N:N:6:2", "D:D:8"}, {});
    // Pastes into a table with no rows.
    ASSERT_TRUE(clipboard(other).paste());
    EXPECT_EQ(editortest::columnTexts(other, 1), (Texts{"ab", " c"}));
    // Numbers come back as stored in N(6,2), and an empty number comes back as zero.
    EXPECT_EQ(editortest::columnTexts(other, 2), (Texts{"  1.50", "  0.00"}));
    // An empty date stays empty.
    EXPECT_EQ(editortest::columnTexts(other, 3), (Texts{"20240101", ""}));
}

// A number kept wider than its field (123456 typed into N(5,2)) went into
// the clipboard file as asterisks without a word, and Cut then dropped the
// row. Copy and Cut now warn as Save does, and Cut keeps the rows.
TEST_F(BlockClipboardTest, CopyAndCutWarnWhenANumberDoesNotFitAndCutKeepsTheRows) {
    // The warning names each row and column whose number did not fit.
    const std::string warning = platform::toCodePage("Tato čísla se nevešla do šířky sloupce a jsou v "
                                                     "souboru zapsána jako hvězdičky:\nřádek 2, sloupec CENA",
                                                     cp);
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "copy");
        ui.clearRecords();
        TableModel model;
        load(model, {"KOD:C:3", "CENA:N:5:2"}, {{"a1", "1"}, {"a2", "123456"}, {"a3", "3"}});
        markBlock(model, 1, 3);
        // Both operations return false after the warning.
        EXPECT_FALSE(cut ? clipboard(model).cut() : clipboard(model).copy());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, warning);
        EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Exclamation);
        // The rows and cell text are unchanged and the block stays selected, yet the file is still
        // written with asterisks.
        EXPECT_EQ(model.rowCount(), 3);
        EXPECT_EQ(model.cellText(2, 2), "123456");
        EXPECT_TRUE(model.blockShown());
        EXPECT_NE(editortest::readFile(clipFile()).find(" a2 *****\r\n"), std::string::npos);
    }
}
