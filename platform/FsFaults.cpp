/*
 * Stores the hook in force, none at first, and sets errno from its nonzero answer.
 */
#include "FsFaults.h"

#include <cerrno>

namespace platform {

std::atomic<FsFaults *> FsFaults::active_{nullptr};

bool FsFaults::failWith(FsFaults &faults, FsCall call) {
    const int error = faults.onCall(call);
    if (error == 0) return false;
    errno = error;
    return true;
}

} // namespace platform
