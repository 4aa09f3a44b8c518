/*
 * Tests the functions that derive folders from environment variables: the Windows folder and
 * system folder, the default archive folder, and the system temporary folder. The fixture saves
 * four variables, points HOME into the temp folder and unsets the others, then restores the saved
 * values in TearDown, so no test sees another test's settings.
 */
#include "platform/SystemFolders.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using platform::CodePage;

namespace {

// Sets the variables the folders come from for one test and puts back the
// values the test started with.
class SystemFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "KOLBIN_WINDOWS_DIR", "TMPDIR"}) {
            const char *value = std::getenv(name);
            // nullopt marks an unset variable, so TearDown can tell it apart from an empty one.
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        setenv("HOME", (temp / "home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("KOLBIN_WINDOWS_DIR");
        unsetenv("TMPDIR");
    }
    void TearDown() override {
        for (const auto &[name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    TempFolder temp;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SystemFoldersTest, VariableNamesTheWindowsFolderWhichIsCreated) {
    // The trailing slash is dropped from the result, and the missing folder is created.
    setenv("KOLBIN_WINDOWS_DIR", (temp / "win dir/").c_str(), 1);
    EXPECT_EQ(platform::windowsFolder(CodePage::Windows1250), temp / "win dir");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "win dir"));
    // The system folder is the same folder.
    EXPECT_EQ(platform::windowsSystemFolder(CodePage::Windows1250), temp / "win dir");
}

TEST_F(SystemFoldersTest, WithoutVariableTheFolderIsInTheUsersConfiguration) {
    EXPECT_EQ(platform::windowsFolder(CodePage::Windows1250), temp / "home/.config/Kolbin 92");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "home/.config/Kolbin 92"));
    setenv("XDG_CONFIG_HOME", (temp / "config").c_str(), 1);
    // An empty folder variable counts as unset, and XDG_CONFIG_HOME takes the place of
    // HOME/.config.
    setenv("KOLBIN_WINDOWS_DIR", "", 1);
    EXPECT_EQ(platform::windowsFolder(CodePage::Windows1250), temp / "config/Kolbin 92");
}

TEST_F(SystemFoldersTest, ArchiveFolderIsInTheHomeFolder) {
    EXPECT_EQ(platform::defaultArchiveFolder(CodePage::Windows1250), temp / "home/Archiv");
    // With non-ASCII letters in HOME, the result equals the path converted by toCodePage, so
    // returned paths are in code-page bytes.
    setenv("HOME", (temp / "Žluťoučký").c_str(), 1);
    EXPECT_EQ(platform::defaultArchiveFolder(CodePage::Windows1250),
              platform::toCodePage(temp / "Žluťoučký/Archiv", CodePage::Windows1250));
}

TEST_F(SystemFoldersTest, TemporaryFolderFollowsTheVariable) {
    std::filesystem::create_directories(temp.path() / "tmp dir");
    setenv("TMPDIR", (temp / "tmp dir/").c_str(), 1);
    EXPECT_EQ(platform::systemTemporaryFolder(CodePage::Windows1250), temp / "tmp dir");
    // A TMPDIR that names a missing folder falls back to /tmp.
    setenv("TMPDIR", (temp / "missing").c_str(), 1);
    EXPECT_EQ(platform::systemTemporaryFolder(CodePage::Windows1250), "/tmp");
}

} // namespace
