#pragma once

#include "editor/core/EditorDocument.h"
#include "editor/core/FileCommands.h"

#include <QObject>
#include <QString>

#include <string>

namespace platform {
class Ui;
}

namespace editor {

class EditorContext;
class EditorDialogs;

// Binds the editor's document to the window: the file commands of the menu
// and the closing question go through here to the core (FileCommands,
// EditorDocument), which decides everything; this class only reports what
// changed so the frame can follow (title, recent files, enabled commands).
class CGridoDoc : public QObject {
    Q_OBJECT
public:
    CGridoDoc(EditorContext &context, EditorDialogs &dialogs, QObject *parent = nullptr);
    ~CGridoDoc() override;

    EditorDocument &document();
    platform::Ui &ui();
    // The program's code page: paths and the editor's own texts.
    platform::CodePage codePage() const;

    // The table path as the window shows it.
    QString tablePath() const;

    EditorDocument::OpenResult openRecent(const std::string &path);
    bool openWithDialog();   // Open
    bool save();             // Save
    bool saveAsWithDialog(); // Save As
    EditorDocument::OpenResult reopenInCodePage();
    bool canClose(); // the closing question

    bool copyBlock();
    bool cutBlock();
    bool pasteBlock();

signals:
    // A table was opened or saved under a new name (code-page path).
    void tablePathChanged(const std::string &path);
    // The block clipboard file may have appeared.
    void clipboardChanged();

private:
    bool reportPath(bool succeeded);
    EditorDocument::OpenResult reportOpened(EditorDocument::OpenResult result);

    EditorContext &context_;
    FileCommands files_;
};

} // namespace editor
