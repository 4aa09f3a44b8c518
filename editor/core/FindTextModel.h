#pragma once

#include "platform/CodePage.h"

#include <string>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// The modeless find dialog: searches down only, from the cell right of the
// current one, without wrapping to the first row. The last text searched is
// kept for the next time the dialog opens.
class FindTextModel {
public:
    FindTextModel(TableModel &model, platform::Ui &ui) : model_(model), ui_(ui) {}

    const std::string &lastText() const { return lastText_; }
    // The code page the text is typed in: the open table's.
    platform::CodePage codePage() const;

    // Find Next: a match becomes the current cell (after storing the typed
    // text); without one the user is told "Hodnota nenalezena !" and the
    // current cell stays. An empty text searches nothing. A search the
    // user cancels tells nothing and moves nothing.
    bool findNext(const std::string &text);

private:
    TableModel &model_;
    platform::Ui &ui_;
    std::string lastText_;
};

} // namespace editor
