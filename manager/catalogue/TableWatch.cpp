/*
 * Works out which catalogue tables and folders the tree follows and notices when any of those
 * tables changed on disk. The job codes come from the tree's loaded jobs. Both path lists are
 * built from those codes. changed() stats each watched table and compares the result with the
 * snapshot in seen_ from the previous call, then replaces that snapshot. Each call therefore
 * compares against the look just before it.
 */
#include "TableWatch.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"

#include <sys/stat.h>

namespace manager {

namespace {

// The codes of the jobs whose projects the tree shows.
std::vector<std::string> loadedJobCodes(const Catalogue &catalogue) {
    std::vector<std::string> codes;
    const CatalogueTree &tree = catalogue.tree();
    const NodeId root = tree.root(RootKind::Jobs);
    if (root == kNoNode) return codes;
    for (NodeId job : tree.children(root)) {
        // A job counts as loaded when isJobLoaded says so, or when it is expanded but has no
        // children.
        const bool loaded = isJobLoaded(tree, job) || (tree.children(job).empty() && tree.isExpanded(job));
        const std::string code = jobCodeOfLabel(tree.label(job));
        // Codes that fail isSafeFileNamePart are left out, so no table path is ever built from
        // them.
        if (loaded && isSafeFileNamePart(code)) codes.push_back(code);
    }
    return codes;
}

} // namespace

std::vector<std::string> TableWatch::watchedTables(const Catalogue &catalogue) {
    // The job list is watched even when no job is loaded or the Jobs root is missing.
    std::vector<std::string> tables{catalogue.jobListPath()};
    for (const std::string &code : loadedJobCodes(catalogue)) {
        tables.push_back(catalogue.projectListPath(code));
        tables.push_back(catalogue.documentListPath(code));
    }
    return tables;
}

std::vector<std::string> TableWatch::watchedFolders(const Catalogue &catalogue) {
    std::vector<std::string> folders{catalogue.context().settings().pathProject};
    for (const std::string &code : loadedJobCodes(catalogue))
        folders.push_back(catalogue.jobFolder(code));
    return folders;
}

bool TableWatch::changed(const Catalogue &catalogue) {
    const platform::Fs &fs = catalogue.context().fs();
    std::map<std::string, Signature> now;
    bool different = false;
    for (const std::string &table : watchedTables(catalogue)) {
        struct stat info {};
        Signature signature;
        // A table that cannot be stat'ed keeps the default signature with exists false. A table
        // that disappears then differs from its earlier signature, while one that stays missing
        // matches it.
        if (::stat(fs.nativePath(table).c_str(), &info) == 0) {
            signature.exists = true;
            signature.size = static_cast<std::uint64_t>(info.st_size);
            signature.identity = static_cast<std::uint64_t>(info.st_ino);
            // Seconds and nanoseconds are folded into one count: 2 s and 5 ns give 2000000005.
            signature.time =
                static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        }
        const auto before = seen_.find(table);
        // Only tables seen on the previous look can report a change; a table new to this look is
        // just recorded.
        if (before != seen_.end() && !(before->second == signature)) different = true;
        now.emplace(table, signature);
    }
    // The old snapshot is dropped whole, so a table no longer watched (a job collapsed) is
    // forgotten, and counts as first seen if it is watched again.
    seen_ = std::move(now);
    return different;
}

} // namespace manager
