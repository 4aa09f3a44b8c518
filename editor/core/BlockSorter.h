#pragma once

#include "dbf/DbfTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// Sorts the rows of the shown block by one column, ascending or descending.
//
// The result is the one of a bubble sort that swaps neighbours whose keys are
// out of order (equal keys never swap, so the sort is stable) and, on every
// swap, normalises the row that moves up: that row's cells are passed
// through a record image, so they come out as a saved record would hold them
// (numbers with the field's decimals, texts cut to the field, trailing
// blanks removed). The progress the user sees is that bubble sort's last
// "pass/swaps of the previous pass".
//
// The bubble sort itself takes n² steps. Instead, the rows are sorted with a
// stable sort, and for each row the number of rows before it that must pass
// it (the rows with a greater key before it) is counted: a row moves up in
// exactly as many bubble passes, is normalised if that count is above zero,
// and the largest count gives the number of passes. This holds while
// normalising does not change a row's key; where it would (a cell with more
// decimals than its field, a text longer than its field), the bubble passes
// are run literally until it no longer does, each pass in one sweep.
class BlockSorter {
public:
    struct Progress {
        long pass = 0;
        long previousSwaps = 0;
        bool operator==(const Progress &) const = default;
    };

    BlockSorter(TableModel &model, platform::Ui &ui);

    // Sorts block start to block end by the column, then hides the block and
    // shows the current cell. Returns the last progress shown.
    Progress sort(int column, bool descending);

    // "Probíhá třídění 3/12" in the editor's code page.
    static std::string progressText(const Progress &progress);

    // <0, 0, >0 as key a orders before, with or after key b for a field of
    // this type: numbers (types E, F, N, S) by their leading numeric prefix,
    // every other type as text with only A to Z folded.
    static int compareKeys(std::string_view a, std::string_view b, char type);
    static bool isNumericKey(char type);

    // The passes of the last sort that ran literally (0 when none did).
    long literalPasses() const { return literalPasses_; }

private:
    using Row = std::vector<std::string>;

    Progress sortRows(std::vector<Row> &rows, int column, bool descending);
    long literalPass(std::vector<Row> &rows, int column, bool descending);
    Row normalised(const Row &row);

    TableModel &model_;
    dbf::DbfTable record_;   // the open table's layout, to build record images
    platform::Ui &ui_;
    long literalPasses_ = 0;
};

} // namespace editor
