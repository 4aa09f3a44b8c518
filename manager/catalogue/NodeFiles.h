#pragma once

#include "manager/catalogue/Catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace manager {

// The file of a document or data-table node (level 4), found from its label:
// the first word is the file name and its first three characters are the job
// code. A data-table node (negative item data) names a file of project
// folder/JOB, a document one of working folder/JOB. Nullopt when the label
// has no word or the name cannot be a file name.
std::optional<std::string> nodeFilePath(const Catalogue &catalogue, NodeId node);

// The tree image of a document file by its extension, letter case ignored:
// "Doc" a report, "Dbf" a budget, "Dwg" a drawing, anything else a plain
// document.
Image imageOfExtension(std::string_view extension, platform::CodePage cp);

// The image of a document whose file has `extension`: Report, Budget, Drawing
// or Document by extension when working folder/JOB/NAME.EXT exists, else
// MissingFile (also for an empty or unusable extension).
Image documentFileImage(const Catalogue &catalogue, std::string_view jobCode, std::string_view name,
                        std::string_view extension);

// The images of many documents of one job at once: its working folder is
// listed once, and only a file in the list is looked at (so a job with
// two hundred documents, or a job without a working folder, costs one
// question to the file system, not one a document).
class DocumentImages {
public:
    DocumentImages(const Catalogue &catalogue, std::string_view jobCode);
    // As documentFileImage.
    Image image(std::string_view name, std::string_view extension) const;
    // The extension of a document kind, nullopt for an unknown kind; each
    // kind is looked up once.
    const std::optional<std::string> &kindExtension(Catalogue &catalogue, int kind);

private:
    const Catalogue &catalogue_;
    std::string jobCode_;
    std::unordered_set<std::string> files_; // the working folder's file names, letter case folded
    std::unordered_map<int, std::optional<std::string>> kinds_;
};

// Whether an extension names a kind of document that can be pasted: "Doc",
// "Dbf" or "Dwg", letter case ignored.
bool isPastableExtension(std::string_view extension, platform::CodePage cp);

// The extension of a file name (after its last dot), empty when it has none.
std::string_view extensionOf(std::string_view fileName);
// A file name without its extension.
std::string_view baseNameOf(std::string_view fileName);

} // namespace manager
