// Copying, moving and restoring the file of one document or project data table.
#include "Archive.h"

#include "manager/archive/ArchivePlaces.h"
#include "manager/archive/FileTransfer.h"
#include "manager/catalogue/ArchiveFolders.h"
#include "manager/catalogue/DataTables.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <array>
#include <cerrno>
#include <string_view>

namespace manager {
namespace {

using platform::Fs;

// The files that travel with a document under the same base name, in the
// job's working folder: the calculation program's header and its output.
constexpr std::array<std::string_view, 2> kCompanionExtensions = {".had", ".out"};

void showCopyFailure(Catalogue &catalogue, const std::string &from, const std::string &to) {
    catalogue.context().showError(TextId::CannotCopyFromTo, {from, to}, platform::MessageIcon::Stop);
}

std::string companionIn(const std::string &folder, const DocumentPlace &place, std::string_view extension) {
    return Fs::join(folder, place.baseName + std::string(extension));
}

// Copies the companions that exist in `fromFolder` to `toFolder`; each one
// whose copy fails is told. `copied` says which were copied completely.
bool copyCompanions(Catalogue &catalogue, const DocumentPlace &place, const std::string &fromFolder,
                    const std::string &toFolder, std::array<bool, 2> &copied) {
    const platform::Fs &fs = catalogue.context().fs();
    const FileTransfer transfer(fs, nullProgress());
    bool complete = true;
    for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i) {
        const std::string from = companionIn(fromFolder, place, kCompanionExtensions[i]);
        const std::string to = companionIn(toFolder, place, kCompanionExtensions[i]);
        copied[i] = fs.fileExists(from) && transfer.copyFile(from, to);
        if (copied[i] || !fs.fileExists(from)) continue;
        showCopyFailure(catalogue, from, to);
        complete = false;
    }
    return complete;
}

// Copies the document into the archive, creating the archive folders when the
// first attempt fails, then its companions. False when the document could not
// be copied; `companionsComplete` is false when a companion that exists
// could not be (both told). `companionsCopied` says which were.
bool copyToArchive(Catalogue &catalogue, const DocumentPlace &place, std::array<bool, 2> &companionsCopied,
                   bool &companionsComplete) {
    const FileTransfer transfer(catalogue.context().fs(), nullProgress());
    const std::string archive = archiveJobFolder(catalogue.context().settings(), place.jobCode);
    const std::string target = Fs::join(archive, place.fileName);
    if (!transfer.copyFile(place.path(), target)) {
        createArchiveJobFolder(catalogue, place.jobCode);
        if (!transfer.copyFile(place.path(), target)) {
            showCopyFailure(catalogue, place.path(), target);
            return false;
        }
    }
    companionsComplete = copyCompanions(catalogue, place, catalogue.workingJobFolder(place.jobCode), archive,
                                        companionsCopied);
    return true;
}

// Removes a file that has its copy in the archive. When it cannot be
// removed, the copy goes again, so that the file is in one place only, and
// the path is added to `notRemoved` (the first reason in `error`).
bool removeArchived(const platform::Fs &fs, const std::string &path, const std::string &archiveCopy,
                    std::string &notRemoved, int &error) {
    if (fs.removeFile(path)) return true;
    if (notRemoved.empty()) error = errno;
    notRemoved += (notRemoved.empty() ? "" : "\n") + path;
    fs.removeFile(archiveCopy);
    return false;
}

} // namespace

bool copyDocumentToArchive(Catalogue &catalogue, NodeId node) {
    const auto place = documentPlace(catalogue, node);
    if (!place) return false;
    std::array<bool, 2> companions{};
    bool companionsComplete = true;
    return copyToArchive(catalogue, *place, companions, companionsComplete) && companionsComplete;
}

bool moveDocumentToArchive(Catalogue &catalogue, NodeId node) {
    const auto place = documentPlace(catalogue, node);
    if (!place) return false;
    std::array<bool, 2> companions{};
    bool complete = true;
    if (!copyToArchive(catalogue, *place, companions, complete)) return false;
    const ManagerContext &context = catalogue.context();
    if (!context.askYesNo(TextId::ReallyDeleteFromWorkingFolder)) return false;
    const platform::Fs &fs = context.fs();
    const std::string archive = archiveJobFolder(context.settings(), place->jobCode);
    const std::string working = catalogue.workingJobFolder(place->jobCode);
    std::string notRemoved;
    int error = 0;
    // A companion goes only with its document, and only when its archive
    // copy is complete; one that could not be archived stays in the working
    // folder.
    const bool moved =
        removeArchived(fs, place->path(), Fs::join(archive, place->fileName), notRemoved, error);
    for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i) {
        if (!companions[i]) continue;
        const std::string there = companionIn(archive, *place, kCompanionExtensions[i]);
        if (!moved)
            fs.removeFile(there);
        else if (!removeArchived(fs, companionIn(working, *place, kCompanionExtensions[i]), there, notRemoved,
                                 error))
            complete = false;
    }
    if (!notRemoved.empty())
        context.showError(withReason(context.language(), context.text(TextId::FilesNotDeleted, {notRemoved}),
                                     error, TextId::FailureReason));
    if (!moved) return false;
    if (!place->dataTable) catalogue.tree().setImage(node, Image::MissingFile);
    return complete;
}

bool restoreDocumentFromArchive(Catalogue &catalogue, NodeId node) {
    const auto place = documentPlace(catalogue, node);
    if (!place) return false;
    const platform::Fs &fs = catalogue.context().fs();
    const FileTransfer transfer(fs, nullProgress());
    const std::string archive = archiveJobFolder(catalogue.context().settings(), place->jobCode);
    const std::string source = Fs::join(archive, place->fileName);
    // A job moved to the archive has lost its folders; the document's own
    // folder is made again so that it can come back.
    if (fs.fileExists(source)) catalogue.createFolder(place->folder);
    // A data table goes back under its lock, and never behind the table editor's back.
    const DataTableCopy copied = place->dataTable ? replaceDataTable(catalogue, source, place->path())
                                 : transfer.copyFile(source, place->path()) ? DataTableCopy::Copied
                                                                            : DataTableCopy::CopyFailed;
    if (copied == DataTableCopy::Refused) return false;
    if (copied == DataTableCopy::CopyFailed) {
        showCopyFailure(catalogue, source, place->path());
        return false;
    }
    std::array<bool, 2> companions{};
    const bool complete =
        copyCompanions(catalogue, *place, archive, catalogue.workingJobFolder(place->jobCode), companions);
    if (!place->dataTable)
        catalogue.tree().setImage(node, imageOfExtension(place->extension(), catalogue.context().codePage()));
    return complete;
}

} // namespace manager
