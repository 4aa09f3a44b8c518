/*
 * Applies one keyed record change to the job list, a job's project list or its document list under
 * the table's lock, and keeps the catalogue tree in line with the file. Each update function loads
 * its layouts, copies the layout for reading and gives readModifyWrite three callbacks: whether
 * the tree already shows the table, how to sync and write, and how to show the file's state after
 * a conflict. The rows written come from the tree's nodes, so the tree must hold the new list
 * before writing. tellConflict and the object texts word the messages callers show afterwards.
 */
#include "TableUpdate.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueSync.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/TableLock.h"
#include "manager/lang/TextFormat.h"

#include <optional>

namespace manager {

namespace {

// Called only for the three conflicts. Fits and AlreadyGone never reach it from readModifyWrite,
// and would count as written.
UpdateResult conflictOf(ChangeFit fit) {
    switch (fit) {
    case ChangeFit::KeyTaken:
        return UpdateResult::KeyTaken;
    case ChangeFit::ChangedElsewhere:
        return UpdateResult::ChangedElsewhere;
    case ChangeFit::DeletedElsewhere:
        return UpdateResult::DeletedElsewhere;
    case ChangeFit::Fits:
    case ChangeFit::AlreadyGone:
        break;
    }
    return UpdateResult::Written;
}

// Keys stay in record order, so keys[i] belongs to records[i].
std::vector<std::string> keysOf(const Catalogue &catalogue, CatalogueTable table,
                                const CatalogueLayout &layout, const std::vector<std::string> &records) {
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const std::string &record : records)
        keys.push_back(recordKey(table, layout, record, catalogue.context().codePage()));
    return keys;
}

// Whether the children of `parent` carry exactly `records`, in order: the
// tree then shows the table as it is on disk and needs no bringing in line.
bool childrenCarry(const CatalogueTree &tree, NodeId parent, const std::vector<std::string> &records) {
    // With no parent node, only an empty table counts as shown. Nodes without a record are
    // skipped: children A, a node without a record, and B carry [A, B], but children A alone do
    // not.
    if (parent == kNoNode) return records.empty();
    std::size_t at = 0;
    for (NodeId child : tree.children(parent)) {
        const std::string *record = tree.record(child);
        if (!record) continue;
        if (at == records.size() || *record != records[at]) return false;
        ++at;
    }
    return at == records.size();
}

// The part every table shares: lock, read, check and apply, then hand over
// to `finish` (sync and write) with the records the table should hold, or
// to `showDisk` with the records on disk when the change does not fit.
// `finish` is told when the tree already shows the table (`treeShows`, asked
// before the change when `applyToTree` makes it, after it otherwise): a
// single user's rewrite then skips matching every node with a record.
template <typename TreeShows, typename Finish, typename ShowDisk>
UpdateResult readModifyWrite(Catalogue &catalogue, CatalogueTable table, const std::string &path,
                             const CatalogueLayout &layout, const RecordChange &change,
                             const TreeChange &applyToTree, TreeShows treeShows, Finish finish,
                             ShowDisk showDisk) {
    // The lock's destructor releases it on every return below, Refused and Failed included.
    TableLock lock(catalogue, path);
    if (!lock.acquire()) return UpdateResult::Failed;
    auto records = readCatalogueRecords(catalogue, catalogue.context().dbf(), path, layout);
    if (!records) return UpdateResult::Failed;
    // Asked before applyToTree edits the tree, because afterwards the tree holds the new record
    // rather than the one in the file.
    const bool shownBefore = applyToTree && treeShows(*records);
    std::vector<std::string> keys = keysOf(catalogue, table, layout, *records);
    const ChangeFit fit = applyChange(table, layout, change, keys, *records, catalogue.context().codePage());
    if (fit != ChangeFit::Fits && fit != ChangeFit::AlreadyGone) {
        // The lock is let go before showDisk syncs the tree to the records in the file, so it is
        // held no longer than the read needs.
        lock.release();
        showDisk(*records);
        return conflictOf(fit);
    }
    // A refused tree change ends the update without writing, and the file keeps its contents.
    if (applyToTree && !applyToTree()) return UpdateResult::Refused;
    const bool inLine = applyToTree ? shownBefore : treeShows(*records);
    return finish(*records, inLine) ? UpdateResult::Written : UpdateResult::Failed;
}

} // namespace

std::string jobKey(const Catalogue &catalogue, std::string_view record) {
    return recordKey(CatalogueTable::JobList, catalogue.jobLayout(), record, catalogue.context().codePage());
}

std::string projectKey(const Catalogue &catalogue, std::string_view record) {
    return recordKey(CatalogueTable::ProjectList, catalogue.projectLayout(), record,
                     catalogue.context().codePage());
}

std::string documentKey(const Catalogue &catalogue, std::string_view record) {
    return recordKey(CatalogueTable::DocumentList, catalogue.documentLayout(), record,
                     catalogue.context().codePage());
}

UpdateResult updateJobList(Catalogue &catalogue, const RecordChange &change, const TreeChange &applyToTree) {
    CatalogueLayout &layout = catalogue.jobLayout();
    if (!ensureLayout(catalogue, layout, catalogue.jobListTemplatePath())) return UpdateResult::Failed;
    const std::string path = catalogue.jobListPath();
    const CatalogueLayout reading = layout; // the operation's values stay in the layout
    const CatalogueTree &tree = catalogue.tree();
    return readModifyWrite(
        catalogue, CatalogueTable::JobList, path, reading, change, applyToTree,
        [&](const std::vector<std::string> &records) {
            return childrenCarry(tree, tree.root(RootKind::Jobs), records);
        },
        [&](const std::vector<std::string> &records, bool inLine) {
            // A tree that is out of line is first synced to the changed records, because the write
            // takes its rows from the children of the jobs root. Without a jobs root, an empty
            // table is written.
            if (!inLine) syncJobNodes(catalogue, records);
            const NodeId root = tree.root(RootKind::Jobs);
            return writeCatalogueTable(catalogue, path, reading,
                                       root == kNoNode ? std::vector<const std::string *>{}
                                                       : childRecords(tree, root));
        },
        [&](const std::vector<std::string> &records) { syncJobNodes(catalogue, records); });
}

