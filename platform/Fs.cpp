/*
 * Carries out file and folder operations for code-page paths by converting each path to UTF-8 and
 * resolving letter case through resolveNative. resolveNative scans folders with
 * findEntryIgnoringCase only for components missing as written. Changing operations consult the
 * FsFaults hook before touching the disk and report failure through failWith, which leaves the
 * reason in errno. renameFile falls back to moveByCopy, which is copyFile followed by removeFile,
 * when the target is on another file system.
 */
#include "Fs.h"

#include "FsFaults.h"
#include "SafeFile.h"
#include "TextCase.h"
#include "Wildcard.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// symlink_status does not follow links, so a dangling link counts as existing; an error gives a
// not-found status and false.
bool pathExists(const fs::path &p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool isDirectory(const fs::path &p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Sets errno for the caller's message; always false.
bool failWith(int error) {
    // An error code of 0 would leave errno looking like success, so EIO is used instead.
    errno = error != 0 ? error : EIO;
    return false;
}

// rename(2) that never replaces an existing target. Where the file system
// lacks the no-replace flag, the check and the rename are two steps.
int renameNoReplace(const fs::path &from, const fs::path &to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL or ENOSYS means the flag or call is unsupported here, so the two-step fallback runs;
    // any other error, such as EEXIST, is final.
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    if (pathExists(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::string Fs::join(const std::string &folder, const std::string &name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + '/' + name;
}

std::optional<std::string> Fs::findEntryIgnoringCase(const fs::path &folder,
                                                     const std::string &utf8Name) const {
    const std::string wanted = toCodePage(utf8Name, cp_);
    std::vector<std::string> matches;
    std::error_code ec;
    // An empty folder means the current one; an iteration error ends the scan with the matches
    // found so far.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        // Names are compared in the code page, so a name the code page cannot spell never matches.
        if (isRepresentable(candidate, cp_) && equalsIgnoringCase(toCodePage(candidate, cp_), wanted, cp_))
            matches.push_back(candidate);
    }
    if (matches.empty()) return std::nullopt;
    // Several spellings of one name can exist side by side on Linux; take the
    // same one every time.
    return *std::min_element(matches.begin(), matches.end());
}

std::string Fs::resolveNative(const std::string &utf8Path) const {
    const fs::path path(utf8Path);
    // Fast path: an existing path needs no folder scans.
    if (utf8Path.empty() || pathExists(path)) return utf8Path;

    // A relative path starts from an empty prefix, which findEntryIgnoringCase reads as the
    // current folder. Example: "jobs/A.dwg" with only "Jobs/a.dwg" on disk resolves to
    // "Jobs/a.dwg".
    fs::path resolved = path.root_path();
    bool missing = false;
    for (const fs::path &part : path.relative_path()) {
        const std::string name = part.string();
        const fs::path exact = resolved / part;
        // Once one component is missing, the rest are appended as written without scanning, since
        // nothing below it can exist; ".", ".." and empty parts are never scanned either.
        if (missing || name.empty() || name == "." || name == ".." || pathExists(exact)) {
            resolved = exact;
            continue;
        }
        if (auto found = findEntryIgnoringCase(resolved, name)) {
            resolved /= *found;
        } else {
            resolved = exact;
            missing = true;
        }
    }
    return resolved.string();
}

std::string Fs::resolveCase(const std::string &path) const {
    // The round trip through UTF-8 makes the result code-page bytes again.
    return toCodePage(resolveNative(toUtf8(path, cp_)), cp_);
}

fs::path Fs::nativePath(const std::string &path) const {
    return fs::path(resolveNative(toUtf8(path, cp_)));
}

bool Fs::exists(const std::string &path) const {
    return pathExists(nativePath(path));
}

bool Fs::isFolder(const std::string &path) const {
    return isDirectory(nativePath(path));
}

bool Fs::fileExists(const std::string &path) const {
    // The usual case first, in one look: the path exists as written. A tree
    // of twenty thousand jobs asks this twice for each at start-up.
    const std::string utf8 = toUtf8(path, cp_);
    struct stat info {};
    if (!utf8.empty() && ::stat(utf8.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return false;
        // AT_EACCESS checks read access with the effective ids; a folder is rejected before that.
        return ::faccessat(AT_FDCWD, utf8.c_str(), R_OK, AT_EACCESS) == 0;
    }
    // When stat fails, for instance on a wrong letter case, the case-resolving open decides, and
    // the file closes again at once.
    return openForReading(path) != nullptr;
}

std::optional<std::uintmax_t> Fs::fileSize(const std::string &path) const {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(nativePath(path), ec);
    // A missing file and any other error both give nullopt.
    if (ec) return std::nullopt;
    return size;
}

// A folder opens for reading on Linux but not on Windows, where the programs
// come from; callers expect a file.
Fs::UniqueFile Fs::openForReading(const std::string &path) const {
    const fs::path native = nativePath(path);
    if (isDirectory(native)) return nullptr;
    return UniqueFile(std::fopen(native.c_str(), "rb"));
}

std::optional<std::string> Fs::readFile(const std::string &path) const {
    UniqueFile file = openForReading(path);
    if (!file) return std::nullopt;
    std::string content;
    // Read at once into room for the whole file when its size is known.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(nativePath(path), error);
    // The size is only a reservation hint: reading continues until fread returns 0, so a file that
    // changes size is still read whole. A read error discards what was read.
    if (!error) content.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, n);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool Fs::copyFile(const std::string &from, const std::string &to) const {
    // The fault hook runs before any file is opened.
    if (FsFaults::fails(FsCall::Copy)) return false;
    UniqueFile in = openForReading(from);
    if (!in) return false;
    SafeFile out(to, cp_);
    if (!out.isOpen()) return failWith(out.error());
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        if (!out.write(std::string_view(buffer, n))) return failWith(out.error());
    // fread returning 0 can mean end of file or an error; ferror tells them apart.
    if (std::ferror(in.get())) return failWith(EIO);
    if (!out.commit()) return failWith(out.error());

    std::error_code ec;
    const auto modified = fs::last_write_time(nativePath(from), ec);
    // A failure to copy the modification time does not fail the copy.
    if (!ec) fs::last_write_time(nativePath(to), modified, ec);
    return true;
}

bool Fs::removeFile(const std::string &path) const {
    const fs::path native = nativePath(path);
    // Folders are refused before the fault hook, without setting errno.
    if (isDirectory(native)) return false;
    if (FsFaults::fails(FsCall::Remove)) return false;
    std::error_code ec;
    // fs::remove returns false with no error when nothing existed, so failWith turns that into
    // EIO.
    return fs::remove(native, ec) || failWith(ec.value());
}

bool Fs::renameFile(const std::string &from, const std::string &to) const {
    const fs::path source = nativePath(from);
    if (!pathExists(source)) return failWith(ENOENT);
    if (FsFaults::fails(FsCall::Rename)) return false;

    // The target's folders are resolved, its own name is kept as written so
    // that a rename may change letter case only.
    const fs::path requested(toUtf8(to, cp_));
    const fs::path targetFolder =
        requested.has_parent_path() ? fs::path(resolveNative(requested.parent_path().string())) : fs::path();
    // Without a parent the target folder is empty: the lookup then uses the current folder, and
    // the target is the bare name.
    const fs::path target = targetFolder / requested.filename();

    std::error_code ec;
    if (auto existing = findEntryIgnoringCase(targetFolder, requested.filename().string())) {
        // An entry of the same name ignoring case that is another file blocks the rename; an error
        // from equivalent also counts as another file.
        if (!fs::equivalent(source, targetFolder / *existing, ec)) return failWith(EEXIST);
        // Renaming "a.dwg" to "A.DWG" finds "a.dwg", the same file, and renames it directly; the
        // exact same path is a no-op.
        if (source == target) return true;
        // A change of letter case of one entry: no other file is at stake.
        return std::rename(source.c_str(), target.c_str()) == 0;
    }
    const int error = renameNoReplace(source, target);
    if (error == 0) return true;
    // Across file systems only files move, by copy and delete, using the original code-page paths;
    // a folder fails with EXDEV.
    if (error == EXDEV && !isDirectory(source)) return moveByCopy(from, to);
    return failWith(error);
}

bool Fs::moveByCopy(const std::string &from, const std::string &to) const {
    return copyFile(from, to) && removeFile(from);
}

bool Fs::createFolder(const std::string &path) const {
    return createNativeFolder(nativePath(path));
}

bool Fs::createNativeFolder(const fs::path &native) {
    // An existing folder succeeds even when the fault hook would fail.
    if (isDirectory(native)) return true;
    if (FsFaults::fails(FsCall::MakeFolder)) return false;
    std::error_code ec;
    fs::create_directories(native, ec);
    // Success is judged by the result on disk; a file in the way with no error code reports
    // ENOTDIR.
    return isDirectory(native) || failWith(ec ? ec.value() : ENOTDIR);
}

bool Fs::removeFolder(const std::string &path) const {
    const fs::path native = nativePath(path);
    // Anything but a folder is refused without setting errno; a non-empty folder makes fs::remove
    // fail with its error.
    if (!isDirectory(native)) return false;
    if (FsFaults::fails(FsCall::Remove)) return false;
    std::error_code ec;
    return fs::remove(native, ec) || failWith(ec.value());
}

bool Fs::removeFolderTree(const std::string &path) const {
    const fs::path native = nativePath(path);
    std::error_code ec;
    // Normalising first keeps paths such as "a/../.." from passing the depth check. Depth counts
    // components after the root: "/" is 0, "/home" is 1 and refused, and "/home/x" is 2.
    const fs::path absolute = fs::absolute(native, ec).lexically_normal();
    if (ec) return false;
    const fs::path components = absolute.relative_path();
    const auto depth = std::distance(components.begin(), components.end());
    // symlink_status makes a symlink, even one to a folder, fail the folder check, so it is
    // refused.
    if (depth < 2 || !fs::is_directory(fs::symlink_status(native, ec))) return false;
    if (FsFaults::fails(FsCall::Remove)) return false;
    fs::remove_all(native, ec);
    if (ec) return failWith(ec.value());
    // A path still present after remove_all reports ENOTEMPTY.
    return !pathExists(native) || failWith(ENOTEMPTY);
}

std::vector<std::string> Fs::list(const std::string &folder, const std::string &pattern,
                                  EntryKind kind) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(nativePath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string utf8Name = it->path().filename().string();
        if (!isRepresentable(utf8Name, cp_)) continue;
        std::error_code typeError;
        // An entry whose type cannot be read counts as a file.
        const bool folderEntry = it->is_directory(typeError);
        if ((kind == EntryKind::Files && folderEntry) || (kind == EntryKind::Folders && !folderEntry))
            continue;
        std::string name = toCodePage(utf8Name, cp_);
        if (matchesWildcard(name, pattern, cp_)) names.push_back(std::move(name));
    }
    // Sorted by code-page bytes, so the order is byte order, not a case-insensitive one.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform
