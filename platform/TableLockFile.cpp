#include "TableLockFile.h"

#include "Fs.h"
#include "FsFaults.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kHeading = "TresslaRuvane lock";
// A breaking lock older than this was left by a taker that died while
// breaking; it is removed by the next one.
constexpr std::int64_t kBreakGuardSeconds = 10;

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
}

std::string userName() {
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name) return entry->pw_name;
    return std::to_string(::geteuid());
}

std::string freshToken(const std::string &host, long process) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return host + "-" + std::to_string(process) + "-" + std::to_string(++counter) + "-" +
           std::to_string(generator() % 1000000000ULL);
}

std::string contentOf(const LockOwner &owner) {
    return std::string(kHeading) + "\nworkstation=" + owner.workstation + "\nuser=" + owner.user +
           "\nprocess=" + std::to_string(owner.process) + "\ntime=" + std::to_string(owner.time) +
           "\ntoken=" + owner.token + "\n";
}

// The owner written in a lock file; nullopt for anything else (an empty file
// being written, a file of another program).
std::optional<LockOwner> parseOwner(std::string_view text) {
    if (text.substr(0, kHeading.size()) != kHeading) return std::nullopt;
    LockOwner owner;
    bool hasToken = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string value(line.substr(equals + 1));
        try {
            if (key == "workstation")
                owner.workstation = value;
            else if (key == "user")
                owner.user = value;
            else if (key == "process")
                owner.process = std::stol(value);
            else if (key == "time")
                owner.time = std::stoll(value);
            else if (key == "token") {
                owner.token = value;
                hasToken = !value.empty();
            }
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }
    if (!hasToken) return std::nullopt;
    return owner;
}

bool writeWhole(int fd, const std::string &text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<LockHolder> readHolderAt(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0) {
        char buffer[1024];
        ssize_t n;
        while (text.size() < 4096 &&
               ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
            if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    LockHolder holder;
    holder.owner = parseOwner(text);
    holder.fileTime = static_cast<std::int64_t>(info.st_mtime);
    holder.identity = static_cast<std::uint64_t>(info.st_ino);
    return holder;
}

// Removes a file that others may have open for a moment. A Windows file
// server (SMB) refuses to remove a file while anyone has it open (EBUSY),
// and those who wait for a lock open it to read who holds it: the removal
// is tried again for a while. True when the file is gone.
bool removeSoon(const std::string &path) {
    auto pause = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (true) {
        if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
        if ((errno != EBUSY && errno != ETXTBSY) || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

// The error of a link() that says the file system cannot make hard links.
bool linksUnsupported(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
           error == EXDEV;
}

enum class Made { Yes, Exists, Failed };

// Puts `content` under `path` only when no file of that name exists.
Made createExclusively(const std::string &path, const std::string &content, const std::string &token) {
    const std::string staging = path + "." + token + ".tmp";
    if (FsFaults::fails(FsCall::Create)) return Made::Failed;
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Made::Failed;
    const bool written = !FsFaults::fails(FsCall::Write) && writeWhole(fd, content);
    ::close(fd);
    if (!written) {
        ::unlink(staging.c_str());
        return Made::Failed;
    }
    Made made = Made::Yes;
    // Giving the lock its name is the call that creates the lock.
    if (FsFaults::fails(FsCall::Create) || ::link(staging.c_str(), path.c_str()) != 0) {
        const int error = errno;
        struct stat info {};
        // NFS may lose the reply of a link that was made: the link count tells.
        if (::stat(staging.c_str(), &info) == 0 && info.st_nlink == 2) {
            made = Made::Yes;
        } else if (error == EEXIST) {
            made = Made::Exists;
        } else if (linksUnsupported(error)) {
            const int direct = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (direct < 0) {
                made = errno == EEXIST ? Made::Exists : Made::Failed;
            } else {
                made = writeWhole(direct, content) ? Made::Yes : Made::Failed;
                ::close(direct);
                if (made == Made::Failed) removeSoon(path);
            }
        } else {
            made = Made::Failed;
        }
    }
    ::unlink(staging.c_str());
    return made;
}

} // namespace

std::int64_t currentTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

LockOwner thisProcessLockOwner() {
    LockOwner owner;
    // Looked up once: the password database is read each time it is asked.
    static const std::string host = hostName();
    static const std::string user = userName();
    owner.workstation = host;
    owner.user = user;
    owner.process = static_cast<long>(::getpid());
    owner.time = currentTime();
    owner.token = freshToken(owner.workstation, owner.process);
    return owner;
}

bool processRuns(long process) {
    if (process <= 0) return false;
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

std::string siblingWithExtension(const std::string &path, std::string_view extension) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + std::string(extension);
}

std::string lockFilePath(const std::string &tablePath) {
    return siblingWithExtension(tablePath, ".lck");
}

namespace {

// Only the folder is looked up without regard to letter case: the lock's own
// name is always the one the program makes, and resolving a name that does
// not exist reads the whole folder (20,000 entries in a large project folder).
std::string nativeLockPath(const std::string &path, CodePage cp) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return toUtf8(path, cp);
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    return Fs::join(Fs(cp).nativePath(folder).string(), toUtf8(path.substr(slash + 1), cp));
}

} // namespace

TableLockFile::TableLockFile(const std::string &path, CodePage cp) : nativePath_(nativeLockPath(path, cp)) {}

TableLockFile::~TableLockFile() {
    release();
}

TableLockFile::Result TableLockFile::tryAcquire(const LockOwner &owner) {
    if (held_) return Result::Acquired;
    owner_ = owner;
    // A lock released between finding it and reading it is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        switch (createExclusively(nativePath_, contentOf(owner_), owner_.token)) {
        case Made::Yes:
            held_ = true;
            return Result::Acquired;
        case Made::Failed:
            return Result::NoLock;
        case Made::Exists:
            break;
        }
        if (auto found = readHolderAt(nativePath_)) {
            holder_ = *found;
            return Result::Busy;
        }
    }
    // Taken and let go again each time: someone holds it now, for a moment.
    holder_ = LockHolder{};
    holder_.fileTime = currentTime();
    return Result::Busy;
}

std::optional<LockHolder> TableLockFile::readHolder() const {
    return readHolderAt(nativePath_);
}

bool TableLockFile::breakStale(const LockHolder &stale) {
    const std::string guard = nativePath_ + ".brk";
    const LockOwner breaker = thisProcessLockOwner();
    Made made = createExclusively(guard, contentOf(breaker), breaker.token);
    if (made == Made::Exists) {
        const auto other = readHolderAt(guard);
        if (other && currentTime() - other->fileTime > kBreakGuardSeconds) {
            removeSoon(guard);
            made = createExclusively(guard, contentOf(breaker), breaker.token);
        }
    }
    if (made != Made::Yes) return false;
    bool gone = false;
    const auto now = readHolderAt(nativePath_);
    if (!now) {
        gone = true;
    } else if (now->sameFile(stale)) {
        gone = removeSoon(nativePath_);
    }
    removeSoon(guard);
    return gone;
}

bool TableLockFile::release() {
    if (!held_) return true;
    held_ = false;
    // A lock that another taker broke as stale is theirs now.
    const auto now = readHolderAt(nativePath_);
    if (!now || !now->owner || now->owner->token != owner_.token) return true;
    return !FsFaults::fails(FsCall::Remove) && removeSoon(nativePath_);
}

} // namespace platform
