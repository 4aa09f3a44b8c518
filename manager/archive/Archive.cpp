#include "Archive.h"

namespace manager {

bool archiveCopy(Catalogue &catalogue, NodeId node, ProgressSink &progress) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case 2:
        return copyJobToArchive(catalogue, node, progress);
    case 4:
        return copyDocumentToArchive(catalogue, node);
    default:
        return false;
    }
}

bool archiveMove(Catalogue &catalogue, NodeId node, ProgressSink &progress) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case 2:
        return moveJobToArchive(catalogue, node, progress);
    case 4:
        return moveDocumentToArchive(catalogue, node);
    default:
        return false;
    }
}

bool archiveRestore(Catalogue &catalogue, NodeId node, ProgressSink &progress) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case 2:
        return restoreJobFromArchive(catalogue, node, progress);
    case 4:
        return restoreDocumentFromArchive(catalogue, node);
    default:
        return false;
    }
}

} // namespace manager
