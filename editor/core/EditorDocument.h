#pragma once

#include "BlockClipboard.h"
#include "BlockCommands.h"
#include "GridCommands.h"
#include "TableCodePage.h"
#include "TableFingerprint.h"
#include "TableModel.h"
#include "UndoHistory.h"

#include "platform/CodePage.h"

#include <optional>
#include <string>

namespace platform {
class Ui;
}

namespace editor {

// The editor's document: the open table with its path and lock file, and the
// file commands (open, save, save as, the closing question, close).
//
// A table is loaded completely before anything of the previous one is given
// up: a load that fails or is refused leaves the previous table, its path and
// its lock exactly as they were, so a failed load can never lead to a save
// over the file that failed to load.
//
// The lock file marks a table as open in an editor that may save it. It is
// created in one exclusive step; a lock file that this editor did not create
// (a foreign lock) is never deleted, and while the open table has one
// nothing is saved over it.
//
// Every change of the table goes into the undo history, which also decides
// whether the table differs from its file: the closing question is asked
// only then. Loading another table clears the history.
//
// Before Save writes over the table, the file is compared with the state it
// had when it was loaded (or last saved): a table another program changed
// in the meantime is overwritten only when the user says so.
//
// Paths and messages are in the program's code page (`cp`); the texts of a
// table are in the table's own code page (see TableCodePage), which the
// model carries.
class EditorDocument {
public:
    // `systemFolder` is where the block clipboard file lives.
    EditorDocument(platform::Ui &ui, std::string systemFolder,
                   platform::CodePage cp = platform::CodePage::Windows1250);
    // Releases an own lock file.
    ~EditorDocument();
    EditorDocument(const EditorDocument &) = delete;
    EditorDocument &operator=(const EditorDocument &) = delete;

    TableModel &model() { return model_; }
    const TableModel &model() const { return model_; }
    GridCommands &grid() { return grid_; }
    BlockCommands &blocks() { return blocks_; }
    BlockClipboard &clipboard() { return clipboard_; }
    UndoHistory &history() { return history_; }
    const UndoHistory &history() const { return history_; }

    // Undo and redo. Text typed into the cell editor and not yet stored is
    // the newest change: undo stores it first and takes it back (so redo
    // brings it again); redo after typing has nothing to make again.
    bool canUndo() const { return model_.editorChangesCell() || history_.canUndo(); }
    bool canRedo() const { return !model_.editorChangesCell() && history_.canRedo(); }
    bool undo();
    bool redo();
    // Whether the table (with what the cell editor holds) differs from the
    // file it was loaded from or last saved to.
    bool isModified() const { return model_.editorChangesCell() || !history_.isClean(); }

    // What the check of the file on disk found when the window came back.
    enum class DiskCheck { Unchanged, Reloaded, Kept };
    // Compares the table's file with the state it was loaded or saved in.
    // When another program changed it: without unsaved edits the user may
    // reload it; with edits the user is told (Save asks before overwriting).
    // Each change of the file is reported once.
    DiskCheck checkFileOnDisk();

    // How an attempt to open a table ended: the table is open; the user kept
    // the current table (cancelled the closing question, declined a locked
    // table); the table could not be opened or read (the message was shown).
    enum class OpenResult { Opened, Kept, Failed };

    // Loads a table without asking about the current one (the command line).
    // False when the table could not be read or the user declined to open a
    // locked table. The table path becomes absolute; the lock file lies
    // beside the real file.
    bool loadTable(const std::string &path);
    // Opens another table (Open, a recent file): when a table is open, the
    // closing question comes first, so its edits are saved or given up
    // knowingly.
    OpenResult openTable(const std::string &path);
    // Asks for a table with the file-open dialog and opens it; false on Cancel.
    bool openWithDialog();
    // Reads the open table again from its file in another code page; the
    // closing question comes first, as the edits are given up.
    OpenResult reopenInCodePage(platform::CodePage cp);

    // How the code page of each table loaded from now on is chosen.
    void setCodePages(const TableCodePage &codePages) { codePages_ = codePages; }
    const TableCodePage &codePages() const { return codePages_; }
    // The open table's code page.
    platform::CodePage tableCodePage() const { return model_.codePage(); }
    // Writes the table to its path. With a foreign lock, or before any table
    // was loaded, nothing is written and the result is true.
    bool save();
    // Writes the table under another name, which becomes the table path.
    // Refused (with a message) when that table is locked by another editor.
    bool saveAs(const std::string &path);
    // Asks for the name with the file-save dialog; false on Cancel.
    bool saveAsWithDialog();
    // The question before the main window closes: true when it may close.
    // A save that fails keeps the window open, so no typing is lost.
    bool canClose();
    // Releases an own lock file (closing the document, leaving the program);
    // false, after telling the user, when it could not be removed.
    bool close();

    // Block clipboard commands; Copy and Cut mark the clipboard used.
    bool copyBlock();
    bool cutBlock();
    bool pasteBlock();

    bool hasTable() const { return model_.hasTable(); }
    const std::string &tablePath() const { return tablePath_; }
    const std::string &lockPath() const { return lockPath_; }
    bool foreignLock() const { return foreignLock_; }
    bool clipboardUsed() const { return clipboardUsed_; }

private:
    bool load(const std::string &path, const TableCodePage &codePages);
    // Like canClose(): true when the current table may be given up.
    bool mayLeaveTable();
    // Before writing over the table path: true when the file is still the
    // one loaded, or the user chose to overwrite it; `savedAs` is set when
    // the user saved under another name instead.
    bool mayOverwrite(bool &savedAs);
    bool writeTable(const std::string &path);
    void rememberFileState();
    enum class LockClaim { Own, Foreign, Declined };

    LockClaim claimLock(const std::string &tablePath, const std::string &lockPath, bool &created);
    void reportLockFailure(const std::string &lockPath);
    bool removeLock(const std::string &lockPath);
    bool releaseOwnLock();

    platform::Ui &ui_;
    platform::CodePage cp_;
    TableModel model_;
    GridCommands grid_;
    BlockCommands blocks_;
    BlockClipboard clipboard_;
    UndoHistory history_{model_};

    std::string tablePath_;
    std::string lockPath_;
    bool foreignLock_ = false;
    bool ownsLockFile_ = false; // this editor created the lock file at lockPath_
    bool clipboardUsed_ = false;
    bool lastLoadDeclined_ = false;
    bool reloading_ = false;
    TableCodePage codePages_;
    // The file as loaded or last saved, and the last changed state reported.
    std::optional<TableFingerprint> fileState_;
    std::optional<TableFingerprint> reportedState_;
};

} // namespace editor
