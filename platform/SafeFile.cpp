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
// rename replaces the file, not the link.
fs::path realTarget(const fs::path &target) {
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) return resolved;
    }
    return target;
}

std::string randomSuffix() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char &c : suffix)
        c = digits[generator() % (sizeof digits - 1)];
    return suffix;
}

} // namespace

SafeFile::SafeFile(const std::string &path, CodePage cp)
    : targetPath_(realTarget(Fs(cp).nativePath(path)).string()) {
    if (!openTemporary()) failed_ = true;
}

SafeFile::~SafeFile() {
    discard();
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

bool SafeFile::write(std::string_view bytes) {
    if (!file_ || failed_) return false;
    if (bytes.empty()) return true;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

// An existing target keeps its permission bits; the new file was created with
// the default ones already.
void SafeFile::applyPermissions() {
    struct stat st {};
    if (::stat(targetPath_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        if (::fchmod(::fileno(file_), st.st_mode & 07777) != 0) failed_ = true;
}

// The rename is only durable once the folder entry is on disk. File systems
// that cannot sync a folder report an error here that changes nothing about
// the written file, so it is not treated as a failure.
void SafeFile::syncFolder() const {
    const std::string folder = fs::path(targetPath_).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool SafeFile::commit() {
    if (!file_) return false;
    // Every step runs even after a failure would be found, in this order,
    // because a write error may only show at the flush or the close.
    if (std::fflush(file_) != 0 || std::ferror(file_)) failed_ = true;
    if (!failed_) applyPermissions();
    if (!failed_ && ::fsync(::fileno(file_)) != 0) failed_ = true;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) failed_ = true;
    if (!failed_ && std::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) failed_ = true;
    if (failed_) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
        return false;
    }
    tempPath_.clear();
    syncFolder();
    return true;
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
