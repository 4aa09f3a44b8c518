/*
 * Manages the open table's file. load claims the lock, then reads the whole table into locals, and
 * only after that swaps the path, the lock flags and the model, so a failure leaves everything as
 * it was. Saving goes through mayOverwrite, which compares the file's fingerprint with fileState_,
 * and then writeTable, which marks the model and the undo history clean. The lock state is
 * lockPath_, ownsLockFile_ and foreignLock_; only releaseOwnLock deletes a lock file, and only
 * while ownsLockFile_ is set. reloading_ is set only around the reload in checkFileOnDisk.
 */
#include "EditorDocument.h"

#include "LockFile.h"
#include "TableDialect.h"
#include "TableFile.h"
#include "TablePath.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Ui.h"

#include <cerrno>

namespace editor {

// model_ is declared before grid_, blocks_ and clipboard_, which are built over it, so it exists
// when they take it.
EditorDocument::EditorDocument(platform::Ui &ui, std::string systemFolder, platform::CodePage cp)
    : ui_(ui), cp_(cp), grid_(model_), blocks_(model_), clipboard_(model_, ui, std::move(systemFolder), cp) {}

EditorDocument::~EditorDocument() {
    close();
}

void EditorDocument::reportLockFailure(const std::string &lockPath) {
    const dbf::DbfDialect &dialect = tableDialect();
    ui_.showMessage(dialect.errorTitle, dbf::formatMessage(dialect.openFailed, {lockPath, "wb"}));
}

EditorDocument::LockClaim EditorDocument::claimLock(const std::string &tablePath, const std::string &lockPath,
                                                    bool &created) {
    // Set only when this call itself made the file; load uses it to remove that lock again after a
    // failed read.
    created = false;
    // Reopening the table whose lock this editor holds.
    if (hasTable() && ownsLockFile_ && lockPath == lockPath_ && LockFile::exists(lockPath, cp_))
        return LockClaim::Own;
    // Reloading a table opened despite another editor's lock: the user
    // answered that question for this table already.
    if (reloading_ && foreignLock_ && lockPath == lockPath_ && LockFile::exists(lockPath, cp_))
        return LockClaim::Foreign;

    // The create is exclusive, so AlreadyExists means some other lock file is there, and the user
    // decides whether to open anyway.
    switch (LockFile::create(lockPath, cp_)) {
    case LockFile::Result::Created:
        created = true;
        return LockClaim::Own;
    case LockFile::Result::AlreadyExists: {
        const std::string question = texts::text(texts::kLockedQuestion, {tablePath});
        if (!ui_.askYesNo(std::string(texts::kErrorTitle), question)) return LockClaim::Declined;
        return LockClaim::Foreign;
    }
    case LockFile::Result::Failed:
        // Without a lock file the table can still be edited and saved.
        reportLockFailure(lockPath);
        return LockClaim::Own;
    }
    // Reached only with a Result value that none of the cases name.
    return LockClaim::Own;
}

// A lock file left behind would make every later opening of the table ask
// whether it is open elsewhere, so a failure to remove it is told.
bool EditorDocument::removeLock(const std::string &lockPath) {
    if (LockFile::remove(lockPath, cp_)) return true;
    // Saved before exists() runs, so the message gives the reason the removal itself failed.
    const int error = errno;
    // A lock file that is already gone counts as removed.
    if (!LockFile::exists(lockPath, cp_)) return true;
    ui_.showMessage(
        std::string(texts::kErrorTitle),
        texts::withReason(texts::text(texts::kLockNotRemoved, {lockPath}), error, texts::kBecause));
    return false;
}

bool EditorDocument::releaseOwnLock() {
    // Only a lock file this editor created is removed: a foreign one, or one
    // that appeared after creating ours failed, belongs to someone else.
    const bool released = !ownsLockFile_ || lockPath_.empty() || removeLock(lockPath_);
    ownsLockFile_ = false;
    return released;
}

bool EditorDocument::loadTable(const std::string &path) {
    return load(path, codePages_);
}

bool EditorDocument::load(const std::string &requestedPath, const TableCodePage &codePages) {
    // Reset so that a flag left by an earlier load cannot turn this load's read failure into Kept.
    lastLoadDeclined_ = false;
    const std::string path = TablePath::absolute(requestedPath, cp_);
    const std::string lockPath = LockFile::pathForTable(path, cp_);
    bool createdLock = false;
    // The lock is claimed before reading, so a declined table is never read.
    const LockClaim claim = claimLock(path, lockPath, createdLock);
    if (claim == LockClaim::Declined) {
        lastLoadDeclined_ = true;
        return false;
    }

    dbf::DbfTable layout;
    RowStore rows;
    TableFile file(ui_, cp_);
    if (!file.read(path, layout, rows)) {
        // Only a lock created by this call is removed; an own lock that was reclaimed still
        // belongs to the table that stays open.
        if (createdLock) removeLock(lockPath);
        // A cancelled load keeps the current table, as a declined one does.
        lastLoadDeclined_ = file.cancelled();
        return false;
    }

    // Reopening the same file keeps its lock and carries ownership over: in reopenInCodePage,
    // claimLock answers Own without creating, and ownedBefore stays true. A lock at another path
    // is released first.
    const bool sameLock = lockPath == lockPath_;
    const bool ownedBefore = sameLock && ownsLockFile_;
    if (!sameLock) releaseOwnLock();
    ownsLockFile_ = createdLock || ownedBefore;
    tablePath_ = path;
    lockPath_ = lockPath;
    foreignLock_ = claim == LockClaim::Foreign;
    clipboardUsed_ = false;
    // The table's code page comes from the settings and the file's language driver, and the model
    // keeps it.
    const platform::CodePage tableCodePage = codePages.resolve(layout.languageDriver);
    model_.replaceTable(std::move(layout), std::move(rows), tableCodePage);
    model_.showCell();
    // The fingerprint of the freshly loaded file becomes the baseline for checkFileOnDisk and
    // mayOverwrite.
    rememberFileState();
    return true;
}

void EditorDocument::rememberFileState() {
    fileState_ = TableFingerprint::of(tablePath_, cp_);
    reportedState_.reset();
}

bool EditorDocument::undo() {
    // Typed text is the newest change: stored first, it is the one taken back.
    model_.commitCell();
    return history_.undo();
}

bool EditorDocument::redo() {
    model_.commitCell();
    return history_.redo();
}

EditorDocument::DiskCheck EditorDocument::checkFileOnDisk() {
    if (!hasTable() || !fileState_) return DiskCheck::Unchanged;
    const std::optional<TableFingerprint> now = TableFingerprint::of(tablePath_, cp_);
    // A file that is gone has nothing to reload; Save writes it again.
    if (!now || *now == *fileState_ || (reportedState_ && *now == *reportedState_))
        return DiskCheck::Unchanged;
    // Kept so the same change is not reported at the next check; a further change of the file
    // differs from it and is reported.
    reportedState_ = now;
    if (isModified()) {
        ui_.showMessage(std::string(texts::kQuestionTitle),
                        texts::text(texts::kChangedOnDiskEdited, {tablePath_}),
                        platform::MessageIcon::Exclamation);
        return DiskCheck::Kept;
    }
    if (!ui_.askYesNo(std::string(texts::kQuestionTitle),
                      texts::text(texts::kChangedOnDiskReload, {tablePath_})))
        return DiskCheck::Kept;
    // The reload reads the texts in the code page the table has now.
    TableCodePage same = codePages_;
    same.chosen = model_.codePage();
    // Lets claimLock keep a foreign lock without asking the locked-table question again.
    reloading_ = true;
    const bool reloaded = load(tablePath_, same);
    reloading_ = false;
    return reloaded ? DiskCheck::Reloaded : DiskCheck::Kept;
}

bool EditorDocument::mayOverwrite(bool &savedAs) {
    savedAs = false;
    const std::optional<TableFingerprint> now = TableFingerprint::of(tablePath_, cp_);
    // No baseline, no file, or an unchanged file: writing needs no question.
    if (!now || !fileState_ || *now == *fileState_) return true;
    const std::optional<std::size_t> choice =
        ui_.choose(std::string(texts::kQuestionTitle), texts::text(texts::kChangedOnDiskSave, {tablePath_}),
                   {texts::text(texts::kOverwriteButton), texts::text(texts::kSaveAsButton),
                    texts::text(texts::kCancelButton)});
    // A closed dialog gives nullopt, which matches neither index and ends like Cancel.
    if (choice == std::size_t{0}) return true;
    // When the user saves under another name instead, the original path is not written; savedAs
    // tells the caller the save still happened.
    if (choice == std::size_t{1}) savedAs = saveAsWithDialog();
    return false;
}

bool EditorDocument::writeTable(const std::string &path) {
    TableFile file(ui_, cp_);
    if (!file.write(path, model_)) return false;
    // Both are marked clean, so isModified turns false.
    model_.clearEditorModified();
    history_.markClean();
    return true;
}

EditorDocument::OpenResult EditorDocument::reopenInCodePage(platform::CodePage cp) {
    if (!hasTable() || !mayLeaveTable()) return OpenResult::Kept;
    TableCodePage once = codePages_;
    once.chosen = cp;
    if (load(tablePath_, once)) return OpenResult::Opened;
    // lastLoadDeclined_ separates a refusal or a cancelled read (Kept) from a read error, whose
    // message was already shown (Failed).
    return lastLoadDeclined_ ? OpenResult::Kept : OpenResult::Failed;
}

EditorDocument::OpenResult EditorDocument::openTable(const std::string &path) {
    if (!mayLeaveTable()) return OpenResult::Kept;
    if (loadTable(path)) return OpenResult::Opened;
    return lastLoadDeclined_ ? OpenResult::Kept : OpenResult::Failed;
}

bool EditorDocument::openWithDialog() {
    platform::FileDialogRequest request;
    request.filter = texts::text(texts::kFileDialogFilter);
    request.initialPath = tablePath_;
    request.defaultSuffix = "dbf";
    const std::optional<std::string> path = ui_.openFileName(request);
    return path && openTable(*path) == OpenResult::Opened;
}

bool EditorDocument::save() {
    if (!hasTable() || foreignLock_) return true;
    model_.commitCell();
    bool savedAs = false;
    if (!mayOverwrite(savedAs)) return savedAs;
    // The lock is created again before writing, so a lock that was missing or failed earlier is
    // claimed now; AlreadyExists leaves ownership as it was.
    lockPath_ = LockFile::pathForTable(tablePath_, cp_);
    const LockFile::Result lock = LockFile::create(lockPath_, cp_);
    if (lock == LockFile::Result::Created)
        ownsLockFile_ = true;
    else if (lock == LockFile::Result::Failed)
        reportLockFailure(lockPath_);
    if (!writeTable(tablePath_)) return false;
    rememberFileState();
    return true;
}

bool EditorDocument::saveAs(const std::string &requestedPath) {
    if (!hasTable()) return false;
    const std::string path = TablePath::absolute(requestedPath, cp_);
    const std::string lockPath = LockFile::pathForTable(path, cp_);
    // The same file without a foreign lock is a plain save. With a foreign lock, the create below
    // finds the file, and the save is refused.
    if (lockPath == lockPath_ && !foreignLock_) return save();

    bool createdLock = false;
    switch (LockFile::create(lockPath, cp_)) {
    case LockFile::Result::Created:
        createdLock = true;
        break;
    case LockFile::Result::AlreadyExists:
        // Another editor has that table open and would overwrite it again.
        ui_.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kTargetLocked, {path}),
                        platform::MessageIcon::Exclamation);
        return false;
    case LockFile::Result::Failed:
        reportLockFailure(lockPath);
        break;
    }

    // Typed text is stored first, so the written file holds it.
    model_.commitCell();
    if (!writeTable(path)) {
        if (createdLock) removeLock(lockPath);
        return false;
    }
    // The old table's own lock is released only after the write succeeded, so a failed Save As
    // leaves it locked as before.
    releaseOwnLock();
    ownsLockFile_ = createdLock;
    tablePath_ = path;
    lockPath_ = lockPath;
    foreignLock_ = false;
    rememberFileState();
    return true;
}

