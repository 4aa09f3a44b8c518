#pragma once

#include "CodePage.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// File and folder operations on paths in the program's code page.
//
// The core keeps paths as code-page bytes; file names on Linux are UTF-8, so
// each path is converted at this boundary and nowhere else.
//
// An installation copied from Windows may spell a file "A12I101.Dwg" where the
// catalogue says "a12i101.dwg". Every operation that uses an existing file or
// folder therefore goes through resolveCase(): a path that does not exist as
// written is looked up component by component without regard to letter case.
// Paths are joined with '/'; a backslash is an ordinary name character here.
//
// The operations that change files return false on failure with errno set
// to the system's reason. They go through the FsFaults hook, so tests can
// make any of them fail.
class Fs {
public:
    enum class EntryKind { Any, Files, Folders };

    struct FileCloser {
        void operator()(std::FILE *f) const {
            if (f) std::fclose(f);
        }
    };
    using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

    explicit Fs(CodePage cp) : cp_(cp) {}

    CodePage codePage() const { return cp_; }

    // "folder/name"; a folder that already ends in '/' gets no second one,
    // an empty folder gives the name alone.
    static std::string join(const std::string &folder, const std::string &name);

    // The existing path that `path` names when letter case is ignored; the
    // path unchanged when it exists as written or nothing matches. Components
    // that do not exist at all are kept as written, so a path of a file still
    // to be created resolves its existing folders only.
    std::string resolveCase(const std::string &path) const;

    // The native (UTF-8) path of a code-page path, letter case resolved.
    std::filesystem::path nativePath(const std::string &path) const;

    bool exists(const std::string &path) const;
    bool isFolder(const std::string &path) const;
    // True when the file can be opened for reading.
    bool fileExists(const std::string &path) const;
    std::optional<std::uintmax_t> fileSize(const std::string &path) const;

    // Opens an existing file for reading in binary mode; null when it cannot.
    UniqueFile openForReading(const std::string &path) const;
    // The whole content of a file; nullopt when it cannot be read.
    std::optional<std::string> readFile(const std::string &path) const;

    // Copies a file, replacing an existing target. The copy is written beside
    // the target under a temporary name and renamed over it when complete,
    // so a failed copy leaves an existing target unchanged. The copy keeps
    // the source's modification time.
    bool copyFile(const std::string &from, const std::string &to) const;
    // Removes a file (not a folder); false when there was none to remove.
    bool removeFile(const std::string &path) const;
    // Renames or moves a file or folder. An existing target is never
    // replaced: the rename fails instead. Files move across file systems
    // by copy and delete.
    bool renameFile(const std::string &from, const std::string &to) const;

    // Creates a folder and any missing parents; an existing folder counts
    // as success.
    bool createFolder(const std::string &path) const;
    // The same for a native (UTF-8) path.
    static bool createNativeFolder(const std::filesystem::path &native);
    // Removes an empty folder.
    bool removeFolder(const std::string &path) const;
    // Removes a folder with everything in it. Refuses the root folder and
    // paths with fewer than two components as a guard against a bad setting.
    bool removeFolderTree(const std::string &path) const;

    // Names (not paths) of the entries of a folder that match a Windows file
    // pattern, sorted by name. Names that the code page cannot spell are left
    // out: the program could not name them anyway.
    std::vector<std::string> list(const std::string &folder, const std::string &pattern,
                                  EntryKind kind = EntryKind::Any) const;

private:
    std::string resolveNative(const std::string &utf8Path) const;
    std::optional<std::string> findEntryIgnoringCase(const std::filesystem::path &folder,
                                                     const std::string &utf8Name) const;
    bool moveByCopy(const std::string &from, const std::string &to) const;

    CodePage cp_;
};

} // namespace platform
