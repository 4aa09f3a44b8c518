#pragma once

#include "manager/catalogue/Catalogue.h"

namespace manager {

// The commands of the main menu, the toolbar, the accelerators and the
// catalogue tree's context menu, by their resource numbers.
enum class CommandId : int {
    None = 0, // a separator
    NewJob = 32771,
    NewProject = 32772,
    NewDrawing = 32773,
    NewReport = 32774,
    NewBudget = 32775,
    Open = 32776,
    EditProperties = 32777,
    Database = 32779,
    SystemSettings = 32780,
    ContextProperties = 32783,
    Archive = 32784,
    MoveToArchive = 32785,
    RestoreFromArchive = 32786,
    ContextCopy = 32787,
    ContextCut = 32788,
    ContextPaste = 32789,
    ContextNew = 32790,
    ImportJob = 32792,
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FilePrint = 57607,
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    Undo = 57643,
    AppAbout = 57664,
    AppExit = 57665,
    ContextHelp = 57669,
    Help = 57670,
    NextPane = 57680,
    PreviousPane = 57681,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
};

// Whether a command of the main menu, the toolbar or the accelerators may
// run now, by the level of the tree's selected node and the level of what
// the catalogue clipboard holds (2 a job, 3 a project, 4 a document; any
// other value: nothing pastable). Commands that only the context menu has
// answer as their context-menu item for the selected node would be shown.
// Commands without a handler (new, undo, the pane keys) are never enabled.
bool isCommandEnabled(const Catalogue &catalogue, int clipboardLevel, CommandId command);

// Whether the clipboard's contents can be pasted onto a node of `level`:
// a job onto the jobs root, a project onto a job, a document onto a project.
bool canPasteOnLevel(int level, int clipboardLevel);

// The document dialog mode a new-object command sets before it runs: 1 for
// the job, project and drawing commands and the context menu's "Nový", 11
// for the report, 12 for the budget; 0 for any other command.
int newObjectDialogMode(CommandId command);

// What the context menu's "Nový" creates on a node of a level.
enum class NewObjectKind { Nothing, Job, Project, Drawing };
NewObjectKind newObjectForLevel(int level);

} // namespace manager
