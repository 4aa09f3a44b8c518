/*
 * Brings the catalogue tree's job, project and document nodes in line with record lists read from
 * the tables, leaving nodes whose records are unchanged as they are. Each sync function keys the
 * existing record-carrying children and the records with recordKey and pairs them with matchNodes.
 * It then removes unmatched nodes, updates the record, label and image of changed ones, and
 * inserts sorted nodes for the records left over. refreshCatalogue reads the job list and calls
 * refreshJob for each job; refreshJob rereads that job's project and document lists through a DBF
 * host that shows no errors, then syncs the projects and then each project's documents. When
 * readyLayout finds a layout not yet read, the sync does nothing.
 */
#include "CatalogueSync.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueRecords.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DataTables.h"
#include "manager/catalogue/NodeFiles.h"

#include "platform/UiDbfHost.h"

#include <optional>
#include <unordered_map>

namespace manager {

namespace {

// The DBF library without its message boxes: a refresh nobody asked for
// never shows one.
class QuietDbfHost : public platform::UiDbfHost {
public:
    using UiDbfHost::UiDbfHost;
    // With errors dropped, an unreadable table makes readCatalogueRecords return nullopt without a
    // word, and the callers then skip that table.
    void showError(const std::string &, const std::string &) override {}
};

// Which wanted record each node keeps (-1: the node goes) and which wanted
// records get a new node. A node keeps a record of its key, one with the
// same text before any other.
struct Matching {
    std::vector<int> recordOfNode;
    std::vector<std::size_t> newRecords;
};

Matching matchNodes(const std::vector<std::string> &nodeKeys,
                    const std::vector<const std::string *> &nodeTexts, const std::vector<std::string> &keys,
                    const std::vector<std::string> &texts) {
    // Records with an empty key are never indexed, so they get no node, and a node whose key is
    // empty matches nothing and is removed.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!keys[i].empty()) byKey[keys[i]].push_back(i);
    std::vector<bool> used(keys.size(), false);
    Matching matching;
    matching.recordOfNode.assign(nodeKeys.size(), -1);
    // Pass 0 pairs a node only with a record of identical text; pass 1 gives the nodes still
    // unmatched the leftover records of their key in record order. For example, nodes A and B of
    // one key, with records B' and A, pair A with A first and then B with B'.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t n = 0; n < nodeKeys.size(); ++n) {
            if (matching.recordOfNode[n] >= 0) continue;
            const auto found = byKey.find(nodeKeys[n]);
            if (found == byKey.end()) continue;
            for (std::size_t i : found->second) {
                if (used[i] || (pass == 0 && texts[i] != *nodeTexts[n])) continue;
                used[i] = true;
                matching.recordOfNode[n] = static_cast<int>(i);
                break;
            }
        }
    }
    // Keyed records that no node took get new nodes.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!used[i] && !keys[i].empty()) matching.newRecords.push_back(i);
    return matching;
}

// The record-carrying children of a node with their keys.
struct KeyedNodes {
    std::vector<NodeId> nodes;
    std::vector<std::string> keys;
    std::vector<const std::string *> texts;
};

KeyedNodes keyedChildren(const Catalogue &catalogue, NodeId parent, CatalogueTable table,
                         const CatalogueLayout &layout) {
    KeyedNodes keyed;
    const CatalogueTree &tree = catalogue.tree();
    for (NodeId child : tree.children(parent)) {
        const std::string *record = tree.record(child);
        // Children without a record are left out, so the sync never touches them.
        if (!record) continue;
        keyed.nodes.push_back(child);
        keyed.keys.push_back(recordKey(table, layout, *record, catalogue.context().codePage()));
        // These are the pointers tree.record returned, not copies of the texts.
        keyed.texts.push_back(record);
    }
    return keyed;
}

std::vector<std::string> keysOf(const Catalogue &catalogue, CatalogueTable table,
                                const CatalogueLayout &layout, const std::vector<std::string> &records) {
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const std::string &record : records)
        keys.push_back(recordKey(table, layout, record, catalogue.context().codePage()));
    return keys;
}

