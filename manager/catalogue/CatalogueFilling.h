#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/JobListSnapshot.h"

#include <optional>
#include <string>

namespace manager {

// Fills the empty tree at start-up: the jobs root with its jobs (expanded),
// the system database root with the system data list, and the prototype
// legends root with the five legend templates. Stops at the first failure
// (reported) and keeps what was inserted; false then.
bool fillCatalogueTree(Catalogue &catalogue);

// The same with the job list read already (see readJobList; nullopt: it
// could not be read and the user has been told).
bool fillCatalogueTree(Catalogue &catalogue, std::optional<JobListSnapshot> jobList);

// data folder/<Profese>qn_data.<JazykovaVerze>.dbf
std::string systemDataListPath(const Catalogue &catalogue);

// Inserts the system database root and the nodes of the system data list.
bool addSystemDatabaseNodes(Catalogue &catalogue);
// Inserts the prototype legends root and its five templates.
void addPrototypeLegendNodes(Catalogue &catalogue);

// The tree's item-expanding notification. A job whose contents are not
// loaded yet loses its placeholder and gets its projects; a loaded job is
// never loaded twice. Marks the node expanded; the expansion is always allowed.
bool expandNode(Catalogue &catalogue, NodeId node);

// Whether the job's projects are in the tree already (its first child is a
// project, a label beginning with a number above 0, with children of its own).
bool isJobLoaded(const CatalogueTree &tree, NodeId jobNode);

// Frees the record texts of every job, project and document node (before the
// main window closes).
void releaseRecords(Catalogue &catalogue);

} // namespace manager
