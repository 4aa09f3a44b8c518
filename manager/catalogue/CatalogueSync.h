#pragma once

#include "manager/catalogue/Catalogue.h"

#include <functional>
#include <string>
#include <vector>

namespace manager {

// Bringing the tree in line with what the catalogue tables hold now, after
// another workstation changed them. Nodes are matched by record key (job
// code, project number, a document's project and drawing number): a node
// whose record is unchanged is left exactly as it is (place, label,
// expansion, selection); a changed record relabels its node where it
// stands; a record that went takes its node away; a new record gets a node
// in sorted position. A job that was never expanded stays unloaded.

// The records of the job's document list, read when first needed.
using DocumentRecordSource = std::function<const std::vector<std::string> &()>;

// The job nodes under the jobs root, from the job list's records.
void syncJobNodes(Catalogue &catalogue, const std::vector<std::string> &records);

// The project nodes of a loaded job, from its project list's records; new
// projects get their data tables and documents (from `documents`), and
// a project whose profession changed gets its data tables again.
void syncProjectNodes(Catalogue &catalogue, NodeId jobNode, const std::vector<std::string> &records,
                      const DocumentRecordSource &documents);

// The document nodes of a project, from the document records of that
// project (as the nodes carry them, see documentNodeText). With
// `refreshImages` every document and data table also shows again whether
// its file exists.
void syncDocumentNodes(Catalogue &catalogue, NodeId projectNode, const std::vector<std::string> &records,
                       bool refreshImages);

// Rereads the job list and the tables of every loaded job and brings the
// tree in line with them. Tables that cannot be read are left as the tree
// shows them, without a message: nobody asked for them. The selection
// stays; when its node went, its nearest remaining ancestor is selected.
void refreshCatalogue(Catalogue &catalogue);

// Rereads one loaded job's tables (after a change another workstation made
// to them).
void refreshJob(Catalogue &catalogue, NodeId jobNode);

} // namespace manager
