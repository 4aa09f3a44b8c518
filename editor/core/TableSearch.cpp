/*
 * Searches the model's cells and moves the current cell to what it finds. Each find method clears
 * cancelled_ first, steps a RowSweep once per row so the user can cancel, and on cancel sets
 * cancelled_ through cancel() and returns no result. Text is matched case-folded through
 * AsciiFold, 'N' columns by integer prefix, and extremes by each cell's leading number. The goTo
 * methods commit the editor, run a search, then move, scroll and show the cell.
 */
#include "TableSearch.h"

#include "AsciiFold.h"
#include "NumericPrefix.h"
#include "ProgressSteps.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "dbf/LeadingNumber.h"
#include "platform/Ui.h"

#include <algorithm>
#include <memory>

namespace editor {

namespace {

bool isBlankText(std::string_view text) {
    // An empty text also counts as blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The progress of one search: the rows it looks at, shown on the Ui when
// there is one.
class RowSweep {
public:
    // Without a Ui, progress is silent. The step count is the number of rows in the range, or 0
    // when the range is empty.
    RowSweep(platform::Ui *ui, int first, int last)
        : progress_(ui ? ui->beginProgress(texts::text(texts::kFinding))
                       : std::make_unique<platform::SilentProgress>()),
          steps_(*progress_, last >= first ? static_cast<std::uint64_t>(last - first + 1) : 0) {}
    // One more row looked at; false once the user cancelled.
    bool next() { return steps_.add(); }

private:
    std::unique_ptr<platform::Progress> progress_;
    ProgressSteps steps_;
};

} // namespace

std::optional<TableSearch::Cell> TableSearch::findText(std::string_view text, int row, int column) {
    cancelled_ = false;
    if (text.empty() || !model_.hasTable()) return std::nullopt;
    const std::string needle = AsciiFold::upper(text);
    const int columns = model_.fieldCount();
    const int first = std::max(row, 1);
    RowSweep sweep(ui_, first, model_.rowCount());
    // The search starts just after the given cell and then continues from column 1 in each later
    // row: row 3 and column 2 search row 3 from column 3 on, then row 4 from column 1. It does not
    // wrap to the top.
    int nextColumn = std::max(column, 0) + 1;
    for (int r = first; r <= model_.rowCount(); ++r, nextColumn = 1) {
        for (int c = nextColumn; c <= columns; ++c) {
            if (AsciiFold::contains(model_.cellText(r, c), needle)) return Cell{r, c};
        }
        // Progress advances, and cancelling is checked, only after a whole row.
        if (!sweep.next()) return cancel();
    }
    return std::nullopt;
}

std::optional<int> TableSearch::findInColumn(int column, std::string_view value, int first, int last) {
    cancelled_ = false;
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount()) return std::nullopt;
    const std::string needle = AsciiFold::upper(value);
    // Numeric ('N') columns match when the cell's integer prefix equals the value's; every other
    // type matches when the cell contains the folded value.
    const bool byNumber = model_.field(column).type == 'N';
    const long long wanted = NumericPrefix::integer(needle);
    first = std::max(first, 1);
    // The range is cut to the rows that exist.
    last = std::min(last, model_.rowCount());
    RowSweep sweep(ui_, first, last);
    for (int row = first; row <= last; ++row) {
        const std::string_view cell = model_.cellText(row, column);
        if (byNumber ? NumericPrefix::integer(cell) == wanted : AsciiFold::contains(cell, needle)) return row;
        if (!sweep.next()) return cancel();
    }
    return std::nullopt;
}

std::optional<int> TableSearch::findExtreme(int column, std::string_view value, bool maximum) {
    cancelled_ = false;
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount()) return std::nullopt;
    double bound = dbf::leadingNumber(value);
    // A blank value starts from the fixed bounds kEmptyMaximumBound or kEmptyMinimumBound instead
    // of the number read from it.
    if (isBlankText(value)) bound = maximum ? kEmptyMaximumBound : kEmptyMinimumBound;
    std::optional<int> found;
    RowSweep sweep(ui_, 1, model_.rowCount());
    for (int row = 1; row <= model_.rowCount(); ++row) {
        const double number = dbf::leadingNumber(model_.cellText(row, column));
        // Only a strict improvement moves the bound, so the first of equal extremes is kept, and
        // no row is found when none beats the starting bound.
        if (maximum ? number > bound : number < bound) {
            bound = number;
            found = row;
        }
        if (!sweep.next()) return cancel();
    }
    return found;
}

std::nullopt_t TableSearch::cancel() {
    cancelled_ = true;
    return std::nullopt;
}

bool TableSearch::goToInColumn(int column, std::string_view value) {
    int first = 1;
    int last = model_.rowCount();
    // With a block shown the search runs from the current row to the block's end and the editor is
    // not committed; otherwise the whole table is searched after committing.
    if (model_.blockShown()) {
        first = model_.currentRow();
        last = model_.blockEnd();
    } else {
        model_.commitCell();
    }
    const std::optional<int> row = findInColumn(column, value, first, last);
    // A cancelled search leaves the cell where it was and does not scroll.
    if (cancelled_) return false;
    if (row) model_.setCurrentCell(*row, model_.currentColumn());
    // The grid scrolls to the current row even when nothing is found, and the cell is shown again
    // unless a block is shown.
    model_.observer().makeRowVisible(model_.currentRow());
    if (!model_.blockShown()) model_.showCell();
    return row.has_value();
}

bool TableSearch::goToExtreme(int column, std::string_view value, bool maximum) {
    model_.commitCell();
    const std::optional<int> row = findExtreme(column, value, maximum);
    // Not found and cancelled both return false without moving.
    if (!row) return false;
    model_.setCurrentCell(*row, model_.currentColumn());
    model_.observer().makeRowVisible(*row);
    model_.showCell();
    return true;
}

} // namespace editor
