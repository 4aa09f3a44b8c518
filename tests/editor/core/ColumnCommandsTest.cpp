// The column menu's and the find commands' flows: the typed text is stored,
// the block is required where the command needs one, the dialog asks and
// the operation runs; a dialog filled like a user fills it, messages
// through the scripted Ui.

#include "EditorTestSupport.h"

#include "editor/core/ColumnCommands.h"
#include "editor/core/TableModel.h"
#include "editor/core/testing/ScriptedEditorDialogs.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::ColumnCommands;
using editor::TableModel;
using Arithmetic = editor::ColumnOperations::Arithmetic;
using Dialogs = editor::ScriptedEditorDialogs;
using Kind = Dialogs::Kind;
using Step = Dialogs::Step;

namespace {

// Converts UTF-8 literals to Windows-1250 so the expected texts match the bytes that the model and
// the Ui hold.
std::string cp(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

// NAZEV, CENA, POCET with four rows; the current cell (2, NAZEV).
struct OpenTable {
    // The members are declared as ui, model, dialogs, commands, so ui and model already exist when
    // dialogs and commands are built from them.
    OpenTable() : dialogs(ui), commands(model, ui, dialogs) {
        const dbf::DbfTable layout = editortest::layoutOf({"NAZEV:C:8", "CENA:N:7:2", "POCET:N:3"});
        // Cells are given already padded to their field widths: CENA is 7 wide with 2 decimals,
        // and POCET is 3 wide and right-aligned.
        model.replaceTable(layout, editortest::rowsOf(layout, {{cp("Šoupě"), "   2.50", "  4"},
                                                               {"Koleno", "  10.00", "  1"},
                                                               {"Ventil", "   1.25", " 12"},
                                                               {cp("Čep"), "   7.00", "  3"}}));
        model.setCurrentCell(2, 1);
        model.showCell();
    }

    // Both ends are set before showBlock, so the block is shown with the range the test wants.
    void showBlock(int first, int last) {
        model.setBlockStart(first);
        model.setBlockEnd(last);
        model.showBlock();
    }

    std::vector<std::string> column(int number) const { return editortest::columnTexts(model, number); }

    platform::ScriptedUi ui;
    TableModel model;
    Dialogs dialogs;
    ColumnCommands commands;
};

// Each TEST_F gets a fresh OpenTable; tests that need several tables build extra OpenTable objects
// themselves.
class ColumnCommandsTest : public ::testing::Test, public OpenTable {};

// Kept in UTF-8 and passed through cp before it is compared with the Ui's message.
const std::string kNeedsBlock = "Musí být proveden výběr řádků !";

} // namespace

// Each block command asks for nothing without a block: it says so.
TEST_F(ColumnCommandsTest, BlockCommandsWithoutABlockSaySoAndAskNothing) {
    // Every command in this list needs a block; sort's result is discarded here because only its
    // message is checked.
    const std::function<void()> blockCommands[] = {
        [&] { commands.recalculate(Arithmetic::Add); }, [&] { commands.fillConstant(); },
        [&] { commands.number(); }, [&] { (void)commands.sort(false); }};
    // The records are cleared before each command, so each command must produce exactly one
    // message of its own.
    for (const auto &run : blockCommands) {
        ui.clearRecords();
        run();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
        EXPECT_EQ(ui.messages()[0].text, cp(kNeedsBlock.c_str()));
    }
    EXPECT_TRUE(dialogs.opened().empty());
    EXPECT_EQ(dialogs.unscriptedDialogs(), 0);
}

TEST_F(ColumnCommandsTest, RecalculationAsksForAColumnAndAValue) {
    // The block covers rows 2 and 3, so rows 1 and 4 keep their prices. For Divide, 1.25 / 4 =
    // 0.3125 is stored with 2 decimals as "   0.31".
    const struct {
        Arithmetic operation;
        const char *value;
        std::vector<std::string> cena;
    } cases[] = {
        {Arithmetic::Add, "1.5", {"   2.50", "  11.50", "   2.75", "   7.00"}},
        {Arithmetic::Subtract, "0.25", {"   2.50", "   9.75", "   1.00", "   7.00"}},
        {Arithmetic::Multiply, "3", {"   2.50", "  30.00", "   3.75", "   7.00"}},
        {Arithmetic::Divide, "4", {"   2.50", "   2.50", "   0.31", "   7.00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        OpenTable fresh;
        fresh.showBlock(2, 3);
        // selectColumn counts from 0, so 1 picks CENA, which column(2) reads.
        fresh.dialogs.queue(Step{.selectColumn = 1, .value = c.value});
        fresh.commands.recalculate(c.operation);
        EXPECT_EQ(fresh.column(2), c.cena);
        ASSERT_EQ(fresh.dialogs.opened().size(), 1u);
        const Dialogs::Opened &opened = fresh.dialogs.opened()[0];
        EXPECT_EQ(opened.kind, Kind::Value);
        EXPECT_EQ(opened.items, (std::vector<std::string>{"NAZEV", "CENA", "POCET"}));
        // The dialog opens with the first column selected; the step picks CENA only after it
        // opens.
        EXPECT_EQ(opened.selected, 0);
        EXPECT_TRUE(opened.secondBoxEnabled);
        EXPECT_TRUE(fresh.model.blockShown()); // the block stays for the next command
    }
}

// Three cancel paths are tried: a filled step with ok false, and two plain cancels. None of them
// may change a cell or show a message.
TEST_F(ColumnCommandsTest, CancelChangesNothing) {
    showBlock(1, 4);
    const std::vector<std::vector<std::string>> before = {column(1), column(2), column(3)};
    dialogs.queue(Step{.selectColumn = 1, .value = "100", .ok = false});
    commands.fillConstant();
    dialogs.queueCancel();
    commands.recalculate(Arithmetic::Multiply);
    dialogs.queueCancel();
    EXPECT_EQ(commands.sort(true), std::nullopt);
    EXPECT_EQ((std::vector<std::vector<std::string>>{column(1), column(2), column(3)}), before);
    EXPECT_TRUE(ui.messages().empty());
}

// OK without a chosen column is not taken: the dialog stays open.
TEST_F(ColumnCommandsTest, ValueDialogStaysOpenWithoutAColumn) {
    // The first step presses OK with no column, so the dialog stays open. The second step only
    // picks POCET, and the "9" typed earlier is kept, so rows 1 and 2 become "  9".
    showBlock(1, 2);
    dialogs.queue(Step{.selectColumn = -1, .value = "9"});
    dialogs.queue(Step{.selectColumn = 2});
    commands.fillConstant();
    EXPECT_EQ(column(3), (std::vector<std::string>{"  9", "  9", " 12", "  3"}));
    EXPECT_EQ(dialogs.opened().size(), 1u);
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
}

// The constant goes to rows 2 to 4 only. Numbering then starts at the typed 7 and counts up
// through the block as 7, 8, 9, right-aligned to width 3.
TEST_F(ColumnCommandsTest, ConstantAndNumberingFillTheBlock) {
    showBlock(2, 4);
    dialogs.queue(Step{.selectColumn = 0, .value = "Trubka"});
    commands.fillConstant();
    // A text cell is stored padded to its width.
    EXPECT_EQ(column(1), (std::vector<std::string>{cp("Šoupě"), "Trubka  ", "Trubka  ", "Trubka  "}));
    dialogs.queue(Step{.selectColumn = 2, .value = "7"});
    commands.number();
    EXPECT_EQ(column(3), (std::vector<std::string>{"  4", "  7", "  8", "  9"}));
}

// The typed text goes into its cell before the command reads the column
// (with a block shown nothing is being typed: the block hides the editor).
TEST_F(ColumnCommandsTest, TheTypedTextIsStoredFirst) {
    // "20" is typed into (1, CENA) but not committed. The sum still counts it: 20 + 10 + 1.25 + 7
    // = 38.25, and the cell then holds "  20.00".
    model.setCurrentCell(1, 2);
    model.showCell();
    model.typeText("20");
    dialogs.queue(Step{.selectColumn = 1});
    EXPECT_EQ(commands.sum(), cp("Součet: 38.25"));
    EXPECT_EQ(column(2)[0], "  20.00");
}

TEST_F(ColumnCommandsTest, DiacriticsGoFromTheWholeColumnWithoutABlock) {
    // With no block the whole column is changed, and the value box is not used.
    dialogs.queue(Step{.selectColumn = 0, .value = "ignored"});
    commands.removeDiacritics();
    // Row 2 is the current cell; nothing was typed there, so it keeps its text.
    EXPECT_EQ(column(1), (std::vector<std::string>{"Soupe", "Koleno", "Ventil", "Cep"}));
    EXPECT_TRUE(ui.messages().empty());
}

// With no block the sum covers all rows of CENA: 2.5 + 10 + 1.25 + 7 = 20.75. With rows 3 and 4 of
// POCET as the block, it is 12 + 3 = 15.00.
TEST_F(ColumnCommandsTest, SumAsksForAColumnOnly) {
    dialogs.queue(Step{.selectColumn = 1, .value = "ignored"});
    EXPECT_EQ(commands.sum(), cp("Součet: 20.75"));
    ASSERT_EQ(dialogs.opened().size(), 1u);
    EXPECT_FALSE(dialogs.opened()[0].secondBoxEnabled);
    EXPECT_EQ(dialogs.opened()[0].texts, std::vector<std::string>{""}); // nothing was typed

    showBlock(3, 4);
    dialogs.queue(Step{.selectColumn = 2});
    EXPECT_EQ(commands.sum(), cp("Součet: 15.00"));
    dialogs.queueCancel();
    EXPECT_EQ(commands.sum(), std::nullopt);
}

// POCET 4, 1, 12, 3 sorted descending: pass 1 makes two swaps, pass 2 makes one, and pass 3 makes
// none and stops. The text therefore shows pass 3 together with the previous pass's swap count of
// 1.
TEST_F(ColumnCommandsTest, SortSortsTheBlockAndReportsItsProgress) {
    showBlock(1, 4);
    dialogs.queue(Step{.selectColumn = 2});
    EXPECT_EQ(commands.sort(true), cp("Probíhá třídění 3/1"));
    EXPECT_EQ(column(3), (std::vector<std::string>{" 12", "  4", "  3", "  1"}));
    EXPECT_FALSE(model.blockShown());
    EXPECT_FALSE(dialogs.opened()[0].secondBoxEnabled);
}

// A value the column properties refuse shows the message and keeps the
// dialog open for the correction.
TEST_F(ColumnCommandsTest, ChangeColumnShowsTheMessageAndAsksAgain) {
    // The current column is CENA. Width 0 is refused with a message, and the dialog stays open.
    // The second step changes only the width and the decimals, so the name stays CENA.
    model.setCurrentCell(1, 2);
    showBlock(1, 2);
    dialogs.queue(Step{.name = "CENA", .length = "0"});
    dialogs.queue(Step{.length = "9", .decimals = "3"});
    commands.changeColumn();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
    EXPECT_EQ(ui.messages()[0].text, cp("Šířka sloupce musí být alespoň 1 !"));
    EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(model.field(2).length, 9);
    EXPECT_EQ(model.field(2).decimals, 3);
    EXPECT_FALSE(model.blockShown()); // hidden before the dialog
    ASSERT_EQ(dialogs.opened().size(), 1u);
    const Dialogs::Opened &opened = dialogs.opened()[0];
    EXPECT_EQ(opened.kind, Kind::Column);
    EXPECT_EQ(opened.texts, (std::vector<std::string>{"CENA", "7", "2"}));
    EXPECT_EQ(opened.selected, 1); // "N - Číslo"
}

// The column is inserted at the current column 2, which moves CENA to 3; type choice 0 gives 'C'.
// A cancel inserts nothing, and "No" to the delete question keeps the column. "Yes" removes SKLAD,
// which brings CENA back to column 2.
TEST_F(ColumnCommandsTest, InsertAndDeleteColumns) {
    model.setCurrentCell(1, 2);
    dialogs.queue(Step{.name = "SKLAD", .length = "4", .chooseType = 0});
    commands.insertColumn();
    EXPECT_EQ(model.field(2).name, "SKLAD");
    EXPECT_EQ(model.field(2).type, 'C');
    EXPECT_EQ(model.fieldCount(), 4);

    dialogs.queueCancel();
    commands.insertColumn();
    EXPECT_EQ(model.fieldCount(), 4);

    ui.queueAnswer(platform::Answer::No);
    commands.deleteColumn();
    EXPECT_EQ(model.fieldCount(), 4);
    ui.queueAnswer(platform::Answer::Yes);
    commands.deleteColumn();
    EXPECT_EQ(model.fieldCount(), 3);
    EXPECT_EQ(model.field(2).name, "CENA");
    EXPECT_TRUE(ui.unansweredQuestions().empty());
}

// At 64 columns Insert says so before any dialog.
TEST_F(ColumnCommandsTest, InsertWithoutRoomAsksNothing) {
    // 64 one-wide text fields with no rows fill the table to the column limit this test relies on.
    std::vector<std::string> fields;
    for (int i = 1; i <= 64; ++i)
        fields.push_back("F" + std::to_string(i) + ":C:1");
    const dbf::DbfTable layout = editortest::layoutOf(fields);
    model.replaceTable(layout, editortest::rowsOf(layout, {}));
    commands.insertColumn();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(dialogs.opened().empty());
}

TEST_F(ColumnCommandsTest, FindTextOpensTheFindDialogWithTheLastText) {
    // "ven" finds Ventil in row 3 regardless of case. The second text, "VEN", searches on from
    // there and finds nothing, which is the one message.
    dialogs.queue(Step{.find = {"ven", "VEN"}});
    commands.findText();
    EXPECT_EQ(model.currentRow(), 3);
    EXPECT_EQ(model.currentColumn(), 1);
    // The second Find Next goes on from the match and finds no other.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, cp("Hodnota nenalezena !"));

    dialogs.queue(Step{});
    commands.findText();
    ASSERT_EQ(dialogs.opened().size(), 2u);
    EXPECT_EQ(dialogs.opened()[0].kind, Kind::Find);
    EXPECT_EQ(dialogs.opened()[0].texts, std::vector<std::string>{""});
    EXPECT_EQ(dialogs.opened()[1].texts, std::vector<std::string>{"VEN"});
}

TEST_F(ColumnCommandsTest, FindInColumnAndExtremesMoveToTheRow) {
    // POCET "12" is in row 3. The find moves only the row, so the current column stays NAZEV.
    dialogs.queue(Step{.selectColumn = 2, .value = "12"});
    commands.findInColumn();
    EXPECT_EQ(model.currentRow(), 3);
    EXPECT_EQ(model.currentColumn(), 1); // the column stays

    dialogs.queue(Step{.selectColumn = 1, .value = ""});
    commands.findMinimum();
    EXPECT_EQ(model.currentRow(), 3); // 1.25
    dialogs.queue(Step{.selectColumn = 1, .value = ""});
    commands.findMaximum();
    EXPECT_EQ(model.currentRow(), 2); // 10.00
    // A cancelled find leaves the current row at 2, where the maximum search left it.
    dialogs.queueCancel();
    commands.findMinimum();
    EXPECT_EQ(model.currentRow(), 2);
}

// A model with no table loaded: every command must return before it opens a dialog or shows a
// message.
TEST(ColumnCommands, WithoutATableNothingIsAsked) {
    platform::ScriptedUi ui;
    TableModel model;
    Dialogs dialogs(ui);
    ColumnCommands commands(model, ui, dialogs);
    commands.recalculate(Arithmetic::Add);
    commands.fillConstant();
    commands.number();
    commands.removeDiacritics();
    EXPECT_EQ(commands.sum(), std::nullopt);
    EXPECT_EQ(commands.sort(false), std::nullopt);
    commands.changeColumn();
    commands.insertColumn();
    commands.deleteColumn();
    commands.findText();
    commands.findInColumn();
    commands.findMinimum();
    commands.findMaximum();
    EXPECT_TRUE(dialogs.opened().empty());
    EXPECT_TRUE(ui.messages().empty());
}