// Removes a node; when the selection was in it, its parent is selected.
void removeNode(CatalogueTree &tree, NodeId node) {
    const NodeId parent = tree.parent(node);
    const NodeId selectedBefore = tree.selected();
    tree.remove(node);
    // This covers the case where the selection lay in the removed subtree and the tree was left
    // with nothing selected.
    if (selectedBefore != kNoNode && tree.selected() == kNoNode && !tree.contains(selectedBefore))
        tree.select(parent);
}

void split(const Catalogue &catalogue, const std::string &text, CatalogueLayout &layout) {
    catalogue.context().dbf().splitRecord(text, layout.table());
}

bool jobTablesThere(const Catalogue &catalogue, const std::string &code) {
    const platform::Fs &fs = catalogue.context().fs();
    // The code must be usable in a file name before any path is built from it.
    return isSafeFileNamePart(code) && fs.fileExists(catalogue.projectListPath(code)) &&
           fs.fileExists(catalogue.documentListPath(code));
}

void addPlaceholder(Catalogue &catalogue, NodeId job) {
    catalogue.tree().insert(job, catalogue.context().text(TextId::PlaceholderProjectList), Image::Job,
                            CatalogueTree::Position::Sorted);
}

// A document's label and image from its values (in `layout`), as loading
// the job would give them.
struct DocumentLook {
    std::string label;
    Image image;
};

DocumentLook documentLook(Catalogue &catalogue, const std::string &jobCode, const CatalogueLayout &layout,
                          DocumentImages &images) {
    const std::string name = documentName(jobCode, catalogue.context().settings().professionLetter(),
                                          layout.value(CatalogueField::VykresC));
    const auto &extension =
        images.kindExtension(catalogue, leadingInteger(layout.value(CatalogueField::DruhVykr)));
    // A kind without an extension (DRUH_VYKR unknown) gets the missing-file image and a label
    // without an extension.
    const Image image = extension ? images.image(name, *extension) : Image::MissingFile;
    return {documentLabel(name, extension ? *extension : std::string(), layout), image};
}

// The image a data-table node shows now: its form's picture when the file exists.
Image dataTableImageNow(Catalogue &catalogue, NodeId node) {
    const auto path = nodeFilePath(catalogue, node);
    // No path, or no file at the path, gives the missing-file image.
    if (!path || !catalogue.context().fs().fileExists(*path)) return Image::MissingFile;
    const std::string name = firstWord(catalogue.tree().label(node));
    for (const DataTableForm &form : dataTableForms()) {
        const std::string_view stem = form.nameForm.substr(2, 2); // "_a", "_p", ...
        // A form matches when the name is longer than 5 characters and its characters 3 and 4
        // equal characters 2 and 3 of the form's nameForm.
        if (name.size() > 5 && name.compare(3, 2, stem) == 0) return form.image;
    }
    // When no form matches, the node keeps the image it has.
    return catalogue.tree().image(node);
}

// A layout once it has been read (loading or an operation read it); null
// before, when there is nothing in the tree that could follow a table.
const CatalogueLayout *readyLayout(Catalogue &catalogue, CatalogueTable table) {
    const CatalogueLayout &layout = table == CatalogueTable::JobList       ? catalogue.jobLayout()
                                    : table == CatalogueTable::ProjectList ? catalogue.projectLayout()
                                                                           : catalogue.documentLayout();
    // A layout with no fields has not been read yet.
    return layout.table().fieldCount() > 0 ? &layout : nullptr;
}

// The node texts of one project's records in a document list.
std::vector<std::string> documentsOfProject(const CatalogueLayout &layout,
                                            const std::vector<std::string> &records, int project) {
    std::vector<std::string> texts;
    for (const std::string &record : records)
        if (leadingInteger(fieldOf(layout, CatalogueField::Projekt, record)) == project)
            texts.push_back(documentNodeText(layout, record));
    return texts;
}

