#pragma once

#include "platform/CodePage.h"

#include <string>

namespace manager {

// Texts of the import that the text catalogue does not hold yet; both builds
// show them as they are here. In the build's code page.
std::string oldConfigurationMissingText(platform::CodePage cp);
std::string oldProgramFileFilter(platform::CodePage cp);

} // namespace manager
