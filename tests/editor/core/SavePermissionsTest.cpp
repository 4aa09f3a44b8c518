// Saving a table as a user whom the permission bits bind (see
// tests/platform/AsOtherUser.h): what the user may not write is refused with
// the open-failure message and stays byte-identical; a writable table in a
// folder the user may not write is saved.

#include "EditorTestSupport.h"

#include "editor/core/EditorDocument.h"
#include "platform/testing/ScriptedUi.h"
#include "tests/platform/AsOtherUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr auto cp = platform::CodePage::Windows1250;

class SavePermissionsTest : public ::testing::Test {
protected:
    SavePermissionsTest() {
        fs::create_directory(folder);
        original = editortest::writeTable(table, editortest::layoutOf({"A:C:3", "N:N:5:1"}),
                                          {{"a1", "1"}, {"a2", "2"}});
    }
    ~SavePermissionsTest() override { fs::permissions(folder, fs::perms::owner_all); }

    // Opens the table as the checking user, changes a cell and saves; returns
    // what went wrong compared with `expectSaved` and the messages expected.
    std::string editAndSave(bool expectSaved, const std::vector<std::string> &expectedMessages) const {
        const std::string path = table;
        const std::string home = dir.path();
        return testuser::runAsCheckingUser([&] {
            platform::ScriptedUi ui;
            std::string errors;
            {
                editor::EditorDocument doc(ui, home, cp);
                if (!doc.loadTable(path)) return std::string("not loaded; ");
                doc.model().typeText("new");
                if (doc.save() != expectSaved)
                    errors += expectSaved ? "save failed; " : "save reported success; ";
            }
            std::vector<std::string> seen;
            for (const auto &message : ui.messages())
                seen.push_back(message.text);
            if (seen != expectedMessages) {
                errors += "messages:";
                for (const std::string &text : seen)
                    errors += " [" + platform::toUtf8(text, cp) + "]";
            }
            return errors;
        });
    }

    std::string openFailed(const std::string &path) const {
        return platform::toCodePage("Nelze otevřít soubor " + path + " v režimu wb !", cp);
    }

    editortest::TempDir dir;
    std::string folder = dir.file("shared");
    std::string table = dir.file("shared/table.dbf");
    std::string original;
};

} // namespace

// The owner made the table read-only; the folder is the user's. Until now
// the save renamed a new file over it without a word.
TEST_F(SavePermissionsTest, AReadOnlyTableIsRefusedWithTheOpenFailureMessage) {
    testuser::giveToCheckingUser(folder);
    testuser::giveToCheckingUser(table);
    fs::permissions(table, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_EQ(editAndSave(false, {openFailed(table)}), "");
    EXPECT_EQ(editortest::readFile(table), original);
    EXPECT_FALSE(editortest::fileExists(dir.file("shared/table.key"))) << "the lock outlived the editor";
}

// The table is the user's, the folder is not writable: no lock file can be
// made (said once at loading and once at saving), but the table is saved.
TEST_F(SavePermissionsTest, AWritableTableInAClosedFolderIsSaved) {
    testuser::giveToCheckingUser(table);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string lock = dir.file("shared/table.key");

    EXPECT_EQ(editAndSave(true, {openFailed(lock), openFailed(lock)}), "");
    const std::string saved = editortest::readFile(table);
    ASSERT_EQ(saved.size(), original.size());
    EXPECT_EQ(saved.substr(saved.size() - 2 * 9 + 1, 3), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
