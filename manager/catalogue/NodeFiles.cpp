/*
 * Maps catalogue nodes and document names to files and to tree images. nodeFilePath and
 * documentFileImage ask the file system on each call. DocumentImages lists one working folder up
 * front and keeps the names case-folded; image() rejects absent files from that set and passes the
 * rest to documentFileImage. kindExtension remembers catalogue kind lookups for the life of the
 * instance.
 */
#include "NodeFiles.h"

#include "manager/catalogue/CatalogueNames.h"

#include "platform/TextCase.h"

namespace manager {

std::optional<std::string> nodeFilePath(const Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node)) return std::nullopt;
    const std::string name = firstWord(tree.label(node));
    if (!isSafeFileNamePart(name)) return std::nullopt;
    // For the label "ABC012 plan" the name is ABC012 and the job code ABC; a name shorter than
    // three characters is its own job code.
    const std::string jobCode = name.substr(0, 3);
    const std::string folder =
        tree.itemCode(node) < 0 ? catalogue.jobFolder(jobCode) : catalogue.workingJobFolder(jobCode);
    return platform::Fs::join(folder, name);
}

Image imageOfExtension(std::string_view extension, platform::CodePage cp) {
    if (platform::equalsIgnoringCase(extension, "Doc", cp)) return Image::Report;
    if (platform::equalsIgnoringCase(extension, "Dbf", cp)) return Image::Budget;
    if (platform::equalsIgnoringCase(extension, "Dwg", cp)) return Image::Drawing;
    return Image::Document;
}

Image documentFileImage(const Catalogue &catalogue, std::string_view jobCode, std::string_view name,
                        std::string_view extension) {
    if (extension.empty() || !isSafeFileNamePart(extension) || !isSafeFileNamePart(name))
        return Image::MissingFile;
    if (!catalogue.context().fs().fileExists(catalogue.documentFilePath(jobCode, name, extension)))
        return Image::MissingFile;
    return imageOfExtension(extension, catalogue.context().codePage());
}

DocumentImages::DocumentImages(const Catalogue &catalogue, std::string_view jobCode)
    : catalogue_(catalogue), jobCode_(jobCode) {
    // An unusable job code leaves files_ empty, so every image() then answers MissingFile without
    // touching the disk.
    if (!isSafeFileNamePart(jobCode)) return;
    const platform::CodePage cp = catalogue.context().codePage();
    for (const std::string &name : catalogue.context().fs().list(catalogue.workingJobFolder(jobCode), "*.*",
                                                                 platform::Fs::EntryKind::Files))
        files_.insert(platform::foldCase(name, cp));
}

Image DocumentImages::image(std::string_view name, std::string_view extension) const {
    const std::string file = std::string(name) + "." + std::string(extension);
    if (!files_.count(platform::foldCase(file, catalogue_.context().codePage()))) return Image::MissingFile;
    // The listing only filters out absent files; a listed one is still checked and classified
    // through documentFileImage.
    return documentFileImage(catalogue_, jobCode_, name, extension);
}

const std::optional<std::string> &DocumentImages::kindExtension(Catalogue &catalogue, int kind) {
    const auto found = kinds_.find(kind);
    if (found != kinds_.end()) return found->second;
    const auto known = catalogue.kinds().find(kind);
    // Unknown kinds are cached as nullopt too; the returned reference stays valid as more kinds
    // are added, since unordered_map does not move its elements.
    return kinds_[kind] = known ? std::optional<std::string>(known->ext) : std::nullopt;
}

bool isPastableExtension(std::string_view extension, platform::CodePage cp) {
    return imageOfExtension(extension, cp) != Image::Document;
}

std::string_view extensionOf(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // "a.b.doc" gives "doc", while "readme" and "file." give an empty view.
    return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
}

std::string_view baseNameOf(std::string_view fileName) {
    // With no dot, rfind gives npos and the whole name is returned; "a.b.doc" gives "a.b".
    return fileName.substr(0, fileName.rfind('.'));
}

} // namespace manager
