/*
 * Checks that a name read from a data file may become part of a path, and joins it to a folder
 * through the platform's Fs.
 */
#include "PickedFileName.h"

#include "platform/Fs.h"

namespace editor {

bool PickedFileName::isSafe(std::string_view name) {
    // ".." is refused anywhere in the name, so "a..b" is refused too.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::string PickedFileName::join(const std::string &folder, std::string_view name) {
    return platform::Fs::join(folder, std::string(name));
}

} // namespace editor
