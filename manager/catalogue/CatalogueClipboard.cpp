#include "CatalogueClipboard.h"

#include "manager/catalogue/CatalogueDeletion.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DataTables.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <cerrno>

namespace manager {

namespace {

// Puts a copied record's values into a layout, ready for a dialog or a
// creation in paste mode.
void loadRecordIntoLayout(const Catalogue &catalogue, const std::string &record, CatalogueLayout &layout) {
    catalogue.context().dbf().splitRecord(record, layout.table());
}

NodeId projectOf(const CatalogueTree &tree, NodeId node) {
    return nodeLevel(tree, node) == NodeLevel::Document ? tree.parent(node) : node;
}

// The data-table node of a project whose file is `fileName`, kNoNode when
// the project has none.
NodeId dataTableNode(const Catalogue &catalogue, NodeId projectNode, const std::string &fileName) {
    const CatalogueTree &tree = catalogue.tree();
    for (NodeId child : tree.children(projectNode))
        if (tree.itemCode(child) < 0 && firstWord(tree.label(child)) == fileName) return child;
    return kNoNode;
}

// The image a data-table node shows when its file exists.
Image dataTableImage(std::string_view jobCode, int projectNumber, const std::string &fileName) {
    for (const DataTableForm &form : dataTableForms())
        if (dataTableFileName(form.keyword, jobCode, projectNumber) == fileName) return form.image;
    return Image::Document;
}

// A file that could not be copied, with the system's reason.
void showCopyFailure(const Catalogue &catalogue, const std::string &from, const std::string &to, int error) {
    const ManagerContext &context = catalogue.context();
    context.showError(withReason(context.language(), context.text(TextId::CannotCopyFromTo, {from, to}),
                                 error, TextId::FailureReason));
}

} // namespace

std::string defaultClipFilePath(const Settings &settings) {
    const std::string &folder = settings.pathTmp.empty() ? settings.systemTemporaryFolder : settings.pathTmp;
    return platform::Fs::join(folder, "ClipFile.tmp");
}

std::string CatalogueClipboard::copiedFilePath(const Catalogue &catalogue, bool isDataTable) const {
    const std::string jobCode = fileName_.substr(0, 3);
    const std::string folder =
        isDataTable ? catalogue.jobFolder(jobCode) : catalogue.workingJobFolder(jobCode);
    return platform::Fs::join(folder, fileName_);
}

CatalogueClipboard::CopyResult CatalogueClipboard::copy(Catalogue &catalogue, NodeId node) {
    const CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(node)) return CopyResult::NotCopyable;
    level_ = nodeLevel(tree, node);
    label_ = tree.label(node);
    // The temporary folder may have changed in the settings since the last copy.
    clipFilePath_ = defaultClipFilePath(catalogue.context().settings());
    record_.clear();
    fileName_.clear();
    if (level_ != NodeLevel::Job && level_ != NodeLevel::Project && level_ != NodeLevel::Document)
        return CopyResult::NotCopyable;

    const std::string *record = tree.record(node);
    if (level_ != NodeLevel::Document) {
        if (record) record_ = *record;
        return CopyResult::Copied;
    }
    const bool isDataTable = record == nullptr;
    record_ = isDataTable ? std::to_string(tree.itemCode(node)) : *record;
    fileName_ = firstWord(label_);
    if (fileName_.empty()) return CopyResult::Copied;

    const platform::Fs &fs = catalogue.context().fs();
    const std::string source = isSafeFileNamePart(fileName_) ? copiedFilePath(catalogue, isDataTable) : "";
    if (!source.empty() && fs.copyFile(source, clipFilePath_)) return CopyResult::Copied;
    const int error = errno;
    if (fs.exists(clipFilePath_)) fs.removeFile(clipFilePath_);
    if (source.empty() || !fs.fileExists(source)) return CopyResult::Copied;
    // The file exists but did not reach the clip file (a full disk): a paste
    // would make the document without it.
    showCopyFailure(catalogue, source, clipFilePath_, error);
    return CopyResult::FileFailed;
}

bool CatalogueClipboard::cut(Catalogue &catalogue, NodeId node) {
    switch (copy(catalogue, node)) {
    case CopyResult::NotCopyable:
        return false;
    case CopyResult::FileFailed:
        return false; // told by copy()
    case CopyResult::Copied:
        break;
    }
    return deleteNode(catalogue, node);
}

bool CatalogueClipboard::paste(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId node) {
    using L = NodeLevel;
    const NodeLevel target = nodeLevel(catalogue.tree(), node);
    if (target == L::JobsRoot && level_ == L::Job) return pasteJob(catalogue, dialogs);
    if (target == L::Job && level_ == L::Project) return pasteProject(catalogue, dialogs, node);
    if ((target == L::Project || target == L::Document) && level_ == L::Document)
        return pasteIntoProject(catalogue, dialogs, projectOf(catalogue.tree(), node));
    return false;
}

