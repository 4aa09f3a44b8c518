#include "BlockSorter.h"

#include "AsciiFold.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "dbf/LeadingNumber.h"
#include "platform/Ui.h"

#include <algorithm>
#include <numeric>

namespace editor {

namespace {

// For each position i, how many positions before it hold a row that the
// stable order puts after it: the rows that must pass it on their way down.
std::vector<long> rowsToPass(const std::vector<std::size_t> &rank)
{
    const std::size_t n = rank.size();
    std::vector<long> tree(n + 1, 0);   // Fenwick tree over the ranks seen so far
    std::vector<long> count(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        long smaller = 0;
        for (std::size_t k = rank[i]; k > 0; k -= k & (~k + 1))
            smaller += tree[k];
        count[i] = static_cast<long>(i) - smaller;
        for (std::size_t k = rank[i] + 1; k <= n; k += k & (~k + 1))
            ++tree[k];
    }
    return count;
}

} // namespace

BlockSorter::BlockSorter(TableModel &model, platform::Ui &ui) : model_(model), ui_(ui) {}

bool BlockSorter::isNumericKey(char type)
{
    // Float columns are numbers as much as numeric ones.
    return type == 'E' || type == 'F' || type == 'N' || type == 'S';
}

int BlockSorter::compareKeys(std::string_view a, std::string_view b, char type)
{
    if (!isNumericKey(type))
        return AsciiFold::compare(a, b);
    const double x = dbf::leadingNumber(a);
    const double y = dbf::leadingNumber(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

std::string BlockSorter::progressText(const Progress &progress)
{
    return texts::text(texts::kSortProgress, {std::to_string(progress.pass), std::to_string(progress.previousSwaps)});
}

BlockSorter::Progress BlockSorter::sort(int column, bool descending) {
    Progress progress{1, 1};
    const auto [first, last] = model_.blockRows();
    if (model_.hasTable() && column >= 1 && column <= model_.fieldCount() && first < last) {
        platform::WaitCursor wait(ui_);
        std::vector<Row> rows(static_cast<std::size_t>(last - first + 1));
        dbf::DbfTable values = model_.table();
        for (int row = first; row <= last; ++row) {
            model_.readRowValues(row, values);
            rows[static_cast<std::size_t>(row - first)] = values.values;
        }
        progress = sortRows(rows, column, descending);
        model_.deleteRows(first, last - first + 1);
        model_.insertRows(first, rows);
    }
    if (model_.blockShown())
        model_.hideBlock();
    model_.showCell();
    return progress;
}

BlockSorter::Progress BlockSorter::sortRows(std::vector<Row> &rows, int column, bool descending) const {
    const char type = model_.field(column).type;
    const std::size_t key = static_cast<std::size_t>(column - 1);
    const std::size_t n = rows.size();
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = compareKeys(rows[a][key], rows[b][key], type);
        return descending ? c > 0 : c < 0;
    });
    std::vector<std::size_t> rank(n);
    for (std::size_t p = 0; p < n; ++p)
        rank[order[p]] = p;
    const std::vector<long> toPass = rowsToPass(rank);
    const long most = *std::max_element(toPass.begin(), toPass.end());

    std::vector<Row> sorted(n);
    for (std::size_t p = 0; p < n; ++p)
        sorted[p] = std::move(rows[order[p]]);
    rows = std::move(sorted);
    // Pass `most` was the last with swaps; the pass after it found none.
    if (most == 0) return {1, 1};
    return {most + 1, static_cast<long>(std::count(toPass.begin(), toPass.end(), most))};
}

} // namespace editor
