#include "CatalogueDeletion.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/lang/TextFormat.h"

#include "platform/TextCase.h"

namespace manager {

namespace {

using Kind = platform::Fs::EntryKind;

bool ask(Catalogue &catalogue, TextId question) {
    return catalogue.context().askYesNo(question);
}

void removeFiles(const platform::Fs &fs, const std::string &folder, const std::vector<std::string> &names) {
    for (const std::string &name : names) fs.removeFile(platform::Fs::join(folder, name));
}

// Every file of a folder, then the folder itself; a folder that still holds
// subfolders (or a file that could not go) stays.
void emptyAndRemoveFolder(const platform::Fs &fs, const std::string &folder) {
    removeFiles(fs, folder, fs.list(folder, "*.*", Kind::Files));
    fs.removeFolder(folder);
}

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
    const std::string &projectFolder = catalogue.context().settings().pathProject;
    fs.removeFile(platform::Fs::join(projectFolder, "_" + jobCode + "_proj.dbf"));
    fs.removeFile(platform::Fs::join(projectFolder, "_" + jobCode + "_doc.dbf"));
    emptyAndRemoveFolder(fs, catalogue.workingJobFolder(jobCode));
    emptyAndRemoveFolder(fs, catalogue.jobFolder(jobCode));
}

bool deleteJob(Catalogue &catalogue, NodeId node) {
    CatalogueTree &tree = catalogue.tree();
    const std::string word = firstWord(tree.label(node));
    if (word.empty()) return false;
    const std::string jobCode = normalizeJobCode(word);
    if (!ask(catalogue, TextId::ReallyDeleteJob)) return false;
    tree.remove(node);
    if (ask(catalogue, TextId::DeleteRelatedFiles) && catalogue.checkNamePart(jobCode))
        deleteJobFiles(catalogue, jobCode);
    writeJobList(catalogue);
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
    removeFiles(catalogue.context().fs(), catalogue.jobFolder(jobCode),
                dataTableFiles(catalogue, jobCode, number));
    const std::string workingFolder = catalogue.workingJobFolder(jobCode);
    for (const std::string &name : projectDocumentNames(catalogue, jobCode, number)) {
        if (!catalogue.checkNamePart(name)) continue;
        removeFiles(catalogue.context().fs(), workingFolder, filesOfBaseName(catalogue, workingFolder, name));
    }
}

bool deleteProject(Catalogue &catalogue, NodeId node) {
    CatalogueTree &tree = catalogue.tree();
    const NodeId jobNode = tree.parent(node);
    const std::string word = firstWord(tree.label(jobNode));
    const int number = leadingInteger(tree.label(node));
    if (word.empty() || number <= 0) return false;
    const std::string jobCode = normalizeJobCode(word);
    if (!ask(catalogue, TextId::ReallyDeleteProject)) return false;
    tree.remove(node);
    writeProjectList(catalogue, jobNode);
    if (ask(catalogue, TextId::DeleteRelatedFiles) && catalogue.checkNamePart(jobCode))
        deleteProjectFiles(catalogue, jobCode, number);
    writeDocumentList(catalogue, jobNode, number, kNoNode);
    return true;
}

// The document's file with its calculation companions ".had" and ".out".
void deleteDocumentFile(Catalogue &catalogue, const std::string &folder, const std::string &fileName) {
    const platform::Fs &fs = catalogue.context().fs();
    if (!fs.removeFile(platform::Fs::join(folder, fileName))) return;
    const std::string base(baseNameOf(fileName));
    fs.removeFile(platform::Fs::join(folder, base + ".had"));
    fs.removeFile(platform::Fs::join(folder, base + ".out"));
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

    const bool isDocument = tree.record(node) != nullptr;
    tree.remove(node);
    if (catalogue.checkNamePart(jobCode) && catalogue.checkNamePart(fileName)) {
        const std::string folder = catalogue.workingJobFolder(jobCode);
        if (catalogue.context().fs().fileExists(platform::Fs::join(folder, fileName)) &&
            ask(catalogue, TextId::DeleteFileToo))
            deleteDocumentFile(catalogue, folder, fileName);
    }
    if (isDocument) writeDocumentList(catalogue, jobNode, number, projectNode);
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
    default: return false;
    }
}

} // namespace manager
