#pragma once

#include "manager/context/ManagerContext.h"

#include "dbf/DbfTable.h"

#include <string>

namespace manager {

// The catalogue records a new report is filled with, each a layout holding
// the values of its record (already split).
struct RtfRecords {
    dbf::DbfTable job;
    dbf::DbfTable project;
    dbf::DbfTable document;
};

// Fills a report from its Rich Text prototype. The prototype is read in
// pieces of at most 255 characters (line feed included); in a piece with '%'
// every '%' disappears and a token "&name" (name compared without regard to
// letter case) is replaced by a record value with trailing blanks removed:
// akce1, akce2, projekt1, projekt2, a_c, v_c, z_c, investor, nazev, vyprac,
// kontrol. Any other name gives nothing. "&seznam_dok" writes "\windows", a
// line end and the numbered list of the project's documents of a non-zero
// kind ("\par 1.\tab name \tab V101"), and drops the rest of its piece.
// Line ends come out as CR LF, all other bytes unchanged.
//
// False when the prototype, the target or the document list cannot be used:
// without a message of its own for the prototype and the list (the library
// reports a broken header), with the library's open failure and the
// system's reason for a target that cannot be written. The target is then
// not created, so the next opening offers to create the report again.
bool fillRtfTemplate(const ManagerContext &context, const std::string &prototypePath,
                     const std::string &targetPath, const std::string &documentListPath,
                     const RtfRecords &records);

} // namespace manager
