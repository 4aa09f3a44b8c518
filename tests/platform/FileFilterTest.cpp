/*
 * Checks that parseFileFilter splits a Windows filter string of alternating description and
 * pattern fields, ended by "||", into entries, and that each entry's qtFilter gives its
 * description followed by its patterns in parentheses.
 */
#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace {

// Reduces the parsed entries to their Qt strings so that whole results compare at once.
std::vector<std::string> qtFilters(std::string_view windowsFilter) {
    std::vector<std::string> filters;
    for (const auto &filter : platform::parseFileFilter(windowsFilter))
        filters.push_back(filter.qtFilter());
    return filters;
}

TEST(FileFilter, WindowsFilterBecomesOneQtFilterPerEntry) {
    // The space before each '|' is dropped, and since each description already ends with the right
    // list, none gets a second one.
    EXPECT_EQ(
        qtFilters("Výkresy AutoCADu (*.dwg) |*.dwg|Soubory rozpočtů (*.dbf) |*.dbf|Dokument Rtf (*.rtf) "
                  "|*.rtf||"),
        (std::vector<std::string>{"Výkresy AutoCADu (*.dwg)", "Soubory rozpočtů (*.dbf)",
                                  "Dokument Rtf (*.rtf)"}));
}

TEST(FileFilter, PatternsComeFromThePatternField) {
    // Several patterns separated by ';'; a description without a pattern
    // list; a description whose pattern list disagrees with the field.
    EXPECT_EQ(qtFilters("Drawings|*.dwg;*.dxf|Tables (*.xyz)|*.dbf||"),
              (std::vector<std::string>{"Drawings (*.dwg *.dxf)", "Tables (*.dbf)"}));
    const auto filters = platform::parseFileFilter("Drawings|*.dwg;*.dxf||");
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.dwg", "*.dxf"}));
}

TEST(FileFilter, EmptyOrIncompleteFilterGivesNoEntries) {
    EXPECT_TRUE(platform::parseFileFilter("").empty());
    // A description without a pattern field gives no entry.
    EXPECT_TRUE(platform::parseFileFilter("Tables (*.dbf)").empty());
    // An empty description takes its pattern as text.
    EXPECT_EQ(qtFilters("|*.dbf||"), std::vector<std::string>{"*.dbf (*.dbf)"});
}

} // namespace
