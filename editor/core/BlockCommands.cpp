#include "BlockCommands.h"

#include "TableModel.h"

#include <algorithm>

namespace editor {

void BlockCommands::markStart() {
    model_.commitCell();
    if (model_.blockShown()) model_.hideBlock();
    model_.setBlockStart(model_.currentRow());
    if (model_.blockStart() <= model_.blockEnd()) model_.showBlock();
}

void BlockCommands::markEnd() {
    model_.commitCell();
    if (model_.blockShown()) model_.hideBlock();
    model_.setBlockEnd(model_.currentRow());
    if (model_.blockStart() <= model_.blockEnd()) model_.showBlock();
}

void BlockCommands::toggle() {
    model_.commitCell();
    if (model_.blockShown())
        model_.hideBlock();
    else
        model_.showBlock();
}

void BlockCommands::startAtCurrentRow(int end) {
    model_.commitCell();
    model_.setBlockStart(model_.currentRow());
    model_.setBlockEnd(end);
    model_.showBlock();
}

void BlockCommands::extendDown() {
    if (!model_.hasTable() || model_.rowCount() == 0) return;
    // A new block takes the current row and the one below it, as Shift+PageDown
    // takes the current row and a page below it: three presses from row 5
    // mark rows 5 to 8.
    if (!model_.blockShown()) {
        startAtCurrentRow(std::min(model_.currentRow() + 1, model_.rowCount()));
        return;
    }
    // The block never goes past the last row.
    if (model_.blockEnd() < model_.rowCount()) {
        model_.setBlockEnd(model_.blockEnd() + 1);
        model_.observer().makeRowVisible(model_.blockEnd());
        model_.observer().blockChanged();
    }
}

void BlockCommands::shrinkUp() {
    if (!model_.blockShown()) return;
    model_.observer().makeRowVisible(model_.blockEnd());
    // The block may shrink to no rows (end = start - 1) and stay shown.
    if (model_.blockEnd() >= model_.blockStart()) model_.setBlockEnd(model_.blockEnd() - 1);
    model_.observer().blockChanged();
}

void BlockCommands::extendPageDown(int perPage) {
    if (!model_.hasTable() || model_.rowCount() == 0) return;
    perPage = std::max(perPage, 1);
    if (!model_.blockShown()) {
        startAtCurrentRow(std::min(model_.currentRow() + perPage, model_.rowCount()));
    } else if (model_.blockEnd() <= model_.rowCount()) {
        model_.setBlockEnd(std::min(model_.blockEnd() + perPage, model_.rowCount()));
        model_.observer().blockChanged();
    }
    model_.observer().makeRowVisible(model_.blockEnd());
}

void BlockCommands::shrinkPageUp(int perPage) {
    if (!model_.blockShown() || model_.blockEnd() <= 1) return;
    model_.setBlockEnd(std::max(model_.blockEnd() - std::max(perPage, 1), 1));
    model_.observer().makeRowVisible(model_.blockEnd());
    model_.observer().blockChanged();
}

} // namespace editor
