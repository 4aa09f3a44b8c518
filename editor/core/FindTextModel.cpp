/*
 * Runs one Find Next over the table model with a TableSearch that starts at the current cell, then
 * makes the match the current, visible cell.
 */
#include "FindTextModel.h"

#include "TableModel.h"
#include "TableSearch.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Ui.h"

namespace editor {

platform::CodePage FindTextModel::codePage() const {
    return model_.codePage();
}

bool FindTextModel::findNext(const std::string &text) {
    if (text.empty()) return false;
    // The text is kept before searching, so a cancelled or fruitless search still remembers it.
    lastText_ = text;
    TableSearch search(model_, ui_);
    const std::optional<TableSearch::Cell> cell =
        search.findText(text, model_.currentRow(), model_.currentColumn());
    if (search.wasCancelled()) return false;
    if (!cell) {
        ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kNotFound),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    // The typed text is stored before the current cell moves, so an edit in progress is not lost.
    model_.commitCell();
    model_.setCurrentCell(cell->row, cell->column);
    model_.observer().makeRowVisible(cell->row);
    model_.showCell();
    return true;
}

} // namespace editor
