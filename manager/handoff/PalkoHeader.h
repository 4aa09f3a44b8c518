#pragma once

#include "manager/context/ManagerContext.h"

#include "dbf/DbfTable.h"

#include <string>

namespace manager {

// The header file of the calculation program: beside the document, same base
// name, extension ".had".
std::string palkoHeaderPath(const std::string &documentPath);

// The header's 22 lines (LF line ends): job NAZEV_1, NAZEV_2, project
// NAZEV_1, NAZEV_2, job INVESTOR, ZAK_CISLO, ARCH_CISLO, twelve empty lines,
// project PROJEKTANT, KONTROLA and an empty line; values without trailing
// blanks. `job` and `project` hold the split records.
std::string palkoHeaderText(const dbf::Dbf &dbf, const dbf::DbfTable &job, const dbf::DbfTable &project);

// Writes the header beside a new document (CR LF line ends). A file that
// cannot be written shows "\nSoubor ... nelze otevřít !" and returns false;
// the document itself is not affected.
bool writePalkoHeader(const ManagerContext &context, const std::string &documentPath,
                      const dbf::DbfTable &job, const dbf::DbfTable &project);

} // namespace manager
