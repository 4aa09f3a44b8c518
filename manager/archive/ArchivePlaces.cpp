/*
 * Works out where a job's archive folders and a document node's file lie. The names come from tree
 * labels, and any name the catalogue's name check refuses is rejected before it goes into a path.
 */
#include "ArchivePlaces.h"

#include "manager/catalogue/ArchiveFolders.h"
#include "manager/catalogue/CatalogueNames.h"

namespace manager {

bool createArchiveJobFolder(const Catalogue &catalogue, std::string_view jobCode) {
    // && stops at the first failure, so a failed code folder skips the job folder.
    return catalogue.createFolder(archiveCodeFolder(catalogue.context().settings(), jobCode)) &&
           catalogue.createFolder(archiveJobFolder(catalogue.context().settings(), jobCode));
}

std::string DocumentPlace::path() const {
    return platform::Fs::join(folder, fileName);
}

std::string DocumentPlace::extension() const {
    // Uses the last dot, so "A12.plan.dwg" gives "dwg", and a name with no dot gives an empty
    // string.
    const std::size_t dot = fileName.find_last_of('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

std::optional<DocumentPlace> documentPlace(const Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    DocumentPlace place;
    place.fileName = firstWord(tree.label(node));
    if (place.fileName.empty()) return std::nullopt;
    // A name shorter than three characters becomes the whole code, e.g. "AB" gives "AB".
    place.jobCode = place.fileName.substr(0, 3);
    if (!catalogue.checkNamePart(place.fileName) || !catalogue.checkNamePart(place.jobCode))
        return std::nullopt;
    const std::size_t dot = place.fileName.find_last_of('.');
    // With no dot, npos makes substr take the whole name, so the base name equals the file name.
    place.baseName = place.fileName.substr(0, dot);
    // A negative item code marks a project data table, whose file lies in the job folder rather
    // than the working folder.
    place.dataTable = tree.itemCode(node) < 0;
    place.folder =
        place.dataTable ? catalogue.jobFolder(place.jobCode) : catalogue.workingJobFolder(place.jobCode);
    return place;
}

std::optional<std::string> jobCodeOfNode(const Catalogue &catalogue, NodeId jobNode) {
    std::string code = jobCodeOfLabel(catalogue.tree().label(jobNode));
    if (!catalogue.checkNamePart(code)) return std::nullopt;
    return code;
}

} // namespace manager
