/*
 * Tests the structural column edits that ColumnStructure makes on a TableModel's layout, and the
 * dialog models that collect their settings. ColumnStructure inserts, deletes or changes a field,
 * recomputes field offsets and record length, and asks or warns through a ScriptedUi whose queued
 * answers are returned to its questions. ColumnDialogModel opens on the current column, turns the
 * chosen type into length and decimals rules, and validates in a fixed order, returning the first
 * failing message. ValueDialogModel lets the user pick a column and a value of bounded length.
 */
#include "EditorTestSupport.h"

#include "editor/core/ColumnDialogModel.h"
#include "editor/core/ColumnStructure.h"
#include "editor/core/TableModel.h"
#include "editor/core/ValueDialogModel.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::ColumnDialogModel;
using editor::ColumnStructure;
using editor::TableModel;

namespace {

// Converts UTF-8 literals to Windows-1250, the code page the dialogs and UI messages use in these
// tests.
std::string cp(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

// Five columns A … E of lengths 1 … 5, three rows "<column><row>".
void loadFiveColumns(TableModel &model, int currentColumn) {
    // Field offsets start at 0 after the record's one-byte flag: A at 0, B at 1, C at 3, D at 6
    // and E at 10, giving a record length of 1 + 15 = 16. B holds the row number and D holds
    // "<row>.50".
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:1", "B:N:2", "C:C:3", "D:N:4:2", "E:C:5"});
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= 3; ++r)
        rows.push_back({"a", std::to_string(r), "c" + std::to_string(r), std::to_string(r) + ".50", "e"});
    model.replaceTable(layout, editortest::rowsOf(layout, rows));
    // The cursor goes to row 2 of the given column, and showCell opens it, so typeText and
    // deleteCurrent act on that column.
    model.setCurrentCell(2, currentColumn);
    model.showCell();
}

// Columns are numbered from 1, so the names come back in layout order.
std::vector<std::string> fieldNames(const TableModel &model) {
    std::vector<std::string> names;
    for (int column = 1; column <= model.fieldCount(); ++column)
        names.push_back(model.field(column).name);
    return names;
}

} // namespace

TEST(ColumnStructure, InsertsAnEmptyColumnBeforeTheCurrentOne) {
    TableModel model;
    platform::ScriptedUi ui;
    loadFiveColumns(model, 2);
    // Inserting stores the pending typing first. The "7" therefore lands in column B,
    // right-aligned as " 7" in its width of 2, before B moves to column 3.
    model.typeText("7"); // typing is stored first
    const int oldRecordLength = model.table().computedRecordLength();
    // The six-byte column shifts B to offset 1 + 6 = 7 and grows the record from 16 to 22 bytes.
    // Its cells start empty, and the cursor stays at column 2, row 2, which is now the new column.
    ColumnStructure(model, ui).insertBeforeCurrent(dbf::DbfField{"NEW", 'C', 6, 0, 0});
    EXPECT_EQ(fieldNames(model), (std::vector<std::string>{"A", "NEW", "B", "C", "D", "E"}));
    EXPECT_EQ(model.table().recordLength, oldRecordLength + 6);
    EXPECT_EQ(model.field(3).offset, 1 + 6);
    EXPECT_EQ(editortest::columnTexts(model, 2), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(editortest::columnTexts(model, 3), (std::vector<std::string>{"1", " 7", "3"}));
    EXPECT_EQ(model.currentColumn(), 2);
    EXPECT_EQ(model.currentRow(), 2);
}

// deleteCurrent asks exactly one question. Yes removes the column; No keeps all five. Deleting the
// middle column keeps the cursor index 3, now on D, while deleting the last one moves it left to
// 4. In every case the stored record length must equal the length computed from the fields.
TEST(ColumnStructure, DeletesTheCurrentColumn) {
    const struct {
        const char *name;
        int column;
        platform::Answer answer;
        std::vector<std::string> wantNames;
        int wantColumn;
    } cases[] = {
        {"middle column", 3, platform::Answer::Yes, {"A", "B", "D", "E"}, 3},
        {"last column moves the cursor left", 5, platform::Answer::Yes, {"A", "B", "C", "D"}, 4},
        {"answered no", 3, platform::Answer::No, {"A", "B", "C", "D", "E"}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TableModel model;
        platform::ScriptedUi ui;
        ui.queueAnswer(c.answer);
        loadFiveColumns(model, c.column);
        ColumnStructure(model, ui).deleteCurrent();
        EXPECT_EQ(fieldNames(model), c.wantNames);
        EXPECT_EQ(model.currentColumn(), c.wantColumn);
        EXPECT_EQ(model.table().recordLength, model.table().computedRecordLength());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, cp("Opravdu zrušit sloupec ?"));
        EXPECT_EQ(ui.messages()[0].title, "GRIDO dotaz !");
        // An empty queue shows that the one queued answer was used by the question.
        EXPECT_TRUE(ui.unansweredQuestions().empty());
    }
}

// With one column left, nothing is asked: deleteCurrent shows a single OK-only message and returns
// false.
TEST(ColumnStructure, KeepsTheOnlyColumn) {
    TableModel model;
    platform::ScriptedUi ui;
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:4"});
    model.replaceTable(layout, editortest::rowsOf(layout, {{"x"}}));
    EXPECT_FALSE(ColumnStructure(model, ui).deleteCurrent());
    EXPECT_EQ(model.fieldCount(), 1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].buttons, platform::MessageButtons::Ok);
}

