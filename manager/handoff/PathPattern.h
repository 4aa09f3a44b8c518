#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace manager {

// Fills a path pattern written with backslashes between its parts
// ("%s\\%s\\%s15_16.%s") and joins the parts with this platform's separator.
// Each part takes as many of the texts, in order, as it has "%s"; a folder
// text that itself holds a backslash stays one part.
std::string formatPathPattern(std::string_view pattern, const std::vector<std::string> &texts);

} // namespace manager
