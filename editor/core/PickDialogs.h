#pragma once

#include "AuxiliaryMenu.h"
#include "RowList.h"

#include "platform/CodePage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace editor {

// The two pick dialogs of the pick commands, as the core sees them. The Qt
// program shows real dialogs; tests answer from a script.
class PickDialogs {
public:
    virtual ~PickDialogs() = default;

    // Shows the row list of the table at `path`; nullopt on Cancel (or OK
    // with no row ever picked). The table's texts are in the code page its
    // header names, otherwise in `codePage` (see RowList::load).
    virtual std::optional<PickedRow> pickRow(const std::string &path, platform::CodePage codePage) = 0;
    // Shows the menu choice list, whose texts are in `codePage`; the chosen
    // entry's index, nullopt on Cancel or OK without a choice.
    virtual std::optional<std::size_t> chooseEntry(const std::vector<AuxiliaryMenu::Entry> &entries,
                                                   platform::CodePage codePage) = 0;
};

} // namespace editor