UpdateResult updateProjectList(Catalogue &catalogue, NodeId jobNode, const RecordChange &change,
                               const TreeChange &applyToTree) {
    // The job code comes from the job node's label and must pass checkNamePart before any path is
    // built from it.
    const std::string code = jobCodeOfLabel(catalogue.tree().label(jobNode));
    if (!catalogue.checkNamePart(code)) return UpdateResult::Failed;
    CatalogueLayout &layout = catalogue.projectLayout();
    if (!ensureLayout(catalogue, layout, catalogue.templatePath("_pr_stru"))) return UpdateResult::Failed;
    // The document layout is loaded too, because syncing new projects reads their documents.
    if (!ensureLayout(catalogue, catalogue.documentLayout(), catalogue.templatePath("_do_stru")))
        return UpdateResult::Failed;
    const std::string path = catalogue.projectListPath(code);
    const CatalogueLayout reading = layout;
    // New projects of other workstations come with their documents.
    std::optional<std::vector<std::string>> documents;
    // The document list is read at most once per update, and only when a sync asks for it. An
    // unreadable list gives an empty one, so projects are synced without documents.
    const DocumentRecordSource documentSource = [&]() -> const std::vector<std::string> & {
        if (!documents) {
            documents = readCatalogueRecords(catalogue, catalogue.context().dbf(),
                                             catalogue.documentListPath(code), catalogue.documentLayout());
            if (!documents) documents.emplace();
        }
        return *documents;
    };
    const auto sync = [&](const std::vector<std::string> &records) {
        syncProjectNodes(catalogue, jobNode, records, documentSource);
    };
    return readModifyWrite(
        catalogue, CatalogueTable::ProjectList, path, reading, change, applyToTree,
        [&](const std::vector<std::string> &records) {
            return childrenCarry(catalogue.tree(), jobNode, records);
        },
        [&](const std::vector<std::string> &records, bool inLine) {
            if (!inLine) sync(records);
            return writeCatalogueTable(catalogue, path, reading, childRecords(catalogue.tree(), jobNode));
        },
        sync);
}

UpdateResult updateDocumentList(Catalogue &catalogue, NodeId jobNode, int projectNumber, NodeId projectNode,
                                const RecordChange &change, const TreeChange &applyToTree) {
    const std::string code = jobCodeOfLabel(catalogue.tree().label(jobNode));
    if (!catalogue.checkNamePart(code)) return UpdateResult::Failed;
    CatalogueLayout &layout = catalogue.documentLayout();
    if (!ensureLayout(catalogue, layout, catalogue.templatePath("_do_stru"))) return UpdateResult::Failed;
    const std::string path = catalogue.documentListPath(code);
    const CatalogueLayout reading = layout;
    const auto ofProject = [&](const std::string &record) {
        return leadingInteger(fieldOf(reading, CatalogueField::Projekt, record)) == projectNumber;
    };
    const auto sync = [&](const std::vector<std::string> &records) {
        if (projectNode == kNoNode || !catalogue.tree().contains(projectNode)) return;
        std::vector<std::string> own;
        for (const std::string &record : records)
            if (ofProject(record)) own.push_back(documentNodeText(reading, record));
        syncDocumentNodes(catalogue, projectNode, own, false);
    };
    // A document list holds every project's records: the tree is always
    // brought in line with this project's (a few hundred at most).
    return readModifyWrite(
        catalogue, CatalogueTable::DocumentList, path, reading, change, applyToTree,
        [](const std::vector<std::string> &) { return false; },
        [&](const std::vector<std::string> &records, bool) {
            // The tree always gets this project's records first, so the write below takes the
            // current documents from its nodes.
            sync(records);
            // The other projects' records as they are in the file, then this
            // project's documents in tree order.
            std::vector<const std::string *> written;
            // With projectNumber 1 and file rows P1a, P2a and P1b, the file becomes P2a followed
            // by the tree's documents of project 1.
            for (const std::string &record : records)
                if (!ofProject(record)) written.push_back(&record);
            if (projectNode != kNoNode)
                for (const std::string *record : childRecords(catalogue.tree(), projectNode))
                    written.push_back(record);
            return writeCatalogueTable(catalogue, path, reading, written);
        },
        sync);
}

// Only the changed-elsewhere and deleted-elsewhere results get a message here. KeyTaken is left to
// the callers that ask again, and the other results give none.
void tellConflict(const Catalogue &catalogue, UpdateResult result, const std::string &object) {
    switch (result) {
    case UpdateResult::ChangedElsewhere:
        catalogue.context().showError(TextId::RecordChangedElsewhere, {object});
        break;
    case UpdateResult::DeletedElsewhere:
        catalogue.context().showError(TextId::RecordDeletedElsewhere, {object});
        break;
    default:
        break;
    }
}

std::string jobObjectText(const Catalogue &catalogue, std::string_view jobCode) {
    return catalogue.context().text(TextId::ObjectJob, {jobCode});
}

std::string projectObjectText(const Catalogue &catalogue, std::string_view jobCode, int number) {
    // The project text takes the number before the job code.
    return catalogue.context().text(TextId::ObjectProject, {number, jobCode});
}

std::string documentObjectText(const Catalogue &catalogue, std::string_view documentName) {
    return catalogue.context().text(TextId::ObjectDocument, {documentName});
}

} // namespace manager
