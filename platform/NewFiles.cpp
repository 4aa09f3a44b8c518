#include "NewFiles.h"

#include "Fs.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string stagingName(const std::string &target) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(generator() % 100000000ULL) + ".new";
}

// Copies `from` into a new file `to`; false (and nothing left) when it fails.
bool copyInto(const std::string &from, const std::string &to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat info {};
    const int out = ::fstat(in, &info) == 0 ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666) : -1;
    bool copied = out >= 0;
    char buffer[1 << 16];
    while (copied) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            copied = n == 0;
            break;
        }
        for (ssize_t done = 0; copied && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            copied = w > 0;
            done += w > 0 ? w : 0;
        }
    }
    // The copy keeps the source's modification time, as every copy does.
    if (copied) {
        const timespec times[2] = {info.st_atim, info.st_mtim};
        ::futimens(out, times);
    }
    if (out >= 0 && ::close(out) != 0) copied = false;
    ::close(in);
    if (!copied && out >= 0) ::unlink(to.c_str());
    return copied;
}

void syncFolderOf(const std::string &path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::vector<bool> makeNewFilesAsCopies(const std::vector<NewFileCopy> &copies, CodePage cp) {
    const Fs fs(cp);
    std::vector<bool> exists(copies.size(), false);
    std::vector<std::string> targets(copies.size()), staged(copies.size());
    int anyFile = -1;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        targets[i] = fs.nativePath(copies[i].to).string();
        struct stat info {};
        if (::stat(targets[i].c_str(), &info) == 0) {
            exists[i] = true;
            continue;
        }
        const std::string staging = stagingName(targets[i]);
        if (!copyInto(fs.nativePath(copies[i].from).string(), staging)) continue;
        staged[i] = staging;
        if (anyFile < 0) anyFile = ::open(staging.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (anyFile < 0) return exists;
    // One flush for every copy before any of them gets its name.
    ::syncfs(anyFile);
    ::close(anyFile);
    std::set<std::string> named; // the targets whose folders got a new name
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (staged[i].empty()) continue;
        if (::link(staged[i].c_str(), targets[i].c_str()) == 0 || errno == EEXIST) {
            exists[i] = true;
            named.insert(targets[i].substr(0, targets[i].rfind('/') + 1));
        }
        ::unlink(staged[i].c_str());
    }
    for (const std::string &folder : named) syncFolderOf(folder + ".");
    return exists;
}

} // namespace platform
