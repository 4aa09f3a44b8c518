#include "RowArena.h"

#include <algorithm>
#include <cstring>

namespace editor {

RowArena::Handle RowArena::add(std::string_view bytes) {
    const std::size_t size = std::min(bytes.size(), kMaxBytes);
    if (size == 0) return 0;
    if (blocks_.empty() || fill_ + size > blockSize_) {
        // Blocks grow with the table, so a small table takes little memory
        // and a large one few blocks.
        blockSize_ = blocks_.empty() ? kFirstBlock : std::min(blockSize_ * 2, kLargestBlock);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        fill_ = 0;
    }
    const std::size_t at = fill_;
    std::memcpy(blocks_.back().get() + at, bytes.data(), size);
    fill_ += size;
    used_ += size;
    return (static_cast<Handle>(blocks_.size() - 1) << 40) | (static_cast<Handle>(at) << 16) | size;
}

RowArena::Handle RowArena::replace(Handle handle, std::string_view bytes) {
    const std::size_t size = std::min(bytes.size(), kMaxBytes);
    const std::size_t old = length(handle);
    if (size == 0) {
        wasted_ += old;
        return 0;
    }
    if (old == 0 || size > old) {
        wasted_ += old;
        return add(bytes);
    }
    // memmove: the new bytes may have been cut from the old ones.
    std::memmove(blocks_[block(handle)].get() + position(handle), bytes.data(), size);
    wasted_ += old - size;
    return (handle & ~Handle(0xFFFF)) | size;
}

} // namespace editor
