#pragma once

#include "manager/catalogue/Catalogue.h"

namespace manager {

// The table editor on the tables of the catalogue tree. In each case the
// editor is started through the context's launcher without waiting and its
// start is not reported.

// A leaf under the system tables (data folder/NAME.dbf) or the legend
// templates (structure folder/NAME.<JazykovaVerze>.dbf), NAME being the
// first word of the node's text. A missing table is reported
// ("\nSoubor ... nelze otevřít !"); a node with children, without a word or
// elsewhere in the tree opens nothing. False when no editor was started.
bool openSystemTableNode(Catalogue &catalogue, NodeId node);

// A project's data table (level 4 with the device-legend or other-table
// marker): project folder/JOB/NAME with JOB from the job node and NAME the
// first word of the node's text. Writes FileData and FileHelp into
// "Grido.ini" in the context's Windows folder first; the editor is started
// whether the table exists or not. False when nothing was started.
bool openDataTableNode(Catalogue &catalogue, NodeId node);

// The command "Univerzální databázový editor": an open-file dialog for DBF
// tables in the data folder, then the editor on the picked table. Cancel
// does nothing. False when nothing was started.
bool openPickedTable(Catalogue &catalogue);

} // namespace manager
