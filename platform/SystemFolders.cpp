/*
 * Resolves the per-user folders on Linux from environment variables and returns them in the
 * program's code page. Paths are built natively (UTF-8) and converted last; windowsFolder also
 * creates its folder on every call.
 */
#include "SystemFolders.h"

#include "Fs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string environment(const char *name) {
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutTrailingSlash(std::string path) {
    // Stops at one character so a lone "/" stays the root; "/home/u//" becomes "/home/u".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The user's home folder; "." when HOME is unset, so nothing lands in "/".
std::string homeFolder() {
    const std::string home = environment("HOME");
    return home.empty() ? std::string(".") : withoutTrailingSlash(home);
}

// The native (UTF-8) path of the Windows folder.
std::string nativeWindowsFolder() {
    const std::string configured = environment("KOLBIN_WINDOWS_DIR");
    // A set but empty KOLBIN_WINDOWS_DIR counts as unset and falls through to the XDG default.
    if (!configured.empty()) return withoutTrailingSlash(configured);
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty()) config = homeFolder() + "/.config";
    return withoutTrailingSlash(config) + "/Kolbin 92";
}

} // namespace

std::string windowsFolder(CodePage cp) {
    const std::string folder = toCodePage(nativeWindowsFolder(), cp);
    Fs(cp).createFolder(folder);
    return folder;
}

std::string windowsSystemFolder(CodePage cp) {
    return windowsFolder(cp);
}

std::string defaultArchiveFolder(CodePage cp) {
    return toCodePage(homeFolder() + "/Archiv", cp);
}

std::string systemTemporaryFolder(CodePage cp) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    // The error_code overload reports a failure instead of throwing, and "/tmp" is then used.
    return toCodePage(error ? std::string("/tmp") : withoutTrailingSlash(folder.string()), cp);
}

} // namespace platform
