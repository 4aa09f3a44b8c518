#pragma once

#include <optional>
#include <string_view>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// The searches of the editor: a text in any cell, a value in one column, the
// smallest or largest number of a column. The finds only look; the goTo
// commands move the current cell to what they find.
//
// A search over a large table shows its progress on the Ui after a short
// while, and the user can cancel it there: it then finds nothing, tells
// nothing and moves nothing.
class TableSearch {
public:
    struct Cell {
        int row;
        int column;
        bool operator==(const Cell &) const = default;
    };

    // The empty bounds of the minimum and maximum searches.
    static constexpr double kEmptyMinimumBound = 999999999.0;
    static constexpr double kEmptyMaximumBound = 0.0;

    explicit TableSearch(TableModel &model) : model_(model) {}
    TableSearch(TableModel &model, platform::Ui &ui) : model_(model), ui_(&ui) {}

    // Whether the user cancelled the last search.
    bool wasCancelled() const { return cancelled_; }

    // The first cell after (row, column) — the rest of that row, then every
    // following row from its first column — whose text contains `text`
    // without regard to the case of A to Z. No wrap to the first row; an
    // empty text finds nothing. One sweep over the rows.
    std::optional<Cell> findText(std::string_view text, int row, int column);

    // The first row of first … last whose cell in `column` matches `value`:
    // for a numeric (N) column the whole-number parts are equal, for every
    // other type the cell contains the value (case of A to Z ignored).
    std::optional<int> findInColumn(int column, std::string_view value, int first, int last);

    // The first row whose number is below (minimum) or above (maximum) the
    // bound and every row before it; the bound is the value's number, or
    // 999999999 (minimum) and 0 (maximum) for an empty value.
    std::optional<int> findExtreme(int column, std::string_view value, bool maximum);

    // Ctrl+E: from the current row to block end while a block is shown,
    // otherwise over all rows (after storing the typed text). The found row
    // becomes current; the column stays.
    bool goToInColumn(int column, std::string_view value);
    // Minimum and maximum: the found row becomes current; the column stays.
    bool goToExtreme(int column, std::string_view value, bool maximum);

private:
    // Marks the search cancelled; it finds nothing.
    std::nullopt_t cancel();

    TableModel &model_;
    platform::Ui *ui_ = nullptr;
    bool cancelled_ = false;
};

} // namespace editor
