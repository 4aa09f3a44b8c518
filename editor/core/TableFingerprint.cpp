/*
 * Captures a table file's size, its last write time in nanoseconds and the bytes of its header.
 * The header is read only up to the length it names, clamped to 32 through kMaxHeaderBytes. If the
 * size, the time or the opening fails, there is no fingerprint.
 */
#include "TableFingerprint.h"

#include "platform/Fs.h"

#include <algorithm>
#include <filesystem>

namespace editor {

namespace {

// The header length a table names in bytes 8 and 9, within the limit.
std::size_t headerLength(const std::string &start) {
    // Fewer than 10 bytes hold no length, so everything read is kept.
    if (start.size() < 10) return start.size();
    // Little-endian: bytes 0x41 and 0x01 name 0x0141, which is 321.
    const std::size_t named = static_cast<unsigned char>(start[8]) |
                              (static_cast<std::size_t>(static_cast<unsigned char>(start[9])) << 8);
    return std::clamp<std::size_t>(named, 32, TableFingerprint::kMaxHeaderBytes);
}

} // namespace

std::optional<TableFingerprint> TableFingerprint::of(const std::string &path, platform::CodePage cp) {
    const platform::Fs fs(cp);
    const std::filesystem::path native = fs.nativePath(path);
    std::error_code error;
    TableFingerprint print;
    // The error_code overloads report failure without throwing.
    print.size_ = std::filesystem::file_size(native, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(native, error);
    if (error) return std::nullopt;
    print.modified_ =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();

    const platform::Fs::UniqueFile file = fs.openForReading(path);
    if (!file) return std::nullopt;
    print.header_.resize(kMaxHeaderBytes);
    // The header is first cut to the bytes actually read, which are fewer for a short file, and
    // then to the length it names.
    print.header_.resize(std::fread(print.header_.data(), 1, print.header_.size(), file.get()));
    print.header_.resize(std::min(print.header_.size(), headerLength(print.header_)));
    return print;
}

} // namespace editor
