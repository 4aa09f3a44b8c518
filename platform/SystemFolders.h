#pragma once

#include "CodePage.h"

#include <string>

namespace platform {

// Where the Windows programs kept per-user files outside their own folder,
// on Linux:
//
//   Windows folder         "Grido.ini" lives here. The folder named by the
//                          environment variable KOLBIN_WINDOWS_DIR when it is
//                          set and not empty, otherwise "Kolbin 92" under
//                          $XDG_CONFIG_HOME ($HOME/.config when that is not
//                          set). Created when first asked for.
//   Windows system folder  the block clipboard file "gridoclip.tmp" lives
//                          here: the same folder as the Windows folder, which
//                          the user can always write (the real Windows system
//                          folder often needs rights a user does not have).
//   default archive folder "Archiv" in the user's home folder.
//   system temporary folder the one the C++ library names ($TMPDIR and the
//                          like), "/tmp" when it names none that exists.
//
// The variable lets tests and several installations keep their files apart.
// Results are in the program's code page, without a trailing '/'.
std::string windowsFolder(CodePage cp);
std::string windowsSystemFolder(CodePage cp);
std::string defaultArchiveFolder(CodePage cp);
std::string systemTemporaryFolder(CodePage cp);

} // namespace platform
