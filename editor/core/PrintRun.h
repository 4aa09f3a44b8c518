#pragma once

#include <string_view>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class PageLayout;
class TableModel;

// One print of the table: the pages of a layout, each with the heading
// line of the printed columns and then its rows, handed line by line to a
// sink (the printer in the program, a list in the tests).
//
// Printing a large table takes long: the run shows its progress on the Ui
// after a short while, counted in pages, and the user can cancel it there
// between two pages. The table is only read.
class PrintRun {
public:
    class Sink {
    public:
        virtual ~Sink() = default;
        // Page `page` begins: every page, the first included.
        virtual void beginPage(int page) = 0;
        // The next line of the page: the heading first, then the rows.
        virtual void printLine(std::string_view line) = 0;
    };

    // Without a Ui the run shows no progress and cannot be cancelled.
    PrintRun(const TableModel &model, platform::Ui *ui) : model_(model), ui_(ui) {}

    // Pages first … last of `layout` with `columns` (field numbers). False
    // when the user cancelled: the pages before were given to the sink.
    bool print(const PageLayout &layout, const std::vector<int> &columns, int first, int last, Sink &sink);

private:
    const TableModel &model_;
    platform::Ui *ui_;
};

} // namespace editor
