#include "CatalogueDeletion.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"

#include <cerrno>

namespace manager {

namespace {

using Kind = platform::Fs::EntryKind;

bool ask(Catalogue &catalogue, TextId question) {
    return catalogue.context().askYesNo(question);
}

// Removes files and remembers those the system refused, to tell them all
// in one message at the end.
class Removal {
public:
    explicit Removal(const platform::Fs &fs) : fs_(fs) {}

    bool file(const std::string &path) {
        if (fs_.removeFile(path)) return true;
        refused(path);
        return false;
    }
    void files(const std::string &folder, const std::vector<std::string> &names) {
        for (const std::string &name : names)
            file(platform::Fs::join(folder, name));
    }
    // Every file of a folder, then the folder itself; a folder that still
    // holds subfolders stays without a word.
    void folder(const std::string &path) {
        const std::size_t refusedBefore = refused_.size();
        files(path, fs_.list(path, "*.*", Kind::Files));
        if (!fs_.isFolder(path) || refused_.size() != refusedBefore || !fs_.list(path, "*.*").empty()) return;
        if (!fs_.removeFolder(path)) refused(path);
    }

    // Tells the files that could not be removed, with the first one's reason.
    void tell(const ManagerContext &context) const {
        if (refused_.empty()) return;
        std::string list;
        for (const std::string &path : refused_)
            list += (list.empty() ? "" : "\n") + path;
        context.showError(withReason(context.language(), context.text(TextId::FilesNotDeleted, {list}),
                                     firstError_, TextId::FailureReason));
    }

private:
    void refused(const std::string &path) {
        if (refused_.empty()) firstError_ = errno;
        refused_.push_back(path);
    }

