/*
 * Gives each fuzz process one private temporary folder, created on first use and removed at exit,
 * and helpers to write files into it. It also provides a cursor that cuts a single input into
 * bytes and separator-delimited parts.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fuzzing {

namespace {

constexpr std::string_view kPartSeparator = "\n----\n";

class ScratchFolder {
public:
    ScratchFolder() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "fuzz-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the string in place, which is why the buffer must be
        // writable.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
        owner_ = getpid();
    }
    ~ScratchFolder() {
        // A child process (none today) must not remove its parent's folder.
        if (getpid() != owner_) return;
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during destruction at exit.
        std::filesystem::remove_all(path_, ec);
    }
    const std::string &path() const { return path_; }

private:
    std::string path_;
    pid_t owner_;
};

} // namespace

const std::string &scratchFolder() {
    // A function-local static: created on the first call, destroyed when the process ends.
    static const ScratchFolder folder;
    return folder.path();
}

std::string scratchPath(const std::string &name) {
    return scratchFolder() + "/" + name;
}

std::string writeScratchFile(const std::string &name, std::string_view bytes) {
    const std::string path = scratchPath(name);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    // An empty input still leaves an empty, truncated file, because fwrite is skipped but the file
    // is already opened with "wb".
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
    return path;
}

std::uint8_t InputCursor::takeByte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
}

std::string_view InputCursor::takePart() {
    const std::size_t end = rest_.find(kPartSeparator);
    if (end == std::string_view::npos) {
        const std::string_view part = rest_;
        rest_ = {};
        return part;
    }
    const std::string_view part = rest_.substr(0, end);
    // Skips the separator itself. For "a\n----\nb" the part is "a" and the rest becomes "b".
    // Without a separator, the whole rest is returned and the rest becomes empty.
    rest_.remove_prefix(end + kPartSeparator.size());
    return part;
}

} // namespace fuzzing
