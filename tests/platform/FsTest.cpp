/*
 * Checks Fs, which takes paths as bytes in a code page, here windows-1250, while the names on disk
 * are UTF-8. Each test gets a fresh TempFolder; the fixture converts UTF-8 names under it to
 * code-page paths before passing them to Fs, and the assertions look at the disk directly through
 * std::filesystem and the helpers writeBytes, readBytes and entryNames. Tests cover copying,
 * making and removing folders, existence under a user who may not read, letter-case resolution of
 * names, renaming and pattern listing.
 */
#include "platform/Fs.h"
#include "platform/CodePage.h"

#include "AsOtherUser.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::CodePage;
using platform::Fs;

namespace {

class FsTest : public testing::Test {
protected:
    // A code-page path of an entry in the temporary folder.
    std::string path(const std::string &utf8Name) const {
        // The joined path is UTF-8 like the disk; converting it gives what callers of Fs pass, so
        // a Czech name reaches Fs as windows-1250 bytes.
        return platform::toCodePage(temp / utf8Name, CodePage::Windows1250);
    }

    TempFolder temp;
    Fs fs{CodePage::Windows1250};
};

TEST_F(FsTest, JoinUsesOneSlash) {
    EXPECT_EQ(Fs::join("/a/b", "c.dbf"), "/a/b/c.dbf");
    EXPECT_EQ(Fs::join("/a/b/", "c.dbf"), "/a/b/c.dbf");
    // An empty folder adds no separator and leaves the name relative.
    EXPECT_EQ(Fs::join("", "c.dbf"), "c.dbf");
}

TEST_F(FsTest, CopyReplacesTargetCompletelyAndKeepsModificationTime) {
    writeBytes(temp / "source.dbf", "new");
    writeBytes(temp / "target.dbf", "older and longer content");
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(48);
    // Dating the source two days back makes a kept time distinguishable from the time of the copy.
    fs::last_write_time(temp / "source.dbf", past);

    ASSERT_TRUE(fs.copyFile(path("source.dbf"), path("target.dbf")));
    EXPECT_EQ(readBytes(temp / "target.dbf"), "new");
    EXPECT_EQ(fs::last_write_time(temp / "target.dbf"), past);
    // Exactly two names remain, so copying leaves no other file behind.
    EXPECT_EQ(entryNames(temp.path()), (std::vector<std::string>{"source.dbf", "target.dbf"}));
}

TEST_F(FsTest, FailedCopyLeavesTargetAlone) {
    writeBytes(temp / "target.dbf", "keep");
    EXPECT_FALSE(fs.copyFile(path("missing.dbf"), path("target.dbf")));
    // A target in a folder that does not exist fails too.
    EXPECT_FALSE(fs.copyFile(path("target.dbf"), path("no folder/target.dbf")));
    fs::create_directory(temp / "folder");
    EXPECT_FALSE(fs.copyFile(path("folder"), path("target.dbf"))); // a folder is not a file to copy
    EXPECT_EQ(readBytes(temp / "target.dbf"), "keep");
    // None of the three failures created a file or touched the target.
    EXPECT_EQ(entryNames(temp.path()), (std::vector<std::string>{"folder", "target.dbf"}));
}

TEST_F(FsTest, CreateFolderMakesParentsAndAcceptsAnExistingFolder) {
    EXPECT_TRUE(fs.createFolder(path("a/b/c")));
    EXPECT_TRUE(fs::is_directory(temp / "a/b/c"));
    // A second call on an existing folder still succeeds.
    EXPECT_TRUE(fs.createFolder(path("a/b/c")));
    writeBytes(temp / "file", "x");
    // A file already holding the name makes it fail.
    EXPECT_FALSE(fs.createFolder(path("file")));
}

TEST_F(FsTest, RemoveFolderOnlyWhenEmptyRemoveTreeTakesEverything) {
    fs::create_directories(temp / "job/sub");
    writeBytes(temp / "job/sub/a.dwg", "x");
    // removeFolder refuses a folder with content and deletes none of it.
    EXPECT_FALSE(fs.removeFolder(path("job/sub")));
    EXPECT_TRUE(fs::exists(temp / "job/sub/a.dwg"));
    EXPECT_TRUE(fs.removeFile(path("job/sub/a.dwg")));
    // Removing something that is no longer there counts as failure.
    EXPECT_FALSE(fs.removeFile(path("job/sub/a.dwg")));
    EXPECT_TRUE(fs.removeFolder(path("job/sub")));
    EXPECT_FALSE(fs.removeFolder(path("job/sub")));

    fs::create_directories(temp / "tree/x/y");
    writeBytes(temp / "tree/x/y/z.txt", "x");
    EXPECT_TRUE(fs.removeFolderTree(path("tree")));
    EXPECT_FALSE(fs::exists(temp / "tree"));
    writeBytes(temp / "file.txt", "x");
    // removeFolderTree refuses a file and keeps it.
    EXPECT_FALSE(fs.removeFolderTree(path("file.txt")));
    EXPECT_TRUE(fs::exists(temp / "file.txt"));
}

// The file is there but this user may not read it: it does not count.
TEST_F(FsTest, AFileTheUserMayNotReadDoesNotExistForHim) {
    writeBytes(temp / "secret.dbf", "x");
    // With the folder open to everyone, only the file's own bits can deny reading.
    fs::permissions(temp.path(), fs::perms::all);
    // Not even the owner may read, so the check holds whether it runs as the owner or as nobody.
    fs::permissions(temp / "secret.dbf", fs::perms::owner_write);
    // The check reports failures as text, because gtest expectations inside the child process
    // would never reach this process.
    const std::string failures = testuser::runAsCheckingUser([&] {
        std::string what;
        if (fs.fileExists(path("secret.dbf"))) what += "an unreadable file exists; ";
        if (!fs.exists(path("secret.dbf"))) what += "the file is not there at all; ";
        return what;
    });
    EXPECT_EQ(failures, "");
}

TEST_F(FsTest, FileExistsMeansReadableFile) {
    writeBytes(temp / "a.txt", "abc");
    fs::create_directory(temp / "folder");
    EXPECT_TRUE(fs.fileExists(path("a.txt")));
    EXPECT_FALSE(fs.fileExists(path("folder")));
    EXPECT_FALSE(fs.fileExists(path("b.txt")));
    EXPECT_TRUE(fs.exists(path("folder")));
    EXPECT_TRUE(fs.isFolder(path("folder")));
    EXPECT_FALSE(fs.isFolder(path("a.txt")));
    // A missing file has no size, not a size of zero.
    EXPECT_EQ(fs.fileSize(path("a.txt")), 3u);
    EXPECT_EQ(fs.fileSize(path("b.txt")), std::nullopt);
    EXPECT_EQ(fs.readFile(path("a.txt")), "abc");
}

// An installation copied from Windows: names on disk differ in letter case
// from the names the catalogue builds.
TEST_F(FsTest, ResolveCaseFindsEntriesWhateverTheirLetterCase) {
    fs::create_directories(temp / "Working/A12");
    writeBytes(temp / "Working/A12/A12I101.Dwg", "drawing");
    writeBytes(temp / "Working/A12/Výkres Žluťoučký.DWG", "czech");

    // Each part of the path is matched, ignoring letter case, among the entries of the folder
    // resolved before it.
    EXPECT_EQ(fs.resolveCase(path("working/a12/a12i101.dwg")), path("Working/A12/A12I101.Dwg"));
    // Code-page letters: "výkres žluťoučký.dwg" in windows-1250.
    EXPECT_EQ(fs.resolveCase(path("WORKING/a12/VÝKRES ŽLUŤOUČKÝ.dwg")),
              path("Working/A12/Výkres Žluťoučký.DWG"));
    // Missing parts stay as written, existing folders before them resolve.
    EXPECT_EQ(fs.resolveCase(path("working/a12/New/x.dwg")), path("Working/A12/New/x.dwg"));
    // An exact match wins over a case variant.
    writeBytes(temp / "Working/A12/a12i101.dwg", "other");
    // With two case variants present, the exact spelling is chosen.
    EXPECT_EQ(fs.resolveCase(path("Working/A12/a12i101.dwg")), path("Working/A12/a12i101.dwg"));

    // Reading, copying and existence checks resolve letter case themselves, so Windows-style names
    // reach the real files.
    EXPECT_TRUE(fs.fileExists(path("working/A12/výkres žluťoučký.dwg")));
    EXPECT_EQ(fs.readFile(path("WORKING/A12/A12I101.DWG")), "drawing");
    EXPECT_TRUE(fs.copyFile(path("working/a12/A12I101.DWG"), path("working/a12/copy.dwg")));
    EXPECT_EQ(readBytes(temp / "Working/A12/copy.dwg"), "drawing");
}

TEST_F(FsTest, CopyOntoACaseVariantReplacesTheExistingFile) {
    writeBytes(temp / "Grido.INI", "old");
    writeBytes(temp / "src", "new");
    // The target resolves to Grido.INI, so its content is replaced and no second file appears.
    ASSERT_TRUE(fs.copyFile(path("src"), path("grido.ini")));
    EXPECT_EQ(readBytes(temp / "Grido.INI"), "new");
    EXPECT_EQ(entryNames(temp.path()), (std::vector<std::string>{"Grido.INI", "src"}));
}

TEST_F(FsTest, RenameNeverReplacesAnExistingTarget) {
    writeBytes(temp / "a.txt", "a");
    writeBytes(temp / "B.txt", "b");
    EXPECT_FALSE(fs.renameFile(path("a.txt"), path("B.txt")));
    // A target differing only in case also counts as existing.
    EXPECT_FALSE(fs.renameFile(path("a.txt"), path("b.TXT")));
    EXPECT_EQ(readBytes(temp / "B.txt"), "b");

    // Changing only the letter case of the same file is allowed, although the target matches the
    // source ignoring case.
    EXPECT_TRUE(fs.renameFile(path("a.txt"), path("A.TXT"))); // letter case only
    EXPECT_EQ(entryNames(temp.path()), (std::vector<std::string>{"A.TXT", "B.txt"}));

    fs::create_directory(temp / "Sub");
    // "sub" resolves to the existing "Sub", so the file moves into it.
    EXPECT_TRUE(fs.renameFile(path("a.txt"), path("sub/moved.txt")));
    EXPECT_EQ(readBytes(temp / "Sub/moved.txt"), "a");
    // After the move the source is gone, so renaming it fails.
    EXPECT_FALSE(fs.renameFile(path("a.txt"), path("again.txt")));
}

TEST_F(FsTest, ListMatchesWindowsPatternsAndSortsNames) {
    for (const char *name : {"a12_doc.dbf", "A12_PROJ.DBF", "a12I101.dwg", "readme", "ab_x.dbf"})
        writeBytes(temp / name, "x");
    fs::create_directory(temp / "A12");
    EXPECT_EQ(fs.list(path(""), "???_*.dbf"), (std::vector<std::string>{"A12_PROJ.DBF", "a12_doc.dbf"}));
    // As on Windows, "*.*" also matches names without a dot and folders: all six entries.
    EXPECT_EQ(fs.list(path(""), "*.*").size(), 6u);
    // "*." matches only names without a dot, files and folders alike.
    EXPECT_EQ(fs.list(path(""), "*."), (std::vector<std::string>{"A12", "readme"}));
    EXPECT_EQ(fs.list(path(""), "*.", Fs::EntryKind::Files), std::vector<std::string>{"readme"});
    EXPECT_EQ(fs.list(path(""), "*", Fs::EntryKind::Folders), std::vector<std::string>{"A12"});
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(fs.list(path("missing"), "*.*").empty());
}

TEST_F(FsTest, ListGivesNamesInTheCodePageAndSkipsNamesItCannotSpell) {
    writeBytes(temp / "čáp.txt", "x");
    writeBytes(temp / "日本.txt", "x");
    // The Czech name comes back in windows-1250 bytes; the name windows-1250 cannot spell is
    // skipped.
    EXPECT_EQ(fs.list(path(""), "*.txt"), std::vector<std::string>{"\xE8\xE1p.txt"});
    const Fs english(CodePage::Windows1252);
    // Listing skips rather than falls back to base letters, since a name with substituted letters
    // would not name the file on disk.
    EXPECT_TRUE(
        english.list(platform::toCodePage(temp.path().string(), CodePage::Windows1252), "*.txt").empty());
}

} // namespace
