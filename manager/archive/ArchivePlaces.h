#pragma once

#include "manager/catalogue/Catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace manager {

// Creates archive folder/JOB and the job's archive folder (archiveJobFolder);
// true when both exist.
bool createArchiveJobFolder(const Catalogue &catalogue, std::string_view jobCode);

// Where the file of a document node (or of a project data table) lies.
struct DocumentPlace {
    std::string jobCode;    // the first three characters of the file name
    std::string fileName;   // the first word of the node's label: name and extension
    std::string baseName;   // the file name without its extension
    std::string folder;     // the job's working folder, or its project folder for a data table
    bool dataTable = false; // the node's item data is negative

    std::string path() const;
    // The file's extension without the dot; empty when it has none.
    std::string extension() const;
};

// The place of a level-4 node's file. Nullopt when the label names no file,
// or (with the message shown) when the name cannot be a file name.
std::optional<DocumentPlace> documentPlace(const Catalogue &catalogue, NodeId node);

// The job code of a job node, or nullopt (with the message shown) when it
// cannot be a folder name.
std::optional<std::string> jobCodeOfNode(const Catalogue &catalogue, NodeId jobNode);

} // namespace manager
