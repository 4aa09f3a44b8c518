#include "NodeFiles.h"

#include "manager/catalogue/CatalogueNames.h"

#include "platform/TextCase.h"

namespace manager {

std::optional<std::string> nodeFilePath(const Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node)) return std::nullopt;
    const std::string name = firstWord(tree.label(node));
    if (!isSafeFileNamePart(name)) return std::nullopt;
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

bool isPastableExtension(std::string_view extension, platform::CodePage cp) {
    return imageOfExtension(extension, cp) != Image::Document;
}

std::string_view extensionOf(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
}

std::string_view baseNameOf(std::string_view fileName) {
    return fileName.substr(0, fileName.rfind('.'));
}

} // namespace manager
