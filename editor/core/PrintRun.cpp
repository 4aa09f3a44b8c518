/*
 * Writes pages to a sink one line at a time. It builds the heading once per run and reports
 * finished pages to a progress that can stop the run.
 */
#include "PrintRun.h"

#include "PageLayout.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Ui.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace editor {

bool PrintRun::print(const PageLayout &layout, const std::vector<int> &columns, int first, int last,
                     Sink &sink) {
    // An empty page range prints nothing and counts as completed.
    if (last < first) return true;
    const std::unique_ptr<platform::Progress> progress =
        ui_ ? ui_->beginProgress(texts::text(texts::kPrinting))
            : std::make_unique<platform::SilentProgress>();
    const std::string heading = PageLayout::headingLine(model_, columns);
    const auto pages = static_cast<std::uint64_t>(last - first + 1);
    for (int page = first; page <= last; ++page) {
        sink.beginPage(page);
        sink.printLine(heading);
        // The last row is clamped to the model's rows for when the layout's record count exceeds
        // them.
        const int lastRow = std::min(layout.lastRow(page), model_.rowCount());
        for (int row = layout.firstRow(page); row <= lastRow; ++row)
            sink.printLine(PageLayout::rowLine(model_, row, columns));
        // Progress is reported after each finished page, so a cancel stops between two pages.
        if (!progress->advance(static_cast<std::uint64_t>(page - first + 1), pages)) return false;
    }
    return true;
}

} // namespace editor
