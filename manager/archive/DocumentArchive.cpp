// Copying, moving and restoring the file of one document or project data table.
#include "Archive.h"

#include "manager/archive/ArchivePlaces.h"
#include "manager/archive/FileTransfer.h"
#include "manager/catalogue/ArchiveFolders.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/lang/TextFormat.h"

#include <array>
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

// Copies the document into the archive, creating the archive folders when the
// first attempt fails. Returns whether it worked and, for each companion,
// whether it was copied completely (a missing or failed companion is no error).
bool copyToArchive(Catalogue &catalogue, const DocumentPlace &place, std::array<bool, 2> &companionsCopied) {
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
    const std::string working = catalogue.workingJobFolder(place.jobCode);
    for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i)
        companionsCopied[i] = transfer.copyFile(companionIn(working, place, kCompanionExtensions[i]),
                                                companionIn(archive, place, kCompanionExtensions[i]));
    return true;
}

} // namespace

bool copyDocumentToArchive(Catalogue &catalogue, NodeId node) {
    const auto place = documentPlace(catalogue, node);
    if (!place) return false;
    std::array<bool, 2> companions{};
    return copyToArchive(catalogue, *place, companions);
}

bool moveDocumentToArchive(Catalogue &catalogue, NodeId node) {
    const auto place = documentPlace(catalogue, node);
    if (!place) return false;
    std::array<bool, 2> companions{};
    if (!copyToArchive(catalogue, *place, companions)) return false;
    if (!catalogue.context().askYesNo(TextId::ReallyDeleteFromWorkingFolder)) return false;
    const platform::Fs &fs = catalogue.context().fs();
    if (!fs.removeFile(place->path())) return false;
    // A companion goes only when its archive copy is complete; one that could
    // not be archived stays in the working folder.
    const std::string working = catalogue.workingJobFolder(place->jobCode);
    for (std::size_t i = 0; i < kCompanionExtensions.size(); ++i)
        if (companions[i]) fs.removeFile(companionIn(working, *place, kCompanionExtensions[i]));
    if (!place->dataTable) catalogue.tree().setImage(node, Image::MissingFile);
    return true;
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
    if (!transfer.copyFile(source, place->path())) {
        showCopyFailure(catalogue, source, place->path());
        return false;
    }
    const std::string working = catalogue.workingJobFolder(place->jobCode);
    for (std::string_view extension : kCompanionExtensions)
        transfer.copyFile(companionIn(archive, *place, extension), companionIn(working, *place, extension));
    if (!place->dataTable)
        catalogue.tree().setImage(node, imageOfExtension(place->extension(), catalogue.context().codePage()));
    return true;
}

} // namespace manager
