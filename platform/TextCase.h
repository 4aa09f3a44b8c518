#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>

namespace platform {

// Letter case of code-page text. Names of files, INI sections and keys are
// compared the way Windows compares them: without regard to letter case, for
// ASCII letters and for the accented letters of the code page (Ž equals ž).

// The lower-case form of one code-page byte; bytes that are not upper-case
// letters come back unchanged.
char foldCase(char c, CodePage cp);

// The lower-case form of a code-page text.
std::string foldCase(std::string_view text, CodePage cp);

bool equalsIgnoringCase(std::string_view a, std::string_view b, CodePage cp);

} // namespace platform