void insertDocumentNodes(Catalogue &catalogue, NodeId projectNode, const std::vector<std::string> &texts) {
    const CatalogueLayout *layout = readyLayout(catalogue, CatalogueTable::DocumentList);
    if (!layout) return;
    // A copy, because split overwrites the values.
    CatalogueLayout scratch = *layout;
    // The job code comes from the label of the project's parent.
    const std::string code = jobCodeOfLabel(catalogue.tree().label(catalogue.tree().parent(projectNode)));
    DocumentImages images(catalogue, code);
    for (const std::string &text : texts) {
        split(catalogue, text, scratch);
        const DocumentLook look = documentLook(catalogue, code, scratch, images);
        catalogue.tree().insert(projectNode, look.label, look.image, CatalogueTree::Position::Sorted,
                                ItemData::ofRecord(text));
    }
}

// A project's children made again as loading makes them: its data tables,
// then its documents in sorted position.
void rebuildProjectChildren(Catalogue &catalogue, NodeId projectNode, const std::string &jobCode, int number,
                            int profession, const std::vector<std::string> &documentTexts) {
    CatalogueTree &tree = catalogue.tree();
    // Children go one by one through removeNode, so a selection inside them moves to the project.
    while (!tree.children(projectNode).empty())
        removeNode(tree, tree.children(projectNode).back());
    addDataTableNodes(catalogue, jobCode, number, projectNode, profession);
    insertDocumentNodes(catalogue, projectNode, documentTexts);
}

std::optional<std::vector<std::string>> readQuietly(Catalogue &catalogue, const std::string &path,
                                                    const CatalogueLayout &layout) {
    // Here a missing table gives nullopt rather than an empty list, so a vanished table leaves the
    // nodes alone instead of emptying them.
    if (!catalogue.context().fs().fileExists(path)) return std::nullopt;
    QuietDbfHost host(catalogue.context().ui(), catalogue.context().codePage());
    const dbf::Dbf quiet(catalogue.context().dbf().dialect(), host);
    return readCatalogueRecords(catalogue, quiet, path, layout);
}

} // namespace

void syncJobNodes(Catalogue &catalogue, const std::vector<std::string> &records) {
    const CatalogueLayout *layout = readyLayout(catalogue, CatalogueTable::JobList);
    if (!layout) return;
    CatalogueTree &tree = catalogue.tree();
    // With no jobs root and no records there is nothing to show, so no root is created.
    if (tree.root(RootKind::Jobs) == kNoNode && records.empty()) return;
    const NodeId root = ensureJobsRoot(catalogue);

    const KeyedNodes nodes = keyedChildren(catalogue, root, CatalogueTable::JobList, *layout);
    const std::vector<std::string> keys = keysOf(catalogue, CatalogueTable::JobList, *layout, records);
    const Matching matching = matchNodes(nodes.keys, nodes.texts, keys, records);
    CatalogueLayout scratch = *layout;
    for (std::size_t n = 0; n < nodes.nodes.size(); ++n) {
        const NodeId job = nodes.nodes[n];
        const int record = matching.recordOfNode[n];
        if (record < 0) {
            removeNode(tree, job);
            continue;
        }
        const std::string &text = records[static_cast<std::size_t>(record)];
        // An unchanged record keeps its node untouched.
        if (text == *nodes.texts[n]) continue;
        split(catalogue, text, scratch);
        tree.setRecord(job, text);
        tree.setLabel(job, jobLabel(scratch));
    }
    for (std::size_t i : matching.newRecords) {
        split(catalogue, records[i], scratch);
        const NodeId job = tree.insert(root, jobLabel(scratch), Image::Job, CatalogueTree::Position::Sorted,
                                       ItemData::ofRecord(records[i]));
        // The placeholder child is added only when both of the job's tables exist.
        if (jobTablesThere(catalogue, jobCodeOfLabel(tree.label(job)))) addPlaceholder(catalogue, job);
    }
}