// With 64 columns already present, canInsert refuses and reports it in one message.
TEST(ColumnStructure, RefusesASixtyFifthColumn) {
    TableModel model;
    platform::ScriptedUi ui;
    std::vector<std::string> fields;
    for (int i = 1; i <= 64; ++i)
        fields.push_back("F" + std::to_string(i) + ":C:2");
    const dbf::DbfTable layout = editortest::layoutOf(fields);
    // A single row given with no cell values.
    model.replaceTable(layout, editortest::rowsOf(layout, {{}}));
    EXPECT_FALSE(ColumnStructure(model, ui).canInsert());
    EXPECT_EQ(ui.messages().size(), 1u);
}

// Changing D from N:4:2 to N:6:0 renames it, moves E to offset 1 + 2 + 3 + 6 = 12, and grows the
// record to 18 bytes. The cells still read "1.50" and so on in the model.
TEST(ColumnStructure, ChangingDecimalsKeepsTheCellsUntilSaved) {
    TableModel model;
    platform::ScriptedUi ui;
    loadFiveColumns(model, 4);
    ColumnStructure(model, ui).changeCurrent(dbf::DbfField{"PRICE", 'N', 6, 0, 0});
    EXPECT_EQ(model.field(4).name, "PRICE");
    EXPECT_EQ(model.field(5).offset, 1 + 2 + 3 + 6);
    EXPECT_EQ(model.table().recordLength, 1 + 1 + 2 + 3 + 6 + 5);
    EXPECT_EQ(editortest::columnTexts(model, 4), (std::vector<std::string>{"1.50", "2.50", "3.50"}));
    // Only when a record is formatted under the new layout does the value change. Row 1's "1.50"
    // becomes "     2", rounded to no decimals in width 6, at byte 7, just after the flag byte and
    // columns A, B and C.
    dbf::DbfTable record = model.table();
    model.readRowValues(1, record);
    EXPECT_EQ(dbf::Dbf::formatRecord(record).text.substr(1 + 1 + 2 + 3, 6), "     2");
}

