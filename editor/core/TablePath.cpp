/*
 * Resolves table paths between the program's code page and the native filesystem form. Each
 * function converts through platform::Fs::nativePath, does one std::filesystem step, and converts
 * the result back. real builds on absolute and then resolves links, and sameFile asks the
 * filesystem whether two paths are one file. A filesystem error or an unspellable result falls
 * back to the form already in hand.
 */
#include "TablePath.h"

#include "platform/Fs.h"

#include <filesystem>

namespace editor {

namespace {

namespace fs = std::filesystem;

// The code-page form of a native path, or `fallback` when the code page
// cannot spell it.
std::string toCodePage(const fs::path &native, const std::string &fallback, platform::CodePage cp) {
    const std::string utf8 = native.string();
    // An empty result, or one the code page cannot spell, yields the fallback instead of a
    // converted text.
    if (utf8.empty() || !platform::isRepresentable(utf8, cp)) return fallback;
    return platform::toCodePage(utf8, cp);
}

} // namespace

std::string TablePath::absolute(const std::string &path, platform::CodePage cp) {
    if (path.empty()) return path;
    std::error_code error;
    const fs::path native = fs::absolute(platform::Fs(cp).nativePath(path), error);
    // On error the path is returned unchanged.
    if (error) return path;
    return toCodePage(native.lexically_normal(), path, cp);
}

std::string TablePath::real(const std::string &path, platform::CodePage cp) {
    const std::string absolutePath = absolute(path, cp);
    if (absolutePath.empty()) return absolutePath;
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so a table
    // not yet created still gets its folders resolved; on error the absolute form is returned.
    const fs::path native = fs::weakly_canonical(platform::Fs(cp).nativePath(absolutePath), error);
    if (error) return absolutePath;
    return toCodePage(native, absolutePath, cp);
}

bool TablePath::sameFile(const std::string &first, const std::string &second, platform::CodePage cp) {
    const platform::Fs fs(cp);
    std::error_code error;
    // equivalent reports an error when either path is missing, and the result is then false.
    return fs::equivalent(fs.nativePath(first), fs.nativePath(second), error) && !error;
}

} // namespace editor
