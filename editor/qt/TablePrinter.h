#pragma once

#include "editor/core/EditorSettings.h"
#include "editor/core/PageLayout.h"
#include "platform/CodePage.h"

#include <QFont>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// Prints the open table as a plain listing in a fixed-pitch font: a heading
// line of the printed columns' names on every page, then one line per row.
//
// A print job fixes its lines per page, maximum width and page range when
// it begins (beginJob). The margins are read again for every page, so
// changing them while the job is set up (the print column dialog offers
// the margins dialog) moves the text without changing the pages.
//
// A long print shows its progress on the Ui and can be cancelled there.
class TablePrinter {
public:
    TablePrinter(const TableModel &model, const EditorSettings &settings, platform::CodePage cp,
                 platform::Ui &ui);

    // "Courier New" or the system's fixed-pitch font, at the system's
    // default size for fixed-pitch text.
    static QFont printFont();
    // Measures the print font on the printer and lays the table out on its
    // pages with the margins as they are now.
    PageLayout layoutFor(QPrinter &printer) const;
    // Begins a job on the printer: its layout holds until the printing.
    PageLayout beginJob(QPrinter &printer);

    void setColumns(std::vector<int> columns) { columns_ = std::move(columns); }
    const std::vector<int> &columns() const { return columns_; }

    // Prints the pages the printer asks for (all of them without a range),
    // laid out as the job began (as now when no job was begun, or when the
    // paper changed since, as in the print preview). False when not even two
    // lines fit on a page, the printer cannot be painted on, or the user
    // cancelled (wasCancelled()): then the printer is told to drop the job,
    // and a file printed to is removed rather than left with part of the
    // pages.
    bool print(QPrinter &printer);
    bool wasCancelled() const { return cancelled_; }
    // The next print runs without progress (see the print preview).
    void setShowProgress(bool show) { showProgress_ = show; }

private:
    class PainterSink;

    const TableModel &model_;
    const EditorSettings &settings_;
    platform::CodePage cp_;
    platform::Ui &ui_;
    bool cancelled_ = false;
    bool showProgress_ = true;
    std::vector<int> columns_;
    // The layout of the begun job and the paper it was made for.
    std::optional<PageLayout> job_;
    QSize jobPaper_;
};

} // namespace editor
