/*
 * Tests formatText, which fills printf-style placeholders in a pattern from a list of FormatArg
 * values (C strings, std::string, and integers of several widths). A pattern and values that do
 * not match still give a defined result instead of reading past the values given.
 */
#include "manager/lang/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace manager;

// Traced: "%3.3s%1.1s%s" with "_AB", "Zx", "001" gives "_AB" + "Z" + "001", because the precision
// cuts "Zx" to one character. "%%-%d.%ds" with 12, 12 builds the pattern "%-12.12s".
TEST(TextFormat, FillsPlaceholdersLikePrintf) {
    struct Case {
        std::string pattern;
        std::vector<FormatArg> args;
        std::string expected;
    };
    // A named std::string checks that a string object is accepted as well as a literal.
    const std::string owned = "XYZ";
    const Case cases[] = {
        {"Kód %s je již použit !", {"ABC"}, "Kód ABC je již použit !"},
        {"Číslo projektu %d už je použito !", {7}, "Číslo projektu 7 už je použito !"},
        {"Nelze kopírovat %s do %s !", {"a.dwg", "b.dwg"}, "Nelze kopírovat a.dwg do b.dwg !"},
        {"%ld rows", {123456789012LL}, "123456789012 rows"},
        {"100%% done %s", {owned}, "100% done XYZ"},
        {"%3.3s%1.1s%s", {"_AB", "Zx", "001"}, "_ABZ001"},
        {"[%-5s][%5s]", {"ab", "cd"}, "[ab   ][   cd]"},
        {"[%03d][%-4d][%4d]", {7, -3, -12}, "[007][-3  ][ -12]"},
        {"%%-%d.%ds", {12, 12}, "%-12.12s"},
        {"%.3d", {5}, "005"},
        {"%d of %u", {std::size_t{3}, 4u}, "3 of 4"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatText(c.pattern, c.args), c.expected) << c.pattern;
    }
}

// Wrong or missing values never read past what was given.
TEST(TextFormat, ToleratesMismatchedValues) {
    EXPECT_EQ(formatText("Soubor %s v režimu %s !", {"a.dbf"}), "Soubor a.dbf v režimu  !");
    EXPECT_EQ(formatText("%d a %s", {"x", 5}), "x a 5");
    EXPECT_EQ(formatText("bez hodnot", {"surplus", 1}), "bez hodnot");
    EXPECT_EQ(formatText("50% off %x %", {}), "50% off %x %");
    EXPECT_EQ(formatText("%s", {static_cast<const char *>(nullptr)}), "");
    EXPECT_EQ(formatText("%s", {"a\nb"}), "a\nb");
}
