#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace manager {

// Splits a configuration text such as the CAD program's "/p TresslaRuvane"
// settings into program arguments, without any shell: blanks and tabs
// separate arguments, a pair of double quotes groups text with blanks into
// one argument (the quotes themselves are dropped, "" gives an empty
// argument), and nothing else is special, so backslashes in paths stay.
// An empty or blank text gives no arguments.
std::vector<std::string> splitCommandArguments(std::string_view text);

} // namespace manager
