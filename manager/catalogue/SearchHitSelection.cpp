/*
 * Finds the tree node of a search hit level by level: the job by code, then the project by number
 * among the job's children, then the document by record key among the project's children. Each
 * lookup is tried once and, when it fails, once more after the tree has been synced with the
 * tables, so a hit made elsewhere can still be found. The walk stops at the hit's own level and
 * returns kNoNode as soon as a level is missing.
 */
#include "SearchHitSelection.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueSync.h"
#include "manager/catalogue/OperationSupport.h"
#include "manager/catalogue/TableUpdate.h"

namespace manager {

namespace {

NodeId projectOfJob(const CatalogueTree &tree, NodeId job, int number) {
    // Children without a record are skipped, and a project is matched by the leading integer of
    // its label.
    for (NodeId child : tree.children(job))
        if (tree.record(child) && leadingInteger(tree.label(child)) == number) return child;
    return kNoNode;
}

NodeId documentOfProject(const Catalogue &catalogue, NodeId project, const std::string &key) {
    const CatalogueTree &tree = catalogue.tree();
    for (NodeId child : tree.children(project))
        if (const std::string *record = tree.record(child); record && documentKey(catalogue, *record) == key)
            return child;
    return kNoNode;
}

// Looks a node up; when it is not there, the tree follows the tables first.
template <typename Find, typename Refresh> NodeId findOrRefresh(Find find, Refresh refresh) {
    if (const NodeId node = find(); node != kNoNode) return node;
    refresh();
    return find();
}

} // namespace

NodeId revealSearchHit(Catalogue &catalogue, const SearchHit &hit) {
    CatalogueTree &tree = catalogue.tree();
    const NodeId job = findOrRefresh([&] { return findJobWithCode(catalogue, hit.jobCode); },
                                     [&] { refreshCatalogue(catalogue); });
    // A job-level hit returns before the job is expanded.
    if (job == kNoNode || hit.kind == SearchHit::Kind::Job) return job;
    expandNode(catalogue, job);
    const NodeId project = findOrRefresh([&] { return projectOfJob(tree, job, hit.project); },
                                         [&] { refreshJob(catalogue, job); });
    if (project == kNoNode || hit.kind == SearchHit::Kind::Project) return project;
    tree.setExpanded(project, true);
    return findOrRefresh([&] { return documentOfProject(catalogue, project, hit.documentKey); },
                         [&] { refreshJob(catalogue, job); });
}

} // namespace manager
