/*
 * Tests the file-transfer helpers on a temporary folder tree. copyFiles and deleteFiles select
 * source files by a Windows-style wildcard in the last part of the path, and FileTransfer plans a
 * step and then moves it, reporting how many files matched and how many were copied. The fixture
 * fills the from folder with file names of mixed letter case plus a subfolder named sub.dwg, so
 * the patterns must match without regard to case and must skip folders.
 */
#include "tests/manager/catalogue/CatalogueFixture.h"

#include "manager/archive/FileTransfer.h"

#include <tuple>

using namespace manager;
using namespace catalogue_test;

namespace {

class FileTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "transfer-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the buffer then holds the path of the created
        // folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char *name :
             {"A12_doc.dbf", "A12_proj.dbf", "a12I101.dwg", "A12I102.DWG", "readme", "_project.dbf"})
            writeBytes(root_ / "from" / name, std::string("bytes of ") + name);
        // A folder whose name matches *.dwg checks that only regular files are selected.
        fs::create_directories(root_ / "from" / "sub.dwg");
        fs::create_directories(root_ / "to");
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string from(const std::string &pattern) const { return (root_ / "from").string() + "/" + pattern; }
    std::vector<std::string> namesIn(const char *folder) const {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(root_ / folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
    platform::Fs fs_{platform::CodePage::Windows1250};
};

TEST_F(FileTransferTest, CopyFilesSelectsFilesWithWindowsWildcards) {
    const std::tuple<const char *, std::vector<std::string>> cases[] = {
        {"*.*", {"A12I102.DWG", "A12_doc.dbf", "A12_proj.dbf", "_project.dbf", "a12I101.dwg", "readme"}},
        {"*.dwg", {"A12I102.DWG", "a12I101.dwg"}},
        {"???_*.dbf", {"A12_doc.dbf", "A12_proj.dbf"}},
        {"???i*.*", {"A12I102.DWG", "a12I101.dwg"}},
        {"*.", {"readme"}},
        {"_project.dbf", {"_project.dbf"}},
        {"*.rtf", {}},
    };
    for (const auto &[pattern, expected] : cases) {
        SCOPED_TRACE(pattern);
        fs::remove_all(root_ / "to");
        fs::create_directories(root_ / "to");
        // The name part of the target is ignored: files keep their own names.
        EXPECT_EQ(copyFiles(fs_, from(pattern), (root_ / "to" / "ignored.txt").string()), !expected.empty());
        EXPECT_EQ(namesIn("to"), expected);
        for (const std::string &name : expected)
            EXPECT_EQ(readBytes(root_ / "to" / name), "bytes of " + name);
    }
}

TEST_F(FileTransferTest, CopyFilesOverwritesAndFailsIntoAMissingFolder) {
    // A longer existing target checks that overwriting truncates it.
    writeBytes(root_ / "to" / "readme", "old and longer content");
    EXPECT_TRUE(copyFiles(fs_, from("readme"), (root_ / "to").string() + "/"));
    EXPECT_EQ(readBytes(root_ / "to" / "readme"), "bytes of readme");
    // The missing target folder is not created, so the copy fails.
    EXPECT_FALSE(copyFiles(fs_, from("readme"), (root_ / "missing" / "*.*").string()));
    EXPECT_FALSE(fs::exists(root_ / "missing"));
}

TEST_F(FileTransferTest, DeleteFilesDeletesOnlyMatchingFiles) {
    EXPECT_TRUE(deleteFiles(fs_, from("*.dwg")));
    EXPECT_EQ(namesIn("from"),
              (std::vector<std::string>{"A12_doc.dbf", "A12_proj.dbf", "_project.dbf", "readme", "sub.dwg"}));
    // A second delete finds nothing and reports false.
    EXPECT_FALSE(deleteFiles(fs_, from("*.dwg")));
    EXPECT_TRUE(deleteFiles(fs_, from("*.*")));
    // The subfolder sub.dwg survives even *.*, since only files are deleted.
    EXPECT_EQ(namesIn("from"), (std::vector<std::string>{"sub.dwg"}));
}

TEST_F(FileTransferTest, AMoveKeepsEachFileWhoseCopyFailed) {
    // A folder in the way of one target makes that one copy fail.
    fs::create_directories(root_ / "to" / "a12I101.dwg");
    FileTransfer transfer(fs_, nullProgress());
    const TransferStep step = transfer.plan(from("*.dwg"), (root_ / "to" / "*.*").string());
    const TransferResult result = transfer.move(step);
    // Both drawings matched but only one was copied, so the move is incomplete and the source of
    // the failed copy is kept.
    EXPECT_EQ(result.matched, 2u);
    EXPECT_EQ(result.copied, 1u);
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(readBytes(root_ / "from" / "a12I101.dwg"), "bytes of a12I101.dwg");
    EXPECT_FALSE(fs::exists(root_ / "from" / "A12I102.DWG"));
    EXPECT_EQ(readBytes(root_ / "to" / "A12I102.DWG"), "bytes of A12I102.DWG");
}

} // namespace
