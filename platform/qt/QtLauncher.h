#pragma once

#include "platform/CodePage.h"
#include "platform/Launcher.h"

#include <QString>

namespace platform {

// Starts outside programs detached with QProcess: the program path and the
// arguments go to the operating system as a list, never through a shell, so
// blanks, quotes and ';' in an argument reach the program unchanged.
//
// Paths and arguments arrive in the program's code page and are converted to
// UTF-8. The program is found as follows:
//   - a path ("/opt/x/Grido.exe", "All/Grido.exe"): as written, or with its
//     letter case resolved as Fs does;
//   - a bare name ("soffice"): searched on PATH;
//   - either way, when nothing runnable is found and the name ends in ".exe"
//     (any letter case), the same name without that ending is tried, so the
//     Windows default "Grido.exe" starts an executable "Grido". A file that
//     is not executable, or is a Windows program copied along with an
//     installation, does not count as runnable.
class QtLauncher : public Launcher {
public:
    explicit QtLauncher(CodePage cp) : cp_(cp) {}

    bool start(const LaunchRequest &request) override;

    // The executable that start() would run (native path), or the program
    // text unchanged when nothing suitable was found.
    QString resolveProgram(const std::string &program) const;

private:
    QString findProgram(const std::string &program) const;

    CodePage cp_;
};

} // namespace platform
