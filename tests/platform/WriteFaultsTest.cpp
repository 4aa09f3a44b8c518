// The file-system seam and the sweep that fails every call of a writing
// operation: the seam reaches every kind of call, and the sweep notices each
// way an operation can lose data or hide a failure.

#include "platform/Fs.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "platform/testing/FaultPlan.h"
#include "platform/testing/FaultSweep.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>

namespace fs = std::filesystem;
using platform::CodePage;
using platform::FaultPlan;
using platform::FsCall;
using platform::OperationOutcome;
using platform::WriteOperation;

namespace {

constexpr CodePage kCp = CodePage::Windows1250;

// Builds the outcome a sweep judges. A success carries no message. A failure carries one told
// message, as if the user had been shown it. The "mute" case below builds its own outcome so that
// this list stays empty.
OperationOutcome outcome(bool succeeded, const std::string &message = "it failed") {
    OperationOutcome result;
    result.succeeded = succeeded;
    if (!succeeded) result.told.push_back(message);
    return result;
}

// Enough bytes for the stream to write its buffer out several times.
std::string largeContent() {
    // The rows run from "row 0\r\n" (7 bytes) to "row 19999\r\n" (11 bytes) and add up to 208,890
    // bytes.
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "row " + std::to_string(i) + "\r\n";
    return bytes;
}

TEST(FaultPlanTest, EachKindOfCallFailsWithItsErrorAndIsCounted) {
    TempFolder temp;
    const platform::Fs fsys(kCp);
    writeBytes(temp.path() / "a.txt", "old");
    const std::string a = temp / "a.txt";

    // One probe: the kind of call to fail, an operation that must reach such a call, and the errno
    // that the failure must leave behind.
    struct Case {
        FsCall kind;
        std::function<bool()> call;
        int error;
    };
    // Only the Write case passes largeContent(), so that its bytes go out through the stream's own
    // writes during the call. Rename is probed twice: once inside the safe write and once as a
    // direct rename.
    const std::vector<Case> cases = {
        {FsCall::Create, [&] { return platform::writeFileSafely(a, "new", kCp); }, ENOSPC},
        {FsCall::Write, [&] { return platform::writeFileSafely(a, largeContent(), kCp); }, ENOSPC},
        {FsCall::Flush, [&] { return platform::writeFileSafely(a, "new", kCp); }, EIO},
        {FsCall::Rename, [&] { return platform::writeFileSafely(a, "new", kCp); }, EACCES},
        {FsCall::Rename, [&] { return fsys.renameFile(a, temp / "b.txt"); }, EACCES},
        {FsCall::Remove, [&] { return fsys.removeFile(a); }, EACCES},
        {FsCall::Copy, [&] { return fsys.copyFile(a, temp / "c.txt"); }, ENOSPC},
        {FsCall::MakeFolder, [&] { return fsys.createFolder(temp / "new/folder"); }, ENOSPC},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(FaultPlan::name(c.kind));
        // The plan is scoped to one loop pass and armed for the first call of c.kind, so the next
        // case starts with no fault in place.
        FaultPlan plan(c.kind, 1);
        // Cleared first, so that an errno left by an earlier case cannot satisfy the check below.
        errno = 0;
        EXPECT_FALSE(c.call());
        EXPECT_EQ(errno, c.error);
        EXPECT_TRUE(plan.fired());
        // Each failure must leave a.txt with its old bytes and as the folder's only entry, so that
        // no temporary or half-made file stays behind.
        EXPECT_EQ(readBytes(temp.path() / "a.txt"), "old");
        EXPECT_EQ(entryNames(temp.path()), std::vector<std::string>{"a.txt"});
    }
}

TEST(FaultPlanTest, SafeFileTellsWhyItFailedAndWhetherItHadOpened) {
    TempFolder temp;
    writeBytes(temp.path() / "t.dbf", "old");
    {
        FaultPlan plan(FsCall::Create, 1);
        platform::SafeFile file(temp / "t.dbf", kCp);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.error(), ENOSPC);
        EXPECT_FALSE(file.failedAfterOpening());
    }
    {
        // Failing the second write rather than the first lets the file open and one write succeed.
        // error() then gives ENOSPC, and failedAfterOpening() tells this case apart from a failure
        // at creation.
        FaultPlan plan(FsCall::Write, 2);
        platform::SafeFile file(temp / "t.dbf", kCp);
        ASSERT_TRUE(file.isOpen());
        // Written through the stream, as the DBF library writes: the failure
        // shows at the commit.
        const std::string bytes = largeContent();
        std::fwrite(bytes.data(), 1, bytes.size(), file.file());
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), ENOSPC);
        EXPECT_TRUE(file.failedAfterOpening());
    }
    {
        // A plan with no fault still counts every call, which the checks below read.
        FaultPlan plan;
        platform::SafeFile file(temp / "t.dbf", kCp);
        ASSERT_TRUE(file.write(largeContent()));
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(file.error(), 0);
        EXPECT_GT(plan.calls(FsCall::Write), 1) << "the stream's writes are counted one by one";
        EXPECT_EQ(plan.calls(FsCall::Create), 1);
        EXPECT_EQ(plan.calls(FsCall::Flush), 1);
        EXPECT_EQ(plan.calls(FsCall::Rename), 1);
    }
    // After two failed attempts and one good one, only the good content and only t.dbf remain, so
    // neither failure left a file of its own.
    EXPECT_EQ(readBytes(temp.path() / "t.dbf"), largeContent());
    EXPECT_EQ(entryNames(temp.path()), std::vector<std::string>{"t.dbf"});
}

