#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/lang/TextId.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace manager {

// One kind of data table that a project owns in its job's folder.
struct DataTableForm {
    std::string_view keyword;      // the document keyword: "filedev", "filepot", ...
    std::string_view nameForm;     // "%s_a%03d.dbf": job code, project number
    TextId nodeText;               // "%s  Legenda zařízení" with the file name
    std::string_view templateStem; // "_zu_stru" (structure folder)
    bool languageCoded;            // "_zu_stru.Cz.dbf"; false: "_te_stru.dbf"
    int itemCode;                  // ItemCode::DeviceLegendTable or OtherDataTable
    Image image;                   // when the table exists
    bool heatingOnly;              // only for projects of profession 1
};

// The five forms in the order their nodes are added.
std::span<const DataTableForm> dataTableForms();
const DataTableForm *findDataTableForm(std::string_view keyword);

// The file name of a project's data table ("A12_a007.dbf"); nullopt for an
// unknown keyword.
std::optional<std::string> dataTableFileName(std::string_view keyword, std::string_view jobCode,
                                             int projectNumber);

// The template of a form: structure folder/_zu_stru.Cz.dbf, .../_te_stru.dbf.
std::string dataTableTemplatePath(const Catalogue &catalogue, const DataTableForm &form);

// Copies `templatePath` to the keyword's table of the project (project
// folder/JOB/name), replacing it. False when the keyword is unknown, the job
// code cannot be a file name, or the copy fails; shows nothing.
bool ensureDataTable(Catalogue &catalogue, std::string_view keyword, const std::string &templatePath,
                     std::string_view jobCode, int projectNumber);

// Creates the missing data tables of a project from their templates and
// appends their nodes under the project node: the device and pipe legends,
// and for profession 1 also the lists of rooms, radiators and risers, and
// connection points. A failed copy is reported; its node still comes, with
// the missing-file image.
void addDataTableNodes(Catalogue &catalogue, std::string_view jobCode, int projectNumber, NodeId projectNode,
                       int profession);

} // namespace manager
