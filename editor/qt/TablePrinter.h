#pragma once

#include "editor/core/EditorSettings.h"
#include "editor/core/PageLayout.h"
#include "platform/CodePage.h"

#include <QFont>

#include <vector>

class QPainter;
class QPrinter;

namespace editor {

class TableModel;

// Prints the open table as a plain listing in a fixed-pitch font: a heading
// line of the printed columns' names on every page, then one line per row.
// The margins are read again for every page, so changing them while a job
// is set up moves the text without changing the page count.
class TablePrinter {
public:
    TablePrinter(const TableModel &model, const EditorSettings &settings, platform::CodePage cp);

    // "Courier New" or the closest fixed-pitch font with Central European letters.
    static QFont printFont();
    // Measures the print font on the printer and lays the table out on its pages.
    PageLayout layoutFor(QPrinter &printer) const;

    void setColumns(std::vector<int> columns) { columns_ = std::move(columns); }
    const std::vector<int> &columns() const { return columns_; }

    // Prints the pages the printer asks for (all of them without a range).
    // False when not even two lines fit on a page.
    bool print(QPrinter &printer) const;
    void printPage(QPainter &painter, const PageLayout &layout, int page) const;

private:
    const TableModel &model_;
    const EditorSettings &settings_;
    platform::CodePage cp_;
    std::vector<int> columns_;
};

} // namespace editor
