#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CommandId.h"
#include "manager/catalogue/DialogMode.h"
#include "manager/catalogue/NodeLevel.h"

namespace manager {

// Whether a command of the main menu, the toolbar or the accelerators may
// run now, by the level of the tree's selected node and the level of what
// the catalogue clipboard holds (a job, a project or a document; any other
// level: nothing pastable). Commands that only the context menu has
// answer as their context-menu item for the selected node would be shown.
// Commands without a handler (new, undo, the pane keys) are never enabled.
bool isCommandEnabled(const Catalogue &catalogue, NodeLevel clipboardLevel, CommandId command);

// The dialog mode a new-object command sets before it runs: New for the job,
// project and drawing commands and the context menu's "Nový", NewReport for
// the report, NewBudget for the budget; None for any other command.
DialogMode newObjectDialogMode(CommandId command);

// What the context menu's "Nový" creates on a node of a level.
enum class NewObjectKind { Nothing, Job, Project, Drawing };
NewObjectKind newObjectForLevel(NodeLevel level);

} // namespace manager
