/*
 * Connects the main window's file commands to the document and to the recent-files list held by
 * the context. A table that opens, or is saved under a new name, is remembered through
 * rememberTable. A recent path that fails to open is removed from the list, while a Kept result
 * (the user declined) leaves it listed.
 */
#include "FileCommands.h"

#include "EditorContext.h"
#include "EditorDialogs.h"

namespace editor {

FileCommands::FileCommands(EditorContext &context, EditorDialogs &dialogs)
    : context_(context), dialogs_(dialogs) {}

// Passes the result through unchanged and remembers the table only when it actually opened.
EditorDocument::OpenResult FileCommands::remembered(EditorDocument::OpenResult result) {
    if (result == EditorDocument::OpenResult::Opened) context_.rememberTable();
    return result;
}

bool FileCommands::open() {
    if (!context_.document().openWithDialog()) return false;
    context_.rememberTable();
    return true;
}

EditorDocument::OpenResult FileCommands::openRecent(const std::string &path) {
    const EditorDocument::OpenResult result = remembered(context_.document().openTable(path));
    // Only Failed removes the entry.
    if (result == EditorDocument::OpenResult::Failed) context_.recentFiles().remove(path);
    return result;
}

bool FileCommands::save() {
    return context_.document().save();
}

bool FileCommands::saveAs() {
    if (!context_.document().saveAsWithDialog()) return false;
    context_.rememberTable();
    return true;
}

EditorDocument::OpenResult FileCommands::reopenInCodePage() {
    EditorDocument &document = context_.document();
    // With no table, or when the dialog is cancelled, Kept is returned and nothing changes.
    if (!document.hasTable()) return EditorDocument::OpenResult::Kept;
    const std::optional<platform::CodePage> chosen = dialogs_.runCodePageDialog(document.tableCodePage());
    if (!chosen) return EditorDocument::OpenResult::Kept;
    return remembered(document.reopenInCodePage(*chosen));
}

bool FileCommands::canClose() {
    return context_.document().canClose();
}

} // namespace editor
