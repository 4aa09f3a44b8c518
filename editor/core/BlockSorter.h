#pragma once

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
// The order is the one of a bubble sort that swaps neighbours whose keys are
// out of order: equal keys never swap, so the sort is stable. Rows move
// whole and unchanged; a cell is never rewritten on the way, so a number
// kept wider than its field for the user to correct stays as typed. The
// progress the user sees is that bubble sort's last "pass/swaps of the
// previous pass".
//
// The bubble sort itself takes n² steps. Instead, the rows are sorted with a
// stable sort, and for each row the number of rows before it that must pass
// it (the rows with a greater key before it) is counted: a row moves up by
// one place in each bubble pass while that count lasts, so the largest count
// gives the number of passes and the rows sharing it the last pass's swaps.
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

private:
    using Row = std::vector<std::string>;

    Progress sortRows(std::vector<Row> &rows, int column, bool descending) const;

    TableModel &model_;
    platform::Ui &ui_;
};

} // namespace editor