bool EditorDocument::saveAsWithDialog() {
    if (!hasTable()) return false;
    platform::FileDialogRequest request;
    request.filter = texts::text(texts::kSaveDialogFilter);
    request.initialPath = tablePath_;
    request.defaultSuffix = "dbf";
    const std::optional<std::string> path = ui_.saveFileName(request);
    return path && saveAs(*path);
}

bool EditorDocument::canClose() {
    return mayLeaveTable();
}

bool EditorDocument::mayLeaveTable() {
    // Nothing to lose: the table is as its file (undo may have brought it back).
    if (!hasTable() || foreignLock_ || !isModified()) return true;
    switch (ui_.askYesNoCancel(std::string(texts::kQuestionTitle), texts::text(texts::kSaveQuestion))) {
    case platform::Answer::Yes:
        return save();
    case platform::Answer::No:
        return true;
    // Cancel, and any other answer, keeps the table.
    default:
        return false;
    }
}

bool EditorDocument::close() {
    const bool released = releaseOwnLock();
    // Cleared so that load and saveAs no longer match the released lock's path.
    lockPath_.clear();
    return released;
}

bool EditorDocument::copyBlock() {
    // The flag is set before the copy, whatever its result; pasting never sets it.
    clipboardUsed_ = true;
    return clipboard_.copy();
}

bool EditorDocument::cutBlock() {
    clipboardUsed_ = true;
    return clipboard_.cut();
}

bool EditorDocument::pasteBlock() {
    return clipboard_.paste();
}

} // namespace editor
