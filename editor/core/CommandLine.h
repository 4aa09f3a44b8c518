#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace editor {

// The editor's command-line modes that run without a window:
//
//   Grido --to-csv TABLE [OUTPUT]   the table as CSV (to standard output
//                                    when OUTPUT is missing)
//   Grido --from-csv CSV TABLE      replaces the table's records by the CSV's rows
//   Grido --help | --version
//
// `args` are the arguments after the program name, as UTF-8 (the system's
// file names). When the first one names a mode, the mode runs, `handled` is
// set and the exit status is returned: 0 on success, 1 when the work was
// refused or failed (the reason on `err`), 2 for a wrong command line. When
// it names none, `handled` is cleared, 0 is returned and the window starts.
int runCommandLine(const std::vector<std::string> &args, std::ostream &out, std::ostream &err, bool &handled);

} // namespace editor
