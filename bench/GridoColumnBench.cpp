// Times the column commands on large tables: sorting a block of 100,000 rows
// (by a numeric and by a text column, ascending and descending) and finding a
// text that is not there in a table of a million rows (a full sweep).

#include "editor/core/BlockSorter.h"
#include "editor/core/ConsoleUi.h"
#include "editor/core/TableModel.h"
#include "editor/core/TableSearch.h"

#include "dbf/DbfTable.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>

namespace {

double secondsOf(const std::function<void()> &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// `priceDecimals` other than 2: the column's decimals were changed after the
// rows were loaded, so every row the sort moves up changes its key.
dbf::DbfTable layout(int priceDecimals) {
    dbf::DbfTable table;
    table.fields = {{"NAZEV", 'C', 20, 0, 0},
                    {"CENA", 'N', 9, priceDecimals, 0},
                    {"KOD", 'C', 8, 0, 0},
                    {"MNOZ", 'N', 6, 0, 0}};
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    return table;
}

// Rows as a table file gives them: numbers right-aligned with their decimals.
void fill(editor::TableModel &model, int rows, int priceDecimals = 2) {
    std::mt19937 random(7);
    const dbf::DbfTable table = layout(priceDecimals);
    editor::RowStore store(table.fieldCount());
    store.reserve(static_cast<std::size_t>(rows));
    char price[16];
    for (int r = 0; r < rows; ++r) {
        std::snprintf(price, sizeof price, "%9.2f", static_cast<double>(random() % 10000000) / 100.0);
        store.appendRow({"Polozka " + std::to_string(random() % 100000), price,
                         "K" + std::to_string(random() % 1000000), std::to_string(random() % 1000)});
    }
    model.replaceTable(table, std::move(store));
}

void timeSort(const char *what, int column, bool descending, int priceDecimals = 2) {
    editor::ConsoleUi ui(std::cerr, platform::CodePage::Windows1250);
    editor::TableModel model;
    fill(model, 100000, priceDecimals);
    model.setBlockStart(1);
    model.setBlockEnd(model.rowCount());
    model.showBlock();
    editor::BlockSorter sorter(model, ui);
    editor::BlockSorter::Progress progress;
    const double seconds = secondsOf([&] { progress = sorter.sort(column, descending); });
    std::printf("sort 100,000 rows by %-27s %6.3f s  (bubble passes %ld)\n", what, seconds, progress.pass);
}

} // namespace

int main() {
    timeSort("a number, ascending", 2, false);
    timeSort("a number, descending", 2, true);
    timeSort("a text, ascending", 1, false);
    timeSort("a text, descending", 3, true);
    timeSort("a number, decimals changed", 2, false, 0);

    editor::TableModel model;
    fill(model, 1000000);
    editor::TableSearch search(model);
    bool found = true;
    const double seconds = secondsOf([&] { found = search.findText("xyz", 1, 0).has_value(); });
    std::printf("find a missing text in 1,000,000 rows:      %6.3f s  (found: %s)\n", seconds,
                found ? "yes" : "no");
    return 0;
}
