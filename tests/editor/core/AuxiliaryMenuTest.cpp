/*
 * Checks how menu text is parsed into per-column help texts, menu entries and auxiliary table
 * names. Each line is read as a column number, a code and text: code -1 gives the column's help,
 * -2 names an auxiliary table, 0 is skipped, and positive codes or a '#' word become entries shown
 * as the code, two spaces and the text. read loads the same text from a file, replacing what was
 * parsed before and stopping with one message after 257 menu lines. applyHelp hands the help texts
 * to a TableModel for its message pane.
 */
#include "EditorTestSupport.h"

#include "editor/core/AuxiliaryMenu.h"
#include "editor/core/TableModel.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::AuxiliaryMenu;
using Entry = editor::AuxiliaryMenu::Entry;

namespace {

// Turns a UTF-8 literal into Windows-1250 bytes, the encoding the menu text and UI messages are
// compared in.
std::string cp1250(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

} // namespace

TEST(AuxiliaryMenu, HelpLineAndNumericEntriesOfAColumn) {
    AuxiliaryMenu menu;
    ASSERT_TRUE(menu.parse(cp1250("2 -1 Druh potrubí\r\n2 10 ocel\r\n2 20 měď\r\n2 0 nic\r\n")));
    EXPECT_EQ(menu.helpText(2), cp1250("Druh potrubí"));
    const std::vector<Entry> expected = {{"10  ocel", "10"}, {cp1250("20  měď"), "20"}};
    EXPECT_EQ(menu.entries(2), expected); // the line with 0 is not offered, the first line counts
    EXPECT_TRUE(menu.entries(1).empty());
}

TEST(AuxiliaryMenu, HashEntriesGiveTextCodes) {
    AuxiliaryMenu menu;
    ASSERT_TRUE(
        menu.parse("4 1 #ABC popis\n3 -1 Kind of the device\n3 12 radiator\n3 1 #R1 radiator type 1\n"));
    EXPECT_EQ(menu.entries(4), (std::vector<Entry>{{"ABC  popis", "ABC"}}));
    EXPECT_EQ(menu.helpText(3), "Kind of the device");
    EXPECT_EQ(menu.entries(3), (std::vector<Entry>{{"12  radiator", "12"}, {"R1  radiator type 1", "R1"}}));
}

TEST(AuxiliaryMenu, LinesThatAreIgnoredOrCut) {
    AuxiliaryMenu menu;
    ASSERT_TRUE(menu.parse("1 -1\n"           // fewer than three words
                           "0 -1 no column\n" // column below 1
                           "64 -1 beyond the help columns\n"
                           "5 -2 pipes.dbf extra\n"
                           "6\t-1\ta  b\tc d e f g h\n")); // tabs; words beyond the seventh dropped
    // "1 -1" has only two words, so column 1 gets no help.
    EXPECT_EQ(menu.helpText(1), "");
    EXPECT_EQ(menu.helpText(64), "");
    // Only the first word after -2 is kept as the table name.
    EXPECT_EQ(menu.auxiliaryTable(5), "pipes.dbf");
    EXPECT_TRUE(menu.hasAuxiliaryTable(5));
    // Tab-separated words count like spaced ones, and the help rejoins words three to seven with
    // single spaces.
    EXPECT_EQ(menu.helpText(6), "a b c d e");
    EXPECT_TRUE(menu.menuLines().empty());
}

TEST(AuxiliaryMenu, WordValues) {
    // A word's value is an optional sign and its leading digits; with no digit after the sign, the
    // value is 0.
    const std::pair<const char *, long> cases[] = {
        {"12", 12}, {"-1", -1}, {"+3", 3}, {"7abc", 7}, {"abc", 0}, {"#R1", 0}, {"", 0}, {"-", 0},
    };
    for (const auto &[word, value] : cases)
        EXPECT_EQ(AuxiliaryMenu::wordValue(word), value) << word;
}

TEST(AuxiliaryMenu, AtMost257MenuLinesAreKept) {
    editortest::TempDir dir;
    std::string text;
    // 257 menu lines, all for column 1, which is exactly the number kept.
    for (int i = 1; i <= 257; ++i)
        text += "1 " + std::to_string(i) + " entry\n";
    editortest::writeFile(dir.file("ok.mnu"), text);
    editortest::writeFile(dir.file("long.mnu"), text + "1 258 one too many\n2 -1 after the limit\n");

    platform::ScriptedUi ui;
    AuxiliaryMenu menu;
    menu.read(dir.file("ok.mnu"), ui);
    EXPECT_EQ(menu.entries(1).size(), 257u);
    EXPECT_TRUE(ui.messages().empty());

    // A second read replaces the first menu rather than adding to it, so the count stays 257.
    menu.read(dir.file("long.mnu"), ui);
    EXPECT_EQ(menu.entries(1).size(), 257u);
    EXPECT_EQ(menu.helpText(2), ""); // reading stopped at the limit
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, cp1250("Příliš mnoho řádků menu !"));
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
}

TEST(AuxiliaryMenu, MissingFileGivesAnEmptyMenuSilently) {
    platform::ScriptedUi ui;
    AuxiliaryMenu menu;
    ASSERT_TRUE(menu.parse("1 -1 old help\n1 5 old\n"));
    // A missing file still clears what was parsed before, and no message is shown.
    menu.read("/nonexistent/menu.mnu", ui);
    EXPECT_EQ(menu.helpText(1), "");
    EXPECT_TRUE(menu.entries(1).empty());
    EXPECT_TRUE(ui.messages().empty());
}

TEST(AuxiliaryMenu, LongLinesAreReadInPieces) {
    AuxiliaryMenu menu;
    // The second piece of the long line starts with "3 -1 ..." and is a help line of its own.
    const std::string line = "1 -1 " + std::string(250, 'x') + "3 -1 second piece\n";
    ASSERT_TRUE(menu.parse(line));
    EXPECT_EQ(menu.helpText(1), std::string(128, 'x')); // help texts hold 128 bytes
    EXPECT_EQ(menu.helpText(3), "second piece");
}

TEST(AuxiliaryMenu, HelpTextsReachTheStatusBar) {
    editor::TableModel model;
    editortest::fillNumberedTable(model, 2);
    AuxiliaryMenu menu;
    ASSERT_TRUE(menu.parse("2 -1 Druh\n"));
    menu.applyHelp(model);
    // Row 1, column 2: moving into the column shows its help in the message pane.
    model.setCurrentCell(1, 2);
    EXPECT_EQ(model.messagePaneText(), "Druh");
}
