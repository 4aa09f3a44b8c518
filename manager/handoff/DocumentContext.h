#pragma once

#include "dbf/DbfTable.h"

#include <string>

namespace manager {

// The document that is being opened, as the caller collected it from the
// catalogue: plain values, so nothing here depends on the tree.
struct DocumentContext {
    std::string jobCode; // already brought to 3 characters
    int projectNumber = 0;
    std::string drawingNumber;  // the document's VYKRES_C
    std::string documentNumber; // the document's CISLO
    // Raw record texts (deletion flag first) of the three catalogue records.
    std::string jobRecord;
    std::string projectRecord;
    std::string documentRecord;
};

// The layouts of the job list, the job's project list and the job's document
// list; the records of a DocumentContext are split with them.
struct RecordLayouts {
    dbf::DbfTable job;
    dbf::DbfTable project;
    dbf::DbfTable document;
};

} // namespace manager
