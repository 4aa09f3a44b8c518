// Finding and printing a large table show their progress and can be
// cancelled; a cancelled find or print leaves the table, the current cell
// and the block exactly as they were, and tells nothing.

#include "EditorTestSupport.h"

#include "editor/core/ColumnCommands.h"
#include "editor/core/PageLayout.h"
#include "editor/core/PrintRun.h"
#include "editor/core/RowList.h"
#include "editor/core/TableModel.h"
#include "editor/core/UndoHistory.h"
#include "editor/core/testing/ScriptedEditorDialogs.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <functional>

using editor::ColumnCommands;
using editor::TableModel;
using Dialogs = editor::ScriptedEditorDialogs;
using Step = Dialogs::Step;

namespace {

// Enough rows for several progress reports (one every 8192 rows).
constexpr int kRows = 60000;

std::string cp(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

const dbf::DbfTable &layout() {
    static const dbf::DbfTable table = editortest::layoutOf({"NAZEV:C:10", "CENA:N:8:2"});
    return table;
}

// Row r holds "r<r>" and a price below 1000; only the last row holds
// "HLEDANE" and the largest price, so every search runs to the end.
std::vector<std::vector<std::string>> rows() {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < kRows; ++r)
        rows.push_back({"r" + std::to_string(r), std::to_string(r % 1000) + ".50"});
    rows.push_back({"HLEDANE", "99999.00"});
    return rows;
}

struct BigTable {
    BigTable() : history(model), dialogs(ui), commands(model, ui, dialogs) {
        model.replaceTable(layout(), editortest::rowsOf(layout(), rows()));
        history.clear();
        model.setCurrentCell(5, 2);
        model.showCell();
    }

    std::vector<std::vector<std::string>> cells() const {
        return {editortest::columnTexts(model, 1), editortest::columnTexts(model, 2)};
    }

    platform::ScriptedUi ui;
    TableModel model;
    editor::UndoHistory history;
    Dialogs dialogs;
    ColumnCommands commands;
};

} // namespace

