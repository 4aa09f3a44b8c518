#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueRecords.h"

#include <functional>
#include <string>

namespace manager {

// Rewriting a catalogue table on a folder that other workstations share.
//
// Every rewrite is a read-modify-write under the table's lock: the table is
// read again as it is on disk now, the one change the operation makes is
// checked against it by record key and applied, the tree takes over what
// other workstations changed in the same table meanwhile (see
// CatalogueSync), and the table is written, in tree order, through the
// safe write. For a single user the table on disk is what the tree shows,
// so the result is the table rewritten from the tree.
//
// The operation's own change to the tree is made by `applyToTree`, under the
// lock, once the change is known to fit; it may refuse (return false), and
// then nothing is written. A removal may be made in the tree beforehand
// instead: the table is then only checked and rewritten.

enum class UpdateResult {
    Written,          // the table holds the change
    KeyTaken,         // an addition whose key another workstation took; nothing written
    ChangedElsewhere, // the record was changed elsewhere since it was read; nothing written
    DeletedElsewhere, // the record was removed elsewhere since it was read; nothing written
    Refused,          // `applyToTree` refused; nothing written
    Failed,           // the lock, reading or writing failed (the user was told)
};

using TreeChange = std::function<bool()>;

// In every conflict (KeyTaken, ChangedElsewhere, DeletedElsewhere) the tree
// shows the table as it is on disk when the function returns.
UpdateResult updateJobList(Catalogue &catalogue, const RecordChange &change,
                           const TreeChange &applyToTree = {});
UpdateResult updateProjectList(Catalogue &catalogue, NodeId jobNode, const RecordChange &change,
                               const TreeChange &applyToTree = {});
// The documents of `projectNode` (kNoNode: the project is gone) are written
// after the records of the job's other projects.
UpdateResult updateDocumentList(Catalogue &catalogue, NodeId jobNode, int projectNumber, NodeId projectNode,
                                const RecordChange &change, const TreeChange &applyToTree = {});

// The record key of a node's record text in the catalogue's layouts (the
// layout of the node's table must have been read).
std::string jobKey(const Catalogue &catalogue, std::string_view record);
std::string projectKey(const Catalogue &catalogue, std::string_view record);
std::string documentKey(const Catalogue &catalogue, std::string_view record);

// Tells the user that the change to a record was not saved because another
// workstation changed or removed it (`object` names the record: "Akci A12").
// Nothing for other results.
void tellConflict(const Catalogue &catalogue, UpdateResult result, const std::string &object);

// "Akci A12", "Projekt 3 akce A12", "Výkres A12I101" in the build's language.
std::string jobObjectText(const Catalogue &catalogue, std::string_view jobCode);
std::string projectObjectText(const Catalogue &catalogue, std::string_view jobCode, int number);
std::string documentObjectText(const Catalogue &catalogue, std::string_view documentName);

} // namespace manager
