#include "LockFile.h"

#include "TablePath.h"

#include "platform/Fs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace editor {

std::string LockFile::pathFor(const std::string &tablePath)
{
    const std::size_t nameStart = tablePath.find_last_of("/\\:");
    const std::size_t dot = tablePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? tablePath.substr(0, dot) : tablePath) + ".key";
}

std::string LockFile::pathForTable(const std::string &tablePath, platform::CodePage cp) {
    return pathFor(TablePath::real(tablePath, cp));
}

LockFile::Result LockFile::create(const std::string &lockPath, platform::CodePage cp)
{
    const std::string native = platform::Fs(cp).nativePath(lockPath).string();
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Result::AlreadyExists : Result::Failed;
    const std::size_t size = std::strlen(kContent);
    const bool written = ::write(fd, kContent, size) == static_cast<ssize_t>(size);
    const bool closed = ::close(fd) == 0;
    // The file exists either way, and only its existence matters.
    (void)written;
    (void)closed;
    return Result::Created;
}

bool LockFile::exists(const std::string &lockPath, platform::CodePage cp)
{
    return platform::Fs(cp).exists(lockPath);
}

bool LockFile::remove(const std::string &lockPath, platform::CodePage cp)
{
    return platform::Fs(cp).removeFile(lockPath);
}

} // namespace editor
