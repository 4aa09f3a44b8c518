/*
 * Reads the catalogue's DBF tables into layouts, document kinds and tree nodes, and writes node
 * records back as whole tables. Reading goes through SourceTable: openSource opens a table and
 * reads its header, openSourceOnLayout adds the by-name field mapping onto a layout, and
 * forEachRecord splits each record into header.values for a callback that copies or maps them.
 * Loading a job reads both templates into the catalogue's shared project and document layouts
 * before any record is moved onto them. The write functions hand an empty change, or a project's
 * removal, to the table-update functions and succeed only when the result is Written.
 */
#include "CatalogueTables.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/DataTables.h"
#include "manager/catalogue/JobListSnapshot.h"
#include "manager/catalogue/NodeFiles.h"
#include "manager/catalogue/TableUpdate.h"
#include "manager/lang/SystemReason.h"

#include "platform/SafeFile.h"
#include "platform/TextCase.h"

namespace manager {

namespace {

// A table opened for reading, its own header and the mapping of its fields
// onto a catalogue layout.
struct SourceTable {
    platform::Fs::UniqueFile file;
    dbf::DbfTable header;
    std::vector<int> mapping;
};

// reportOpenFailure decides which opener is used: the DBF library's openFile or the host's plain
// open. The handle is stored before the null test, so `source` holds it whichever later step
// fails. The result is false on a failed open or when readHeader refuses the header.
bool openSource(Catalogue &catalogue, const std::string &path, bool reportOpenFailure, SourceTable &source) {
    std::FILE *file = reportOpenFailure ? catalogue.context().dbf().openFile(path, "rb")
                                        : catalogue.context().dbfHost().open(path, "rb");
    source.file.reset(file);
    if (!file) return false;
    return catalogue.context().dbf().readHeader(path, file, source.header);
}

// Open failures are always reported here. The mapping pairs the source fields with the layout's
// fields by name, for later use by moveValuesOntoLayout.
bool openSourceOnLayout(Catalogue &catalogue, const std::string &path, const CatalogueLayout &layout,
                        SourceTable &source) {
    if (!openSource(catalogue, path, true, source)) return false;
    source.mapping = mapFieldsByName(source.header, layout.table());
    return true;
}

// Reads the records of a table, each split into source.header.values and
// handed to `use`. A record another program marked as deleted is read like
// any other (the catalogue never deletes by flag), and a last record cut
// short by the end of the file gives empty values for the missing fields.
template <typename Use> void forEachRecord(Catalogue &catalogue, SourceTable &source, Use use) {
    std::string record;
    const auto length = static_cast<std::size_t>(source.header.recordLength);
    // A zero record length would read nothing per record, so no record is handed on.
    if (length == 0) return;
    for (std::uint32_t i = 0; i < source.header.recordCount; ++i) {
        // Reading stops early when a block cannot be read, even when recordCount promised more
        // records.
        if (dbf::Dbf::readBlock(record, length, source.file.get()) == 0) return;
        // splitRecord overwrites header.values on every record, so `use` must copy anything it
        // keeps before the next record is read.
        catalogue.context().dbf().splitRecord(record, source.header);
        use();
    }
}

// The record text of the current source values moved onto the layout.
std::string moveOntoLayout(const SourceTable &source, CatalogueLayout &layout) {
    // The layout's previous values are overwritten by the current record's values.
    moveValuesOntoLayout(source.header, source.mapping, layout);
    return formatCatalogueRecord(layout);
}

void insertDocument(Catalogue &catalogue, std::string_view jobCode, NodeId projectNode,
                    DocumentImages &images) {
    // Works on the shared document layout, which the caller has just filled with this document's
    // values. VykresC is set from drawingNumberOf before the name, the label and the stored record
    // are formed, so all three carry the same number.
    CatalogueLayout &layout = catalogue.documentLayout();
    layout.setValue(CatalogueField::VykresC, drawingNumberOf(layout));
    const std::string name = documentName(jobCode, catalogue.context().settings().professionLetter(),
                                          layout.value(CatalogueField::VykresC));
    // The kind comes from the leading number of DruhVykr. Without an extension the label gets
    // none, and the image shows a missing file instead of being looked up.
    const auto &extension =
        images.kindExtension(catalogue, leadingInteger(layout.value(CatalogueField::DruhVykr)));
    const std::string label = documentLabel(name, extension ? *extension : std::string(), layout);
    const Image image = extension ? images.image(name, *extension) : Image::MissingFile;
    catalogue.tree().insert(projectNode, label, image, CatalogueTree::Position::Sorted,
                            ItemData::ofRecord(formatCatalogueRecord(layout)));
}

} // namespace

bool ensureLayout(Catalogue &catalogue, CatalogueLayout &layout, const std::string &templatePath) {
    // A layout that already has fields has been read, so its template is not reopened.
    if (layout.table().fieldCount() > 0) return true;
    return readLayout(catalogue, templatePath, true, layout);
}

bool readLayout(Catalogue &catalogue, const std::string &templatePath, bool reportOpenFailure,
                CatalogueLayout &layout) {
    SourceTable source;
    if (!openSource(catalogue, templatePath, reportOpenFailure, source)) return false;
    // Only the header is used, and the layout replaces whatever it held before.
    layout = CatalogueLayout(source.header);
    return true;
}

bool loadDocumentKinds(Catalogue &catalogue) {
    // The kinds are cleared first, so any failed step below leaves no kinds.
    catalogue.kinds().clear();
    SourceTable source;
    if (!openSource(catalogue, catalogue.templatePath("_td_stru"), true, source)) return false;
    CatalogueLayout layout(source.header);
    // The list is refused only when none of EXT, PROTOTYP and MENU is present; any one of them is
    // enough.
    if (!layout.has(CatalogueField::Ext) && !layout.has(CatalogueField::Prototyp) &&
        !layout.has(CatalogueField::Menu)) {
        catalogue.context().showError(TextId::DocumentKindListStructureInvalid, platform::MessageIcon::Stop);
        return false;
    }
    std::vector<std::vector<std::string>> records;
    // The raw values are kept in the source table's field order, together with the layout read
    // from that same table.
    forEachRecord(catalogue, source, [&] { records.push_back(source.header.values); });
    catalogue.kinds().assign(std::move(layout), std::move(records));
    return true;
}

bool loadJobList(Catalogue &catalogue) {
    auto snapshot = readJobList(catalogue, catalogue.context().ui());
    // The tree is changed only after readJobList has produced a whole snapshot.
    if (!snapshot) return false;
    applyJobList(catalogue, std::move(*snapshot));
    return true;
}

NodeId ensureJobsRoot(Catalogue &catalogue) {
    CatalogueTree &tree = catalogue.tree();
    // An existing jobs root is returned unchanged.
    if (tree.root(RootKind::Jobs) != kNoNode) return tree.root(RootKind::Jobs);
    const NodeId root = tree.insert(kNoNode, catalogue.context().text(TextId::RootJobList), Image::Roots,
                                    CatalogueTree::Position::First);
    tree.setRoot(RootKind::Jobs, root);
    tree.setExpanded(root, true);
    return root;
}

bool loadJobContents(Catalogue &catalogue, NodeId jobNode) {
    CatalogueTree &tree = catalogue.tree();
    // The job code is taken from the node's label and must pass checkNamePart before it is built
    // into any path.
    const std::string code = jobCodeOfLabel(tree.label(jobNode));
    if (!catalogue.checkNamePart(code)) return false;

    const platform::Fs &fs = catalogue.context().fs();
    const std::string projectTemplate = catalogue.templatePath("_pr_stru");
    const std::string documentTemplate = catalogue.templatePath("_do_stru");
    const std::string projectList = catalogue.projectListPath(code);
    const std::string documentList = catalogue.documentListPath(code);
    // A missing template or list ends the load with false and no message, before anything has been
    // opened.
    for (const std::string *path : {&projectTemplate, &documentTemplate, &projectList, &documentList})
        if (!fs.fileExists(*path)) return false;

    CatalogueLayout &projectLayout = catalogue.projectLayout();
    // Reading the templates here replaces the catalogue's shared layouts for this job.
    if (!readLayout(catalogue, projectTemplate, true, projectLayout)) return false;
    if (!projectLayout.has(CatalogueField::Cislo)) {
        catalogue.context().showError(TextId::ProjectListStructureInvalid);
        return false;
    }
    SourceTable projects;
    if (!openSourceOnLayout(catalogue, projectList, projectLayout, projects)) return false;

    CatalogueLayout &documentLayout = catalogue.documentLayout();
    if (!readLayout(catalogue, documentTemplate, true, documentLayout)) return false;
    if (!documentLayout.has(CatalogueField::VykresC)) {
        catalogue.context().showError(TextId::DocumentListStructureInvalid);
        return false;
    }
    SourceTable documents;
    if (!openSourceOnLayout(catalogue, documentList, documentLayout, documents)) return false;
    // The document list is read once; each project takes its records from it.
    std::vector<std::vector<std::string>> documentValues;
    // The documents are buffered because every project scans all of them. A job with 3 projects
    // and 40 documents therefore makes 120 project-number comparisons.
    forEachRecord(catalogue, documents, [&] { documentValues.push_back(documents.header.values); });

    // The projects' missing data tables are made first, all at once.
    std::vector<std::vector<std::string>> projectValues;
    std::vector<std::pair<int, int>> numbersAndProfessions;
    // In the first pass every project's values are kept, and the number and profession of each
    // project numbered non-zero are collected. This lets prepareDataTables run once, before any
    // node exists.
    forEachRecord(catalogue, projects, [&] {
        projectValues.push_back(projects.header.values);
        moveValuesOntoLayout(projects.header, projects.mapping, projectLayout);
        const int number = leadingInteger(projectLayout.value(CatalogueField::Cislo));
        if (number != 0)
            numbersAndProfessions.emplace_back(number,
                                               leadingInteger(projectLayout.value(CatalogueField::Druh)));
    });
    prepareDataTables(catalogue, code, numbersAndProfessions);
    DocumentImages images(catalogue, code);

    for (const auto &values : projectValues) {
        // In the second pass the kept values are put back into the header, so moveOntoLayout maps
        // them as if they had just been read.
        projects.header.values = values;
        std::string record = moveOntoLayout(projects, projectLayout);
        const int number = leadingInteger(projectLayout.value(CatalogueField::Cislo));
        // A project whose number reads as 0 gets no node, no data tables and no documents, just as
        // it was left out of the first pass.
        if (number == 0) continue;
        const NodeId project =
            tree.insert(jobNode, projectLabel(projectLayout), Image::Project, CatalogueTree::Position::Sorted,
                        ItemData::ofRecord(std::move(record)));
        addDataTableNodes(catalogue, code, number, project,
                          leadingInteger(projectLayout.value(CatalogueField::Druh)));
        for (const auto &values : documentValues) {
            documents.header.values = values;
            // This fills the shared document layout that insertDocument reads, so it must come
            // right before that call.
            moveValuesOntoLayout(documents.header, documents.mapping, documentLayout);
            if (leadingInteger(documentLayout.value(CatalogueField::Projekt)) != number) continue;
            insertDocument(catalogue, code, project, images);
        }
    }
    return true;
}

std::vector<const std::string *> childRecords(const CatalogueTree &tree, NodeId parent) {
    std::vector<const std::string *> records;
    // Children without a record, such as marker items, are skipped and never reach a table.
    for (NodeId child : tree.children(parent))
        if (const std::string *record = tree.record(child)) records.push_back(record);
    return records;
}

bool writeCatalogueTable(Catalogue &catalogue, const std::string &path, const CatalogueLayout &layout,
                         const std::vector<const std::string *> &records) {
    dbf::DbfTable header = layout.table();
    // The template's header is reused, with the record count set to the number of records written.
    header.recordCount = static_cast<std::uint32_t>(records.size());
    const auto length = static_cast<std::size_t>(header.recordLength);

    platform::SafeFile file(path, catalogue.context().codePage());
    // Once any step fails, the remaining records are skipped and the failure path below runs.
    bool written = file.isOpen() && dbf::Dbf::writeHeader(file.file(), header);
    for (const std::string *record : records) {
        if (!written) break;
        // Texts are kept in the layout; one of another length is fitted so the
        // table's records never shift.
        if (record->size() == length) {
            written = file.write(*record);
            continue;
        }
        // With a record length of 10, a 12-character text keeps its first 10 characters, and a
        // 7-character text is padded with 3 spaces.
        std::string fitted = record->substr(0, length);
        fitted.resize(length, ' ');
        written = file.write(fitted);
    }
    // commit must also succeed. Otherwise discard drops the partly written file.
    if (written && file.commit()) return true;
    file.discard();
    const dbf::DbfDialect &dialect = catalogue.context().dbf().dialect();
    // The message is the DBF library's open-failure text for mode "w+b", whichever step actually
    // failed.
    const std::string message = dbf::formatMessage(dialect.openFailed, {path, "w+b"});
    // A failure after the file was opened (a full disk, an I/O error, a
    // refused rename) says why, so it is not taken for the opening.
    catalogue.context().dbfHost().showError(
        dialect.errorTitle, file.failedAfterOpening()
                                ? withReason(catalogue.context().language(), message, file.error())
                                : message);
    return false;
}

bool writeJobList(Catalogue &catalogue) {
    // An empty RecordChange only rewrites the table. The result is true only for
    // UpdateResult::Written, so any other result, a refusal included, gives false.
    return updateJobList(catalogue, RecordChange{}) == UpdateResult::Written;
}

bool writeProjectList(Catalogue &catalogue, NodeId jobNode) {
    return updateProjectList(catalogue, jobNode, RecordChange{}) == UpdateResult::Written;
}

bool writeDocumentList(Catalogue &catalogue, NodeId jobNode, int projectNumber, NodeId projectNode) {
    // Passing kNoNode turns the rewrite into the removal of every record of projectNumber.
    const RecordChange change =
        projectNode == kNoNode ? RecordChange::removeProject(projectNumber) : RecordChange{};
    return updateDocumentList(catalogue, jobNode, projectNumber, projectNode, change) ==
           UpdateResult::Written;
}

} // namespace manager
