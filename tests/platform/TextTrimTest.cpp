/*
 * Checks the trimming helpers on a table of inputs, each with its expected left, right and
 * two-sided result, and then with an explicit set of characters to take passed as the second
 * argument.
 */
#include "platform/TextTrim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: the input text, then what trimLeft, trimRight and trim should each return for it.
struct TrimCase {
    std::string text;
    std::string left, right, both;
};

TEST(TextTrim, TakesBlanksAndTabsFromEitherEnd) {
    const TrimCase cases[] = {
        {"", "", "", ""},
        {" \t ", "", "", ""},
        {"a", "a", "a", "a"},
        {" \ta b\t ", "a b\t ", " \ta b", "a b"},
        {"x\r\n", "x\r\n", "x\r\n", "x\r\n"},               // line ends are not blanks by default
        {"\xe8\xed ", "\xe8\xed ", "\xe8\xed", "\xe8\xed"}, // code-page bytes stay as they are
    };
    for (const TrimCase &c : cases) {
        EXPECT_EQ(platform::trimLeft(c.text), c.left) << c.text;
        EXPECT_EQ(platform::trimRight(c.text), c.right) << c.text;
        EXPECT_EQ(platform::trim(c.text), c.both) << c.text;
    }
}

TEST(TextTrim, TakesOnlyTheCharactersItIsGiven) {
    EXPECT_EQ(platform::trimRight("A12 \t\r\n", platform::kBlanksAndLineEnds), "A12");
    // With only a space to take, the tab at each end stops the trim at once, so the text comes
    // back whole.
    EXPECT_EQ(platform::trim("\t x \t", " "), "\t x \t");
    EXPECT_EQ(platform::trim("  x\t", " "), "x\t");
}

} // namespace
