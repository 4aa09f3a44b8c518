// The lock beside a catalogue table, as the user meets it: free, taken by
// another workstation, left by a program that ended on this workstation,
// left so long ago that its holder is gone, and a data table the table
// editor holds with its own lock file.
#include "ClipboardFixture.h"
#include "OperationsFixture.h"

#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/TableLock.h"

#include "platform/TableLockFile.h"

#include <sys/wait.h>
#include <unistd.h>

namespace catalogue_test {
namespace {

using F = CatalogueField;
using platform::MessageIcon;

// Forks a child that exits at once and reaps it with waitpid, then returns its process id. The id
// no longer belongs to a running process, so a lock that names it can be judged abandoned on this
// workstation.
long endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Builds a lock file's text as key=value lines: workstation, user, process, time and token. The
// token is derived from the workstation name, so holders on different workstations have different
// tokens.
std::string lockText(const std::string &workstation, long process, std::int64_t time) {
    return "TresslaRuvane lock\nworkstation=" + workstation +
           "\nuser=jana\nprocess=" + std::to_string(process) + "\ntime=" + std::to_string(time) +
           "\ntoken=" + workstation + "-test\n";
}

// Sets up a job, A12, with two projects and starts the catalogue. `here_` keeps this process's
// workstation name, so a lock can claim to come from this machine.
class TableLocks : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        writeJobs({{"A12", "Job"}});
        writeJobTables("A12",
                       {{"1", "First", "", cp("2 Zdravotní instalace")},
                        {"2", "Second", "", cp("2 Zdravotní instalace")}},
                       {});
        start();
        // A live holder is waited for only this long before the operation gives up, which keeps
        // the "taken" case quick.
        catalogue_->lockPolicy().waitMilliseconds = 150;
        here_ = platform::thisProcessLockOwner().workstation;
    }
    std::string here_;
};

TEST_F(TableLocks, TakenFreeStaleOnThisWorkstationStaleByAgeAndHeldByTheEditor) {
    const std::string jobList = path("Project/_project.dbf").string();
    const std::string jobLock = path("Project/_project.lck").string();
    const std::string dataTable = path("Project/A12/A12_a002.dbf").string();
    const std::string editorKey = path("Project/A12/A12_a002.key").string();
    int jobs = 0;
    // Each call takes the next code, C01, C02 and so on, so repeated new jobs never clash on a
    // duplicate code. It returns whether the job list was written.
    const auto newJob = [&] {
        dialogs().queueOk({{F::Kod, "C0" + std::to_string(++jobs)}, {F::Nazev1, "New"}});
        return manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New);
    };
    // Copies project 1's first data table, after giving it content, and pastes it onto project 2,
    // whose A12_a002.dbf is the file expected to change.
    const auto pasteDataTable = [&] {
        manager::CatalogueClipboard clipboard;
        const NodeId table = tree().children(project("A12", 1)).front(); // A12_a001.dbf
        writeBytes(path("Project/A12/A12_a001.dbf"), "copied table");
        clipboard.copy(*catalogue_, table);
        return clipboard.paste(*catalogue_, dialogs(), project("A12", 2));
    };
    // `table` must change exactly when `written` is true. `lockPath` is where a lock is placed
    // before `act` runs.
    struct Case {
        const char *what;
        std::string lockPath, lockContent; // empty: no lock file
        std::function<bool()> act;
        std::string table;
        bool written;
        std::string message; // the start of the one message shown, empty: none
        MessageIcon icon;
    };
    project("A12", 2); // the data tables of the job are there before any case
    // A fresh lock is stamped with this time. The "stale by age" case goes back 7200 seconds,
    // which the test expects to be past the policy's limit.
    const std::int64_t now = platform::currentTime();
    // The case "taken by another workstation" uses the parent process: it is alive during the
    // test, but on another workstation only the lock's age counts, so the lock is judged live and
    // the write is refused.
    const std::vector<Case> cases = {
        {"free", "", "", newJob, jobList, true, "", MessageIcon::None},
        {"taken by another workstation", jobLock, lockText("ws-7", long(::getppid()), now), newJob, jobList,
         false,
         "Tabulku " + jobList +
             " pr\xE1v\xEC zapisuje jin\xE1 pracovn\xED stanice (ws-7, u\x9Eivatel jana, proces " +
             std::to_string(::getppid()) + ", od ",
         MessageIcon::Exclamation},
        {"stale on this workstation", jobLock, lockText(here_, endedProcess(), now), newJob, jobList, true,
         "Z\xE1mek tabulky " + jobList + " z\xF9stal po programu, kter\xFD ji\x9E neb\xEC\x9E\xED (stanice " +
             here_,
         MessageIcon::Information},
        {"stale by age", jobLock, lockText("ws-far", 1, now - 7200), newJob, jobList, true,
         "Z\xE1mek tabulky " + jobList + " je star\x9A\xED, ne\x9E je p\xF8\xEDpustn\xE9 (stanice ws-far",
         MessageIcon::Information},
        {"held by the table editor", editorKey, "KOLBIN key", pasteDataTable, dataTable, false,
         "Tabulka " + dataTable + " je otev\xF8\x65na v datab\xE1zov\xE9m editoru (z\xE1mek " + editorKey +
             ") !",
         MessageIcon::Exclamation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The lock kept by the "taken" case would otherwise block every later case. Removing a
        // file that does not exist is harmless here.
        fs::remove(jobLock);
        if (!c.lockPath.empty()) writeBytes(c.lockPath, c.lockContent);
        // The bytes before the case are compared with the bytes after it, to tell whether the
        // table was written.
        const std::string before = readBytes(c.table);
        ui_.clearRecords();
        // The wait count is taken here, so that only this case's waits are counted.
        const int waitsBefore = ui_.waitBegins();

        EXPECT_EQ(c.act(), c.written);
        // The wait cursor shows while a live holder is waited for, and is
        // gone when the message comes.
        EXPECT_EQ(ui_.waitBegins() > waitsBefore, c.lockPath == jobLock && !c.written);
        // A depth of zero means every wait that was begun was also ended.
        EXPECT_EQ(ui_.waitDepth(), 0);
        EXPECT_EQ(readBytes(c.table) != before, c.written);
        if (c.message.empty()) {
            EXPECT_TRUE(ui_.messages().empty());
        } else {
            // ASSERT stops the case before index 0 is read from an empty list. Only a prefix is
            // compared, because the text ends with the time the lock was taken, which differs from
            // run to run.
            ASSERT_EQ(ui_.messages().size(), 1u);
            EXPECT_EQ(ui_.messages()[0].text.substr(0, c.message.size()), c.message)
                << ui_.messages()[0].text;
            EXPECT_EQ(ui_.messages()[0].icon, c.icon);
        }
        // A lock of another holder that is still there stays; this program leaves none.
        const bool othersStays = !c.lockPath.empty() && !c.written;
        // When no lock was placed, the job list's lock path is checked to confirm that the
        // operation left none. A stale lock counts as cleared, because it was replaced and then
        // released.
        EXPECT_EQ(fs::exists(c.lockPath.empty() ? jobLock : c.lockPath), othersStays);
        // The paste target's own lock must not be left behind either.
        EXPECT_FALSE(fs::exists(path("Project/A12/A12_a002.lck")));
    }
}

