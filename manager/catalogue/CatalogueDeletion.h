#pragma once

#include "manager/catalogue/Catalogue.h"

namespace manager {

// Deletes a job (level 2), a project (level 3) or a document or data-table
// node (level 4) after the user confirms, and on a second confirmation its
// files; then rewrites the tables that listed it. Other nodes are ignored.
// True when the node was removed from the tree.
//
// Files go only where the user said yes: a job's tables and its working and
// table folders; a project's data tables and the files of its documents; a
// document's file with its ".had" and ".out" companions. Failed deletions
// are ignored. A name that cannot be a file name keeps its files (the user
// is told) while the catalogue entry is still removed.
bool deleteNode(Catalogue &catalogue, NodeId node);

} // namespace manager
