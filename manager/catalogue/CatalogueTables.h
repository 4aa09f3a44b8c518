#pragma once

#include "manager/catalogue/Catalogue.h"

#include <string>
#include <vector>

namespace manager {

// Reading and rewriting the catalogue tables. Tables are read whole and
// rewritten whole from the record texts of the tree's nodes; every rewrite
// replaces its file only when it was written completely.

// Reads a template's header into `layout`. Header errors are always reported
// (by the DBF library); an open failure only when `reportOpenFailure`.
bool readLayout(Catalogue &catalogue, const std::string &templatePath, bool reportOpenFailure,
                CatalogueLayout &layout);

// Reads a layout from its template unless it has been read already (a new
// job created on an empty tree needs the layouts before any list was loaded).
bool ensureLayout(Catalogue &catalogue, CatalogueLayout &layout, const std::string &templatePath);

// Reads the document-kind list (structure folder/_td_stru.<build code>.dbf)
// into catalogue.kinds(). A list without EXT, PROTOTYP and MENU is refused
// with its message and leaves no kinds.
bool loadDocumentKinds(Catalogue &catalogue);

// Inserts the jobs root and one node per job of the job list (sorted), each
// with the placeholder child when both of its tables exist. False (with the
// message shown) when the template or the job list cannot be read.
bool loadJobList(Catalogue &catalogue);

// Inserts the projects of a job (its placeholder already removed), their data
// tables and their documents. False when the contents could not be loaded;
// the nodes inserted so far stay.
bool loadJobContents(Catalogue &catalogue, NodeId jobNode);

// The jobs root; a catalogue without one (no job list yet: a new office, or
// a project folder without one) gets it now as the first root, so the first
// job can be created. Its job list is made by the first rewrite.
NodeId ensureJobsRoot(Catalogue &catalogue);

// Rewrites the job list from the job nodes, in tree order, under its lock;
// what other workstations changed in it meanwhile is taken into the tree
// first (see TableUpdate, which the operations use to make their changes).
bool writeJobList(Catalogue &catalogue);
// Rewrites a job's project list from its project nodes, in tree order.
bool writeProjectList(Catalogue &catalogue, NodeId jobNode);
// Rewrites a job's document list: the records of the other projects as they
// are in the file, then the documents of `projectNode` in tree order
// (kNoNode: every record of the project goes).
bool writeDocumentList(Catalogue &catalogue, NodeId jobNode, int projectNumber, NodeId projectNode);

// Writes `records` under the layout's header to `path` through the safe-write
// helper; reports a failure with the DBF library's open-failure text and
// leaves the old file as it was.
bool writeCatalogueTable(Catalogue &catalogue, const std::string &path, const CatalogueLayout &layout,
                         const std::vector<const std::string *> &records);

// The record nodes among a node's children, in tree order.
std::vector<const std::string *> childRecords(const CatalogueTree &tree, NodeId parent);

} // namespace manager
