/*
 * Turns page and font sizes into lines and characters per page and spreads the records over pages,
 * with one line of each page taken by the heading. The static helpers build the fixed-width text
 * lines printed on those pages.
 */
#include "PageLayout.h"

#include "TableModel.h"

#include <algorithm>

namespace editor {

namespace {

std::string padded(std::string_view text, int width) {
    // Cuts the text to the width and pads it with blanks. A negative width gives an empty cell.
    std::string cell(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
    cell.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return cell;
}

} // namespace

PageLayout::PageLayout(int pageWidth, int pageHeight, int charWidth, int charHeight, Margins margins,
                       int recordCount)
    : recordCount_(std::max(recordCount, 0)) {
    // With a zero or negative character height, lines_ stays 0 and the layout is not printable.
    if (charHeight > 0) lines_ = (pageHeight - margins.bottom - margins.top) / charHeight;
    if (charWidth > 0) maxWidth_ = (pageWidth - margins.right - margins.left) / charWidth;
}

int PageLayout::pageCount() const {
    if (!isPrintable()) return 0;
    // Example: 98 records and 50 lines give 49 rows, and 98/49+1 = 3 pages. The third page holds
    // only the heading (firstRow 99, lastRow 98).
    return recordCount_ / rowsPerPage() + 1;
}

int PageLayout::firstRow(int page) const {
    return (page - 1) * rowsPerPage() + 1;
}

int PageLayout::lastRow(int page) const {
    return std::min(page * rowsPerPage(), recordCount_);
}

int PageLayout::columnWidth(const TableModel &model, int column) {
    const dbf::DbfField &field = model.field(column);
    return std::max(field.length, static_cast<int>(field.name.size()));
}

std::string PageLayout::headingLine(const TableModel &model, const std::vector<int> &columns) {
    std::string line;
    for (const int column : columns)
        line += padded(model.field(column).name, columnWidth(model, column)) + ' ';
    return line;
}

std::string PageLayout::rowLine(const TableModel &model, int row, const std::vector<int> &columns) {
    std::string line;
    for (const int column : columns)
        line += padded(model.cellText(row, column), columnWidth(model, column)) + ' ';
    return line;
}

} // namespace editor
