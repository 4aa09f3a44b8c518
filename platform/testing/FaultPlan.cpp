/*
 * Counts file-system calls by kind through the FsFaults hook and fails one chosen call; the plan
 * is installed from construction until the destructor installs null.
 */
#include "FaultPlan.h"

#include <cerrno>

namespace platform {

FaultPlan::FaultPlan() {
    FsFaults::install(this);
}

// An error of 0 picks the kind's default errno.
FaultPlan::FaultPlan(FsCall kind, int nth, int error)
    : kind_(kind), nth_(nth), error_(error != 0 ? error : realisticError(kind)) {
    FsFaults::install(this);
}

FaultPlan::~FaultPlan() {
    FsFaults::install(nullptr);
}

int FaultPlan::onCall(FsCall call) {
    const int count = ++counts_[static_cast<std::size_t>(call)];
    // Each call is counted before the check; only the exact nth call of the kind fails, and later
    // calls of that kind pass.
    if (!kind_ || call != *kind_ || count != nth_) return 0;
    fired_ = true;
    return error_;
}

int FaultPlan::realisticError(FsCall kind) {
    switch (kind) {
    case FsCall::Flush:
        return EIO;
    case FsCall::Rename:
    case FsCall::Remove:
        return EACCES;
    default:
        return ENOSPC;
    }
}

const char *FaultPlan::name(FsCall kind) {
    static constexpr const char *names[kFsCallKinds] = {"create", "write", "flush",      "rename",
                                                        "remove", "copy",  "make folder"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace platform
