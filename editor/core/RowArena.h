#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace editor {

// The bytes of many rows in a few large blocks of memory, each row named by
// a 64-bit handle (block, position, length). A million rows cost their bytes
// and eight bytes each, without a heap allocation per row.
//
// Bytes given up (a row replaced by a longer one, a row removed) stay in
// their block until the owner copies the live rows into a fresh arena; the
// arena counts them so the owner knows when that pays.
class RowArena {
public:
    using Handle = std::uint64_t;
    // The longest row; a row of 64 cells of 1000 bytes and their positions fits.
    static constexpr std::size_t kMaxBytes = 0xFFFF;

    RowArena() = default;
    RowArena(RowArena &&) noexcept = default;
    RowArena &operator=(RowArena &&) noexcept = default;

    // A handle of the bytes copied in (0 for no bytes).
    Handle add(std::string_view bytes);
    // The bytes in place of `handle`'s: written over them when they are not
    // longer, otherwise added anew (the old ones are given up).
    Handle replace(Handle handle, std::string_view bytes);
    void release(Handle handle) { wasted_ += length(handle); }

    std::string_view bytes(Handle handle) const {
        const std::size_t size = length(handle);
        if (size == 0) return {};
        return std::string_view(blocks_[block(handle)].get() + position(handle), size);
    }

    static std::size_t length(Handle handle) { return static_cast<std::size_t>(handle & 0xFFFF); }
    std::size_t wastedBytes() const { return wasted_; }
    std::size_t usedBytes() const { return used_; }

private:
    static constexpr std::size_t kFirstBlock = std::size_t(1) << 16;
    static constexpr std::size_t kLargestBlock = std::size_t(1) << 24; // positions have 24 bits

    static std::size_t block(Handle handle) { return static_cast<std::size_t>(handle >> 40); }
    static std::size_t position(Handle handle) { return static_cast<std::size_t>((handle >> 16) & 0xFFFFFF); }

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockSize_ = 0; // of the last block
    std::size_t fill_ = 0;      // bytes used in the last block
    std::size_t used_ = 0;      // bytes of every block handed out
    std::size_t wasted_ = 0;    // of those, bytes given up
};

} // namespace editor
