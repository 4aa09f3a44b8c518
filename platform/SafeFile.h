#pragma once

#include "CodePage.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes a file so that a failed or interrupted write never damages the
// file it replaces, and so that a write never does what the user could not
// do by hand.
//
// The new content is collected first; the target is touched only by
// commit(), after every write, the flush and the sync succeeded. When
// anything failed, or commit() is never called, the target stays
// byte-for-byte as it was and no temporary file is left behind.
//
// How commit() puts the content in place:
//  - Replace: the content goes into a temporary file beside the target (same
//    file system) that is renamed over it, so even a crash leaves either the
//    old or the new file. The replaced file keeps its permission bits (and,
//    for the superuser, its owner); a new file gets the usual ones (0666
//    less the umask).
//  - In place: the content is staged in an unnamed temporary file and then
//    copied into the target itself, after the space it needs has been
//    reserved, so a full disk is found before the first byte of the old
//    content is overwritten. Used where a rename would change what the file
//    is: a folder the user may not write (a rename is impossible there), a
//    file with several hard links (a rename would split them), and a file
//    that belongs to another user (a rename would take it over).
//
// An existing target that the user may not write (a read-only file, or one
// whose permissions do not allow this user) is refused: isOpen() is false,
// as if opening it for writing had failed, and it is never touched. A target
// that is a symbolic link is followed: the file it points to is written and
// the link stays.
//
// Writers that need a C stream (the DBF library) write through file(); they
// must not close it. Both file() and write() may be used on one SafeFile,
// and file() may be repositioned (fseek) to patch what was written.
//
// error() tells why the write failed (an errno), so a message can say
// whether the file could not be opened or the disk refused it later.
//
// Every file-system call goes through the FsFaults hook, so tests can make
// any of them fail.
class SafeFile {
public:
    enum class Method { Replace, InPlace };

    // `path` is in the program's code page; the letter case of an existing
    // target and its folders is resolved as Fs does.
    SafeFile(const std::string &path, CodePage cp);
    // A target given by its native (UTF-8) path, as Qt and the system name it.
    explicit SafeFile(const std::filesystem::path &nativePath);
    ~SafeFile();
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // False when the target may not be written or no temporary file could be
    // created (missing or unwritable folder); every later call then fails.
    bool isOpen() const { return file_ != nullptr; }

    // The stream to write through; null when not open or already finished.
    std::FILE *file() const { return file_; }

    bool write(std::string_view bytes);

    // Completes the write; true when the target now holds the new content.
    bool commit();
    // Drops the new content and removes the temporary file.
    void discard();

    // The errno of the first step that failed; 0 while nothing failed.
    // EACCES for a target that this user may not write.
    int error() const { return error_; }
    // True when the target could be opened for writing but a later step
    // failed (a full disk, an I/O error, a refused rename).
    bool failedAfterOpening() const { return opened_ && error_ != 0; }

    // How commit() will put the content in place (for tests).
    Method method() const { return method_; }
    // The native path of the named temporary file of Replace while it
    // exists; empty otherwise (for tests and error messages).
    const std::string &temporaryPath() const { return tempPath_; }

private:
    void begin();
    bool chooseMethod();
    bool attachStream(int fd, const char *mode);
    bool fail();
    bool openTemporary();
    bool openStaging();
    bool finishStaging();
    bool commitReplace();
    bool commitInPlace();
    void applyOwnership();
    void syncFolder() const;

    std::string targetPath_; // native (UTF-8), symbolic links followed
    std::string tempPath_;   // native (UTF-8)
    std::FILE *file_ = nullptr;
    int fd_ = -1; // the descriptor under file_, owned by it
    Method method_ = Method::Replace;
    bool failed_ = false;
    bool opened_ = false;
    int error_ = 0;
};

// Replaces (or creates) the file `path` with `bytes` through SafeFile;
// `error`, when given, receives SafeFile::error() (0 on success), which is
// also left in errno after a failure.
bool writeFileSafely(const std::string &path, std::string_view bytes, CodePage cp, int *error = nullptr);

} // namespace platform