void syncDocumentNodes(Catalogue &catalogue, NodeId projectNode, const std::vector<std::string> &records,
                       bool refreshImages) {
    const CatalogueLayout *layout = readyLayout(catalogue, CatalogueTable::DocumentList);
    if (!layout) return;
    CatalogueTree &tree = catalogue.tree();
    // The job code comes from the label of the project's parent.
    const std::string code = jobCodeOfLabel(tree.label(tree.parent(projectNode)));
    const KeyedNodes nodes = keyedChildren(catalogue, projectNode, CatalogueTable::DocumentList, *layout);
    const std::vector<std::string> keys = keysOf(catalogue, CatalogueTable::DocumentList, *layout, records);
    const Matching matching = matchNodes(nodes.keys, nodes.texts, keys, records);
    CatalogueLayout scratch = *layout;
    DocumentImages images(catalogue, code);
    for (std::size_t n = 0; n < nodes.nodes.size(); ++n) {
        const NodeId document = nodes.nodes[n];
        const int record = matching.recordOfNode[n];
        if (record < 0) {
            removeNode(tree, document);
            continue;
        }
        const std::string &text = records[static_cast<std::size_t>(record)];
        const bool changed = text != *nodes.texts[n];
        // With refreshImages set, unchanged documents still get their image checked against the
        // files.
        if (!changed && !refreshImages) continue;
        split(catalogue, text, scratch);
        const DocumentLook look = documentLook(catalogue, code, scratch, images);
        if (changed) {
            tree.setRecord(document, text);
            tree.setLabel(document, look.label);
        }
        // setImage is called only when the image differs.
        if (tree.image(document) != look.image) tree.setImage(document, look.image);
    }
    std::vector<std::string> added;
    for (std::size_t i : matching.newRecords)
        added.push_back(records[i]);
    insertDocumentNodes(catalogue, projectNode, added);
    if (!refreshImages) return;
    for (NodeId child : tree.children(projectNode)) {
        // Only children whose itemCode is below 0 are checked with dataTableImageNow.
        if (tree.itemCode(child) >= 0) continue;
        const Image image = dataTableImageNow(catalogue, child);
        if (tree.image(child) != image) tree.setImage(child, image);
    }
}

void syncProjectNodes(Catalogue &catalogue, NodeId jobNode, const std::vector<std::string> &records,
                      const DocumentRecordSource &documents) {
    const CatalogueLayout *layout = readyLayout(catalogue, CatalogueTable::ProjectList);
    const CatalogueLayout *documentLayout = readyLayout(catalogue, CatalogueTable::DocumentList);
    // Both layouts are needed, because changed or new projects may need their documents.
    if (!layout || !documentLayout) return;
    CatalogueTree &tree = catalogue.tree();
    const std::string code = jobCodeOfLabel(tree.label(jobNode));
    const KeyedNodes nodes = keyedChildren(catalogue, jobNode, CatalogueTable::ProjectList, *layout);
    const std::vector<std::string> keys = keysOf(catalogue, CatalogueTable::ProjectList, *layout, records);
    const Matching matching = matchNodes(nodes.keys, nodes.texts, keys, records);
    const auto profession = [&](std::string_view text) {
        return leadingInteger(fieldOf(*layout, CatalogueField::Druh, text));
    };
    CatalogueLayout scratch = *layout;
    for (std::size_t n = 0; n < nodes.nodes.size(); ++n) {
        const NodeId project = nodes.nodes[n];
        const int record = matching.recordOfNode[n];
        if (record < 0) {
            removeNode(tree, project);
            continue;
        }
        const std::string &text = records[static_cast<std::size_t>(record)];
        if (text == *nodes.texts[n]) continue;
        // The DRUH values are compared before the node's record is overwritten; a changed one
        // rebuilds the project's children, whose data tables are built from it.
        const bool professionChanged = profession(text) != profession(*nodes.texts[n]);
        split(catalogue, text, scratch);
        tree.setRecord(project, text);
        tree.setLabel(project, projectLabel(scratch));
        // Without a document source the children are kept, and documents() is called only when a
        // rebuild needs it.
        if (professionChanged && documents) {
            const int number = leadingInteger(scratch.value(CatalogueField::Cislo));
            rebuildProjectChildren(catalogue, project, code, number, profession(text),
                                   documentsOfProject(*documentLayout, documents(), number));
        }
    }
    for (std::size_t i : matching.newRecords) {
        const std::string &text = records[i];
        split(catalogue, text, scratch);
        const int number = leadingInteger(scratch.value(CatalogueField::Cislo));
        const NodeId project = tree.insert(jobNode, projectLabel(scratch), Image::Project,
                                           CatalogueTree::Position::Sorted, ItemData::ofRecord(text));
        // A new project gets its data-table nodes first and then its documents, as
        // rebuildProjectChildren builds them.
        addDataTableNodes(catalogue, code, number, project, profession(text));
        if (documents)
            insertDocumentNodes(catalogue, project, documentsOfProject(*documentLayout, documents(), number));
    }
}