// The sweep itself: operations with a known fault are caught, each with the
// rule it breaks.
TEST(FaultSweepTest, FindsEveryKindOfFault) {
    // One deliberately faulty operation, and a part of the first fault message that the sweep must
    // report for it.
    struct Case {
        std::string name;
        std::function<OperationOutcome(const fs::path &)> run;
        std::string expected; // part of the first fault reported
    };
    const platform::Fs fsys(kCp);
    const std::vector<Case> cases = {
        // Removes the old file first: a failed write loses it.
        {"remove then write",
         [&](const fs::path &root) {
             fsys.removeFile((root / "t.txt").string());
             return outcome(platform::writeFileSafely((root / "t.txt").string(), "new", kCp));
         },
         "t.txt is gone"},
        // Ignores the result of its write.
        {"silent",
         [&](const fs::path &root) {
             platform::writeFileSafely((root / "t.txt").string(), "new", kCp);
             return outcome(true);
         },
         "success reported"},
        // Fails without a word.
        {"mute",
         [&](const fs::path &root) {
             OperationOutcome result;
             result.succeeded = platform::writeFileSafely((root / "t.txt").string(), "new", kCp);
             return result;
         },
         "without telling the user"},
        // Copies and does not take the copy back when the source stays.
        {"move by copy",
         [&](const fs::path &root) {
             const bool copied = fsys.copyFile((root / "t.txt").string(), (root / "u.txt").string());
             return outcome(copied && fsys.removeFile((root / "t.txt").string()));
         },
         "t.txt is complete in 2 places"},
        // Leaves a file of its own behind.
        {"leftover",
         [&](const fs::path &root) {
             writeBytes(root / "t.key", "lock");
             const bool written = platform::writeFileSafely((root / "t.txt").string(), "new", kCp);
             if (written) fsys.removeFile((root / "t.key").string());
             return outcome(written);
         },
         "t.key is left behind"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteOperation operation;
        operation.name = c.name;
        operation.moves = true;
        // For each fresh root, prepare seeds t.txt with "old" and returns the step the sweep runs.
        // root is captured by value because the returned step is called after prepare has
        // returned.
        operation.prepare = [&](const fs::path &root) {
            writeBytes(root / "t.txt", "old");
            return [&, root] { return c.run(root); };
        };
        const platform::SweepReport report = platform::sweepWriteFailures(operation);
        // Each faulty operation must give at least one fault, and the first fault must name the
        // rule the case breaks.
        ASSERT_FALSE(report.faults.empty());
        EXPECT_NE(report.faults.front().find(c.expected), std::string::npos) << report.faults.front();
    }
}

// The platform's own writers, swept.
TEST(FaultSweepTest, PlatformWritersLoseNothing) {
    const platform::Fs fsys(kCp);
    // Turns a write into a prepare function. It seeds the root with a large t.txt and an INI file
    // that has a comment line, then returns a step that runs the write and wraps its result. The
    // write is captured by value, so the step does not depend on this call's arguments.
    const auto table = [](std::function<bool(const fs::path &)> write) {
        return [write](const fs::path &root) {
            writeBytes(root / "t.txt", largeContent());
            writeBytes(root / "f.ini", "; kept\r\n[grido]\r\nPointsLeft=5\r\n");
            return [write, root] { return outcome(write(root)); };
        };
    };
    const std::vector<WriteOperation> operations = {
        {"replace a file", table([](const fs::path &r) {
             return platform::writeFileSafely((r / "t.txt").string(), largeContent() + "more", kCp);
         })},
        {"copy over a file", table([&](const fs::path &r) {
             writeBytes(r / "u.txt", "source");
             return fsys.copyFile((r / "u.txt").string(), (r / "t.txt").string());
         })},
        {"rename a file", table([&](const fs::path &r) {
             return fsys.renameFile((r / "t.txt").string(), (r / "v.txt").string());
         }),
         WriteOperation::Steps::AllOrNothing, true},
        {"write an INI value", table([&](const fs::path &r) {
             return platform::IniFile::writeValue(fsys, (r / "f.ini").string(), "grido", "PointsUp", "7");
         })},
    };
    for (const WriteOperation &operation : operations) {
        const platform::SweepReport report = platform::sweepWriteFailures(operation);
        // A positive points() shows that the sweep found calls to fail, so the empty fault list
        // does not come from a sweep that did nothing.
        EXPECT_EQ(report.faults, std::vector<std::string>{});
        EXPECT_GT(report.points(), 0) << operation.name;
    }
}

} // namespace
