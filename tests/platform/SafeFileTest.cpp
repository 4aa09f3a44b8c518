#include "platform/SafeFile.h"

#include "AsOtherUser.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;
namespace fs = std::filesystem;
using platform::CodePage;
using platform::SafeFile;

namespace {

const std::string oldContent = "old content\r\n\x8A\x9E\x00 binary"s;

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override {
        writeBytes(target, oldContent);
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }

    void expectOldFileUntouched() const {
        EXPECT_EQ(readBytes(target), oldContent);
        EXPECT_EQ(entryNames(temp.path()), std::vector<std::string>{"table.dbf"})
            << "temporary file left behind";
    }

    TempFolder temp;
    fs::path target = temp.path() / "table.dbf";
    std::string targetPath = target.string();
};

TEST_F(SafeFileTest, CommitReplacesTheFileAndKeepsItsPermissions) {
    SafeFile file(targetPath, CodePage::Windows1250);
    ASSERT_TRUE(file.isOpen());
    std::fputs("written through FILE*;", file.file());
    ASSERT_TRUE(file.write("and through write()"));
    EXPECT_EQ(readBytes(target), oldContent) << "the target changes only at commit";
    ASSERT_TRUE(file.commit());

    EXPECT_EQ(readBytes(target), "written through FILE*;and through write()");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entryNames(temp.path()), std::vector<std::string>{"table.dbf"});
    EXPECT_FALSE(file.commit()) << "a SafeFile commits once";
}

TEST_F(SafeFileTest, WithoutCommitTheOldFileStays) {
    {
        SafeFile file(targetPath, CodePage::Windows1250);
        ASSERT_TRUE(file.write("half a table"));
    }
    expectOldFileUntouched();

    SafeFile discarded(targetPath, CodePage::Windows1250);
    discarded.write("x");
    discarded.discard();
    EXPECT_FALSE(discarded.commit());
    expectOldFileUntouched();
}

// A disk that fills up part-way: the file size limit makes the operating
// system refuse writes past 1000 bytes. The writer ignores the results of its
// writes, like a library that writes through FILE*; the failure must still be
// noticed at commit. Runs in a child process so the limit stays there.
TEST_F(SafeFileTest, WriteFailingPartWayLeavesTheOldFileByteIdentical) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        SafeFile file(targetPath, CodePage::Windows1250);
        for (int i = 0; i < 500; ++i)
            std::fputs("0123456789", file.file());
        _exit(file.commit() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "commit reported success although writes failed";
    expectOldFileUntouched();
}

TEST_F(SafeFileTest, NewFileInAFolderWhereNothingCanBeCreatedFails) {
    testuser::giveToCheckingUser(temp.path());
    fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const std::string newPath = (temp.path() / "new.dbf").string();
    const std::string failures = testuser::runAsCheckingUser([&] {
        SafeFile file(newPath, CodePage::Windows1250);
        std::string errors;
        if (file.isOpen()) errors += "a file opened in a folder where none can be created; ";
        if (file.write("x") || file.commit()) errors += "writing reported success; ";
        return errors;
    });
    fs::permissions(temp.path(), fs::perms::owner_all);
    EXPECT_EQ(failures, "");
    expectOldFileUntouched();
}

TEST_F(SafeFileTest, MissingFolderFails) {
    EXPECT_FALSE(
        platform::writeFileSafely((temp.path() / "no folder/x.txt").string(), "x", CodePage::Windows1250));
    expectOldFileUntouched();
}

// The final rename fails when the target is a folder: the folder stays and
// the temporary file goes.
TEST_F(SafeFileTest, FailedRenameRemovesTheTemporaryFile) {
    fs::create_directory(temp.path() / "folder");
    writeBytes(temp.path() / "folder/inside", "x");
    EXPECT_FALSE(platform::writeFileSafely((temp.path() / "folder").string(), "new", CodePage::Windows1250));
    EXPECT_EQ(entryNames(temp.path()), (std::vector<std::string>{"folder", "table.dbf"}));
    EXPECT_EQ(readBytes(temp.path() / "folder/inside"), "x");
}

TEST_F(SafeFileTest, NewFileAndSymbolicLinkTarget) {
    ASSERT_TRUE(
        platform::writeFileSafely((temp.path() / "new.ini").string(), "a=1\r\n", CodePage::Windows1250));
    EXPECT_EQ(readBytes(temp.path() / "new.ini"), "a=1\r\n");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(temp.path() / "new.ini").permissions()), 0666 & ~mask);

    fs::create_symlink("table.dbf", temp.path() / "link.dbf");
    ASSERT_TRUE(
        platform::writeFileSafely((temp.path() / "link.dbf").string(), "via link", CodePage::Windows1250));
    EXPECT_TRUE(fs::is_symlink(temp.path() / "link.dbf"));
    EXPECT_EQ(readBytes(target), "via link");
}

// Rewrites as the user would make them by hand, run as a user whom the
// permission bits bind (see AsOtherUser.h). The table sits in the folder
// "shared"; each case sets up who owns what and which bits are set.
class SafeFilePermissionTest : public testing::Test {
protected:
    void SetUp() override {
        testuser::giveToCheckingUser(temp.path());
        fs::create_directory(shared);
        writeBytes(table, oldContent);
    }
    void TearDown() override {
        fs::permissions(shared, fs::perms::owner_all);
        fs::permissions(table, fs::perms::owner_read | fs::perms::owner_write);
    }