// The Change dialog copies the current column's name and length. The type index maps C to 0, N to
// 1 and D to 2, while L is not in the list and gives -1. For C and D the decimals box is disabled
// and shows an empty text.
TEST(ColumnDialogModel, OpensAsACopyOfTheCurrentColumn) {
    TableModel model;
    const dbf::DbfTable layout = editortest::layoutOf({"T:C:10", "P:N:8:2", "W:D:8", "L:L:1"});
    model.replaceTable(layout, editortest::rowsOf(layout, {{}}));
    const struct {
        int column;
        int typeIndex;
        bool decimalsEnabled;
        const char *decimals;
    } cases[] = {{1, 0, false, ""}, {2, 1, true, "2"}, {3, 2, false, ""}, {4, -1, true, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        model.setCurrentCell(1, c.column);
        const ColumnDialogModel dialog(model, ColumnDialogModel::Purpose::Change);
        EXPECT_EQ(dialog.name(), model.field(c.column).name);
        EXPECT_EQ(dialog.lengthText(), std::to_string(model.field(c.column).length));
        EXPECT_EQ(dialog.typeIndex(), c.typeIndex);
        EXPECT_EQ(dialog.decimalsEnabled(), c.decimalsEnabled);
        EXPECT_EQ(dialog.decimalsText(), c.decimals);
    }
}

// The current column is SMALL, the 32nd, so a record is 1 + 31·128 = 3969 bytes plus the typed
// length. Length 127 reaches exactly 4096 and is accepted, while 128 passes the field limit but
// makes 4097 and is refused. Each case expects only the first failing check. The name check
// ignores case, so "big" clashes with BIG. Its own name is free only when changing.
TEST(ColumnDialogModel, ValidatesInOrder) {
    const struct {
        const char *name;
        ColumnDialogModel::Purpose purpose;
        const char *fieldName;
        const char *length;
        const char *decimals;
        int type;
        const char *wantMessage; // UTF-8; nullptr when accepted
    } cases[] = {
        {"length 0", ColumnDialogModel::Purpose::Change, "X", "0", "", 0,
         "Šířka sloupce musí být alespoň 1 !"},
        {"length not a number", ColumnDialogModel::Purpose::Change, "X", "abc", "", 0,
         "Šířka sloupce musí být alespoň 1 !"},
        {"decimals equal to the length", ColumnDialogModel::Purpose::Change, "X", "4", "4", 1,
         "Počet des. míst musí být menší než šířka !"},
        {"length 1 without decimals", ColumnDialogModel::Purpose::Change, "X", "1", "0", 1, nullptr},
        {"field length limit", ColumnDialogModel::Purpose::Change, "X", "129", "", 0,
         "Šířka sloupce může být nejvýše 128 !"},
        {"name of eleven characters", ColumnDialogModel::Purpose::Change, "ABCDEFGHIJK", "5", "", 0,
         "Název sloupce musí mít 1 až 10 znaků bez mezer !"},
        {"empty name", ColumnDialogModel::Purpose::Change, "", "5", "", 0,
         "Název sloupce musí mít 1 až 10 znaků bez mezer !"},
        {"name with a blank", ColumnDialogModel::Purpose::Change, "A B", "5", "", 0,
         "Název sloupce musí mít 1 až 10 znaků bez mezer !"},
        {"name of ten characters", ColumnDialogModel::Purpose::Change, "ABCDEFGHIJ", "5", "", 0, nullptr},
        {"name of another column", ColumnDialogModel::Purpose::Change, "big", "5", "", 0,
         "Sloupec big v tabulce již je !"},
        {"own name when changing", ColumnDialogModel::Purpose::Change, "small", "5", "", 0, nullptr},
        {"own name when inserting", ColumnDialogModel::Purpose::Insert, "small", "5", "", 0,
         "Sloupec small v tabulce již je !"},
        {"record of 4096 bytes", ColumnDialogModel::Purpose::Change, "X", "127", "", 0, nullptr},
        {"record beyond 4096 bytes", ColumnDialogModel::Purpose::Change, "X", "128", "", 0,
         "Délka věty by přesáhla 4096 znaků !"},
    };
    // 31 columns of 128 and the current one: 1 + 3968 + current length.
    std::vector<std::string> fields;
    for (int i = 1; i <= 30; ++i)
        fields.push_back("F" + std::to_string(i) + ":C:128");
    fields.push_back("BIG:C:128");
    fields.push_back("SMALL:C:5");
    const dbf::DbfTable layout = editortest::layoutOf(fields);
    TableModel model;
    model.replaceTable(layout, editortest::rowsOf(layout, {{}}));
    model.setCurrentCell(1, 32);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new dialog, so nothing typed in one case carries over to the next.
        ColumnDialogModel dialog(model, c.purpose);
        dialog.setName(c.fieldName);
        dialog.setLengthText(c.length);
        dialog.setDecimalsText(c.decimals);
        dialog.chooseType(c.type);
        // No value means the input was accepted; otherwise the message comes in Windows-1250.
        // value_or("accepted") makes a wrong acceptance readable in the failure output.
        const std::optional<std::string> message = dialog.validate();
        if (c.wantMessage)
            EXPECT_EQ(message.value_or("accepted"), cp(c.wantMessage));
        else
            EXPECT_FALSE(message.has_value()) << *message;
    }
}

