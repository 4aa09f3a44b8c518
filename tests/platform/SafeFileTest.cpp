#include "platform/SafeFile.h"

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

TEST_F(SafeFileTest, FolderWhereNothingCanBeCreatedFailsWithoutTouchingTheTarget) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    SafeFile file(targetPath, CodePage::Windows1250);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
    fs::permissions(temp.path(), fs::perms::owner_all);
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

} // namespace
