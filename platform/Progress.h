#pragma once

#include <cstdint>

namespace platform {

// The progress of one long piece of work (loading, saving, sorting,
// finding, printing a large table). The work reports how far it is; the Ui
// shows that after a short while, keeps the windows painted and offers to
// cancel. Ends with the object.
class Progress {
public:
    virtual ~Progress() = default;

    // `done` of `total` units are done. False when the user asked to cancel:
    // the work then stops and leaves everything as it was before it.
    // Cheap enough to call every few thousand rows.
    virtual bool advance(std::uint64_t done, std::uint64_t total) = 0;
};

// Progress nobody sees and nobody cancels.
class SilentProgress : public Progress {
public:
    bool advance(std::uint64_t, std::uint64_t) override { return true; }
};

} // namespace platform
