#pragma once

#include "CodePage.h"

#include <string_view>

namespace platform {

// Matches a file name against a file pattern the way a Windows file search
// does, so patterns written for Windows ("*.*", "???_*.dbf") select the same
// files here:
//   '*'  any run of characters, also an empty one;
//   '?'  exactly one character;
//   letter case is ignored (ASCII and the letters of the code page);
//   a pattern ending in ".*" also matches the name without that ending, so
//        "*.*" matches every name and "abc.*" matches "abc";
//   a pattern ending in a single '.' matches names without an extension:
//        "*." matches "readme" but not "readme.txt".
bool matchesWildcard(std::string_view name, std::string_view pattern, CodePage cp);

} // namespace platform
