#include "NewFiles.h"

#include "Fs.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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

// Copies `from` into a new file `to` and gives the new file, still open;
// -1 (and nothing left) when it fails.
int copyInto(const std::string &from, const std::string &to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    struct stat info {};
    const int out =
        ::fstat(in, &info) == 0 ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666) : -1;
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
    ::close(in);
    if (copied) return out;
    if (out >= 0) {
        ::close(out);
        ::unlink(to.c_str());
    }
    return -1;
}

// Puts the files on the disk, all at once: flushes asked for together are
// served together (about twice as fast as one after the other here), and
// each file is flushed on its own, since flushing the whole file system
// (syncfs) also waits for every other program's unwritten data, seconds on
// a busy machine. Closes every file; true for each one that is on the disk.
std::vector<bool> flushAndClose(const std::vector<int> &files) {
    std::vector<char> flushed(files.size(), 0);
    std::vector<std::thread> flushers;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i] < 0) continue;
        const auto flush = [&flushed, &files, i] { flushed[i] = ::fsync(files[i]) == 0; };
        try {
            flushers.emplace_back(flush);
        } catch (const std::system_error &) {
            flush(); // no thread to be had: here, in turn
        }
    }
    for (std::thread &flusher : flushers)
        flusher.join();
    std::vector<bool> done(files.size(), false);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i] < 0) continue;
        done[i] = ::close(files[i]) == 0 && flushed[i];
    }
    return done;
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
    std::vector<int> files(copies.size(), -1);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        targets[i] = fs.nativePath(copies[i].to).string();
        struct stat info {};
        if (::stat(targets[i].c_str(), &info) == 0) {
            exists[i] = true;
            continue;
        }
        const std::string staging = stagingName(targets[i]);
        files[i] = copyInto(fs.nativePath(copies[i].from).string(), staging);
        if (files[i] >= 0) staged[i] = staging;
    }
    // Every copy is on the disk before any of them gets its name.
    const std::vector<bool> onDisk = flushAndClose(files);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (staged[i].empty() || onDisk[i]) continue;
        ::unlink(staged[i].c_str());
        staged[i].clear();
    }
    std::set<std::string> named; // the targets whose folders got a new name
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (staged[i].empty()) continue;
        if (::link(staged[i].c_str(), targets[i].c_str()) == 0 || errno == EEXIST) {
            exists[i] = true;
            named.insert(targets[i].substr(0, targets[i].rfind('/') + 1));
        }
        ::unlink(staged[i].c_str());
    }
    for (const std::string &folder : named)
        syncFolderOf(folder + ".");
    return exists;
}

} // namespace platform
