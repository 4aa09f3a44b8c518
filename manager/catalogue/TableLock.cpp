/*
 * Takes and releases the lock file of a catalogue table and tells the user about locks that are in
 * the way. acquire() polls the lock file and judges each holder it meets with judgeLock(). A stale
 * holder is announced once and its lock broken; a live one is waited for under a wait cursor until
 * the policy's deadline. The holder texts and local time strings feed the messages of both paths.
 */
#include "TableLock.h"

#include "manager/catalogue/Catalogue.h"
#include "manager/lang/SystemReason.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

namespace manager {

namespace {

// "dd.mm.yyyy hh:mm:ss" in local time.
std::string timeText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

struct HolderTexts {
    std::string workstation, user, process, time;
};

HolderTexts holderTexts(const platform::LockHolder &holder, platform::CodePage cp) {
    // A lock file that names no holder shows "?" for workstation, user and process, and the file's
    // own time.
    if (!holder.owner) return {"?", "?", "?", timeText(holder.fileTime)};
    const platform::LockOwner &owner = *holder.owner;
    return {platform::toCodePage(owner.workstation, cp), platform::toCodePage(owner.user, cp),
            std::to_string(owner.process), timeText(owner.time)};
}

} // namespace

// Process liveness is checked only for another process on this workstation, where processRuns can
// see it. Age counts only when strictly greater: with 60 seconds allowed and now at 1000, a time
// of 939 is too old and 940 is still live.
LockStaleness judgeLock(const platform::LockHolder &holder, const platform::LockOwner &me, std::int64_t now,
                        const TableLockPolicy &policy) {
    if (!holder.owner)
        return now - holder.fileTime > policy.staleAfterSeconds ? LockStaleness::TooOld : LockStaleness::Live;
    const platform::LockOwner &owner = *holder.owner;
    if (owner.workstation == me.workstation && owner.process != me.process &&
        !platform::processRuns(owner.process))
        return LockStaleness::ProcessGone;
    if (now - owner.time > policy.staleAfterSeconds) return LockStaleness::TooOld;
    return LockStaleness::Live;
}

TableLock::TableLock(Catalogue &catalogue, const std::string &tablePath)
    : catalogue_(catalogue), tablePath_(tablePath),
      file_(platform::lockFilePath(tablePath), catalogue.context().codePage()) {}

bool TableLock::acquire() {
    using Clock = std::chrono::steady_clock;
    const TableLockPolicy &policy = catalogue_.lockPolicy();
    const auto deadline = Clock::now() + std::chrono::milliseconds(policy.waitMilliseconds);
    auto pause = std::chrono::milliseconds(1);
    platform::LockHolder told;
    bool toldAny = false;
    // The wait cursor while another holder is waited for; a message is
    // shown without it.
    std::optional<platform::WaitCursor> waiting;
    while (true) {
        const platform::LockOwner me = catalogue_.lockOwner();
        switch (file_.tryAcquire(me)) {
        case platform::TableLockFile::Result::Acquired:
        case platform::TableLockFile::Result::NoLock:
            return true;
        case platform::TableLockFile::Result::Busy:
            break;
        }
        const platform::LockHolder holder = file_.holder();
        const LockStaleness staleness = judgeLock(holder, me, platform::currentTime(), policy);
        if (staleness != LockStaleness::Live) {
            // Each stale lock file is announced once: repeated tries to break the same file stay
            // silent, and a different file is told again. The wait cursor is dropped first so the
            // message does not appear under it.
            if (!toldAny || !told.sameFile(holder)) {
                waiting.reset();
                tellTakenOver(holder, staleness);
                told = holder;
                toldAny = true;
            }
            // A broken lock is retried at once, without a pause. A lock that cannot be broken is
            // waited on like a live one.
            if (file_.breakStale(holder)) continue;
        }
        if (Clock::now() >= deadline) {
            waiting.reset();
            tellBusy(holder);
            return false;
        }
        if (!waiting) waiting.emplace(catalogue_.context().ui());
        std::this_thread::sleep_for(pause);
        // Pauses grow 1, 2, 4, 8, 16 and 32 ms, then stay at 50 ms.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

void TableLock::release() {
    if (file_.release()) return;
    const ManagerContext &context = catalogue_.context();
    const std::string lockPath = platform::toCodePage(file_.nativePath(), context.codePage());
    context.showError(withReason(context.language(), context.text(TextId::TableLockNotRemoved, {lockPath}),
                                 errno, TextId::FailureReason));
}

void TableLock::tellTakenOver(const platform::LockHolder &holder, LockStaleness why) const {
    const ManagerContext &context = catalogue_.context();
    const HolderTexts h = holderTexts(holder, context.codePage());
    // A holder whose process ended and a lock that is too old get different texts. Both are shown
    // as information, since the lock is then taken over.
    const TextId text =
        why == LockStaleness::ProcessGone ? TextId::TableLockLeftByEndedProgram : TextId::TableLockTooOld;
    context.ui().showMessage(context.language().errorTitle(),
                             context.text(text, {tablePath_, h.workstation, h.user, h.process, h.time}),
                             platform::MessageIcon::Information);
}

void TableLock::tellBusy(const platform::LockHolder &holder) const {
    const ManagerContext &context = catalogue_.context();
    const HolderTexts h = holderTexts(holder, context.codePage());
    context.showError(TextId::TableLockedElsewhere, {tablePath_, h.workstation, h.user, h.process, h.time});
}

} // namespace manager
