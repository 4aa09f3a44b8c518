#pragma once

#include "editor/core/EditorDocument.h"
#include "platform/qt/QtUi.h"

#include <QObject>

#include <memory>
#include <string>

namespace editor {

// Binds the editor's document to the window: the file commands of the menu
// and the closing question go through here to EditorDocument, which decides
// everything; this class only reports what changed so the frame can follow
// (title, recent files, enabled commands).
class CGridoDoc : public QObject {
    Q_OBJECT
public:
    CGridoDoc(std::string systemFolder, platform::CodePage cp, QObject *parent = nullptr);
    ~CGridoDoc() override;

    EditorDocument &document() { return *document_; }
    platform::QtUi &ui() { return ui_; }
    platform::CodePage codePage() const { return cp_; }

    // The table path as the window shows it.
    QString tablePath() const;

    bool loadTable(const std::string &path);                       // command line
    EditorDocument::OpenResult openTable(const std::string &path); // recent file
    bool openWithDialog();                     // Open
    bool save();                               // Save
    bool saveAsWithDialog();                   // Save As
    EditorDocument::OpenResult reopenInCodePage(platform::CodePage cp);
    bool canClose();                           // the closing question
    void close();                              // releases the lock file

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

    platform::CodePage cp_;
    platform::QtUi ui_;
    std::unique_ptr<EditorDocument> document_;
};

} // namespace editor
