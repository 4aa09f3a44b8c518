#pragma once

#include "manager/catalogue/Catalogue.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace manager {

// Which catalogue tables the tree follows, and whether any of them changed
// on disk since the last look: the job list and the two tables of every
// loaded job. A rewrite replaces a table's file, so its size, time or
// identity tells; no file is read.
class TableWatch {
public:
    // The tables the tree shows (code-page paths).
    static std::vector<std::string> watchedTables(const Catalogue &catalogue);
    // The folders that hold them, for a watcher of the file system.
    static std::vector<std::string> watchedFolders(const Catalogue &catalogue);

    // Looks at the tables now: true when one the last look saw is different
    // (rewritten, made or gone). Tables seen for the first time (a job just
    // expanded) count as unchanged.
    bool changed(const Catalogue &catalogue);

private:
    struct Signature {
        std::uint64_t size = 0, identity = 0;
        std::int64_t time = 0;
        bool exists = false;
        bool operator==(const Signature &) const = default;
    };
    std::map<std::string, Signature> seen_;
};

} // namespace manager
