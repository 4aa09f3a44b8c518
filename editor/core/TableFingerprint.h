#pragma once

#include "platform/CodePage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace editor {

// What identifies the state of a table file on disk: its size, its
// modification time and its header bytes (which hold the record count and
// the date of the last update). The editor takes it when it loads or saves
// a table and compares it before it writes over the file and when its
// window is activated again, so a table another program or workstation
// saved in the meantime is never overwritten unasked.
class TableFingerprint {
public:
    // At most this many bytes of the header are compared (the header of a
    // table of 64 fields has 2,081).
    static constexpr std::size_t kMaxHeaderBytes = 4096;

    // The file's fingerprint now; nullopt when it cannot be read (gone).
    static std::optional<TableFingerprint> of(const std::string &path, platform::CodePage cp);

    bool operator==(const TableFingerprint &) const = default;

private:
    std::uintmax_t size_ = 0;
    std::int64_t modified_ = 0; // nanoseconds of the file clock
    std::string header_;
};

} // namespace editor
