#pragma once

#include "CodePage.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Writes a file so that a failed or interrupted write never damages the
// file it replaces.
//
// The content goes into a new temporary file in the target's folder (same
// file system, so the final rename is atomic). commit() flushes it, syncs it
// to disk, checks that every write and the close succeeded and only then
// renames it over the target and syncs the folder. Whenever anything failed,
// or commit() is never called, the temporary file is removed and the target
// stays byte-for-byte as it was.
//
// The replaced target keeps its permission bits; a new file gets the usual
// ones (0666 less the umask). A target that is a symbolic link is followed:
// the file it points to is replaced and the link stays.
//
// Writers that need a C stream (the DBF library) write through file(); they
// must not close it. Both file() and write() may be used on one SafeFile.
class SafeFile {
public:
    // `path` is in the program's code page; the letter case of an existing
    // target and its folders is resolved as Fs does.
    SafeFile(const std::string &path, CodePage cp);
    ~SafeFile();
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // False when the temporary file could not be created (missing or
    // unwritable folder); every later call then fails.
    bool isOpen() const { return file_ != nullptr; }

    // The stream to write through; null when not open or already finished.
    std::FILE *file() const { return file_; }

    bool write(std::string_view bytes);

    // Completes the write; true when the target now holds the new content.
    bool commit();
    // Drops the new content and removes the temporary file.
    void discard();

    // The native path of the temporary file while it exists (for tests and
    // error messages).
    const std::string &temporaryPath() const { return tempPath_; }

private:
    bool openTemporary();
    void applyPermissions();
    void syncFolder() const;

    std::string targetPath_; // native (UTF-8)
    std::string tempPath_;   // native (UTF-8)
    std::FILE *file_ = nullptr;
    bool failed_ = false;
};

// Replaces (or creates) the file `path` with `bytes` through SafeFile.
bool writeFileSafely(const std::string &path, std::string_view bytes, CodePage cp);

} // namespace platform
