#include "EditorTestSupport.h"

#include "editor/core/BlockSorter.h"
#include "editor/core/TableModel.h"
#include "editor/core/UndoHistory.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using editor::BlockSorter;
using editor::TableModel;

namespace {

// The order of the sort, written out from its rules (and calling nothing of
// the code it checks).
//
// Numbers (field types E, F, N, S) compare by the number at the start of the
// text: blanks, a sign, digits with a decimal point, an exponent; a text that
// does not start with one is 0.
double referenceNumber(const std::string &text) {
    std::size_t at = text.find_first_not_of(" \t\r\n\v\f");
    if (at == std::string::npos) return 0.0;
    std::string token;
    if (text[at] == '+' || text[at] == '-') token += text[at++];
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    std::size_t end = digitsFrom(at);
    bool hasDigits = end > at;
    token += text.substr(at, end - at);
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = digitsFrom(end + 1);
        hasDigits = hasDigits || fraction > end + 1;
        token += text.substr(end, fraction - end);
        end = fraction;
    }
    if (!hasDigits) return 0.0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (digitsFrom(exponent) > exponent) token += text.substr(end, digitsFrom(exponent) - end);
    }
    return std::strtod(token.c_str(), nullptr);
}

// Every other type compares as text, byte by byte as unsigned numbers, with
// only the letters a to z taken as A to Z; a text that is the start of
// another comes before it.
int referenceTextOrder(const std::string &a, const std::string &b) {
    const auto folded = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte;
    };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int referenceOrder(const std::string &a, const std::string &b, char type) {
    if (type == 'E' || type == 'F' || type == 'N' || type == 'S') {
        const double x = referenceNumber(a);
        const double y = referenceNumber(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return referenceTextOrder(a, b);
}

// The bubble sort the editor's sort must match, step for step: neighbours
// strictly out of order swap, whole and unchanged, so equal keys keep their
// order.
BlockSorter::Progress literalBubbleSort(TableModel &model, int column, bool descending) {
    dbf::DbfTable upper = model.table();
    dbf::DbfTable lower = model.table();
    const char type = model.field(column).type;
    const auto [first, last] = model.blockRows();
    BlockSorter::Progress shown;
    long pass = 0;
    long swaps = 1;
    for (;;) {
        ++pass;
        shown = {pass, swaps};
        if (first > last - 1) break;
        swaps = 0;
        for (int r = first; r <= last - 1; ++r) {
            const std::string a(model.cellText(r, column));
            const std::string b(model.cellText(r + 1, column));
            const int c = referenceOrder(a, b, type);
            if (descending ? c < 0 : c > 0) {
                model.readRowValues(r, upper);
                model.readRowValues(r + 1, lower);
                model.writeRowValues(r, lower);
                model.writeRowValues(r + 1, upper);
                ++swaps;
            }
        }
        if (swaps == 0) break;
    }
    return shown;
}

void loadRows(TableModel &model, const std::vector<std::string> &fields,
              const std::vector<std::vector<std::string>> &rows, int first, int last) {
    const dbf::DbfTable layout = editortest::layoutOf(fields);
    model.replaceTable(layout, editortest::rowsOf(layout, rows));
    model.setCurrentCell(1, 1);
    model.showCell();
    model.setBlockStart(first);
    model.setBlockEnd(last);
    model.showBlock();
}

std::vector<std::vector<std::string>> allCells(const TableModel &model) {
    std::vector<std::vector<std::string>> cells;
    for (int column = 1; column <= model.fieldCount(); ++column)
        cells.push_back(editortest::columnTexts(model, column));
    return cells;
}

} // namespace

TEST(BlockSorter, ComparesByTheFieldType) {
    const struct {
        const char *a;
        const char *b;
        char type;
        int want;
    } cases[] = {
        {"9", "10", 'N', -1},  {"9", "10", 'C', 1},      {" 9.50", "9.5", 'N', 0},
        {"abc", "x", 'N', 0},  {"-1", "", 'N', -1},      {"A", "a", 'C', 0},
        {"b", "A", 'C', 1},    {"ab", "AB ", 'C', -1},   {"Z", "_", 'C', -1},
        {"\xC8", "D", 'C', 1}, {"\xE8", "\xC8", 'C', 1}, {"19991231", "20000101", 'D', -1},
        {"2", "10", 'F', -1},  {"t", "T", 'L', 0},       {"2", "10", 'E', -1},
        {"2", "10", 'S', -1},  {"2", "10", 'M', 1},      {"2", "10", 'D', 1},
        {"1e2", "99", 'N', 1}, {" -.5x", "0", 'N', -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b + " as " + c.type);
        const int got = BlockSorter::compareKeys(c.a, c.b, c.type);
        EXPECT_EQ((got > 0) - (got < 0), c.want);
        // The reference the sorts below are held against says the same.
        EXPECT_EQ(referenceOrder(c.a, c.b, c.type), c.want);
    }
}

TEST(BlockSorter, SortsTheBlockStably) {
    const struct {
        const char *name;
        const char *field;
        bool descending;
        std::vector<std::string> keys;
        std::vector<std::string> want;
        BlockSorter::Progress progress;
    } cases[] = {
        {"in order already: one pass", "K:C:3", false, {"a", "b", "c"}, {"a", "b", "c"}, {1, 1}},
        {"letter case only folds: stable", "K:C:3", false, {"b", "A", "a"}, {"A", "a", "b"}, {2, 2}},
        {"numbers as numbers", "K:N:3", false, {"10", "9", "100"}, {"9", "10", "100"}, {2, 1}},
        {"numbers as texts", "K:C:3", false, {"9", "10", "100"}, {"10", "100", "9"}, {2, 2}},
        {"descending keeps equal keys in order",
         "K:C:3",
         true,
         {"a", "B", "A", "c"},
         {"c", "B", "a", "A"},
         {4, 1}},
        {"reversed", "K:N:3", false, {"4", "3", "2", "1"}, {"1", "2", "3", "4"}, {4, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            rows.push_back({c.keys[i], std::to_string(i)});
        TableModel model;
        platform::ScriptedUi ui;
        loadRows(model, {c.field, "I:C:2"}, rows, 1, static_cast<int>(rows.size()));
        const BlockSorter::Progress progress = BlockSorter(model, ui).sort(1, c.descending);
        EXPECT_EQ(editortest::columnTexts(model, 1), c.want);
        EXPECT_EQ(progress, c.progress);
        EXPECT_FALSE(model.blockShown());
        EXPECT_TRUE(model.editorVisible());
    }
}

TEST(BlockSorter, AOneRowBlockSortsNothingAndIsHidden) {
    TableModel model;
    platform::ScriptedUi ui;
    loadRows(model, {"K:N:5:2"}, {{"3"}, {"1"}, {"2"}}, 2, 2);
    EXPECT_EQ(BlockSorter(model, ui).sort(1, false), (BlockSorter::Progress{1, 1}));
    EXPECT_EQ(editortest::columnTexts(model, 1), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_FALSE(model.blockShown());
    EXPECT_EQ(BlockSorter::progressText({7, 12}),
              platform::toCodePage("Probíhá třídění 7/12", platform::CodePage::Windows1250));
}

// The sort gives exactly what the bubble sort gives: the same rows in the
// same order and the same last progress, also for cells that a saved record
// would hold differently (more decimals than the field, texts longer than
// the field, numbers too wide).
TEST(BlockSorter, MatchesTheBubbleSortOnRandomBlocks) {
    const std::vector<std::string> numberKeys = {"1", "2",     "10",   "-3",    "2.50", " 2.5", "abc",
                                                 "",  "1.005", "12,5", "99999", "0.1",  "2.499"};
    const std::vector<std::string> textKeys = {"a",  "A", "b",    "B ",   " b", "ab", "abcdef",
                                               "Zz", "_", "\xC8", "\xE8", "",   "10", "9"};
    const std::vector<std::vector<std::string>> layouts = {
        {"K:N:6:2", "T:C:3", "V:N:4:1"},
        {"K:C:4", "N:N:5:2", "D:D:8"},
        {"K:N:3", "T:C:2"},
        {"K:C:3", "L:L:1"},
        {"K:F:8:3", "T:C:2"},
        {"K:D:8", "N:N:3"},
    };
    for (unsigned seed = 1; seed <= 600; ++seed) {
        std::mt19937 random(seed);
        const std::vector<std::string> &fields = layouts[seed % layouts.size()];
        const bool numeric = fields[0][2] == 'N' || fields[0][2] == 'F';
        // Half the tables of each layout keep to plain keys.
        const bool plain = seed / layouts.size() % 2 == 0;
        const std::vector<std::string> &pool = numeric ? numberKeys : textKeys;
        const std::size_t poolSize = plain ? 4 : pool.size();
        const int rowCount = 1 + static_cast<int>(random() % 14);
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < rowCount; ++r) {
            std::vector<std::string> row;
            row.push_back(pool[random() % poolSize]);
            for (std::size_t f = 1; f < fields.size(); ++f)
                row.push_back(plain ? std::to_string(r % 7) : numberKeys[random() % numberKeys.size()]);
            rows.push_back(row);
        }
        const int first = 1 + static_cast<int>(random() % rowCount);
        const int last = first + static_cast<int>(random() % (rowCount - first + 2)) - 1;
        const bool descending = random() % 2 == 1;
        SCOPED_TRACE("seed " + std::to_string(seed));

        TableModel expected;
        loadRows(expected, fields, rows, first, last);
        const BlockSorter::Progress wantProgress = literalBubbleSort(expected, 1, descending);

        TableModel model;
        platform::ScriptedUi ui;
        loadRows(model, fields, rows, first, last);
        EXPECT_EQ(BlockSorter(model, ui).sort(1, descending), wantProgress);
        EXPECT_EQ(allCells(model), allCells(expected));
    }
}

TEST(BlockSorter, MatchesTheBubbleSortOnALargeBlock) {
    // A block big enough to show a wrong pass count.
    std::mt19937 random(42);
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 400; ++r)
        rows.push_back({std::to_string(random() % 50) + ".00", "r" + std::to_string(r)});
    TableModel expected;
    loadRows(expected, {"K:N:6:2", "R:C:4"}, rows, 3, 390);
    const BlockSorter::Progress want = literalBubbleSort(expected, 1, false);
    TableModel model;
    platform::ScriptedUi ui;
    loadRows(model, {"K:N:6:2", "R:C:4"}, rows, 3, 390);
    EXPECT_EQ(BlockSorter(model, ui).sort(1, false), want);
    EXPECT_EQ(allCells(model), allCells(expected));
}

// A number too wide for its field stays in the grid as typed, so the user
// can correct it. The sort used to rebuild every row that moved up through
// a record image: 123456 in N(5,2) became "*****" and then " 0.00" without
// a word. Rows now move whole, and every cell keeps its text.
TEST(BlockSorter, MovingRowsNeverChangesACell) {
    const std::vector<std::vector<std::string>> rows = {{"3", "123456", "trailing   ", "1.005"},
                                                        {"1", "   7.50", "  lead", "12345678"},
                                                        {"2", "abc", "x", ""}};
    TableModel model;
    platform::ScriptedUi ui;
    loadRows(model, {"K:N:3", "CENA:N:5:2", "T:C:4", "F:F:4:1"}, rows, 1, 3);
    BlockSorter(model, ui).sort(1, false);
    EXPECT_EQ(allCells(model), (std::vector<std::vector<std::string>>{{"1", "2", "3"},
                                                                      {"   7.50", "abc", "123456"},
                                                                      {"  lead", "x", "trailing   "},
                                                                      {"12345678", "", "1.005"}}));
    EXPECT_TRUE(ui.messages().empty());
}

// The user cancels a sort while it compares: the rows, the block and the
// current cell stay exactly as they were, and no change is recorded.
TEST(BlockSorter, ACancelledSortLeavesTheTableAsItWas) {
    TableModel model;
    editor::UndoHistory history(model);
    editortest::fillNumberedTable(model, 50000);
    model.setCurrentCell(7, 2);
    model.showCell();
    model.setBlockStart(3);
    model.setBlockEnd(49000);
    model.showBlock();
    const std::vector<std::string> before = editortest::columnTexts(model, 1);
    platform::ScriptedUi ui;
    for (long report : {1L, 3L, 9L}) {
        SCOPED_TRACE(report);
        ui.cancelProgressAt(report);
        BlockSorter sorter(model, ui);
        sorter.sort(1, true);
        EXPECT_TRUE(sorter.wasCancelled());
        EXPECT_EQ(editortest::columnTexts(model, 1), before);
        EXPECT_TRUE(model.blockShown());
        EXPECT_EQ(model.currentRow(), 7);
        EXPECT_FALSE(history.canUndo());
        EXPECT_EQ(ui.waitDepth(), 0);
    }
    ui.cancelProgressAt(0);
    BlockSorter sorter(model, ui);
    sorter.sort(1, true);
    EXPECT_FALSE(sorter.wasCancelled());
    EXPECT_NE(editortest::columnTexts(model, 1), before);
    EXPECT_GT(ui.progressReports(), 9);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(editortest::columnTexts(model, 1), before);
}
