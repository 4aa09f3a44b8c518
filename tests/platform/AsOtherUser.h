#pragma once

// Permission checks need a user whom permission bits bind: the superuser
// ignores them. When the tests run as the superuser, a check runs in a child
// process that has become the user "nobody" (as `runuser -u nobody` would);
// under any other user it runs in a child process as that user.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testuser {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

inline bool isSuperuser() {
    return ::geteuid() == 0;
}

// The user the checks run as.
inline uid_t checkingUser() {
    return isSuperuser() ? kNobody : ::geteuid();
}

// Gives a file or folder to the checking user (only the superuser can give
// files away; for anyone else they are theirs already).
inline void giveToCheckingUser(const std::filesystem::path &path) {
    if (isSuperuser() && ::lchown(path.c_str(), kNobody, kNoGroup) != 0)
        throw std::runtime_error("cannot give " + path.string() + " to nobody");
}

// Runs `check` as the checking user in a child process and returns what it
// returned: an empty text when everything held, otherwise what went wrong.
inline std::string runAsCheckingUser(const std::function<std::string()> &check) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe to the child process";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        if (isSuperuser() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0))
            result = "cannot become nobody";
        else
            result = check();
        const char *data = result.data();
        std::size_t left = result.size();
        while (left > 0) {
            const ssize_t n = ::write(channel[1], data, left);
            if (n <= 0) break;
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string reported;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) reported.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child process ended abnormally: " + reported;
    return reported;
}

} // namespace testuser
