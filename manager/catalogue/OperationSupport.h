#pragma once

#include "manager/catalogue/Catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace manager {

// Helpers shared by the job, project, document and properties operations.

// Splits a node's record text into the layout's current values.
void splitIntoLayout(const Catalogue &catalogue, const std::string &record, CatalogueLayout &layout);

// How many records of the job's document list have a VYKRES_C that, without
// trailing blanks, equals `number` (letter case ignored), whatever their
// project. nullopt when the list cannot be opened or read (reported by the
// DBF library).
std::optional<int> countDocumentsWithNumber(Catalogue &catalogue, std::string_view jobCode,
                                            std::string_view number);

// The job node whose code equals `code` (letter case ignored); kNoNode when none.
NodeId findJobWithCode(const Catalogue &catalogue, std::string_view code);

// Creates the job's two folders (kept when they exist) and copies each
// missing table of the job (project list, document list) from its template;
// an existing table is kept. Returns the failed copy's source and target,
// nullopt when both tables are there. After a failure no table made by this
// call is left. A folder that cannot be made is told at once (`told`).
struct FailedCopy {
    std::string from, to;
    bool told = false;
};
std::optional<FailedCopy> createJobTables(Catalogue &catalogue, std::string_view jobCode);

// Whether both tables of the job exist.
bool jobTablesExist(const Catalogue &catalogue, std::string_view jobCode);

} // namespace manager
