/*
 * Checks PageLayout's page arithmetic from printer sizes and margins, and the heading and row
 * lines it builds from a model. It also checks PrintColumns' check marks and the width they add up
 * to, and MarginsForm's offered values and its reading of typed text. Expected numbers are worked
 * out beside the cases.
 */
#include "EditorTestSupport.h"

#include "editor/core/MarginsForm.h"
#include "editor/core/PageLayout.h"
#include "editor/core/PrintColumns.h"
#include "editor/core/TableModel.h"

#include <gtest/gtest.h>

using editor::PageLayout;

namespace {

// Inputs are page height, character height, top and bottom margins in printer units, and the
// record count. The rest are the expected lines per page, page count, and first and last row of
// the last page.
struct PageCase {
    int pageHeight;
    int charHeight;
    int marginTop;
    int marginBottom;
    int records;
    int lines;
    int pages;
    int lastPageFirst;
    int lastPageLast;
};

} // namespace

TEST(PageLayout, PagesFromPrinterSizes) {
    // For the first case, (3300 - 50 - 50) / 50 = 64 lines. One line is the heading, so 63 rows
    // fit on a page, and 126 records fill two pages. The third page starts at 127 and ends at 126,
    // which leaves it empty. In the last case, (1000 - 850) / 100 = 1 line, so pageCount is 0.
    const PageCase cases[] = {
        // height, ch, top, bottom, records -> L, pages, rows of the last page
        {3300, 50, 50, 50, 126, 64, 3, 127, 126}, // last page: the heading only
        {3300, 50, 50, 50, 0, 64, 1, 1, 0},       // empty table: one page with the heading
        {3300, 50, 50, 50, 63, 64, 2, 64, 63},
        {3300, 50, 50, 50, 64, 64, 2, 64, 64},
        {3300, 50, 50, 50, 1, 64, 1, 1, 1},
        {3300, 45, 100, 200, 100, 66, 2, 66, 100}, // (3300 - 300) / 45 = 66
        {1000, 100, 400, 450, 5, 1, 0, 0, 0},      // fewer than two lines: nothing printable
    };
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.records);
        // Page width 2550 and character width 30 stay fixed. The margins go top in second place
        // and bottom in fourth.
        const PageLayout layout(2550, c.pageHeight, 30, c.charHeight, {50, c.marginTop, 50, c.marginBottom},
                                c.records);
        EXPECT_EQ(layout.linesPerPage(), c.lines);
        EXPECT_EQ(layout.pageCount(), c.pages);
        EXPECT_EQ(layout.isPrintable(), c.pages > 0);
        if (c.pages > 0) {
            EXPECT_EQ(layout.rowsPerPage(), c.lines - 1);
            EXPECT_EQ(layout.firstRow(c.pages), c.lastPageFirst);
            EXPECT_EQ(layout.lastRow(c.pages), c.lastPageLast);
            EXPECT_EQ(layout.firstRow(1), 1);
        }
    }
}

TEST(PageLayout, MaximumWidthFromMargins) {
    EXPECT_EQ(PageLayout(2550, 3300, 30, 50, {50, 50, 50, 50}, 0).maximumWidth(), 81); // 2450 / 30
    // (2550 - 1000 - 50) / 30 = 50.
    EXPECT_EQ(PageLayout(2550, 3300, 30, 50, {1000, 50, 50, 50}, 0).maximumWidth(), 50);
}

TEST(PageLayout, LinesPadColumnsToTheWiderOfNameAndLength) {
    editor::TableModel model;
    const dbf::DbfTable layout = editortest::layoutOf({"DLOUHY_NAZ:C:3", "CENA:N:7:2", "X:C:2"});
    model.replaceTable(layout, editortest::rowsOf(layout, {{"ab", "   1.50", "xyz"}}));
    // Each column takes the longer of its name and its length, plus one blank. DLOUHY_NAZ gives 10
    // + 1 = 11, CENA gives 7 + 1 = 8, and X gives 2 + 1 = 3.
    EXPECT_EQ(PageLayout::headingLine(model, {1, 2, 3}), "DLOUHY_NAZ CENA    X  ");
    // "xyz" in the two-character X shows as "xy".
    EXPECT_EQ(PageLayout::rowLine(model, 1, {1, 2, 3}), "ab            1.50 xy ");
    EXPECT_EQ(PageLayout::rowLine(model, 1, {2}), "   1.50 "); // numbers keep their leading blanks
    EXPECT_EQ(PageLayout::headingLine(model, {}), "");
}

TEST(PrintColumns, ChecksAndWidths) {
    editor::TableModel model;
    editortest::fillNumberedTable(model, 1); // A:C:4, B:C:4, N:N:6:2
    editor::PrintColumns columns(model, 80);
    EXPECT_EQ(columns.count(), 3);
    EXPECT_EQ(columns.maximumWidth(), 80);
    EXPECT_FALSE(columns.currentWidth().has_value()); // empty until a check changes
    EXPECT_TRUE(columns.checkedColumns().empty());

    columns.setChecked(3, true);
    // A column's width is the longer of name and length plus one. N gives 6 + 1 = 7, and A and B
    // together give 5 + 5 = 10.
    EXPECT_EQ(columns.currentWidth(), 7);
    columns.invertAll();
    EXPECT_EQ(columns.checkedColumns(), (std::vector<int>{1, 2}));
    EXPECT_EQ(columns.currentWidth(), 10);
    columns.invertAll(); // twice restores the checks
    EXPECT_EQ(columns.checkedColumns(), (std::vector<int>{3}));
}

TEST(MarginsForm, OffersValuesAndTakesTypedNumbers) {
    using editor::MarginsForm;
    EXPECT_EQ(MarginsForm::choices(MarginsForm::Top).size(), 10u);
    EXPECT_EQ(MarginsForm::choices(MarginsForm::Left).back(), 1000);
    EXPECT_EQ(MarginsForm::choices(MarginsForm::Bottom).back(), 500);

    editor::EditorSettings settings;
    settings.pointsRight = 75;
    MarginsForm form(settings);
    EXPECT_EQ(form.text(MarginsForm::Right), "75");
    EXPECT_EQ(form.text(MarginsForm::Top), "50");
    form.setText(MarginsForm::Left, "1000");
    // Typed text is read by its leading number, so "120px" gives 120 and "abc" gives 0.
    form.setText(MarginsForm::Top, "120px");
    form.setText(MarginsForm::Bottom, "abc");
    form.apply(settings);
    EXPECT_EQ(settings.pointsLeft, 1000);
    EXPECT_EQ(settings.pointsUp, 120);
    EXPECT_EQ(settings.pointsBottom, 0);
    // Right was never typed into and keeps 75.
    EXPECT_EQ(settings.pointsRight, 75);
}