void refreshJob(Catalogue &catalogue, NodeId jobNode) {
    CatalogueTree &tree = catalogue.tree();
    if (!tree.contains(jobNode) || nodeLevel(tree, jobNode) != NodeLevel::Job) return;
    // A loaded job without projects has no children but was expanded. An
    // unloaded job stays as it is: its placeholder loads it when expanded.
    const bool loaded =
        isJobLoaded(tree, jobNode) || (tree.children(jobNode).empty() && tree.isExpanded(jobNode));
    // A job not loaded stays collapsed as it is, so nothing is read for it.
    if (!loaded) return;
    const std::string code = jobCodeOfLabel(tree.label(jobNode));
    // A code that cannot form a file name yields no table paths.
    if (!isSafeFileNamePart(code)) return;
    const CatalogueLayout *layout = readyLayout(catalogue, CatalogueTable::ProjectList);
    const CatalogueLayout *documentLayout = readyLayout(catalogue, CatalogueTable::DocumentList);
    if (!layout || !documentLayout) return;
    const auto projects = readQuietly(catalogue, catalogue.projectListPath(code), *layout);
    const auto documents = readQuietly(catalogue, catalogue.documentListPath(code), *documentLayout);
    // If either list is missing or unreadable, the whole job is left unchanged.
    if (!projects || !documents) return;
    syncProjectNodes(catalogue, jobNode, *projects,
                     [&]() -> const std::vector<std::string> & { return *documents; });
    // Each project's documents are matched by the CISLO of its record, and images are refreshed
    // too, since files may have appeared or gone.
    for (NodeId project : tree.children(jobNode)) {
        const std::string *record = tree.record(project);
        if (!record) continue;
        const int number = leadingInteger(fieldOf(*layout, CatalogueField::Cislo, *record));
        syncDocumentNodes(catalogue, project, documentsOfProject(*documentLayout, *documents, number), true);
    }
}

void refreshCatalogue(Catalogue &catalogue) {
    const CatalogueLayout *layout = readyLayout(catalogue, CatalogueTable::JobList);
    if (!layout) return;
    const auto jobs = readQuietly(catalogue, catalogue.jobListPath(), *layout);
    // An unreadable job list leaves the job nodes as they are, but the jobs shown are still
    // refreshed.
    if (jobs) syncJobNodes(catalogue, *jobs);
    CatalogueTree &tree = catalogue.tree();
    const NodeId root = tree.root(RootKind::Jobs);
    if (root == kNoNode) return;
    // A copy: refreshing a job may take nodes away.
    const std::vector<NodeId> jobNodes = tree.children(root);
    for (NodeId job : jobNodes)
        refreshJob(catalogue, job);
}

} // namespace manager
