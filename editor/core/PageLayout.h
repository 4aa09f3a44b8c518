#pragma once

#include <string>
#include <vector>

namespace editor {

class TableModel;

// How the table is laid out on printed pages: every page holds one heading
// line with the names of the printed columns and then as many rows as fit.
// All sizes are printer pixels; the character cell is that of the fixed-pitch
// print font.
class PageLayout {
public:
    struct Margins {
        int left = 50;
        int top = 50;
        int right = 50;
        int bottom = 50;
    };

    PageLayout(int pageWidth, int pageHeight, int charWidth, int charHeight, Margins margins,
               int recordCount);

    // Lines that fit between the top and bottom margins.
    int linesPerPage() const { return lines_; }
    int rowsPerPage() const { return lines_ - 1; }
    // Characters that fit between the left and right margins.
    int maximumWidth() const { return maxWidth_; }
    // A page needs room for the heading and at least one row.
    bool isPrintable() const { return lines_ >= 2; }
    // Pages 1 … pageCount(); the last page may hold the heading only when
    // the record count is a multiple of the rows per page.
    int pageCount() const;
    // The rows of page p, first and last; last < first when it holds none.
    int firstRow(int page) const;
    int lastRow(int page) const;

    // Characters a column takes: the larger of field length and name length.
    static int columnWidth(const TableModel &model, int column);
    // The heading line and a row line for these columns (field order): each
    // text padded and cut to its column width, followed by a blank.
    static std::string headingLine(const TableModel &model, const std::vector<int> &columns);
    static std::string rowLine(const TableModel &model, int row, const std::vector<int> &columns);

private:
    int lines_ = 0;
    int maxWidth_ = 0;
    int recordCount_ = 0;
};

} // namespace editor
