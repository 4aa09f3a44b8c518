/*
 * Makes and lists the data tables that each project keeps in its job's folder, driven by the
 * five-row table kForms. A form gives the file name pattern, the template to copy, the node's
 * text, image and marker, and whether only heating projects get the table. Loading a job first
 * calls prepareDataTables to copy all missing tables in one batch, then calls addDataTableNodes
 * for each project. addDataTableNodes retries any table still missing through ensureDataTable,
 * under a TableLock, and adds the nodes. replaceDataTable overwrites a table under the same lock
 * unless the table editor has it open.
 */
#include "DataTables.h"

#include "manager/catalogue/TableLock.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include "platform/NewFiles.h"

#include <array>
#include <cerrno>

namespace manager {

namespace {

// Row order is the order of the project's child nodes. The last three rows apply only to
// profession 1, and only the heater list takes its template without the language code.
constexpr std::array<DataTableForm, 5> kForms = {{
    {"filedev", "%s_a%03d.dbf", TextId::DataTableEquipmentLegend, "_zu_stru", true,
     ItemCode::DeviceLegendTable, Image::DeviceLegend, false},
    {"filepot", "%s_p%03d.dbf", TextId::DataTablePipeLegend, "_pu_stru", true, ItemCode::OtherDataTable,
     Image::PipeLegend, false},
    {"filemist", "%s_m%03d.dbf", TextId::DataTableRoomList, "_mi_stru", true, ItemCode::OtherDataTable,
     Image::NumberTable, true},
    {"filetel", "%s_t%03d.dbf", TextId::DataTableHeaterList, "_te_stru", false, ItemCode::OtherDataTable,
     Image::NumberTable, true},
    {"filenapoj", "%s_n%03d.dbf", TextId::DataTableConnectionPoints, "_na_stru", true,
     ItemCode::OtherDataTable, Image::NumberTable, true},
}};

constexpr int kHeatingProfession = 1;

std::string tablePath(const Catalogue &catalogue, std::string_view jobCode, const std::string &name) {
    return platform::Fs::join(catalogue.jobFolder(jobCode), name);
}

// A data table that could not be made, with the system's reason when there
// is one (a missing template, a full disk).
void showCopyError(const ManagerContext &context, const std::string &from, const std::string &to, int error) {
    // An error of 0 means no system reason was recorded, and the message is shown without one.
    const std::string message = context.text(TextId::ErrorCopyingTo, {from, to});
    context.showError(error != 0 ? withReason(context.language(), message, error, TextId::FailureReason)
                                 : message);
}

} // namespace

std::span<const DataTableForm> dataTableForms() {
    return kForms;
}

const DataTableForm *findDataTableForm(std::string_view keyword) {
    // A linear scan of the five forms: the first matching keyword wins, and an unknown keyword
    // gives nullptr.
    for (const auto &form : kForms)
        if (form.keyword == keyword) return &form;
    return nullptr;
}

std::optional<std::string> dataTableFileName(std::string_view keyword, std::string_view jobCode,
                                             int projectNumber) {
    const DataTableForm *form = findDataTableForm(keyword);
    if (!form) return std::nullopt;
    // The job code fills %s and the project number fills %03d: job A12 with project 7 gives
    // A12_a007.dbf.
    return formatText(form->nameForm, {jobCode, projectNumber});
}

std::string dataTableTemplatePath(const Catalogue &catalogue, const DataTableForm &form) {
    // Language-coded templates go through templatePath with the bare stem. The others get .dbf
    // appended and come from the structure folder, for example _te_stru.dbf.
    if (form.languageCoded) return catalogue.templatePath(form.templateStem);
    return catalogue.structurePath(std::string(form.templateStem) + ".dbf");
}

bool ensureDataTable(Catalogue &catalogue, std::string_view keyword, const std::string &templatePath,
                     std::string_view jobCode, int projectNumber) {
    const auto name = dataTableFileName(keyword, jobCode, projectNumber);
    // The job code is checked before it becomes a folder name in the path.
    if (!name || !isSafeFileNamePart(jobCode)) return false;
    const std::string path = tablePath(catalogue, jobCode, *name);
    TableLock lock(catalogue, path);
    // A refused lock gives false without touching the file.
    if (!lock.acquire()) return false;
    // Another workstation may have made it (and begun to fill it) meanwhile.
    if (catalogue.context().fs().exists(path)) return true;
    const bool copied = catalogue.context().fs().copyFile(templatePath, path);
    // The caller tells the copy's failure with its reason: the lock's
    // removal must not change it.
    const int error = errno;
    lock.release();
    errno = error;
    return copied;
}

std::string editorLockPath(const std::string &tablePath) {
    return platform::siblingWithExtension(tablePath, ".key");
}

DataTableCopy replaceDataTable(Catalogue &catalogue, const std::string &source, const std::string &target) {
    const platform::Fs &fs = catalogue.context().fs();
    const std::string editorLock = editorLockPath(target);
    TableLock lock(catalogue, target);
    if (!lock.acquire()) return DataTableCopy::Refused;
    // The editor's lock file is checked only once the table lock is held. The table lock is
    // released before the message, so it is not kept while the user reads it.
    if (fs.exists(editorLock)) {
        lock.release();
        catalogue.context().showError(TextId::TableOpenInEditor, {target, editorLock});
        return DataTableCopy::Refused;
    }
    const bool copied = fs.copyFile(source, target);
    const int error = errno; // the caller tells a failure with its reason
    lock.release();
    errno = error;
    // errno is saved across the release, as in ensureDataTable, so a caller given CopyFailed can
    // still report the copy's reason.
    return copied ? DataTableCopy::Copied : DataTableCopy::CopyFailed;
}

void prepareDataTables(Catalogue &catalogue, std::string_view jobCode,
                       const std::vector<std::pair<int, int>> &projects) {
    // An unusable job code makes no tables here. addDataTableNodes will still try each table and
    // report the failure.
    if (!isSafeFileNamePart(jobCode)) return;
    const platform::Fs &fs = catalogue.context().fs();
    std::vector<platform::NewFileCopy> copies;
    for (const auto &[number, profession] : projects) {
        for (const DataTableForm &form : kForms) {
            if (form.heatingOnly && profession != kHeatingProfession) continue;
            // Dereferencing is sound because the keyword comes from kForms itself, so a name is
            // always found.
            const std::string path =
                tablePath(catalogue, jobCode, *dataTableFileName(form.keyword, jobCode, number));
            if (!fs.fileExists(path)) copies.push_back({dataTableTemplatePath(catalogue, form), path});
        }
    }
    // One call covers the whole job; nothing is done when every table already exists.
    if (!copies.empty()) platform::makeNewFilesAsCopies(copies, catalogue.context().codePage());
}

void addDataTableNodes(Catalogue &catalogue, std::string_view jobCode, int projectNumber, NodeId projectNode,
                       int profession) {
    const platform::Fs &fs = catalogue.context().fs();
    for (const DataTableForm &form : kForms) {
        if (form.heatingOnly && profession != kHeatingProfession) continue;
        const std::string name = *dataTableFileName(form.keyword, jobCode, projectNumber);
        const std::string path = tablePath(catalogue, jobCode, name);
        if (!fs.fileExists(path)) {
            const std::string templatePath = dataTableTemplatePath(catalogue, form);
            // errno is cleared so that a failure without a system reason, such as a refused lock
            // or an unusable job code, shows the message without a stale reason.
            errno = 0;
            if (!ensureDataTable(catalogue, form.keyword, templatePath, jobCode, projectNumber))
                showCopyError(catalogue.context(), templatePath, path, errno);
        }
        // The file is checked again after the copy attempt, so a table that still does not exist
        // keeps its node with the missing-file image.
        const Image image = fs.fileExists(path) ? form.image : Image::MissingFile;
        const std::string text = catalogue.context().text(form.nodeText, {name});
        // Appending with Position::Last keeps the kForms order under the project. The node carries
        // the form's marker, not a record.
        catalogue.tree().insert(projectNode, text, image, CatalogueTree::Position::Last,
                                ItemData::marker(form.itemCode));
    }
}

} // namespace manager
