#pragma once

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
    // Commands of our own for a folder shared by several workstations.
    Refresh = 32801,
    Find = 32802,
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

} // namespace manager
