#pragma once

#include "platform/TableLockFile.h"

#include <cstdint>
#include <string>

namespace manager {

class Catalogue;

// How a catalogue table's lock is waited for and when a lock counts as
// abandoned. A lock is held only while a table is read and rewritten (never
// while the user answers a dialog), so a few seconds is a long wait.
struct TableLockPolicy {
    // A lock older than this was left by a holder that is gone.
    std::int64_t staleAfterSeconds = 60;
    // How long another holder is waited for before the user is told.
    int waitMilliseconds = 10000;
};

// Why a lock found in the way counts as abandoned, if it does.
enum class LockStaleness { Live, ProcessGone, TooOld };

// A holder is gone when it names a process of this workstation that no
// longer runs, or when the lock is older than the policy allows (by the time
// written in it, or by the file's own time when it names no holder).
LockStaleness judgeLock(const platform::LockHolder &holder, const platform::LockOwner &me, std::int64_t now,
                        const TableLockPolicy &policy);

// The lock file of one catalogue table (or data table), held for one
// read-modify-write: taken by acquire(), released by release() or when the
// object goes, whatever way the operation ends.
class TableLock {
public:
    TableLock(Catalogue &catalogue, const std::string &tablePath);
    ~TableLock() { release(); }
    TableLock(const TableLock &) = delete;
    TableLock &operator=(const TableLock &) = delete;

    // Takes the lock. Waits while another workstation holds it; a lock left
    // by a holder that is gone is taken over after telling the user; when
    // the wait ends without the lock the user is told and the result is
    // false (the table must not be rewritten). A folder where no lock file
    // can be made at all gives true: the rewrite then reports what stops it.
    bool acquire();
    // Removes the lock; one that cannot be removed is told with the reason.
    void release();

private:
    void tellTakenOver(const platform::LockHolder &holder, LockStaleness why) const;
    void tellBusy(const platform::LockHolder &holder) const;

    Catalogue &catalogue_;
    std::string tablePath_;
    platform::TableLockFile file_;
};

} // namespace manager
