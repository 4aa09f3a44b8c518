#include "BlockSorter.h"

#include "AsciiFold.h"
#include "ChangeScope.h"
#include "ProgressSteps.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "dbf/LeadingNumber.h"
#include "platform/Ui.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace editor {

namespace {

// Runs this long are sorted by insertion before the merging starts.
constexpr std::size_t kRun = 32;

// For each position i, how many positions before it hold a row that the
// stable order puts after it: the rows that must pass it on their way down.
std::vector<std::uint32_t> rowsToPass(const std::vector<std::uint32_t> &order) {
    const std::size_t n = order.size();
    std::vector<std::uint32_t> rank(n);
    for (std::size_t p = 0; p < n; ++p)
        rank[order[p]] = static_cast<std::uint32_t>(p);
    std::vector<std::uint32_t> tree(n + 1, 0); // Fenwick tree over the ranks seen so far
    std::vector<std::uint32_t> count(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t smaller = 0;
        for (std::size_t k = rank[i]; k > 0; k -= k & (~k + 1))
            smaller += tree[k];
        count[i] = static_cast<std::uint32_t>(i) - smaller;
        for (std::size_t k = rank[i] + 1; k <= n; k += k & (~k + 1))
            ++tree[k];
    }
    return count;
}

// A stable merge sort of the positions 0 … n-1 that reports its progress
// and stops when the user cancels (false then).
template <class Less> bool mergeSort(std::vector<std::uint32_t> &order, Less less, ProgressSteps &steps) {
    const std::size_t n = order.size();
    for (std::size_t start = 0; start < n; start += kRun) {
        const auto first = order.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = order.begin() + static_cast<std::ptrdiff_t>(std::min(start + kRun, n));
        for (auto i = first + 1; i < last; ++i) {
            const std::uint32_t moving = *i;
            auto j = i;
            for (; j > first && less(moving, *(j - 1)); --j)
                *j = *(j - 1);
            *j = moving;
        }
        if (!steps.add(static_cast<std::uint64_t>(last - first))) return false;
    }
    std::vector<std::uint32_t> merged(n);
    for (std::size_t width = kRun; width < n; width *= 2) {
        for (std::size_t low = 0; low < n; low += 2 * width) {
            const std::size_t middle = std::min(low + width, n);
            const std::size_t high = std::min(low + 2 * width, n);
            // std::merge takes equal keys from the first run first: stable.
            std::merge(order.begin() + static_cast<std::ptrdiff_t>(low),
                       order.begin() + static_cast<std::ptrdiff_t>(middle),
                       order.begin() + static_cast<std::ptrdiff_t>(middle),
                       order.begin() + static_cast<std::ptrdiff_t>(high),
                       merged.begin() + static_cast<std::ptrdiff_t>(low), less);
            if (!steps.add(high - low)) return false;
        }
        order.swap(merged);
    }
    return true;
}

std::uint64_t mergePasses(std::size_t n) {
    std::uint64_t passes = 1;
    for (std::size_t width = kRun; width < n; width *= 2)
        ++passes;
    return passes;
}

} // namespace

BlockSorter::BlockSorter(TableModel &model, platform::Ui &ui) : model_(model), ui_(ui) {}

bool BlockSorter::isNumericKey(char type) {
    // Float columns are numbers as much as numeric ones.
    return type == 'E' || type == 'F' || type == 'N' || type == 'S';
}

