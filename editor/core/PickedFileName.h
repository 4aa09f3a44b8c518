#pragma once

#include <string>
#include <string_view>

namespace editor {

// A file name read from a menu file or a database list, about to become part
// of a path. Such names come from files anyone may have edited, so a name is
// taken only when it stays inside the folder it is joined to: no folder
// separators, no drive prefix, no "..", no control characters.
class PickedFileName {
public:
    static bool isSafe(std::string_view name);
    // `folder` joined with a safe name; an empty result (and the message)
    // for an unsafe one is left to the caller through isSafe().
    static std::string join(const std::string &folder, std::string_view name);
};

} // namespace editor
