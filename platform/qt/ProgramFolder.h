#pragma once

#include "platform/CodePage.h"

#include <string>

namespace platform {

// The folder of the running executable in the program's code page, without
// a trailing '/'. Needs a QCoreApplication.
std::string programFolder(CodePage cp);

} // namespace platform
