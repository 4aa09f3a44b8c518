#pragma once

#include "manager/archive/ProgressSink.h"
#include "manager/catalogue/Catalogue.h"

namespace manager {

// The archive commands of the catalogue tree. Each works on a job node
// (level 2) or on a document or project data table node (level 4) and does
// nothing for other nodes. Messages and questions go through catalogue.context().ui();
// the copies of a job report to `progress`. They copy files and change node
// images and placeholders; they never change the catalogue tables.
//
// Each returns true when it did all it was asked: false after a message, a
// "No" to its question, or for a node of another level.

// "Archivovat": copies the job's working files, its tables and the job list,
// or the document with its ".had" and ".out" companions, into the job's
// archive folder.
bool archiveCopy(Catalogue &catalogue, NodeId node, ProgressSink &progress = nullProgress());

// "Přesunout do archivu": moves the job's working files and tables into the
// archive (after asking), or copies the document and then offers to delete
// the working copy.
bool archiveMove(Catalogue &catalogue, NodeId node, ProgressSink &progress = nullProgress());

// "Přesunou z archivu": copies the job's tables and the drawings of the
// current profession back (after asking), or the document with its companions.
bool archiveRestore(Catalogue &catalogue, NodeId node, ProgressSink &progress = nullProgress());

// The job and document halves of the commands above.
bool copyJobToArchive(Catalogue &catalogue, NodeId jobNode, ProgressSink &progress);
bool moveJobToArchive(Catalogue &catalogue, NodeId jobNode, ProgressSink &progress);
bool restoreJobFromArchive(Catalogue &catalogue, NodeId jobNode, ProgressSink &progress);
bool copyDocumentToArchive(Catalogue &catalogue, NodeId node);
bool moveDocumentToArchive(Catalogue &catalogue, NodeId node);
bool restoreDocumentFromArchive(Catalogue &catalogue, NodeId node);

} // namespace manager