    // Writes `content` as the checking user; the text of what went wrong.
    std::string writeAsUser(const std::string &content, bool expectWritten,
                            SafeFile::Method expectedMethod) const {
        const std::string path = table.string();
        return testuser::runAsCheckingUser([&] {
            std::string errors;
            SafeFile file(path, CodePage::Windows1250);
            if (file.isOpen() != expectWritten) errors += expectWritten ? "refused; " : "opened; ";
            if (expectWritten && file.method() != expectedMethod) errors += "wrong method; ";
            const bool written = file.write(content) && file.commit();
            if (written != expectWritten) errors += written ? "written; " : "not written; ";
            return errors;
        });
    }

    struct stat statOf(const fs::path &path) const {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st;
    }

    TempFolder temp;
    fs::path shared = temp.path() / "shared";
    fs::path table = shared / "table.dbf";
};

constexpr fs::perms kFolderOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kFolderClosed = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadWrite =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

// A table its owner made read-only, and a table of another user that this
// user may only read, in a folder where this user may create and rename
// files: the rename would replace them, the user could not. Refused, the
// table byte-identical, nothing left in the folder.
TEST_F(SafeFilePermissionTest, ATargetTheUserMayNotWriteIsRefusedAndKeptByteIdentical) {
    testuser::giveToCheckingUser(shared);
    fs::permissions(shared, kFolderOpen);
    testuser::giveToCheckingUser(table);
    fs::permissions(table, kReadOnly);
    EXPECT_EQ(writeAsUser("new content", false, SafeFile::Method::Replace), "");
    EXPECT_EQ(readBytes(table), oldContent);
    EXPECT_EQ(entryNames(shared), std::vector<std::string>{"table.dbf"});

    if (!testuser::isSuperuser()) GTEST_SKIP() << "a file of another user needs the superuser to set up";
    ::chown(table.c_str(), 0, 0);
    fs::permissions(table, kReadWrite);
    EXPECT_EQ(writeAsUser("new content", false, SafeFile::Method::Replace), "");
    EXPECT_EQ(readBytes(table), oldContent);
    EXPECT_EQ(statOf(table).st_uid, 0u);
    EXPECT_EQ(entryNames(shared), std::vector<std::string>{"table.dbf"});
}

// A writable table in a folder the user may not write: no file can be
// created beside it, so it is written in place; longer and shorter content
// both come out exactly, the file stays the same file with its owner and
// permissions.
TEST_F(SafeFilePermissionTest, AWritableTargetInAClosedFolderIsWrittenInPlace) {
    testuser::giveToCheckingUser(table);
    fs::permissions(table, kReadWrite);
    fs::permissions(shared, kFolderClosed);
    const ino_t inode = statOf(table).st_ino;
    for (const std::string &content : {oldContent + std::string(100000, 'x'), "short"s}) {
        EXPECT_EQ(writeAsUser(content, true, SafeFile::Method::InPlace), "");
        EXPECT_EQ(readBytes(table), content);
        EXPECT_EQ(statOf(table).st_ino, inode);
        EXPECT_EQ(statOf(table).st_uid, testuser::checkingUser());
        EXPECT_EQ(fs::status(table).permissions(), kReadWrite);
    }
    EXPECT_EQ(entryNames(shared), std::vector<std::string>{"table.dbf"});
}

// The disk fills up (a file size limit) while a table in a closed folder is
// rewritten with longer content: the space is reserved before any old byte
// is overwritten, so the failure leaves the table byte-identical.
TEST_F(SafeFilePermissionTest, AFullDiskInPlaceLeavesTheTargetByteIdentical) {
    testuser::giveToCheckingUser(table);
    fs::permissions(table, kReadWrite);
    fs::permissions(shared, kFolderClosed);
    const std::string path = table.string();
    const std::string failures = testuser::runAsCheckingUser([&] {
        SafeFile file(path, CodePage::Windows1250);
        file.write(std::string(5000, 'n'));
        std::fflush(file.file());
        // The content is staged; from here on no file may grow past 1000 bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        return file.commit() ? "commit reported success; "s : ""s;
    });
    EXPECT_EQ(failures, "");
    EXPECT_EQ(readBytes(table), oldContent);
}

// A table with a second hard link: a rename would leave the other name with
// the old content. Both names show the new content and stay one file.
TEST_F(SafeFilePermissionTest, AHardLinkedTargetKeepsItsLinks) {
    testuser::giveToCheckingUser(shared);
    fs::permissions(shared, kFolderOpen);
    testuser::giveToCheckingUser(table);
    fs::create_hard_link(table, shared / "other name.dbf");
    EXPECT_EQ(writeAsUser("new content", true, SafeFile::Method::InPlace), "");
    EXPECT_EQ(readBytes(table), "new content");
    EXPECT_EQ(readBytes(shared / "other name.dbf"), "new content");
    EXPECT_EQ(statOf(table).st_nlink, 2u);
    EXPECT_EQ(entryNames(shared), (std::vector<std::string>{"other name.dbf", "table.dbf"}));
}

// Another user's table that this user may write (group or world writable):
// a rename would make it this user's; written in place it stays theirs.
TEST_F(SafeFilePermissionTest, AWritableTableOfAnotherUserStaysTheirs) {
    if (!testuser::isSuperuser()) GTEST_SKIP() << "a file of another user needs the superuser to set up";
    testuser::giveToCheckingUser(shared);
    fs::permissions(shared, kFolderOpen);
    fs::permissions(table, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                               fs::perms::others_write);
    EXPECT_EQ(writeAsUser("new content", true, SafeFile::Method::InPlace), "");
    EXPECT_EQ(readBytes(table), "new content");
    EXPECT_EQ(statOf(table).st_uid, 0u);
}

} // namespace
