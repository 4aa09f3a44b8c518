#include "SafeFile.h"

#include "Fs.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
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

bool writeAll(int fd, const char *data, std::size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

// Copies the staged content into the target from its first byte on.
bool copyInto(std::FILE *staging, int target, off_t size) {
    const int source = ::fileno(staging);
    char buffer[1 << 16];
    for (off_t at = 0; at < size;) {
        const ssize_t n = ::pread(source, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !writeAll(target, buffer, static_cast<std::size_t>(n), at)) return false;
        at += n;
    }
    return true;
}

} // namespace

SafeFile::SafeFile(const std::string &path, CodePage cp)
    : targetPath_(realTarget(Fs(cp).nativePath(path)).string()) {
    const bool opened = chooseMethod() && (method_ == Method::Replace ? openTemporary() : openStaging());
    if (!opened) failed_ = true;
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
    if (!S_ISREG(st.st_mode) || !userMay(targetPath_, W_OK)) return false;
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
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            ::close(fd);
            ::unlink(candidate.c_str());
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
    std::error_code ec;
    const fs::path systemTemp = fs::temp_directory_path(ec);
    for (const std::string &folder :
         {folderOf(targetPath_), ec ? std::string("/tmp") : systemTemp.string()}) {
        const int fd = ::open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        file_ = ::fdopen(fd, "w+b");
        if (file_) return true;
        ::close(fd);
    }
    // File systems without unnamed files: a named one, unlinked at once.
    file_ = std::tmpfile();
    return file_ != nullptr;
}

bool SafeFile::write(std::string_view bytes) {
    if (!file_ || failed_) return false;
    if (bytes.empty()) return true;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

// A write error may only show at the flush.
bool SafeFile::finishStaging() {
    if (std::fflush(file_) != 0 || std::ferror(file_)) failed_ = true;
    return !failed_;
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
    const int fd = ::fileno(file_);
    if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0) failed_ = true;
    if (::fchmod(fd, st.st_mode & 07777) != 0) failed_ = true;
}

bool SafeFile::commitReplace() {
    // Every step runs in this order, each only while nothing failed.
    if (!finishStaging()) return false;
    applyOwnership();
    if (failed_ || ::fsync(::fileno(file_)) != 0) return false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) return false;
    // The target may have turned read-only while the content was written.
    if (::access(targetPath_.c_str(), F_OK) == 0 && !userMay(targetPath_, W_OK)) return false;
    if (std::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) return false;
    tempPath_.clear();
    syncFolder();
    return true;
}

bool SafeFile::commitInPlace() {
    if (!finishStaging()) return false;
    struct stat staged {};
    if (::fstat(::fileno(file_), &staged) != 0) return false;
    const off_t size = staged.st_size;

    const int target = ::open(targetPath_.c_str(), O_WRONLY | O_CLOEXEC);
    if (target < 0) return false;
    struct stat old {};
    bool done = ::fstat(target, &old) == 0;
    // Reserving the growth first turns a full disk into a clean refusal; if
    // the reservation fails the target keeps its old length and bytes.
    if (done && size > old.st_size && ::posix_fallocate(target, old.st_size, size - old.st_size) != 0) {
        if (::ftruncate(target, old.st_size) != 0) { /* the old bytes are untouched either way */
        }
        done = false;
    }
    done = done && copyInto(file_, target, size);
    done = done && (size >= old.st_size || ::ftruncate(target, size) == 0);
    done = done && ::fsync(target) == 0;
    done = ::close(target) == 0 && done;
    return done;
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
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    failed_ = true;
}

bool writeFileSafely(const std::string &path, std::string_view bytes, CodePage cp) {
    SafeFile file(path, cp);
    return file.write(bytes) && file.commit();
}

} // namespace platform
