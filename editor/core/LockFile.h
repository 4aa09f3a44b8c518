#pragma once

#include "platform/CodePage.h"

#include <string>

namespace editor {

// The lock file beside a table: the table's name with the extension ".key",
// holding the text "KOLBIN key". Its existence says that the table is open in
// an editor that may save it.
class LockFile {
public:
    enum class Result { Created, AlreadyExists, Failed };

    static constexpr const char *kContent = "KOLBIN key";

    // "folder/name.dbf" -> "folder/name.key"; a name without extension gets ".key" added.
    static std::string pathFor(const std::string &tablePath);
    // The lock file of a table, beside the real file the path names (see
    // TablePath), so that every way of naming one table finds one lock.
    static std::string pathForTable(const std::string &tablePath, platform::CodePage cp);

    // Creates the lock file only when no such file exists, in one step, so
    // two editors can never both believe they own it.
    static Result create(const std::string &lockPath, platform::CodePage cp);
    static bool exists(const std::string &lockPath, platform::CodePage cp);
    static bool remove(const std::string &lockPath, platform::CodePage cp);
};

} // namespace editor