    const platform::Fs &fs_;
    std::vector<std::string> refused_;
    int firstError_ = 0;
};

// The files "BASE" and "BASE.*" of a folder. The base name is compared as
// text rather than put into a search pattern, so a '*' or '?' in a stored
// drawing number cannot widen the match to other documents' files.
std::vector<std::string> filesOfBaseName(const Catalogue &catalogue, const std::string &folder,
                                         std::string_view base) {
    std::vector<std::string> found;
    for (const std::string &name : catalogue.context().fs().list(folder, "*.*", Kind::Files)) {
        const std::string_view view(name);
        const bool same = platform::equalsIgnoringCase(view, base, catalogue.context().codePage());
        const bool withExtension =
            view.size() > base.size() && view[base.size()] == '.' &&
            platform::equalsIgnoringCase(view.substr(0, base.size()), base, catalogue.context().codePage());
        if (same || withExtension) found.push_back(name);
    }
    return found;
}

// The data tables of a project: JOB, '_', one letter, the number in three
// digits, any extension.
std::vector<std::string> dataTableFiles(const Catalogue &catalogue, std::string_view jobCode, int number) {
    const std::string folder = catalogue.jobFolder(jobCode);
    // The job code is compared as text, not put into the pattern.
    const std::string pattern = formatText("???_?%03d.*", {number});
    std::vector<std::string> found;
    for (const std::string &name : catalogue.context().fs().list(folder, pattern, Kind::Files))
        if (platform::equalsIgnoringCase(std::string_view(name).substr(0, 3), jobCode,
                                         catalogue.context().codePage()))
            found.push_back(name);
    return found;
}

void deleteJobFiles(Catalogue &catalogue, const std::string &jobCode) {
    const platform::Fs &fs = catalogue.context().fs();
    Removal removal(fs);
    const std::string &projectFolder = catalogue.context().settings().pathProject;
    // Tables an earlier version kept beside the job list.
    for (const std::string name : {"_" + jobCode + "_proj.dbf", "_" + jobCode + "_doc.dbf"}) {
        const std::string path = platform::Fs::join(projectFolder, name);
        if (fs.exists(path)) removal.file(path);
    }
    removal.folder(catalogue.workingJobFolder(jobCode));
    removal.folder(catalogue.jobFolder(jobCode));
    removal.tell(catalogue.context());
}

// The removal of a record the user confirmed, checked against the table on
// disk. True when the record is gone from the table; a record another
// workstation changed meanwhile stays (the user is told, the tree shows it).
bool removalStands(const Catalogue &catalogue, UpdateResult result, const std::string &object) {
    if (result == UpdateResult::ChangedElsewhere)
        catalogue.context().showError(TextId::DeletionRefusedChangedElsewhere, {object});
    return result == UpdateResult::Written;
}

bool deleteJob(Catalogue &catalogue, NodeId node) {
    CatalogueTree &tree = catalogue.tree();
    const std::string word = firstWord(tree.label(node));
    if (word.empty()) return false;
    const std::string jobCode = normalizeJobCode(word);
    const std::string *record = tree.record(node);
    const std::string text = record ? *record : std::string();
    if (!ask(catalogue, TextId::ReallyDeleteJob)) return false;
    tree.remove(node);
    const bool withFiles = ask(catalogue, TextId::DeleteRelatedFiles);
    const UpdateResult result =
        record ? updateJobList(catalogue, RecordChange::remove(jobKey(catalogue, text), text))
               : updateJobList(catalogue, RecordChange{});
    // The files go only with the job's record: a job still listed keeps them.
    if (!removalStands(catalogue, result, jobObjectText(catalogue, jobCode))) return false;
    if (withFiles && catalogue.checkNamePart(jobCode)) deleteJobFiles(catalogue, jobCode);
    return true;
}

// The document names of a project's records in the job's document list.
std::vector<std::string> projectDocumentNames(Catalogue &catalogue, const std::string &jobCode, int number) {
    CatalogueLayout &layout = catalogue.documentLayout();
    if (layout.table().fieldCount() == 0 &&
        !readLayout(catalogue, catalogue.templatePath("_do_stru"), true, layout))
        return {};
    const std::string path = catalogue.documentListPath(jobCode);
    const dbf::Dbf &dbf = catalogue.context().dbf();
    platform::Fs::UniqueFile file(dbf.openFile(path, "rb"));
    dbf::DbfTable header;
    if (!file || !dbf.readHeader(path, file.get(), header)) return {};
    const std::vector<int> mapping = mapFieldsByName(header, layout.table());

    std::vector<std::string> names;
    std::string record;
    const auto length = static_cast<std::size_t>(header.recordLength);
    for (std::uint32_t i = 0; i < header.recordCount && length > 0; ++i) {
        if (dbf::Dbf::readBlock(record, length, file.get()) == 0) break;
        dbf.splitRecord(record, header);
        moveValuesOntoLayout(header, mapping, layout);
        if (leadingInteger(layout.value(CatalogueField::Projekt)) != number) continue;
        names.push_back(documentName(jobCode, catalogue.context().settings().professionLetter(),
                                     drawingNumberOf(layout)));
    }
    return names;
}

void deleteProjectFiles(Catalogue &catalogue, const std::string &jobCode, int number) {
    Removal removal(catalogue.context().fs());
    removal.files(catalogue.jobFolder(jobCode), dataTableFiles(catalogue, jobCode, number));
    const std::string workingFolder = catalogue.workingJobFolder(jobCode);
    for (const std::string &name : projectDocumentNames(catalogue, jobCode, number)) {
        if (!catalogue.checkNamePart(name)) continue;
        removal.files(workingFolder, filesOfBaseName(catalogue, workingFolder, name));
    }
    removal.tell(catalogue.context());
}

bool deleteProject(Catalogue &catalogue, NodeId node) {
    CatalogueTree &tree = catalogue.tree();
    const NodeId jobNode = tree.parent(node);
    const std::string word = firstWord(tree.label(jobNode));
    const int number = leadingInteger(tree.label(node));
    if (word.empty() || number <= 0) return false;
    const std::string jobCode = normalizeJobCode(word);
    const std::string *record = tree.record(node);
    const std::string text = record ? *record : std::string();
    if (!ask(catalogue, TextId::ReallyDeleteProject)) return false;
    tree.remove(node);
    const UpdateResult result =
        record
            ? updateProjectList(catalogue, jobNode, RecordChange::remove(projectKey(catalogue, text), text))
            : updateProjectList(catalogue, jobNode, RecordChange{});
    // The documents and files go only with the project's record.
    if (!removalStands(catalogue, result, projectObjectText(catalogue, jobCode, number))) return false;
    if (ask(catalogue, TextId::DeleteRelatedFiles) && catalogue.checkNamePart(jobCode))
        deleteProjectFiles(catalogue, jobCode, number);
    updateDocumentList(catalogue, jobNode, number, kNoNode, RecordChange::removeProject(number));
    return true;
}

// The document's file with its calculation companions ".had" and ".out".
void deleteDocumentFile(Catalogue &catalogue, const std::string &folder, const std::string &fileName) {
    const platform::Fs &fs = catalogue.context().fs();
    Removal removal(fs);
    if (removal.file(platform::Fs::join(folder, fileName))) {
        const std::string base(baseNameOf(fileName));
        for (const char *companion : {".had", ".out"}) {
            const std::string path = platform::Fs::join(folder, base + companion);
            if (fs.exists(path)) removal.file(path);
        }
    }
    removal.tell(catalogue.context());
}

bool deleteDocument(Catalogue &catalogue, NodeId node) {
    CatalogueTree &tree = catalogue.tree();
    const NodeId projectNode = tree.parent(node);
    const NodeId jobNode = tree.parent(projectNode);
    const std::string jobWord = firstWord(tree.label(jobNode));
    const std::string fileName = firstWord(tree.label(node));
    if (jobWord.empty() || fileName.empty()) return false;
    const std::string jobCode = normalizeJobCode(jobWord);
    const int number = leadingInteger(tree.label(projectNode));
    if (!ask(catalogue, TextId::ReallyDeleteDocument)) return false;

    const std::string *record = tree.record(node);
    const bool isDocument = record != nullptr;
    const std::string text = isDocument ? *record : std::string();
    tree.remove(node);
    if (isDocument) {
        const UpdateResult result =
            updateDocumentList(catalogue, jobNode, number, projectNode,
                               RecordChange::remove(documentKey(catalogue, text), text));
        // The file goes only with the document's record.
        if (!removalStands(catalogue, result,
                           documentObjectText(catalogue, std::string(baseNameOf(fileName)))))
            return false;
    }
    if (catalogue.checkNamePart(jobCode) && catalogue.checkNamePart(fileName)) {
        const std::string folder = catalogue.workingJobFolder(jobCode);
        if (catalogue.context().fs().fileExists(platform::Fs::join(folder, fileName)) &&
            ask(catalogue, TextId::DeleteFileToo))
            deleteDocumentFile(catalogue, folder, fileName);
    }
    return true;
}

} // namespace

bool deleteNode(Catalogue &catalogue, NodeId node) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case NodeLevel::Job:
        return deleteJob(catalogue, node);
    case NodeLevel::Project:
        return deleteProject(catalogue, node);
    case NodeLevel::Document:
        return deleteDocument(catalogue, node);
    default:
        return false;
    }
}

} // namespace manager
