#pragma once

#include "CodePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Who holds a lock file. The holder writes it into the file, so whoever
// finds the lock can tell the user who holds it and can judge whether the
// holder is still there.
struct LockOwner {
    std::string workstation; // the host name
    std::string user;        // the login name (native spelling)
    long process = 0;
    std::int64_t time = 0; // seconds since the epoch, on the holder's clock
    std::string token;     // unique for one taking of one lock

    bool operator==(const LockOwner &) const = default;
};

// This process on this workstation, with the current time and a fresh token.
LockOwner thisProcessLockOwner();
// The current time in seconds since the epoch.
std::int64_t currentTime();
// Whether a process of this workstation is running.
bool processRuns(long process);

// A file beside `path` with the same name and another extension
// ("A12_doc.dbf", ".lck" -> "A12_doc.lck"); a name without an extension
// gets it added.
std::string siblingWithExtension(const std::string &path, std::string_view extension);
// The lock file of a table: the table's name with the extension ".lck", in
// the same folder ("A12_doc.dbf" -> "A12_doc.lck").
std::string lockFilePath(const std::string &tablePath);

// What one look at a lock file found: its holder as written in it (nullopt
// when the file holds no readable owner, for example while another program
// is still writing it) and the age of the file itself.
struct LockHolder {
    std::optional<LockOwner> owner;
    std::int64_t fileTime = 0;  // modification time of the lock file
    std::uint64_t identity = 0; // the file's inode: tells one lock file from the next

    bool sameFile(const LockHolder &other) const {
        return identity == other.identity && fileTime == other.fileTime && owner == other.owner;
    }
};

// An exclusive lock file beside a table, taken for one read-modify-write of
// the table. Made for folders shared between workstations: the lock file is
// written completely under a name of its own and then hard-linked to the
// lock name, which succeeds for exactly one taker also on a network file
// system (NFS, where an exclusive create is not reliable everywhere); on a
// file system without hard links it is created with O_EXCL instead.
//
// The lock never blocks by itself: tryAcquire() takes it or reports who
// holds it; waiting, judging a holder stale and telling the user belong to
// the caller. The destructor releases a lock still held.
class TableLockFile {
public:
    enum class Result {
        Acquired, // the lock is ours
        Busy,     // another holder has it: holder() tells who
        NoLock,   // the lock file cannot be made here (no folder, no right to write it)
    };

    // `path` is the lock file's path in the program's code page.
    TableLockFile(const std::string &path, CodePage cp);
    ~TableLockFile();
    TableLockFile(const TableLockFile &) = delete;
    TableLockFile &operator=(const TableLockFile &) = delete;

    Result tryAcquire(const LockOwner &owner);
    // The holder found by the last tryAcquire() that returned Busy.
    const LockHolder &holder() const { return holder_; }
    // Reads the lock file as it is now; nullopt when there is none.
    std::optional<LockHolder> readHolder() const;

    // Removes a stale lock, but only when the lock file is still the one
    // `stale` describes: a lock another taker made meanwhile is left alone.
    // Takers breaking the same lock at once are kept apart by a short-lived
    // second lock file. True when the stale lock is gone.
    bool breakStale(const LockHolder &stale);

    // Removes the lock file when it is still ours. False when it could not
    // be removed (errno says why): it stays behind, and whoever finds it
    // takes it over once it is stale.
    bool release();
    // The lock file's path as the system names it.
    const std::string &nativePath() const { return nativePath_; }
    bool held() const { return held_; }

private:
    std::string nativePath_;
    LockOwner owner_;
    LockHolder holder_;
    bool held_ = false;
};

} // namespace platform
