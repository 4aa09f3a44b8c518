#pragma once

#include "platform/FsFaults.h"

#include <array>
#include <optional>
#include <string>

namespace platform {

// A test's FsFaults hook: counts the file-system calls of each kind and
// makes one of them fail, the N-th of a kind, with an errno that the system
// gives for that kind of call in real life (unless the test names another).
// In force from construction to destruction.
class FaultPlan : public FsFaults {
public:
    // Only counts.
    FaultPlan();
    // Fails the `nth` (1-based) call of `kind`.
    FaultPlan(FsCall kind, int nth, int error = 0);
    ~FaultPlan() override;
    FaultPlan(const FaultPlan &) = delete;
    FaultPlan &operator=(const FaultPlan &) = delete;

    int onCall(FsCall call) override;

    int calls(FsCall kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    const std::array<int, kFsCallKinds> &counts() const { return counts_; }
    // Whether the planned failure has happened.
    bool fired() const { return fired_; }

    // The errno a failing call of each kind gets by default: ENOSPC for
    // creating, writing, copying and making a folder, EIO for the flush,
    // EACCES for a refused rename or removal.
    static int realisticError(FsCall kind);
    static const char *name(FsCall kind);

private:
    std::array<int, kFsCallKinds> counts_{};
    std::optional<FsCall> kind_;
    int nth_ = 0;
    int error_ = 0;
    bool fired_ = false;
};

} // namespace platform
