#pragma once

#include "manager/catalogue/Catalogue.h"

namespace manager {

// The one operation behind "&Otevřít" and the double click on a tree node:
//   - a document node (level 4 with a record): makes sure the document's file
//     exists (from the kind's prototype, filled from an RTF prototype, or as a
//     copy of a file the user picks, each only when the user agrees), then
//     prepares and starts the CAD program ("acad") or starts the word
//     processor, Excel or the calculation program;
//   - a project data table (level 4, device legend or other data table):
//     writes the table editor's settings and starts it;
//   - a leaf under the system tables or the legend templates: starts the
//     table editor on that table;
//   - any other node: nothing.
// Every text that becomes part of a file name (job code, drawing number, the
// kind's EXT, MODUL, MENU and PROTOTYP, table names) is checked first; a
// refused one is reported and nothing is touched. Reports every failure
// itself. The programs start through the context's launcher; the table
// editor's "Grido.ini" lies in the context's Windows folder.
void openSelectedDocument(Catalogue &catalogue, NodeId node);

} // namespace manager
