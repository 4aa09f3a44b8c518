#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/lang/TextId.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// folder/JOB/name) when the table is missing, under the table's lock: a
// table another workstation made meanwhile is kept. False when the keyword
// is unknown, the job code cannot be a file name, or the copy fails; shows
// nothing but what the lock may have to say.
bool ensureDataTable(Catalogue &catalogue, std::string_view keyword, const std::string &templatePath,
                     std::string_view jobCode, int projectNumber);

// The lock file the table editor keeps beside a table it has open
// ("A12_a003.dbf" -> "A12_a003.key").
std::string editorLockPath(const std::string &tablePath);

// Copies `source` over the data table `target` under the table's lock. A
// table the table editor has open (its lock file exists) is not written
// behind the editor's back: the user is told (Refused), as when another
// workstation keeps the table locked. A failed copy is not reported here.
enum class DataTableCopy { Copied, Refused, CopyFailed };
DataTableCopy replaceDataTable(Catalogue &catalogue, const std::string &source, const std::string &target);

// Makes the missing data tables of a job's projects (number and profession
// of each) at once, for the cost of about one: loading a job's contents
// calls it before the projects' nodes are made. A table another
// workstation made meanwhile is kept; a table that could not be made here
// is made (and a failure reported) by addDataTableNodes.
void prepareDataTables(Catalogue &catalogue, std::string_view jobCode,
                       const std::vector<std::pair<int, int>> &projects);

// Creates the missing data tables of a project from their templates and
// appends their nodes under the project node: the device and pipe legends,
// and for profession 1 also the lists of rooms, radiators and risers, and
// connection points. A failed copy is reported; its node still comes, with
// the missing-file image.
void addDataTableNodes(Catalogue &catalogue, std::string_view jobCode, int projectNumber, NodeId projectNode,
                       int profession);

} // namespace manager
