#pragma once

#include "manager/context/ManagerContext.h"
#include "manager/handoff/DocumentContext.h"

#include "platform/Launcher.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

// What of the document kind the start of the CAD program needs (trimmed).
struct CadDocumentKind {
    std::string module; // MODUL: the module folder under the system folder
    std::string menu;   // MENU: the base name of the compiled CAD menus
    int kind = 0;       // the document's DRUH_VYKR
};

struct CadStartPreparation {
    // False when a menu or the start-up LISP file could not be made; the
    // message has been shown and nothing may be started.
    bool ready = false;
    std::vector<std::string> writtenFiles; // in the order they were written
    // The CAD program to start; nullopt when VerzeCADu names neither program.
    std::optional<platform::LaunchRequest> request;
};

// Prepares everything the CAD add-on reads, in this order: the four version
// menus (each only while its compiled ".mns" is missing), the start-up LISP
// file, the extra menu of kind 4, "acad.pgp" in the job's working folder
// (a failed copy is ignored), the record hand-off files and the launcher's
// settings file. The hand-off files and the launcher settings are written
// every time. The caller has checked that the job code, MODUL and MENU are
// plain names (no separators, drive prefixes or ".."), since they become
// parts of the paths written here.
CadStartPreparation prepareCadStart(const ManagerContext &context, const RecordLayouts &layouts,
                                    const DocumentContext &document, const CadDocumentKind &kind,
                                    const std::string &documentPath);

// AutoCAD (VerzeCADu "AUTOCAD") or the IntelliCAD launcher ("INTELLICAD"),
// compared exactly. The arguments are the document path as one argument
// followed by the configuration setting split by splitCommandArguments; the
// working folder is the current folder.
std::optional<platform::LaunchRequest> cadLaunchRequest(const Settings &settings,
                                                        const std::string &documentPath);

// Starts the CAD program; "Chyba spuštění AutoCADu" when there is none to
// start or it does not start. The project manager does not wait for it.
bool startCad(const ManagerContext &context, const std::optional<platform::LaunchRequest> &request);

} // namespace manager
