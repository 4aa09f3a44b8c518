/*
 * Dispatches each archive command by the node's tree level. Job nodes go to the job routines,
 * which report progress, and document nodes go to the document routines, which do not.
 */
#include "Archive.h"

namespace manager {

bool archiveCopy(Catalogue &catalogue, NodeId node, ProgressSink &progress) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case NodeLevel::Job:
        return copyJobToArchive(catalogue, node, progress);
    case NodeLevel::Document:
        return copyDocumentToArchive(catalogue, node);
    // Any other level returns false with no message, which the caller cannot tell apart from a
    // refused or failed command.
    default:
        return false;
    }
}

bool archiveMove(Catalogue &catalogue, NodeId node, ProgressSink &progress) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case NodeLevel::Job:
        return moveJobToArchive(catalogue, node, progress);
    case NodeLevel::Document:
        return moveDocumentToArchive(catalogue, node);
    default:
        return false;
    }
}

bool archiveRestore(Catalogue &catalogue, NodeId node, ProgressSink &progress) {
    switch (nodeLevel(catalogue.tree(), node)) {
    case NodeLevel::Job:
        return restoreJobFromArchive(catalogue, node, progress);
    case NodeLevel::Document:
        return restoreDocumentFromArchive(catalogue, node);
    default:
        return false;
    }
}

} // namespace manager