bool CatalogueClipboard::pasteJob(Catalogue &catalogue, CatalogueDialogs &dialogs) {
    CatalogueLayout &layout = catalogue.jobLayout();
    if (!ensureLayout(catalogue, layout, catalogue.jobListTemplatePath())) return false;
    loadRecordIntoLayout(catalogue, record_, layout);
    return newJob(catalogue, dialogs, DialogMode::Filled);
}

bool CatalogueClipboard::pasteProject(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId jobNode) {
    CatalogueLayout &layout = catalogue.projectLayout();
    if (!ensureLayout(catalogue, layout, catalogue.templatePath("_pr_stru"))) return false;
    loadRecordIntoLayout(catalogue, record_, layout);
    return newProject(catalogue, dialogs, jobNode, DialogMode::Filled);
}

bool CatalogueClipboard::pasteIntoProject(Catalogue &catalogue, CatalogueDialogs &dialogs,
                                          NodeId projectNode) {
    if (leadingInteger(record_) < 0) return pasteDataTable(catalogue, projectNode);
    return pasteDocument(catalogue, dialogs, projectNode);
}

bool CatalogueClipboard::pasteDataTable(Catalogue &catalogue, NodeId projectNode) {
    CatalogueTree &tree = catalogue.tree();
    const std::string jobWord = firstWord(tree.label(tree.parent(projectNode)));
    const int number = leadingInteger(tree.label(projectNode));
    if (jobWord.empty() || fileName_.size() < 5) return false;
    const std::string jobCode = normalizeJobCode(jobWord);
    // The fourth and fifth characters ("_a", "_p", ...) name the kind of table.
    const std::string name =
        formatText("%3.3s%2.2s%03d%s", {jobCode, fileName_.substr(3, 2), number, ".dbf"});
    if (!catalogue.checkNamePart(jobCode) || !catalogue.checkNamePart(name)) return false;
    const std::string target = platform::Fs::join(catalogue.jobFolder(jobCode), name);
    errno = 0;
    switch (replaceDataTable(catalogue, clipFilePath_, target)) {
    case DataTableCopy::Copied:
        break;
    case DataTableCopy::Refused: // the user was told
        return false;
    case DataTableCopy::CopyFailed:
        showCopyFailure(catalogue, clipFilePath_, target, errno);
        return false;
    }
    // The project's node of that table, when it has one, now shows a file.
    if (const NodeId existing = dataTableNode(catalogue, projectNode, name); existing != kNoNode)
        tree.setImage(existing, dataTableImage(jobCode, number, name));
    return true;
}

bool CatalogueClipboard::pasteDocument(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId projectNode) {
    CatalogueLayout &layout = catalogue.documentLayout();
    if (!ensureLayout(catalogue, layout, catalogue.templatePath("_do_stru"))) return false;
    loadRecordIntoLayout(catalogue, record_, layout);
    const auto kind = catalogue.kinds().find(leadingInteger(layout.value(CatalogueField::DruhVykr)));
    if (!kind) return false;
    const std::string extension = firstWord(kind->ext);
    if (!isPastableExtension(extension, catalogue.context().codePage())) return false;

    // No file is copied unless the document was created: a paste the user
    // cancels leaves the working folder as it was.
    const Image image = imageOfExtension(extension, catalogue.context().codePage());
    if (!newDocument(catalogue, dialogs, projectNode, DialogMode::Filled, image, Image::MissingFile))
        return false;
    const NodeId created = lastCreatedDocument(catalogue);
    if (created == kNoNode) return true;

    CatalogueTree &tree = catalogue.tree();
    const std::string name = firstWord(tree.label(created));
    if (!isSafeFileNamePart(name)) return true;
    const platform::Fs &fs = catalogue.context().fs();
    const std::string target = platform::Fs::join(catalogue.workingJobFolder(name.substr(0, 3)), name);
    // A copy without a file is not reported: the document keeps the
    // missing-file image, as it does after a failed copy, which is told. A
    // file of that name belongs to another document of the same number and
    // is never written over.
    if (fs.fileExists(clipFilePath_)) {
        if (fs.exists(target)) {
            catalogue.context().showError(TextId::ExistingFileKept, {target});
        } else if (catalogue.createFolder(catalogue.workingJobFolder(name.substr(0, 3))) &&
                   !fs.copyFile(clipFilePath_, target)) {
            showCopyFailure(catalogue, clipFilePath_, target, errno);
        }
    }
    if (fs.fileExists(target))
        tree.setImage(created, imageOfExtension(extensionOf(name), catalogue.context().codePage()));
    return true;
}

} // namespace manager
