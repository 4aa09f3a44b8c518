#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CommandId.h"
#include "manager/catalogue/NodeLevel.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

// One entry of the catalogue tree's context menu; a separator has command
// None, no text and is never enabled.
struct ContextMenuEntry {
    CommandId command = CommandId::None;
    std::string text; // in the build's code page
    bool enabled = false;

    bool isSeparator() const { return command == CommandId::None; }
};

// The context menu of a node: the entries in their order (copy, cut, paste,
// separator, new, properties, separator, archive, move to archive, restore
// from archive, separator, refresh) with the texts and greying of the
// node's level; refresh is always offered.
// Nullopt when the node gets no menu: no node, the system database root, the
// prototype legends root and every node marked fixed.
std::optional<std::vector<ContextMenuEntry>> buildContextMenu(const Catalogue &catalogue, NodeId node,
                                                              NodeLevel clipboardLevel);

} // namespace manager
