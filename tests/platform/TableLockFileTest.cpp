/*
 * Tests TableLockFile, a lock file beside a table that processes take one at a time. tryAcquire
 * returns Acquired, Busy (with holder() describing the file found) or NoLock when the folder is
 * missing. release removes the lock only while it is still this holder's, and breakStale removes a
 * lock judged stale only if it is still the one judged. Also covers lockFilePath,
 * siblingWithExtension, thisProcessLockOwner and processRuns.
 */
#include "TempFolder.h"

#include "platform/TableLockFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using platform::CodePage;
using platform::LockOwner;
using platform::TableLockFile;

namespace {

constexpr CodePage kCp = CodePage::Windows1250;

// The user and time are fixed, so owners differ only in the given fields, which makes whole-owner
// equality checks possible.
LockOwner ownerNamed(const std::string &workstation, long process, const std::string &token) {
    LockOwner owner;
    owner.workstation = workstation;
    owner.user = "jana";
    owner.process = process;
    owner.time = 1700000000;
    owner.token = token;
    return owner;
}

TEST(TableLockFile, LockPathsAreBesideTheTable) {
    // The table's extension is replaced by .lck; a dot in a folder name is not an extension, so
    // .lck is appended.
    EXPECT_EQ(platform::lockFilePath("/p/A12/A12_doc.dbf"), "/p/A12/A12_doc.lck");
    EXPECT_EQ(platform::lockFilePath("/p/_project.dbf"), "/p/_project.lck");
    EXPECT_EQ(platform::lockFilePath("/p.d/name"), "/p.d/name.lck");
    EXPECT_EQ(platform::siblingWithExtension("/p/A12_a003.dbf", ".key"), "/p/A12_a003.key");
}

TEST(TableLockFile, OneTakerAtATimeAndTheHolderIsNamed) {
    TempFolder folder;
    const std::string path = folder / "table.lck";
    TableLockFile first(path, kCp), second(path, kCp);
    // On Busy, holder() carries the owner as first wrote it, with every field equal.
    ASSERT_EQ(first.tryAcquire(ownerNamed("ws1", 11, "t1")), TableLockFile::Result::Acquired);
    EXPECT_EQ(second.tryAcquire(ownerNamed("ws2", 22, "t2")), TableLockFile::Result::Busy);
    ASSERT_TRUE(second.holder().owner);
    EXPECT_EQ(*second.holder().owner, ownerNamed("ws1", 11, "t1"));
    // Nothing but the lock itself is left beside the table.
    EXPECT_EQ(entryNames(folder.path()), (std::vector<std::string>{"table.lck"}));

    // release removes the file, after which the other instance can take the lock.
    first.release();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(second.tryAcquire(ownerNamed("ws2", 22, "t2")), TableLockFile::Result::Acquired);
}

TEST(TableLockFile, TheFolderIsFoundWithoutRegardToLetterCaseAndTheNameIsKept) {
    // A job folder copied from Windows in capitals: every workstation takes
    // one and the same lock, named as the program names it.
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "A12");
    // lower spells the folder a12, which exists only as A12; it still reaches the same lock and
    // gets Busy, and only one file A12_doc.lck exists.
    TableLockFile upper(folder / "A12/A12_doc.lck", kCp), lower(folder / "a12/A12_doc.lck", kCp);
    ASSERT_EQ(upper.tryAcquire(ownerNamed("ws1", 11, "t1")), TableLockFile::Result::Acquired);
    EXPECT_EQ(lower.tryAcquire(ownerNamed("ws2", 22, "t2")), TableLockFile::Result::Busy);
    EXPECT_EQ(entryNames(folder.path() / "A12"), (std::vector<std::string>{"A12_doc.lck"}));
}

TEST(TableLockFile, ALockBrokenAsStaleIsNotRemovedByItsFormerHolder) {
    TempFolder folder;
    const std::string path = folder / "table.lck";
    TableLockFile slow(path, kCp), taker(path, kCp);
    ASSERT_EQ(slow.tryAcquire(ownerNamed("ws1", 11, "old")), TableLockFile::Result::Acquired);
    ASSERT_EQ(taker.tryAcquire(ownerNamed("ws2", 22, "new")), TableLockFile::Result::Busy);
    // The holder snapshot from the Busy result is what breakStale judges; after the break, taker
    // acquires.
    ASSERT_TRUE(taker.breakStale(taker.holder()));
    ASSERT_EQ(taker.tryAcquire(ownerNamed("ws2", 22, "new")), TableLockFile::Result::Acquired);
    // The file now carries taker's token, so slow's release leaves it in place.
    slow.release();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(taker.readHolder()->owner->token, "new");
}

TEST(TableLockFile, BreakingRemovesOnlyTheLockThatWasJudged) {
    TempFolder folder;
    const std::string path = folder / "table.lck";
    TableLockFile judged(path, kCp), breaker(path, kCp);
    ASSERT_EQ(judged.tryAcquire(ownerNamed("ws1", 11, "judged")), TableLockFile::Result::Acquired);
    ASSERT_EQ(breaker.tryAcquire(ownerNamed("ws2", 22, "b")), TableLockFile::Result::Busy);
    // A snapshot of the judged lock; once a third process holds it, breakStale with this snapshot
    // refuses and leaves no file ending in .brk.
    const platform::LockHolder seen = breaker.holder();
    // Meanwhile the holder finished and a third one took the lock.
    judged.release();
    TableLockFile third(path, kCp);
    ASSERT_EQ(third.tryAcquire(ownerNamed("ws3", 33, "third")), TableLockFile::Result::Acquired);
    EXPECT_FALSE(breaker.breakStale(seen));
    EXPECT_EQ(breaker.readHolder()->owner->token, "third");
    EXPECT_FALSE(std::filesystem::exists(path + ".brk"));
}

TEST(TableLockFile, AFileOfAnotherProgramHasNoOwnerAndAMissingFolderNoLock) {
    TempFolder folder;
    writeBytes(folder.path() / "table.lck", "written by something else");
    TableLockFile lock(folder / "table.lck", kCp);
    // A file not in the lock format is Busy with no owner, but its fileTime is still read.
    EXPECT_EQ(lock.tryAcquire(platform::thisProcessLockOwner()), TableLockFile::Result::Busy);
    EXPECT_FALSE(lock.holder().owner);
    EXPECT_GT(lock.holder().fileTime, 0);

    TableLockFile nowhere(folder / "missing/table.lck", kCp);
    // A missing folder gives NoLock, not Busy.
    EXPECT_EQ(nowhere.tryAcquire(platform::thisProcessLockOwner()), TableLockFile::Result::NoLock);
}

TEST(TableLockFile, ThisProcessIsNamedAndAnEndedOneDoesNotRun) {
    const LockOwner me = platform::thisProcessLockOwner();
    EXPECT_FALSE(me.workstation.empty());
    EXPECT_FALSE(me.user.empty());
    EXPECT_EQ(me.process, long(::getpid()));
    // Each call makes a new token.
    EXPECT_NE(me.token, platform::thisProcessLockOwner().token);
    EXPECT_TRUE(platform::processRuns(me.process));
    const pid_t child = ::fork();
    // The child exits at once and is reaped by waitpid, so its process ID no longer runs.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(platform::processRuns(child));
}

} // namespace
