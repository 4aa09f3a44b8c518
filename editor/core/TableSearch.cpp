#include "TableSearch.h"

#include "AsciiFold.h"
#include "NumericPrefix.h"
#include "TableModel.h"

#include "dbf/LeadingNumber.h"

#include <algorithm>

namespace editor {

namespace {

bool isBlankText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

std::optional<TableSearch::Cell> TableSearch::findText(std::string_view text, int row, int column) const
{
    if (text.empty() || !model_.hasTable())
        return std::nullopt;
    const std::string needle = AsciiFold::upper(text);
    const int columns = model_.fieldCount();
    int nextColumn = std::max(column, 0) + 1;
    for (int r = std::max(row, 1); r <= model_.rowCount(); ++r, nextColumn = 1) {
        for (int c = nextColumn; c <= columns; ++c) {
            if (AsciiFold::contains(model_.cellText(r, c), needle))
                return Cell{r, c};
        }
    }
    return std::nullopt;
}

std::optional<int> TableSearch::findInColumn(int column, std::string_view value, int first, int last) const
{
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount())
        return std::nullopt;
    const std::string needle = AsciiFold::upper(value);
    const bool byNumber = model_.field(column).type == 'N';
    const long long wanted = NumericPrefix::integer(needle);
    last = std::min(last, model_.rowCount());
    for (int row = std::max(first, 1); row <= last; ++row) {
        const std::string_view cell = model_.cellText(row, column);
        if (byNumber ? NumericPrefix::integer(cell) == wanted : AsciiFold::contains(cell, needle))
            return row;
    }
    return std::nullopt;
}

std::optional<int> TableSearch::findExtreme(int column, std::string_view value, bool maximum) const
{
    if (!model_.hasTable() || column < 1 || column > model_.fieldCount())
        return std::nullopt;
    double bound = dbf::leadingNumber(value);
    if (isBlankText(value))
        bound = maximum ? kEmptyMaximumBound : kEmptyMinimumBound;
    std::optional<int> found;
    for (int row = 1; row <= model_.rowCount(); ++row) {
        const double number = dbf::leadingNumber(model_.cellText(row, column));
        if (maximum ? number > bound : number < bound) {
            bound = number;
            found = row;
        }
    }
    return found;
}

bool TableSearch::goToInColumn(int column, std::string_view value)
{
    int first = 1;
    int last = model_.rowCount();
    if (model_.blockShown()) {
        first = model_.currentRow();
        last = model_.blockEnd();
    } else {
        model_.commitCell();
    }
    const std::optional<int> row = findInColumn(column, value, first, last);
    if (row)
        model_.setCurrentCell(*row, model_.currentColumn());
    model_.observer().makeRowVisible(model_.currentRow());
    if (!model_.blockShown())
        model_.showCell();
    return row.has_value();
}

bool TableSearch::goToExtreme(int column, std::string_view value, bool maximum)
{
    model_.commitCell();
    const std::optional<int> row = findExtreme(column, value, maximum);
    if (!row)
        return false;
    model_.setCurrentCell(*row, model_.currentColumn());
    model_.observer().makeRowVisible(*row);
    model_.showCell();
    return true;
}

} // namespace editor
