/*
 * Tests column-wide edits that ColumnOperations makes on a TableModel: arithmetic on the cells of
 * the shown block, constant fill and numbering, Czech diacritic removal and column sums, together
 * with the two leading-number readers they rely on. Each case builds a fresh model with loadColumn
 * and runs one operation against a ScriptedUi that records every message. The checks cover the
 * cell texts as stored in the field's fixed width, the rows left outside the block, whether the
 * block stays shown, and what the UI was told.
 */
#include "EditorTestSupport.h"

#include "dbf/LeadingNumber.h"
#include "editor/core/ColumnOperations.h"
#include "editor/core/Diacritics.h"
#include "editor/core/NumericPrefix.h"
#include "editor/core/TableModel.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::ColumnOperations;
using editor::TableModel;
using Op = editor::ColumnOperations::Arithmetic;

namespace {

// Literals are written in UTF-8 and converted to Windows-1250 bytes, so that expected texts
// compare equal to what the model stores and the UI receives.
std::string cp(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

// A one-column table with these cells, rows first … last marked as the shown block.
void loadColumn(TableModel &model, const std::string &field, const std::vector<std::string> &cells, int first,
                int last) {
    // Column 1 is the field under test, given as name:type:length[:decimals]; column 2 is a
    // two-character filler holding "x" in every row.
    const dbf::DbfTable layout = editortest::layoutOf({field, "X:C:2"});
    std::vector<std::vector<std::string>> rows;
    for (const std::string &cell : cells)
        rows.push_back({cell, "x"});
    model.replaceTable(layout, editortest::rowsOf(layout, rows));
    model.setCurrentCell(1, 2);
    model.showCell();
    // The block is set only after a cell is shown, and the block itself is shown last; the
    // arithmetic cases then expect blockShown() to stay true after recalculating.
    model.setBlockStart(first);
    model.setBlockEnd(last);
    model.showBlock();
}

} // namespace

// leadingNumber reads the whole decimal number after leading blanks, including a fraction and an
// exponent, while NumericPrefix::integer stops at the first character that is not a digit. For
// example, "1.5e2" gives 150.0 but 1, and "-3.9" gives -3.9 but -3. A comma ends the number, so
// "12,5" gives 12. Text with no digits up front, such as "inf", "0x1A" or a lone sign, gives zero.
TEST(NumericPrefix, ReadsTheLeadingNumber) {
    const struct {
        const char *text;
        double value;
        long long integer;
    } cases[] = {
        {"  12.75abc", 12.75, 12}, {"12,5", 12.0, 12}, {"-3.9", -3.9, -3}, {"+7", 7.0, 7},
        {"1.5e2", 150.0, 1},       {".5", 0.5, 0},     {"abc", 0.0, 0},    {"", 0.0, 0},
        {"inf", 0.0, 0},           {"0x1A", 0.0, 0},   {"  -", 0.0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(dbf::leadingNumber(c.text), c.value);
        EXPECT_EQ(editor::NumericPrefix::integer(c.text), c.integer);
    }
}

TEST(ColumnOperations, RecalculatesTheBlockCells) {
    const struct {
        const char *name;
        const char *field;
        const char *cell;
        Op op;
        const char *value;
        const char *want;
    } cases[] = {
        {"add to two decimals", "V:N:6:2", "10.00", Op::Add, "1.5", " 11.50"},
        {"character column keeps the first characters", "V:C:4", "10.00", Op::Add, "1.5", "11.5"},
        {"decimal comma reads the whole part", "V:N:6:2", "0", Op::Add, "12,5", " 12.00"},
        {"subtract", "V:N:6:2", "10.00", Op::Subtract, "0.25", "  9.75"},
        {"subtract a text changes nothing", "V:N:6:2", "10.00", Op::Subtract, "abc", " 10.00"},
        {"multiply by a text gives zero", "V:N:6:2", "10.00", Op::Multiply, "abc", "  0.00"},
        {"multiply", "V:N:8:3", "2.5", Op::Multiply, "-4", " -10.000"},
        {"divide rounds to the decimals", "V:N:6:2", "10", Op::Divide, "3", "  3.33"},
        {"too wide for the field", "V:N:4:2", "99.00", Op::Multiply, "100", "9900.00"},
        {"empty cell counts as zero", "V:N:3:0", "", Op::Add, "5", "  5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TableModel model;
        platform::ScriptedUi ui;
        // All three rows hold the same text, but only rows 1 and 2 form the block, so row 3 shows
        // whether rows outside the block were left alone.
        loadColumn(model, c.field, {c.cell, c.cell, c.cell}, 1, 2);
        EXPECT_TRUE(ColumnOperations(model, ui).recalculate(c.op, 1, c.value));
        EXPECT_EQ(model.cellText(1, 1), c.want);
        EXPECT_EQ(model.cellText(2, 1), c.want);
        EXPECT_EQ(model.cellText(3, 1), c.cell) << "row outside the block";
        EXPECT_TRUE(model.blockShown());
        EXPECT_TRUE(ui.messages().empty());
    }
}

// Each of these values reads as zero, so recalculate returns false and shows exactly one
// exclamation message. The cells read back exactly as loaded, which shows that nothing was even
// reformatted.
TEST(ColumnOperations, DivisionByZeroChangesNothingAndSaysSo) {
    for (const char *value : {"0", "", "abc", "0.000"}) {
        SCOPED_TRACE(value);
        TableModel model;
        platform::ScriptedUi ui;
        loadColumn(model, "V:N:6:2", {"10.00", "5.00"}, 1, 2);
        EXPECT_FALSE(ColumnOperations(model, ui).recalculate(Op::Divide, 1, value));
        EXPECT_EQ(editortest::columnTexts(model, 1), (std::vector<std::string>{"10.00", "5.00"}));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
        EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Exclamation);
    }
}

// A hidden block makes requireBlock fail with one error. Once the block is shown it passes, and
// the message count stays at one, so success shows nothing.
TEST(ColumnOperations, BlockCommandsNeedAShownBlock) {
    TableModel model;
    platform::ScriptedUi ui;
    loadColumn(model, "V:N:6:2", {"1"}, 1, 1);
    model.hideBlock();
    EXPECT_FALSE(ColumnOperations(model, ui).requireBlock());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, cp("Musí být proveden výběr řádků !"));
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
    model.showBlock();
    EXPECT_TRUE(ColumnOperations(model, ui).requireBlock());
    EXPECT_EQ(ui.messages().size(), 1u);
}

// number writes consecutive integers starting at the whole part of the value: "98" gives 98, 99,
// 100, and "-1.9" gives -1.0, 0.0, 1.0. fillConstant formats its value once and writes it to every
// block row. Row 4 ("z") lies outside the block 1…3 and keeps its text.
TEST(ColumnOperations, ConstantAndNumbering) {
    const struct {
        const char *name;
        const char *field;
        bool numbering;
        const char *value;
        std::vector<std::string> want;
    } cases[] = {
        {"numbering past the width of two digits", "V:N:3:0", true, "98", {" 98", " 99", "100", "z"}},
        {"numbering from a decimal value takes its whole part",
         "V:N:5:1",
         true,
         "-1.9",
         {" -1.0", "  0.0", "  1.0", "z"}},
        {"numbering from no number starts at zero", "V:C:3", true, "x", {"0  ", "1  ", "2  ", "z"}},
        {"empty constant gives zeros", "V:N:6:2", false, "", {"  0.00", "  0.00", "  0.00", "z"}},
        {"empty constant gives blanks", "V:C:4", false, "", {"    ", "    ", "    ", "z"}},
        {"constant is formatted once", "V:N:6:2", false, "12,5", {" 12.00", " 12.00", " 12.00", "z"}},
        {"constant is cut to the field", "V:C:3", false, "abcdef", {"abc", "abc", "abc", "z"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TableModel model;
        platform::ScriptedUi ui;
        loadColumn(model, c.field, {"a", "b", "c", "z"}, 1, 3);
        ColumnOperations operations(model, ui);
        if (c.numbering)
            operations.number(1, c.value);
        else
            operations.fillConstant(1, c.value);
        EXPECT_EQ(editortest::columnTexts(model, 1), c.want);
    }
}

// Only the Czech accented letters are mapped to their base letters. Umlauts and the Slovak,
// Polish, Turkish and Hungarian letters in the fourth case come back unchanged. Both sides go
// through Windows-1250, so the comparison is made on bytes of that code page.
TEST(ColumnOperations, RemovesOnlyTheCzechDiacritics) {
    const struct {
        const char *from;
        const char *to;
    } cases[] = {
        {"Žluťoučký kůň", "Zlutoucky kun"},
        {"Müller", "Müller"},
        {"ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťÚúŮůÝýŽž", "AaCcDdEeEeIiNnOoRrSsTtUuUuYyZz"},
        {"äöüÄÖÜĺľŕŁłŚśŹźŞşŐő", "äöüÄÖÜĺľŕŁłŚśŹźŞşŐő"},
        {"plain 123 !?", "plain 123 !?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(editor::Diacritics::removed(cp(c.from)), cp(c.to));
    }

    // Every row of the chosen column, block or not; other columns stay.
    TableModel model;
    platform::ScriptedUi ui;
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:20", "B:C:20"});
    model.replaceTable(
        layout, editortest::rowsOf(layout, {{cp("Žluťoučký kůň"), cp("kůň")}, {cp("Říp"), cp("Říp")}}));
    ColumnOperations(model, ui).removeDiacritics(1);
    EXPECT_EQ(editortest::columnTexts(model, 1), (std::vector<std::string>{"Zlutoucky kun", "Rip"}));
    EXPECT_EQ(editortest::columnTexts(model, 2), (std::vector<std::string>{cp("kůň"), cp("Říp")}));
}

// The block covers rows 2–3, and "abc" counts as zero there, so the sum is -0.5. Hiding the block
// sums all four rows: 10.25 + 0 - 0.5 + 100 = 109.75. sumText always prints two decimals, so 1/3
// becomes 0.33 and -2 becomes -2.00.
TEST(ColumnOperations, SumsTheBlockOrEveryRow) {
    TableModel model;
    platform::ScriptedUi ui;
    loadColumn(model, "V:N:8:2", {"10.25", "abc", "-0.5", "100"}, 2, 3);
    ColumnOperations operations(model, ui);
    EXPECT_DOUBLE_EQ(operations.sum(1), -0.5);
    model.hideBlock();
    EXPECT_DOUBLE_EQ(operations.sum(1), 109.75);
    EXPECT_EQ(ColumnOperations::sumText(109.75), cp("Součet: 109.75"));
    EXPECT_EQ(ColumnOperations::sumText(1.0 / 3.0), cp("Součet: 0.33"));
    EXPECT_EQ(ColumnOperations::sumText(-2), cp("Součet: -2.00"));
}
