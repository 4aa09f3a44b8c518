/*
 * Drives a TableModel through scripted editing commands while an UndoHistory built on the same
 * model records them, and checks that undo and redo walk exactly through the states the table
 * passed. UndoFixture builds the model, the history and every command object over one ScriptedUi
 * and one temporary folder, and run() turns a one-line word command into calls on them. snapshot()
 * turns layout and cells into a string, so two states compare as strings. Each test saves a
 * snapshot after every command that changed the table and then compares the model with those
 * snapshots after each undo or redo.
 */
#include "EditorTestSupport.h"

#include "editor/core/BlockClipboard.h"
#include "editor/core/BlockSorter.h"
#include "editor/core/ColumnOperations.h"
#include "editor/core/ColumnStructure.h"
#include "editor/core/GridCommands.h"
#include "editor/core/PickCommands.h"
#include "editor/core/TableModel.h"
#include "editor/core/UndoHistory.h"
#include "editor/core/testing/ScriptedEditorDialogs.h"
#include "editor/lang/GridoTexts.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using editor::TableModel;
using editor::UndoHistory;
using Arithmetic = editor::ColumnOperations::Arithmetic;

namespace {

// Converts a UTF-8 literal to Windows-1250 bytes, the code page the fixture's clipboard uses, so
// non-ASCII test text is stored in that encoding.
std::string cp1250(const std::string &utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

// Everything that makes up the table: the layout (with offsets and record
// length) and every cell's exact text. Two snapshots are equal exactly when
// the tables are byte for byte the same.
std::string snapshot(const TableModel &model) {
    std::ostringstream out;
    const dbf::DbfTable &table = model.table();
    // Both the header's record count and the model's row count are written, so a change to either
    // one makes the snapshots differ.
    out << table.recordLength << ' ' << table.recordCount << ' ' << model.rowCount() << '\n';
    for (const dbf::DbfField &field : table.fields)
        out << field.name << ' ' << field.type << ' ' << field.length << ' ' << field.decimals << ' '
            << field.offset << '\n';
    // Rows and columns are numbered from 1.
    for (int row = 1; row <= model.rowCount(); ++row) {
        for (int column = 1; column <= model.fieldCount(); ++column) {
            const std::string_view cell = model.cellText(row, column);
            // The length prefix keeps cell boundaries unambiguous: cells "a|" and "" give
            // "2:a||0:|", while "a" and "|" give "1:a|1:||". Trailing spaces count, because the
            // exact text is written.
            out << cell.size() << ':' << cell << '|';
        }
        out << '\n';
    }
    return out.str();
}

// A table with a history, and every command that changes it. Commands are
// written as words: "type 2 1 abc" types abc into cell (2, 1) and leaves the
// cell; "block 2 4" shows rows 2 to 4 as the block; see run().
class UndoFixture {
public:
    // Members are initialised in declaration order, not initializer order, so dir, ui and model
    // already exist when the clipboard, the history and the commands receive them.
    UndoFixture()
        : history(model), grid(model), clipboard(model, ui, dir.path(), platform::CodePage::Windows1250),
          operations(model, ui), structure(model, ui), sorter(model, ui), dialogs(ui),
          pickCommands(model, ui, dialogs) {
        const dbf::DbfTable layout = editortest::layoutOf({"NAZEV:C:6", "CENA:N:7:2", "KOD:C:3"});
        // The rows mix letter case, a Windows-1250 name, a blank price and a blank code, so sorts,
        // diacritics removal and arithmetic meet varied cells. The history already exists here,
        // and a later test shows that replaceTable leaves it empty and clean, so this table is
        // where every undo sequence ends.
        model.replaceTable(layout, editortest::rowsOf(layout, {{"beta", "  12.50", "B"},
                                                               {"Alfa", "3", "a"},
                                                               {"gama", "  -1.00", "c"},
                                                               {cp1250("Žluť"), "100.5", ""},
                                                               {"alfa", "", "A"}}));
        model.setCurrentCell(1, 1);
        model.showCell();
        // Reference table read by the "reference" command. It has two rows, so pickRow 1 or 2 is
        // valid.
        editortest::writeTable(dir.file("ref.dbf"), editortest::layoutOf({"KOD:C:3", "NAZEV:C:8"}),
                               {{"R1", "ref jedna"}, {"R2", "ref dva"}});
        ui.acceptUnscripted(true);
    }

    void run(const std::string &command) {
        std::istringstream in(command);
        std::string verb;
        in >> verb;
        // A number missing from the command is read as 0.
        int a = 0, b = 0, c = 0;
        std::string text;
        if (verb == "type") {
            in >> a >> b;
            // The rest of the line is taken, spaces included, so "type 1 1 a b" types "a b". A
            // command with nothing after the column leaves text empty.
            std::getline(in >> std::ws, text);
            at(a, b);
            model.typeText(text);
            // Leaving the cell is the one thing "type" does beyond "typing". The tests count one
            // cell step for each "type", and leaving an untouched cell makes no step.
            grid.nextCell();
        } else if (verb == "typing") { // typed and still in the cell editor
            in >> a >> b;
            std::getline(in >> std::ws, text);
            at(a, b);
            model.typeText(text);
        } else if (verb == "block") {
            in >> a >> b;
            model.setBlockStart(a);
            model.setBlockEnd(b);
            model.showBlock();
        } else if (verb == "insertRow" || verb == "deleteRow") {
            in >> a;
            // Only the row moves; the command acts on the current row at the current column.
            at(a, model.currentColumn());
            verb == "insertRow" ? grid.insertRow() : grid.deleteRow();
        } else if (verb == "appendRow") {
            // Moving to the last row and calling nextRow adds a row, which the history names
            // kChangeNewRow.
            at(model.rowCount(), 1);
            grid.nextRow();
        } else if (verb == "cut") {
            // Cut and copy act on the block shown at the time, so a "block" command must come
            // first; a block is still shown only if no at() call has run since.
            clipboard.cut();
        } else if (verb == "copy") {
            clipboard.copy();
        } else if (verb == "paste") {
            in >> a;
            at(a, 1);
            clipboard.paste();
        } else if (verb == "add" || verb == "subtract" || verb == "multiply" || verb == "divide") {
            in >> a >> text;
            // Only the four arithmetic verbs reach this branch, so the last arm maps to Divide.
            const Arithmetic operation = verb == "add"        ? Arithmetic::Add
                                         : verb == "subtract" ? Arithmetic::Subtract
                                         : verb == "multiply" ? Arithmetic::Multiply
                                                              : Arithmetic::Divide;
            // a is the column; text is the operand, applied over the shown block.
            operations.recalculate(operation, a, text);
        } else if (verb == "constant") {
            in >> a >> text;
            operations.fillConstant(a, text);
        } else if (verb == "number") {
            in >> a >> text;
            operations.number(a, text);
        } else if (verb == "diacritics") {
            in >> a;
            operations.removeDiacritics(a);
        } else if (verb == "sort" || verb == "sortDown") {
            in >> a;
            sorter.sort(a, verb == "sortDown");
        } else if (verb == "insertColumn" || verb == "changeColumn") {
            std::string name;
            // The type stays 'C' if the command gives none.
            char type = 'C';
            in >> a >> name >> type >> b >> c;
            // Moves to column a, because both structure calls act on the current column.
            at(model.currentRow(), a);
            // b and c come from the command in the order of "insertColumn 2 NOVY C 5 0", for
            // example 5 and 0.
            const dbf::DbfField field{name, type, b, c, 0};
            verb == "insertColumn" ? structure.insertBeforeCurrent(field) : structure.changeCurrent(field);
        } else if (verb == "deleteColumn") {
            in >> a;
            at(model.currentRow(), a);
            // The answer is queued before the call that asks the question; the main test checks
            // that every queued answer was used.
            ui.queueAnswer(platform::Answer::Yes);
            structure.deleteCurrent();
        } else if (verb == "reference") { // F3 picks row `b` of ref.dbf into row `a`
            in >> a >> b;
            at(a, 1);
            // The pick and the file name are both queued before referenceFile runs, because the
            // command reads them while it runs.
            dialogs.queue({.pickRow = b});
            ui.queueOpenFileName(dir.file("ref.dbf"));
            pickCommands.referenceFile();
        } else {
            // Records a failure but lets the test go on, so one wrong command word does not hide
            // later checks.
            ADD_FAILURE() << "unknown command " << command;
        }
    }

    // Hides any shown block first, so the next command sees a block only if a "block" command put
    // one there after this call.
    void at(int row, int column) {
        if (model.blockShown()) model.hideBlock();
        model.setCurrentCell(row, column);
        model.showCell();
    }

    editortest::TempDir dir;
    platform::ScriptedUi ui;
    TableModel model;
    // Built from the model alone, yet it records changes made through every command object below,
    // which all the tests depend on.
    UndoHistory history;
    editor::GridCommands grid;
    editor::BlockClipboard clipboard;
    editor::ColumnOperations operations;
    editor::ColumnStructure structure;
    editor::BlockSorter sorter;
    editor::ScriptedEditorDialogs dialogs;
    editor::PickCommands pickCommands;
};

} // namespace

// Each sequence of commands, taken back step by step, passes through every
// state it went through, back to the start; made again step by step, it
// passes through them again to the end. Each command is one step, named.
TEST(UndoHistory, TakesBackAndMakesAgainEveryKindOfChange) {
    const struct {
        const char *name;
        std::vector<std::string> commands;
        std::vector<std::string_view> steps; // the names of the steps made
    } cases[] = {
        {"cell edits",
         {"type 1 1 novy", "type 2 2 7.5", "type 1 1 znovu"},
         {editor::texts::kChangeCell, editor::texts::kChangeCell, editor::texts::kChangeCell}},
        {"rows inserted, appended and deleted",
         {"insertRow 2", "type 2 1 vlozen", "appendRow", "deleteRow 4"},
         {editor::texts::kChangeInsertRow, editor::texts::kChangeCell, editor::texts::kChangeNewRow,
          editor::texts::kChangeDeleteRow}},
        {"cut and paste",
         {"block 2 3", "cut", "block 1 2", "copy", "paste 3"},
         {editor::texts::kChangeCut, editor::texts::kChangePaste}},
        {"recalculations",
         {"block 1 4", "add 2 1.5", "multiply 2 3", "subtract 2 0.25", "divide 2 2"},
         {editor::texts::kChangeAdd, editor::texts::kChangeMultiply, editor::texts::kChangeSubtract,
          editor::texts::kChangeDivide}},
        {"constant, numbering, diacritics",
         {"block 2 4", "constant 3 X", "number 2 98", "diacritics 1"},
         {editor::texts::kChangeConstant, editor::texts::kChangeNumbering, editor::texts::kChangeDiacritics}},
        {"sorts by text and number",
         {"block 1 5", "sort 1", "block 1 5", "sortDown 2"},
         {editor::texts::kChangeSortAscending, editor::texts::kChangeSortDescending}},
        {"structure",
         {"insertColumn 2 NOVY C 5 0", "type 3 2 abc", "changeColumn 3 CENA N 9 3", "deleteColumn 1"},
         {editor::texts::kChangeInsertColumn, editor::texts::kChangeCell, editor::texts::kChangeColumn,
          editor::texts::kChangeDeleteColumn}},
        {"reference file (F3)",
         {"reference 2 2", "reference 4 1"},
         {editor::texts::kChangeReferenceFile, editor::texts::kChangeReferenceFile}},
        {"a column deleted after edits in it",
         {"type 2 3 q", "block 1 5", "constant 1 Z", "deleteColumn 1"},
         {editor::texts::kChangeCell, editor::texts::kChangeConstant, editor::texts::kChangeDeleteColumn}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UndoFixture f;
        // The first entry is the loaded table, the state that undoing every step must return to.
        std::vector<std::string> states = {snapshot(f.model)};
        for (const std::string &command : c.commands) {
            f.run(command);
            // A state is added only when the table changed, so "block" and "copy" add none. For
            // "cut and paste", the five commands give three states and two steps.
            if (snapshot(f.model) != states.back()) states.push_back(snapshot(f.model));
        }
        // One history step for each named change, no more.
        ASSERT_EQ(f.history.stepCount(), c.steps.size());
        ASSERT_EQ(states.size(), c.steps.size() + 1);
        // Steps are taken back from the last one. Undoing step s must leave the model equal to
        // states[s-1].
        for (std::size_t step = c.steps.size(); step > 0; --step) {
            EXPECT_EQ(f.history.undoName(), c.steps[step - 1]);
            ASSERT_TRUE(f.history.undo());
            EXPECT_EQ(snapshot(f.model), states[step - 1]) << "after taking back step " << step;
        }
        // One more undo fails: the history is at its start.
        EXPECT_FALSE(f.history.undo());
        // Back at the loaded table, the document counts as unmodified again.
        EXPECT_TRUE(f.history.isClean());
        for (std::size_t step = 1; step <= c.steps.size(); ++step) {
            EXPECT_EQ(f.history.redoName(), c.steps[step - 1]);
            ASSERT_TRUE(f.history.redo());
            EXPECT_EQ(snapshot(f.model), states[step]) << "after making step " << step << " again";
        }
        EXPECT_FALSE(f.history.redo());
        // After redoing all steps, the table differs from the loaded one, so it is modified.
        EXPECT_FALSE(f.history.isClean());
        // Every answer a command queued, such as the Yes for deleting a column, was asked for and
        // used.
        EXPECT_TRUE(f.ui.unansweredQuestions().empty());
    }
}

// Commands that change nothing make no step: leaving a cell without typing,
// typing the text it has, a constant equal to every cell, a sorted block.
TEST(UndoHistory, CommandsThatChangeNothingMakeNoStep) {
    UndoFixture f;
    // Cell (1, 1) already holds "beta".
    f.run("type 1 1 beta");
    // Leaves a cell without typing, then moves on a row without a change.
    f.grid.nextCell();
    f.grid.nextRow();
    f.run("block 1 1");
    // The only row in the block already holds 12.50 in CENA.
    f.run("constant 2 12.5");
    f.run("block 1 5");
    // The first sort reorders KOD. The second sort, on the same rows, finds them already in order.
    f.run("sort 3");
    f.run("block 1 5");
    f.run("sort 3");
    EXPECT_EQ(f.history.stepCount(), 1u); // the first sort
    EXPECT_EQ(f.history.undoName(), editor::texts::kChangeSortAscending);
}

// The randomised form: any sequence of changes, taken back one by one,
// passes through every earlier state to the start, and made again, to the end.
TEST(UndoHistory, RandomSequencesComeBackExactly) {
    // The placeholders are filled for each draw: @R is a row, @R2 a row at or below it, and @C and
    // @C2 are columns drawn separately.
    const std::vector<std::string> commands = {
        "type @R @C new",
        "type @R @C 42.125",
        "type @R @C ",
        "insertRow @R",
        "deleteRow @R",
        "appendRow",
        "block @R @R2",
        "cut",
        "copy",
        "paste @R",
        "add @C2 2.5",
        "multiply @C2 -3",
        "divide @C2 7",
        "constant @C abc",
        "number @C2 5",
        "diacritics @C",
        "sort @C",
        "sortDown @C",
        "insertColumn @C X C 4 0",
        "deleteColumn @C",
        "changeColumn @C Y N 8 2",
        "changeColumn @C Z C 2 0",
        "reference @R 2",
    };
    // A fixed seed makes each of the 25 runs repeat exactly, and the trace names the seed that
    // failed.
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        UndoFixture f;
        std::vector<std::string> states = {snapshot(f.model)};
        std::vector<std::string> done;
        for (int k = 0; k < 30; ++k) {
            std::string command = commands[random() % commands.size()];
            // At least 1, so the modulo never divides by zero once every row or column has been
            // deleted.
            const int rows = std::max(f.model.rowCount(), 1);
            const int columns = std::max(f.model.fieldCount(), 1);
            const int row = 1 + static_cast<int>(random() % rows);
            auto replace = [&](const std::string &word, const std::string &with) {
                for (std::size_t at; (at = command.find(word)) != std::string::npos;)
                    command.replace(at, word.size(), with);
            };
            // @R2 must be replaced before @R, which is its prefix: with row 3, replacing "@R"
            // first would turn "@R2" into "32". The end row is row plus 0 to 2, capped at the row
            // count: with 5 rows, row 4 and a draw of 2, it is min(5, 6) = 5.
            replace("@R2", std::to_string(std::min(rows, row + static_cast<int>(random() % 3))));
            replace("@C2", std::to_string(1 + random() % columns));
            replace("@R", std::to_string(row));
            replace("@C", std::to_string(1 + random() % columns));
            // Every other command starts at column 1 of the drawn row, and at() hides any block.
            // Cut, copy and block keep the block they find.
            if (command.rfind("block", 0) != 0 && command != "cut" && command != "copy")
                f.at(std::min(row, f.model.rowCount()), 1);
            // Column operations and sorts need a shown block, so rows from the drawn row to the
            // last are shown after at() hid the previous block.
            if (command.find("add") == 0 || command.find("multiply") == 0 || command.find("divide") == 0 ||
                command.find("constant") == 0 || command.find("number") == 0 || command.find("sort") == 0) {
                f.run("block " + std::to_string(row) + " " + std::to_string(rows));
            }
            // Cut needs a shown block; copy may run without one.
            if (command == "cut" && !f.model.blockShown())
                f.run("block " + std::to_string(row) + " " + std::to_string(rows));
            f.run(command);
            done.push_back(command);
            if (snapshot(f.model) != states.back()) states.push_back(snapshot(f.model));
        }
        // Every change made exactly one step, and every command that changed nothing made none.
        ASSERT_EQ(f.history.stepCount() + 1, states.size());
        for (std::size_t step = states.size() - 1; step > 0; --step) {
            ASSERT_TRUE(f.history.undo());
            ASSERT_EQ(snapshot(f.model), states[step - 1]) << "taking back step " << step;
        }
        EXPECT_FALSE(f.history.canUndo());
        for (std::size_t step = 1; step < states.size(); ++step) {
            ASSERT_TRUE(f.history.redo());
            ASSERT_EQ(snapshot(f.model), states[step]) << "making step " << step << " again";
        }
        EXPECT_FALSE(f.history.canRedo());
    }
}

// Undo puts the user back where the change was made: the current cell and
// a block shown before the command (a sort's block, a cut's rows).
TEST(UndoHistory, UndoReturnsToTheCellAndBlockOfTheChange) {
    UndoFixture f;
    // Row 4's CENA held "100.5" before this edit.
    f.run("type 4 2 9");
    f.at(1, 1);
    // Undo returns to the changed cell, although the cursor was moved to (1, 1), and the cell
    // editor shows the restored text.
    f.history.undo();
    EXPECT_EQ(f.model.currentRow(), 4);
    EXPECT_EQ(f.model.currentColumn(), 2);
    EXPECT_EQ(f.model.editorText(), "100.5");

    f.run("block 2 4");
    f.run("sortDown 1");
    // The sort leaves no block shown. Undo shows rows 2 to 4 again, and redo hides them again.
    EXPECT_FALSE(f.model.blockShown());
    f.history.undo();
    EXPECT_TRUE(f.model.blockShown());
    EXPECT_EQ(f.model.blockRows(), std::make_pair(2, 4));
    f.history.redo();
    EXPECT_FALSE(f.model.blockShown());
}

// A new change after undos drops the steps that could have been made again.
TEST(UndoHistory, ANewChangeDropsTheRedoSteps) {
    UndoFixture f;
    f.run("type 1 1 a");
    f.run("type 1 1 b");
    // Takes back "b", so redo could make it again.
    f.history.undo();
    EXPECT_TRUE(f.history.canRedo());
    f.run("type 2 1 c");
    EXPECT_FALSE(f.history.canRedo());
    // The two steps are "a" and "c"; "b" is gone.
    EXPECT_EQ(f.history.stepCount(), 2u);
    f.history.undo();
    f.history.undo();
    EXPECT_EQ(f.model.cellText(1, 1), "beta");
    EXPECT_EQ(f.model.cellText(2, 1), "Alfa");
}

// The history keeps what a change needs, not the table: a column operation
// over many rows keeps that column's old texts, a sort its permutation; when
// the steps hold more than the budget, the oldest are forgotten.
TEST(UndoHistory, HoldsLittleAndStaysWithinItsBudget) {
    TableModel model;
    // A budget of 4 << 20 bytes, that is 4 MiB.
    UndoHistory history(model, 4u << 20);
    editortest::fillNumberedTable(model, 20000); // A, B, N: about 20 bytes a row
    platform::ScriptedUi ui;
    editor::ColumnOperations operations(model, ui);
    editor::BlockSorter sorter(model, ui);
    // A block over all 20000 rows.
    model.setBlockStart(1);
    model.setBlockEnd(model.rowCount());
    model.showBlock();
    operations.fillConstant(1, "x");
    const std::size_t columnStep = history.bytes();
    // Under 32 bytes a row: 640000 bytes for the step.
    EXPECT_LT(columnStep, 20000u * 32); // the old texts of one column and where they were
    // The block is shown anew before each command, so each command acts on all rows.
    model.showBlock();
    sorter.sort(3, true);
    // The sort's step must stay under 4 bytes a row plus 1024, that is 81024 bytes.
    EXPECT_LT(history.bytes() - columnStep, 20000u * 4 + 1024); // the permutation

    // Values alternate ("y" for even k, "x" for odd k), so each fill changes every cell and makes
    // a step. Together with the two steps above, that would be 42 steps without a budget.
    for (int k = 0; k < 40; ++k) {
        model.showBlock();
        operations.fillConstant(1, k % 2 ? "x" : "y");
    }
    EXPECT_LE(history.bytes(), 4u << 20);
    // Fewer than 42 steps, so the oldest were dropped to stay within the budget.
    EXPECT_LT(history.stepCount(), 42u);
    EXPECT_FALSE(history.isClean());
    while (history.undo()) {
    }
    // The table's first state is out of reach: it stays modified.
    EXPECT_FALSE(history.isClean());
    // After every undo that is still possible, column 1 still starts with "x", not with its loaded
    // text.
    EXPECT_EQ(model.cellText(1, 1).substr(0, 1), "x");
}

// Loading another table forgets the history of the previous one.
TEST(UndoHistory, ReplacingTheTableClearsTheHistory) {
    UndoFixture f;
    f.run("type 1 1 a");
    f.history.undo();
    // A new change after the undo, so the history now has an undo step and no redo step.
    f.run("type 1 1 b");
    ASSERT_TRUE(f.history.canUndo());
    const dbf::DbfTable layout = editortest::layoutOf({"X:C:2"});
    // Replacing the table, as loading another file does, must drop both directions of the history.
    f.model.replaceTable(layout, editortest::rowsOf(layout, {{"1"}}));
    EXPECT_FALSE(f.history.canUndo());
    EXPECT_FALSE(f.history.canRedo());
    EXPECT_TRUE(f.history.isClean());
}
