#pragma once

#include <cstdint>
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
//
// The keys are compared where the table keeps them and only a permutation of
// the rows is built, so a million rows sort in about a second and the undo
// history keeps just that permutation. The user can cancel the sort while it
// compares; the table, the block and the current cell then stay as they were.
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
    // Whether the user cancelled the last sort (nothing changed then).
    bool wasCancelled() const { return cancelled_; }

    // "Probíhá třídění 3/12" in the editor's code page.
    static std::string progressText(const Progress &progress);

    // <0, 0, >0 as key a orders before, with or after key b for a field of
    // this type: numbers (types E, F, N, S) by their leading numeric prefix,
    // every other type as text with only A to Z folded.
    static int compareKeys(std::string_view a, std::string_view b, char type);
    static bool isNumericKey(char type);

    // The bubble sort's last progress for rows that end in this order
    // (order[i] = the position, from 0, the row at i came from).
    static Progress bubbleProgress(const std::vector<std::uint32_t> &order);

private:
    bool sortedOrder(int first, int last, int column, bool descending,
                     std::vector<std::uint32_t> &order) const;
    void finish();

    TableModel &model_;
    platform::Ui &ui_;
    bool cancelled_ = false;
};

} // namespace editor
