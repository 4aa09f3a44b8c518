#include "SafeFile.h"

#include "Fs.h"
#include "FsFaults.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The file the target path really names: symbolic links are followed so the
// file is written, not the link.
fs::path realTarget(const fs::path &target) {
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) return resolved;
    }
    return target;
}

std::string folderOf(const std::string &path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Whether this user may do it, asked with the effective ids as open() and
// rename() will use them.
bool userMay(const std::string &path, int what) {
    return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0;
}

std::string randomSuffix() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char &c : suffix)
        c = digits[generator() % (sizeof digits - 1)];
    return suffix;
}

// Puts a file in place of another that others may have open for a moment.
// A Windows file server (SMB) refuses to replace a file while anyone has it
// open (EBUSY): another workstation reading the table. The rename is tried
// again for a while.
bool renameSoon(const std::string &from, const std::string &to) {
    auto pause = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::rename(from.c_str(), to.c_str()) != 0) {
        if ((errno != EBUSY && errno != ETXTBSY) || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return true;
}

bool writeAll(int fd, const char *data, std::size_t size, off_t at) {
    while (size > 0) {
        if (FsFaults::fails(FsCall::Write)) return false;
        const ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

// Copies the staged content into the target from its first byte on.
bool copyInto(int source, int target, off_t size) {
    char buffer[1 << 16];
    for (off_t at = 0; at < size;) {
        const ssize_t n = ::pread(source, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0 || !writeAll(target, buffer, static_cast<std::size_t>(n), at)) return false;
        at += n;
    }
    return true;
}

// While a test hook is in force, the stream writes through these functions
// so that each write of its buffer can be made to fail like a full disk.
ssize_t cookieRead(void *cookie, char *buffer, std::size_t size) {
    return ::read(*static_cast<int *>(cookie), buffer, size);
}

// A failure is returned as 0 bytes written (errno set): glibc's stream
// mishandles -1 from a write function during a large fwrite.
ssize_t cookieWrite(void *cookie, const char *data, std::size_t size) {
    if (FsFaults::fails(FsCall::Write)) return 0;
    const ssize_t written = ::write(*static_cast<int *>(cookie), data, size);
    return written < 0 ? 0 : written;
}

int cookieSeek(void *cookie, off64_t *offset, int whence) {
    const off64_t at = ::lseek64(*static_cast<int *>(cookie), *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int cookieClose(void *cookie) {
    int *fd = static_cast<int *>(cookie);
    const int result = ::close(*fd);
    delete fd;
    return result;
}

std::FILE *openHookedStream(int fd, const char *mode) {
    int *cookie = new int(fd);
    std::FILE *file = ::fopencookie(cookie, mode, {cookieRead, cookieWrite, cookieSeek, cookieClose});
    if (!file) delete cookie;
    return file;
}

} // namespace

SafeFile::SafeFile(const std::string &path, CodePage cp)
    : targetPath_(realTarget(Fs(cp).nativePath(path)).string()) {
    begin();
}

SafeFile::SafeFile(const std::filesystem::path &nativePath) : targetPath_(realTarget(nativePath).string()) {
    begin();
}

void SafeFile::begin() {
    const bool opened = chooseMethod() && (method_ == Method::Replace ? openTemporary() : openStaging());
    if (!opened) {
        if (error_ == 0) error_ = errno != 0 ? errno : EIO;
        failed_ = true;
    }
    opened_ = opened;
}

// Remembers the first failure's errno; always false.
bool SafeFile::fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    failed_ = true;
    return false;
}

// The stream over a new descriptor; with a test hook in force, one whose
// writes the hook sees.
bool SafeFile::attachStream(int fd, const char *mode) {
    file_ = FsFaults::installed() ? openHookedStream(fd, mode) : ::fdopen(fd, mode);
    if (!file_) return false;
    fd_ = fd;
    return true;
}

SafeFile::~SafeFile() {
    discard();
}

// False when an existing target may not be written by this user: it is
// then refused as a file that cannot be opened for writing.
bool SafeFile::chooseMethod() {
    struct stat st {};
    if (::stat(targetPath_.c_str(), &st) != 0) {
        method_ = Method::Replace;
        return errno == ENOENT;
    }
    if (!S_ISREG(st.st_mode) || !userMay(targetPath_, W_OK)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return false;
    }
    const bool folderWritable = userMay(folderOf(targetPath_), W_OK | X_OK);
    const bool othersFile = st.st_uid != ::geteuid() && ::geteuid() != 0;
    method_ = folderWritable && st.st_nlink == 1 && !othersFile ? Method::Replace : Method::InPlace;
    return true;
}

// A hidden name beside the target, created exclusively so that two writers
// (or a stale file of an earlier crash) never share a temporary file.
bool SafeFile::openTemporary() {
    const fs::path target(targetPath_);
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + "." + randomSuffix() + ".tmp";
        const std::string candidate = (folder / name).string();
        if (FsFaults::fails(FsCall::Create)) return false;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (!attachStream(fd, "wb")) {
            const int error = errno;
            ::close(fd);
            ::unlink(candidate.c_str());
            errno = error;
            return false;
        }
        tempPath_ = candidate;
        return true;
    }
    return false;
}

// The content of an in-place write waits in a file without a name, beside
// the target when its folder allows it (same disk, no size limit of a
// memory file system), otherwise in the system's temporary folder. It
// vanishes by itself whatever happens to the program.
bool SafeFile::openStaging() {
    if (FsFaults::fails(FsCall::Create)) return false;
    std::error_code ec;
    const fs::path systemTemp = fs::temp_directory_path(ec);
    for (const std::string &folder :
         {folderOf(targetPath_), ec ? std::string("/tmp") : systemTemp.string()}) {
        const int fd = ::open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        if (attachStream(fd, "w+b")) return true;
        ::close(fd);
    }
    // File systems without unnamed files: a named one, unlinked at once.
    file_ = std::tmpfile();
    if (!file_) return false;
    fd_ = ::fileno(file_);
    return true;
}

bool SafeFile::write(std::string_view bytes) {
    if (!file_ || failed_) return false;
    if (bytes.empty()) return true;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return fail();
    return true;
}

// A write error may only show at the flush.
bool SafeFile::finishStaging() {
    // A writer of file() may have met an error and gone on.
    if (failed_) return false;
    if (std::ferror(file_)) {
        errno = EIO;
        return fail();
    }
    if (std::fflush(file_) != 0 || std::ferror(file_)) return fail();
    return true;
}

bool SafeFile::commit() {
    if (!file_) return false;
    const bool committed = method_ == Method::Replace ? commitReplace() : commitInPlace();
    discard();
    return committed;
}

// An existing target keeps its permission bits, and, where the user may
// give it away (the superuser), its owner and group.
void SafeFile::applyOwnership() {
    struct stat st {};
    if (::stat(targetPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (::geteuid() == 0 && ::fchown(fd_, st.st_uid, st.st_gid) != 0) fail();
    if (!failed_ && ::fchmod(fd_, st.st_mode & 07777) != 0) fail();
}

bool SafeFile::commitReplace() {
    // Every step runs in this order, each only while nothing failed.
    if (!finishStaging()) return false;
    applyOwnership();
    if (failed_) return false;
    if (FsFaults::fails(FsCall::Flush) || ::fsync(fd_) != 0) return fail();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    fd_ = -1;
    if (!closed) return fail();
    // The target may have turned read-only while the content was written.
    if (::access(targetPath_.c_str(), F_OK) == 0 && !userMay(targetPath_, W_OK)) {
        errno = EACCES;
        return fail();
    }
    if (FsFaults::fails(FsCall::Rename) || !renameSoon(tempPath_, targetPath_)) return fail();
    tempPath_.clear();
    syncFolder();
    return true;
}

bool SafeFile::commitInPlace() {
    if (!finishStaging()) return false;
    struct stat staged {};
    if (::fstat(fd_, &staged) != 0) return fail();
    const off_t size = staged.st_size;

    if (FsFaults::fails(FsCall::Create)) return fail();
    const int target = ::open(targetPath_.c_str(), O_WRONLY | O_CLOEXEC);
    if (target < 0) return fail();
    struct stat old {};
    bool done = ::fstat(target, &old) == 0;
    // Reserving the growth first turns a full disk into a clean refusal; if
    // the reservation fails the target keeps its old length and bytes.
    if (done && size > old.st_size) {
        const int reserved = ::posix_fallocate(target, old.st_size, size - old.st_size);
        if (reserved != 0) {
            if (::ftruncate(target, old.st_size) != 0) { /* the old bytes are untouched either way */
            }
            errno = reserved;
            done = false;
        }
    }
    done = done && copyInto(fd_, target, size);
    done = done && (size >= old.st_size || ::ftruncate(target, size) == 0);
    done = done && !FsFaults::fails(FsCall::Flush) && ::fsync(target) == 0;
    if (!done) fail();
    if (::close(target) != 0 && !failed_) fail();
    return !failed_;
}

// The rename is only durable once the folder entry is on disk. File systems
// that cannot sync a folder report an error here that changes nothing about
// the written file, so it is not treated as a failure.
void SafeFile::syncFolder() const {
    const int fd = ::open(folderOf(targetPath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void SafeFile::discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    failed_ = true;
}

bool writeFileSafely(const std::string &path, std::string_view bytes, CodePage cp, int *error) {
    bool written = false;
    int failure = 0;
    {
        SafeFile file(path, cp);
        written = file.write(bytes) && file.commit();
        failure = written ? 0 : file.error();
    }
    // Set after the SafeFile's clean-up, which may change errno.
    if (error) *error = failure;
    if (!written) errno = failure;
    return written;
}

} // namespace platform
