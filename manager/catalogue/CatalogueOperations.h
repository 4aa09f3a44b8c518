#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueDialogs.h"
#include "manager/catalogue/DialogMode.h"

namespace manager {

// The operations on jobs, projects and documents of the catalogue tree. Each
// returns true when it changed the catalogue; messages and questions go
// through the catalogue's context, dialogs through `dialogs`.

// Creates a job. Mode New: the job command (empty dialog; fields the dialog
// does not show are stored empty); Filled: paste (the dialog shows the job
// layout's current values, unshown fields keep theirs). A code used by a
// job already (letter case ignored) is reported and the dialog reopens
// filled. The job's folders are created (kept when they exist); a project or
// document list already in the job's folder is kept, only a missing one is
// copied from its template. True when the job node was added.
bool newJob(Catalogue &cat, CatalogueDialogs &dialogs, DialogMode mode);

// Creates a project under `jobNode`. Mode New: the project command; Filled:
// paste (the dialog shows the project layout's current values; they survive
// the job's first expansion, which rereads the layout). When the job's tables
// are missing the user is asked to create them; they are created (an
// existing one kept) without opening the dialog and the result is false, as
// no project was created. True when the project node was added (and selected).
bool newProject(Catalogue &cat, CatalogueDialogs &dialogs, NodeId jobNode, DialogMode mode);

// Creates a document under the project `node` (or the project of a document
// node). Modes New, NewReport, NewBudget: the document commands (dialog);
// Filled: paste (no dialog, the document layout's values are prepared by the caller; PROJEKT is
// set here). A drawing number that cannot be part of a file name stops the
// paste. The new node gets `imageWhenFileExists` when its file exists, else
// `imageWhenMissing`; a document of an unknown kind is labelled with its job
// code ("A12\\A12I5  name") and gets `imageWhenMissing`.
bool newDocument(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node, DialogMode mode,
                 Image imageWhenFileExists, Image imageWhenMissing);

// The document node that the last newDocument call on this catalogue
// inserted; kNoNode when that call created nothing, when there was none, or
// when the node has been removed since. The job code is the first word of
// its grandparent's label (jobCodeOfLabel).
NodeId lastCreatedDocument(const Catalogue &cat);

// The properties of a job, project or document node: the dialog filled
// from the node's record, then the record, the label and the table rewritten.
// A job's code and a project's number cannot change. A document's file
// follows a new drawing number; when it cannot be renamed (a file of the new
// name exists) the user is told and the document stays unchanged (false).
// The document's image follows the file its new label names. Nodes of other
// levels, and nodes without a record, are ignored (false).
bool editProperties(Catalogue &cat, CatalogueDialogs &dialogs, NodeId node);

} // namespace manager
