#pragma once

#include "TableCodePage.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace editor {

// The editor's command-line modes that run without a window:
//
//   Grido --to-csv TABLE [OUTPUT]   the table as CSV (to standard output
//                                    when OUTPUT is missing or "-")
//   Grido --from-csv CSV TABLE      replaces the table's records by the CSV's rows
//   Grido --help | --version
//
// and the code-page options, anywhere among the arguments, for the window
// and both modes:
//
//   --code-page NAME           the tables' code page, whatever their headers say
//   --default-code-page NAME   the code page of tables whose header names none
//
// `args` are the arguments after the program name, as UTF-8 (the system's
// file names). When the first one names a mode, the mode runs, `handled` is
// set and the exit status is returned: 0 on success, 1 when the work was
// refused or failed (the reason on `err`), 2 for a wrong command line. When
// it names none, `handled` is cleared, 0 is returned and the window starts.
int runCommandLine(const std::vector<std::string> &args, std::ostream &out, std::ostream &err, bool &handled);

// Takes the code-page options ("--code-page NAME", "--code-page=NAME" and the
// same for "--default-code-page") out of `args` into `codePages`. False, with
// the reason in `error`, for an option without a value or an unknown code page.
bool takeCodePageOptions(std::vector<std::string> &args, TableCodePage &codePages, std::string &error);

// What the window starts with: how the tables' code pages are chosen and the
// table to open.
struct WindowArguments {
    TableCodePage codePages;
    // UTF-8, as the system passed it; nothing when no table is named.
    std::optional<std::string> tablePath;
};

// The window's arguments (UTF-8, after the program name). The code-page
// options are taken out first (a wrong one has ended the program before the
// window: see runCommandLine); the table path is the first remaining
// argument that is not a switch. A path in double quotes may arrive whole or
// cut at its blanks (as some programs start the editor); both give the path
// without the quotes.
WindowArguments windowArguments(std::vector<std::string> args);

} // namespace editor