TEST(ColumnDialogModel, RefusesAColumnWithoutAType) {
    // A column of a type the list does not offer opens with no type chosen.
    TableModel model;
    const dbf::DbfTable layout = editortest::layoutOf({"L:L:5"});
    model.replaceTable(layout, editortest::rowsOf(layout, {{}}));
    // The type list offers no L, so the dialog opens with type index -1, and validate rejects it
    // even though the name and length are fine.
    const ColumnDialogModel dialog(model, ColumnDialogModel::Purpose::Change);
    EXPECT_EQ(dialog.validate().value_or("accepted"), cp("Chybný druh sloupce !"));
}

TEST(ColumnDialogModel, ChoosingTheDateTypeGivesADateField) {
    TableModel model;
    const dbf::DbfTable layout = editortest::layoutOf({"P:N:12:2"});
    model.replaceTable(layout, editortest::rowsOf(layout, {{}}));
    ColumnDialogModel dialog(model, ColumnDialogModel::Purpose::Change);
    // Choosing the date type, index 2, disables decimals and sets the length text to 8. The
    // resulting field is D/8/0, even though the column was N:12:2.
    dialog.chooseType(2);
    EXPECT_FALSE(dialog.decimalsEnabled());
    EXPECT_EQ(dialog.lengthText(), "8");
    EXPECT_FALSE(dialog.validate().has_value());
    EXPECT_EQ(dialog.field().type, 'D');
    EXPECT_EQ(dialog.field().length, 8);
    EXPECT_EQ(dialog.field().decimals, 0);

    // Text columns carry no decimals even when the disabled box holds some.
    dialog.chooseType(1);
    // Decimals typed while the numeric type is chosen are dropped once the text type, index 0, is
    // chosen.
    dialog.setDecimalsText("3");
    dialog.setLengthText("9");
    dialog.chooseType(0);
    EXPECT_FALSE(dialog.validate().has_value());
    EXPECT_EQ(dialog.field().decimals, 0);
}

TEST(ValueDialogModel, ListsTheColumnsAndNeedsOne) {
    TableModel model;
    // fillNumberedTable gives the columns A, B and N.
    editortest::fillNumberedTable(model, 2);
    editor::ValueDialogModel dialog(model, true);
    EXPECT_EQ(dialog.columnNames(), (std::vector<std::string>{"A", "B", "N"}));
    EXPECT_EQ(dialog.column(), 1);
    EXPECT_TRUE(dialog.columnOnly());
    // select takes a 0-based list index, while column() reports the 1-based column, so index 2
    // selects column 3. Index 3 lies past the three names, which leaves nothing to accept.
    dialog.select(2);
    EXPECT_EQ(dialog.column(), 3);
    dialog.select(3);
    EXPECT_FALSE(dialog.canAccept());
    // setValue keeps at most 255 characters of the 300 given.
    dialog.setValue(std::string(300, 'x'));
    EXPECT_EQ(dialog.value().size(), 255u);
}
