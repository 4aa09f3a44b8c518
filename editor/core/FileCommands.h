#pragma once

#include "EditorDocument.h"

#include <string>

namespace editor {

class EditorContext;
class EditorDialogs;

// The file commands of the main window over the document, keeping the
// recent files: a table opened or saved under a new name joins them, a
// listed table that can no longer be opened leaves them (one the user only
// chose not to open now stays).
class FileCommands {
public:
    FileCommands(EditorContext &context, EditorDialogs &dialogs);

    // Open: the file dialog, then the closing question of the open table.
    bool open();
    // A recent file.
    EditorDocument::OpenResult openRecent(const std::string &path);
    bool save();
    // Save As: the file dialog.
    bool saveAs();
    // "Znovu otevřít v kódové stránce...": the code-page dialog, then the
    // closing question, as the edits are given up. Nothing without a table.
    EditorDocument::OpenResult reopenInCodePage();
    // The question before the main window closes: true when it may close.
    bool canClose();

private:
    EditorDocument::OpenResult remembered(EditorDocument::OpenResult result);

    EditorContext &context_;
    EditorDialogs &dialogs_;
};

} // namespace editor
