#pragma once

#include "manager/context/ManagerContext.h"
#include "manager/handoff/DocumentContext.h"

#include "platform/Launcher.h"

#include <string>
#include <string_view>

namespace manager {

// The programs other than the CAD program. Each is started with the program
// setting as it stands and the document or table path as one argument; no
// shell is involved and the project manager does not wait.

platform::LaunchRequest wordProcessorRequest(const Settings &settings, const std::string &documentPath);
platform::LaunchRequest excelRequest(const Settings &settings, const std::string &documentPath);
platform::LaunchRequest calculationRequest(const Settings &settings, const std::string &documentPath);
// The table editor gets the build's code page, in which it reads tables whose
// header names none: "--default-code-page windows-1252 TABLE".
platform::LaunchRequest tableEditorRequest(const Settings &settings, const std::string &tablePath,
                                           platform::CodePage cp);

// Which table of a project the table editor opens: the device legend has its
// own auxiliary menu, all other data tables share one.
enum class DataTableRole { DeviceLegend, OtherTable };

// The settings file of the table editor: "Grido.ini" in `windowsFolder`.
std::string gridoIniPath(const std::string &windowsFolder);

// Writes FileData (data folder/iqn_data.dbf) and FileHelp (structure
// folder/_ap_stru.mnu for the device legend, _bo_stru.mnu otherwise) into
// section "grido" of the table editor's settings file, keeping its other
// keys. Both keys are written in one rewrite. False when the file could not
// be written, the reason in `error`.
bool writeGridoSettings(const platform::Fs &fs, const Settings &settings, const std::string &windowsFolder,
                        DataTableRole role, int *error = nullptr);

// Starts a program; when it does not start, shows its command line in an
// error box and returns false. The command line is shown the way the
// office's programs have always shown it: the program, a blank and the
// document in double quotes ("%s \"%s\""), Excel's with a blank after it.
bool startReportingFailure(const ManagerContext &context, const platform::LaunchRequest &request,
                           bool blankAfterCommandLine = false);

// The document programs by the kind's PROGRAM, compared without regard to
// letter case: "docedit" the word processor, "palko" the calculation program,
// "excel" Excel after the record hand-off files have been written. Any other
// value starts nothing and returns false.
bool startDocumentProgram(const ManagerContext &context, std::string_view program,
                          const std::string &documentPath, const RecordLayouts &layouts,
                          const DocumentContext &document);

// Writes the table editor's settings for a project data table and starts the
// editor with the table, whether the table exists or not; the start's
// outcome is not reported.
void startTableEditorForDataTable(const ManagerContext &context, const std::string &tablePath,
                                  DataTableRole role);

} // namespace manager