// Each find of the editor, cancelled at its second progress report, then
// run again to the end: the second run finds the last row, so the first one
// was stopped in the middle of the table.
TEST(CancelledFind, LeavesTheTableTheCellAndTheBlockAsTheyWere) {
    const struct {
        const char *name;
        bool block;
        std::function<Step()> step;
        std::function<void(ColumnCommands &)> command;
        int foundRow;
        int foundColumn;
    } cases[] = {
        {"Ctrl+F", false, [] { return Step{.find = {"hledane"}}; }, [](ColumnCommands &c) { c.findText(); },
         kRows, 1},
        {"Ctrl+E over all rows", false, [] { return Step{.selectColumn = 0, .value = "hledane"}; },
         [](ColumnCommands &c) { c.findInColumn(); }, kRows, 2},
        {"Ctrl+E within the block", true, [] { return Step{.selectColumn = 0, .value = "hledane"}; },
         [](ColumnCommands &c) { c.findInColumn(); }, kRows, 2},
        {"maximum", false, [] { return Step{.selectColumn = 1, .value = ""}; },
         [](ColumnCommands &c) { c.findMaximum(); }, kRows, 2},
        {"minimum", true, [] { return Step{.selectColumn = 1, .value = "0.75"}; },
         [](ColumnCommands &c) { c.findMinimum(); }, 1000, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BigTable table;
        if (c.block) {
            table.model.setBlockStart(3);
            table.model.setBlockEnd(kRows);
            table.model.showBlock();
        }
        const auto before = table.cells();

        table.ui.cancelProgressAt(2);
        table.dialogs.queue(c.step());
        c.command(table.commands);
        EXPECT_EQ(table.ui.progressReports(), 2);
        EXPECT_EQ(table.ui.progressTexts().back(), cp("Hledání"));
        EXPECT_EQ(table.model.currentRow(), 5);
        EXPECT_EQ(table.model.currentColumn(), 2);
        EXPECT_EQ(table.model.blockShown(), c.block);
        EXPECT_EQ(table.cells(), before);
        EXPECT_FALSE(table.history.canUndo());
        EXPECT_TRUE(table.ui.messages().empty());

        table.ui.cancelProgressAt(0);
        table.dialogs.queue(c.step());
        c.command(table.commands);
        EXPECT_EQ(table.model.currentRow(), c.foundRow);
        EXPECT_EQ(table.model.currentColumn(), c.foundColumn);
        EXPECT_GT(table.ui.progressReports(), 2);
        EXPECT_TRUE(table.ui.messages().empty());
    }
}

// The row list's "Najít další": cancelled, it keeps the pick and tells
// nothing; the next search starts where the cancelled one did.
TEST(CancelledFind, InTheRowListKeepsThePick) {
    editortest::TempDir dir;
    editortest::writeTable(dir.file("big.dbf"), layout(), rows());
    platform::ScriptedUi ui;
    editor::RowList list;
    ASSERT_TRUE(list.load(dir.file("big.dbf"), ui));
    ASSERT_EQ(list.findNext("r7", ui), 7);

    ui.cancelProgressAt(2);
    EXPECT_EQ(list.findNext("hledane", ui), 0);
    EXPECT_EQ(ui.progressReports(), 2);
    EXPECT_EQ(ui.progressTexts().back(), cp("Hledání"));
    EXPECT_EQ(list.pickedRow(), 7);
    EXPECT_TRUE(ui.messages().empty());

    ui.cancelProgressAt(0);
    EXPECT_EQ(list.findNext("hledane", ui), kRows);
    EXPECT_EQ(list.pickedRow(), kRows);
    EXPECT_EQ(list.findNext("hledane", ui), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
}

namespace {

// The lines a print run hands over, page by page.
class RecordedPages : public editor::PrintRun::Sink {
public:
    void beginPage(int page) override { pages.push_back({std::to_string(page)}); }
    void printLine(std::string_view line) override { pages.back().emplace_back(line); }

    std::vector<std::vector<std::string>> pages;
};

} // namespace

// A print reports after every page; cancelled, it stops there and the table
// is as it was. Each page holds the heading and its rows.
TEST(CancelledPrint, StopsAfterThePageWhereTheUserCancelled) {
    BigTable table;
    // 10 lines a page: the heading and 9 rows.
    const editor::PageLayout pages(1000, 100 + 10 * 12, 10, 12, {0, 50, 0, 50}, kRows);
    ASSERT_EQ(pages.rowsPerPage(), 9);
    const auto before = table.cells();

    table.ui.cancelProgressAt(4);
    RecordedPages cancelled;
    EXPECT_FALSE(editor::PrintRun(table.model, &table.ui).print(pages, {1, 2}, 3, 20, cancelled));
    ASSERT_EQ(cancelled.pages.size(), 4u);
    EXPECT_EQ(cancelled.pages[0], (std::vector<std::string>{
                                      "3", "NAZEV      CENA     ", "r19        19.50    ",
                                      "r20        20.50    ", "r21        21.50    ", "r22        22.50    ",
                                      "r23        23.50    ", "r24        24.50    ", "r25        25.50    ",
                                      "r26        26.50    ", "r27        27.50    "}));
    EXPECT_EQ(cancelled.pages[3][0], "6");
    EXPECT_EQ(table.ui.progressTexts().back(), cp("Tisk tabulky"));
    EXPECT_EQ(table.cells(), before);
    EXPECT_EQ(table.model.currentRow(), 5);
    EXPECT_FALSE(table.history.canUndo());

    table.ui.cancelProgressAt(0);
    RecordedPages all;
    EXPECT_TRUE(editor::PrintRun(table.model, &table.ui).print(pages, {2}, 1, pages.pageCount(), all));
    ASSERT_EQ(static_cast<int>(all.pages.size()), pages.pageCount());
    EXPECT_EQ(table.ui.progressReports(), pages.pageCount());
    // The last page: the heading and the last rows.
    EXPECT_EQ(all.pages.back().back(), "99999.00 ");
    EXPECT_EQ(all.pages.back()[1], "CENA     ");

    RecordedPages silent;
    table.ui.cancelProgressAt(1);
    EXPECT_TRUE(editor::PrintRun(table.model, nullptr).print(pages, {2}, 1, 3, silent));
    EXPECT_EQ(silent.pages.size(), 3u);
}