// The lock names a live process on another workstation, so it is judged live and the operation
// waits. The child removes the lock after 200 ms, well within the 5000 ms wait. The new job is
// then written with no message shown.
TEST_F(TableLocks, AWaitEndsWhenTheHolderLetsGo) {
    catalogue_->lockPolicy().waitMilliseconds = 5000;
    const std::string jobLock = path("Project/_project.lck").string();
    writeBytes(jobLock, lockText("ws-7", long(::getppid()), platform::currentTime()));
    const pid_t child = ::fork();
    if (child == 0) {
        ::usleep(200000);
        std::filesystem::remove(jobLock);
        ::_exit(0);
    }
    dialogs().queueOk({{F::Kod, "C01"}});
    EXPECT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(ui_.messages().empty());
    // The new code is added after the existing A12.
    EXPECT_EQ(columnValues(path("Project/_project.dbf"), "KOD"), (std::vector<std::string>{"A12", "C01"}));
}

// `judgeLock` works from the holder, this process's owner, the current time and the policy.
// Whether the process has ended can only be checked on this workstation; elsewhere only the age
// decides.
TEST_F(TableLocks, StalenessByHolder) {
    const platform::LockOwner me = platform::thisProcessLockOwner();
    const std::int64_t now = platform::currentTime();
    // A default policy: its `staleAfterSeconds` sets the boundary, and one second past it gives
    // TooOld.
    const manager::TableLockPolicy policy;
    // The file time is set equal to the owner's time, so age is judged the same whether it is read
    // from the content or from the file.
    const auto holder = [&](std::string workstation, long process, std::int64_t time) {
        platform::LockHolder h;
        h.owner = platform::LockOwner{std::move(workstation), "jana", process, time, "t"};
        h.fileTime = time;
        return h;
    };
    using manager::LockStaleness;
    EXPECT_EQ(judgeLock(holder(me.workstation, long(::getppid()), now), me, now, policy),
              LockStaleness::Live);
    EXPECT_EQ(judgeLock(holder(me.workstation, endedProcess(), now), me, now, policy),
              LockStaleness::ProcessGone);
    // Another workstation's process cannot be looked at here: only its age counts.
    EXPECT_EQ(judgeLock(holder("ws-far", endedProcess(), now), me, now, policy), LockStaleness::Live);
    EXPECT_EQ(judgeLock(holder("ws-far", 1, now - policy.staleAfterSeconds - 1), me, now, policy),
              LockStaleness::TooOld);
    // A holder whose content could not be read has no owner fields, so only the file's time
    // decides: one second past the limit gives TooOld, and now gives Live.
    platform::LockHolder unreadable;
    unreadable.fileTime = now - policy.staleAfterSeconds - 1;
    EXPECT_EQ(judgeLock(unreadable, me, now, policy), LockStaleness::TooOld);
    unreadable.fileTime = now;
    EXPECT_EQ(judgeLock(unreadable, me, now, policy), LockStaleness::Live);
}

} // namespace
} // namespace catalogue_test
