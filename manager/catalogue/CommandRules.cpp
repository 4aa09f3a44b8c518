#include "CommandRules.h"

#include "manager/catalogue/ContextMenu.h"

namespace manager {

namespace {

bool isDocumentLevel(int level) { return level == 3 || level == 4; }
bool isCatalogueObjectLevel(int level) { return level >= 2 && level <= 4; }

// A context-menu-only command: its item for the selected node.
bool contextItemEnabled(const Catalogue &catalogue, int clipboardLevel, CommandId command) {
    const auto menu = buildContextMenu(catalogue, catalogue.tree().selected(), clipboardLevel);
    if (!menu) return false;
    for (const ContextMenuEntry &entry : *menu)
        if (entry.command == command) return entry.enabled;
    return false;
}

} // namespace

bool canPasteOnLevel(int level, int clipboardLevel) {
    return (level == 1 && clipboardLevel == 2) || (level == 2 && clipboardLevel == 3) ||
           (level == 3 && clipboardLevel == 4);
}

bool isCommandEnabled(const Catalogue &catalogue, int clipboardLevel, CommandId command) {
    const int level = nodeLevel(catalogue.tree(), catalogue.tree().selected());
    switch (command) {
    case CommandId::NewProject: return level == 2;
    case CommandId::NewDrawing:
    case CommandId::NewReport:
    case CommandId::NewBudget: return isDocumentLevel(level);
    case CommandId::Open: return level == 4;
    case CommandId::Archive: return level == 2 || level == 4;
    case CommandId::Copy:
    case CommandId::Cut: return isCatalogueObjectLevel(level);
    case CommandId::Paste: return canPasteOnLevel(level, clipboardLevel);

    case CommandId::NewJob:
    case CommandId::EditProperties:
    case CommandId::Database:
    case CommandId::SystemSettings:
    case CommandId::ImportJob:
    case CommandId::FileOpen:
    case CommandId::FileSave:
    case CommandId::FilePrint:
    case CommandId::AppAbout:
    case CommandId::AppExit:
    case CommandId::ContextHelp:
    case CommandId::Help:
    case CommandId::ViewToolbar:
    case CommandId::ViewStatusBar: return true;

    case CommandId::ContextProperties:
    case CommandId::MoveToArchive:
    case CommandId::RestoreFromArchive:
    case CommandId::ContextCopy:
    case CommandId::ContextCut:
    case CommandId::ContextPaste:
    case CommandId::ContextNew: return contextItemEnabled(catalogue, clipboardLevel, command);

    case CommandId::None:
    case CommandId::FileNew:
    case CommandId::Undo:
    case CommandId::NextPane:
    case CommandId::PreviousPane: return false;
    }
    return false;
}

int newObjectDialogMode(CommandId command) {
    switch (command) {
    case CommandId::NewJob:
    case CommandId::NewProject:
    case CommandId::NewDrawing:
    case CommandId::ContextNew: return 1;
    case CommandId::NewReport: return 11;
    case CommandId::NewBudget: return 12;
    default: return 0;
    }
}

NewObjectKind newObjectForLevel(int level) {
    switch (level) {
    case 1: return NewObjectKind::Job;
    case 2: return NewObjectKind::Project;
    case 3: return NewObjectKind::Drawing;
    default: return NewObjectKind::Nothing;
    }
}

} // namespace manager
