/*
 * Decides which commands may run for the selected node, and what a new-object command creates.
 * Most menu, toolbar and accelerator commands are judged here from the selected node's level
 * alone. The context-menu-only commands are answered by building the context menu, so the menu bar
 * and the context menu cannot disagree about them. The clipboard level is passed through unchanged
 * to canPasteOnLevel and to the menu builder.
 */
#include "CommandRules.h"

#include "manager/catalogue/ContextMenu.h"

namespace manager {

namespace {

using L = NodeLevel;

// A project or a document: where a new document goes.
bool isDocumentLevel(NodeLevel level) {
    return level == L::Project || level == L::Document;
}
bool isCatalogueObjectLevel(NodeLevel level) {
    return level == L::Job || isDocumentLevel(level);
}

// A context-menu-only command: its item for the selected node.
bool contextItemEnabled(const Catalogue &catalogue, NodeLevel clipboardLevel, CommandId command) {
    // A node that gets no menu (no selection, the two special roots, a fixed node) disables every
    // such command. A command that the menu does not list also reads as disabled.
    const auto menu = buildContextMenu(catalogue, catalogue.tree().selected(), clipboardLevel);
    if (!menu) return false;
    for (const ContextMenuEntry &entry : *menu)
        if (entry.command == command) return entry.enabled;
    return false;
}

} // namespace

bool isCommandEnabled(const Catalogue &catalogue, NodeLevel clipboardLevel, CommandId command) {
    // The level is worked out again on each call from the current selection. With nothing
    // selected, nodeLevel gives None, so the level comparisons below answer false.
    const NodeLevel level = nodeLevel(catalogue.tree(), catalogue.tree().selected());
    switch (command) {
    case CommandId::NewProject:
        return level == L::Job;
    case CommandId::NewDrawing:
    case CommandId::NewReport:
    case CommandId::NewBudget:
        return isDocumentLevel(level);
    case CommandId::Open:
        return level == L::Document;
    case CommandId::Archive:
        return level == L::Job || level == L::Document;
    case CommandId::Copy:
    case CommandId::Cut:
        return isCatalogueObjectLevel(level);
    case CommandId::Paste:
        return canPasteOnLevel(level, clipboardLevel);

    case CommandId::NewJob:
    case CommandId::EditProperties:
    case CommandId::Database:
    case CommandId::SystemSettings:
    case CommandId::ImportJob:
    case CommandId::Refresh:
    case CommandId::Find:
    case CommandId::FileOpen:
    case CommandId::FileSave:
    case CommandId::FilePrint:
    case CommandId::AppAbout:
    case CommandId::AppExit:
    case CommandId::ContextHelp:
    case CommandId::Help:
    case CommandId::ViewToolbar:
    case CommandId::ViewStatusBar:
        return true;

    case CommandId::ContextProperties:
    case CommandId::MoveToArchive:
    case CommandId::RestoreFromArchive:
    case CommandId::ContextCopy:
    case CommandId::ContextCut:
    case CommandId::ContextPaste:
    case CommandId::ContextNew:
        return contextItemEnabled(catalogue, clipboardLevel, command);

    case CommandId::None:
    case CommandId::FileNew:
    case CommandId::Undo:
    case CommandId::NextPane:
    case CommandId::PreviousPane:
        return false;
    }
    // Reached only for a value outside the listed enumerators, which an int-based enum can hold;
    // such a command is disabled.
    return false;
}

// ContextNew always maps to New whatever node it was chosen on; newObjectForLevel decides
// separately which object it makes.
DialogMode newObjectDialogMode(CommandId command) {
    switch (command) {
    case CommandId::NewJob:
    case CommandId::NewProject:
    case CommandId::NewDrawing:
    case CommandId::ContextNew:
        return DialogMode::New;
    case CommandId::NewReport:
        return DialogMode::NewReport;
    case CommandId::NewBudget:
        return DialogMode::NewBudget;
    default:
        return DialogMode::None;
    }
}

// Documents and every other level give Nothing, so "Nový" on a document creates nothing. A
// project's new object is always a drawing, never a report or a budget.
NewObjectKind newObjectForLevel(NodeLevel level) {
    switch (level) {
    case L::JobsRoot:
        return NewObjectKind::Job;
    case L::Job:
        return NewObjectKind::Project;
    case L::Project:
        return NewObjectKind::Drawing;
    default:
        return NewObjectKind::Nothing;
    }
}

} // namespace manager
