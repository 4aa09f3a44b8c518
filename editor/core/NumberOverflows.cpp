/*
 * Builds one message from the collected overflow cells, a line per cell with its row and field
 * name, and shows it through the Ui.
 */
#include "NumberOverflows.h"

#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Ui.h"

#include <algorithm>

namespace editor {

void NumberOverflows::report(platform::Ui &ui, const TableModel &model) const {
    std::string text = texts::text(texts::kNumbersDidNotFit);
    // At most kListed cells are listed: 23 cells give 20 lines plus a final line counting the 3
    // more.
    const int listed = std::min(static_cast<int>(cells_.size()), kListed);
    for (int i = 0; i < listed; ++i) {
        const Cell &cell = cells_[static_cast<std::size_t>(i)];
        text +=
            "\n" + texts::text(texts::kNumberCell, {std::to_string(cell.row), model.field(cell.column).name});
    }
    if (static_cast<int>(cells_.size()) > listed)
        text += "\n" + texts::text(texts::kMoreNumberCells, {std::to_string(cells_.size() - listed)});
    ui.showMessage(std::string(texts::kErrorTitle), text, platform::MessageIcon::Exclamation);
}

} // namespace editor
