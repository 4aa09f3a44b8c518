#pragma once

#include "platform/CodePage.h"

#include <string>

namespace editor {

// Which file a table path names. A user may name one table in several ways:
// relative to the working folder, absolutely, or through a symbolic link.
// The editor keeps the path it shows and lists among the recent files
// absolute, and ties the lock file to the real file, so that every way of
// naming a table finds the same lock.
//
// Paths are in the program's code page. A path whose resolved form the code
// page cannot spell is kept in the form that it can.
class TablePath {
public:
    // The path made absolute against the working folder, "." and ".."
    // removed; symbolic links stay as they are.
    static std::string absolute(const std::string &path, platform::CodePage cp);
    // The real file: absolute, with every symbolic link resolved. A file
    // still to be created resolves the folders that exist.
    static std::string real(const std::string &path, platform::CodePage cp);
    // True when both paths name one existing file (device and inode).
    static bool sameFile(const std::string &first, const std::string &second, platform::CodePage cp);
};

} // namespace editor