int BlockSorter::compareKeys(std::string_view a, std::string_view b, char type) {
    if (!isNumericKey(type)) return AsciiFold::compare(a, b);
    const double x = dbf::leadingNumber(a);
    const double y = dbf::leadingNumber(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

std::string BlockSorter::progressText(const Progress &progress) {
    return texts::text(texts::kSortProgress,
                       {std::to_string(progress.pass), std::to_string(progress.previousSwaps)});
}

BlockSorter::Progress BlockSorter::sort(int column, bool descending) {
    cancelled_ = false;
    Progress progress{1, 1};
    const auto [first, last] = model_.blockRows();
    if (model_.hasTable() && column >= 1 && column <= model_.fieldCount() && first < last) {
        platform::WaitCursor wait(ui_);
        std::vector<std::uint32_t> order;
        if (!sortedOrder(first, last, column, descending, order)) {
            // Cancelled: the table, the block and the cell stay as they were.
            cancelled_ = true;
            return progress;
        }
        progress = bubbleProgress(order);
        ChangeScope change(model_, descending ? texts::kChangeSortDescending : texts::kChangeSortAscending);
        if (!std::is_sorted(order.begin(), order.end())) model_.permuteRows(first, order);
        finish();
        return progress;
    }
    finish();
    return progress;
}

void BlockSorter::finish() {
    if (model_.blockShown()) model_.hideBlock();
    model_.showCell();
}

bool BlockSorter::sortedOrder(int first, int last, int column, bool descending,
                              std::vector<std::uint32_t> &order) const {
    const std::size_t n = static_cast<std::size_t>(last - first + 1);
    const std::unique_ptr<platform::Progress> progress = ui_.beginProgress(texts::text(texts::kSorting));
    ProgressSteps steps(*progress, n * (mergePasses(n) + 1));
    order.resize(n);
    std::iota(order.begin(), order.end(), 0u);

    if (isNumericKey(model_.field(column).type)) {
        std::vector<double> keys(n);
        for (std::size_t i = 0; i < n; ++i) {
            keys[i] = dbf::leadingNumber(model_.cellText(first + static_cast<int>(i), column));
            if (!steps.add()) return false;
        }
        if (descending)
            return mergeSort(
                order, [&](std::uint32_t a, std::uint32_t b) { return keys[b] < keys[a]; }, steps);
        return mergeSort(
            order, [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; }, steps);
    }
    // The texts stay where the table keeps them: nothing changes the table
    // while its rows are compared. Equal texts are compared once: the
    // distinct texts are sorted and each row takes its text's rank, so a
    // column of a few hundred names over a million rows sorts at once.
    std::vector<std::uint32_t> rank(n);
    std::vector<std::string_view> distinct;
    {
        std::unordered_map<std::string_view, std::uint32_t> seen;
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view key = model_.cellText(first + static_cast<int>(i), column);
            const auto [at, added] = seen.try_emplace(key, static_cast<std::uint32_t>(distinct.size()));
            if (added) distinct.push_back(key);
            rank[i] = at->second;
            if (!steps.add()) return false;
        }
    }
    std::vector<std::uint32_t> byText(distinct.size());
    std::iota(byText.begin(), byText.end(), 0u);
    const auto textLess = [&](std::uint32_t a, std::uint32_t b) {
        return AsciiFold::compare(distinct[a], distinct[b]) < 0;
    };
    if (!mergeSort(byText, textLess, steps)) return false;
    // Texts equal without regard to case share a rank.
    std::vector<std::uint32_t> textRank(distinct.size());
    std::uint32_t next = 0;
    for (std::size_t k = 0; k < byText.size(); ++k) {
        if (k > 0 && AsciiFold::compare(distinct[byText[k - 1]], distinct[byText[k]]) != 0) ++next;
        textRank[byText[k]] = next;
    }
    for (std::uint32_t &r : rank)
        r = descending ? next - textRank[r] : textRank[r];
    // A counting sort by rank keeps rows of equal rank in their order.
    std::vector<std::uint32_t> start(static_cast<std::size_t>(next) + 2, 0);
    for (const std::uint32_t r : rank)
        ++start[r + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (std::size_t i = 0; i < n; ++i)
        order[start[rank[i]]++] = static_cast<std::uint32_t>(i);
    return true;
}

BlockSorter::Progress BlockSorter::bubbleProgress(const std::vector<std::uint32_t> &order) {
    // A row moves up one place in each bubble pass while rows that belong
    // after it are still before it: the largest such count is the number of
    // passes with swaps, and the rows sharing it are the last pass's swaps.
    const std::vector<std::uint32_t> toPass = rowsToPass(order);
    const std::uint32_t most = *std::max_element(toPass.begin(), toPass.end());
    if (most == 0) return {1, 1};
    return {static_cast<long>(most) + 1, static_cast<long>(std::count(toPass.begin(), toPass.end(), most))};
}

} // namespace editor
