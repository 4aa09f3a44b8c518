/*
 * Names, creates, checks and deletes the lock file beside a table. Creation uses an exclusive
 * open, so an existing file is reported as AlreadyExists rather than overwritten, and then writes
 * the fixed content. FsFaults checks can force a failure before the create and before the write.
 */
#include "LockFile.h"

#include "TablePath.h"

#include "platform/Fs.h"
#include "platform/FsFaults.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace editor {

std::string LockFile::pathFor(const std::string &tablePath) {
    // Only a dot after the last separator counts as an extension: "dir.v1/name" has none and
    // becomes "dir.v1/name.key".
    const std::size_t nameStart = tablePath.find_last_of("/\\:");
    const std::size_t dot = tablePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? tablePath.substr(0, dot) : tablePath) + ".key";
}

std::string LockFile::pathForTable(const std::string &tablePath, platform::CodePage cp) {
    return pathFor(TablePath::real(tablePath, cp));
}

LockFile::Result LockFile::create(const std::string &lockPath, platform::CodePage cp) {
    const std::string native = platform::Fs(cp).nativePath(lockPath).string();
    if (platform::FsFaults::fails(platform::FsCall::Create)) return Result::Failed;
    // With O_CREAT, O_EXCL makes the open fail with EEXIST if the file already exists, as one
    // atomic step.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? Result::AlreadyExists : Result::Failed;
    const std::size_t size = std::strlen(kContent);
    const bool written = !platform::FsFaults::fails(platform::FsCall::Write) &&
                         ::write(fd, kContent, size) == static_cast<ssize_t>(size);
    // errno is saved here so the later close and unlink cannot overwrite the write's reason.
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return Result::Created;
    // A lock file that could not be written whole is no lock of ours: it
    // goes, and creating it failed.
    ::unlink(native.c_str());
    // If the write succeeded, close must have failed, and that is reported as EIO. Otherwise the
    // errno saved after the write is restored.
    errno = written ? EIO : error;
    return Result::Failed;
}

bool LockFile::exists(const std::string &lockPath, platform::CodePage cp) {
    return platform::Fs(cp).exists(lockPath);
}

bool LockFile::remove(const std::string &lockPath, platform::CodePage cp) {
    return platform::Fs(cp).removeFile(lockPath);
}

} // namespace editor
