/*
 * Tests makeNewFilesAsCopies, which for each source and target pair creates the target as a copy
 * of the source only when the target does not exist yet, returning one bool per pair in the same
 * order.
 */
#include "TempFolder.h"

#include "platform/NewFiles.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
constexpr platform::CodePage kCp = platform::CodePage::Windows1250;

TEST(NewFiles, MakesMissingCopiesKeepsExistingFilesAndLeavesNothingElse) {
    TempFolder folder;
    writeBytes(folder.path() / "template.dbf", "template");
    writeBytes(folder.path() / "kept.dbf", "filled by someone else");
    // The template's time is set a day back, so a copy stamped with the current time would not
    // match it.
    const auto old = fs::last_write_time(folder.path() / "template.dbf") - std::chrono::hours(24);
    fs::last_write_time(folder.path() / "template.dbf", old);

    const std::vector<platform::NewFileCopy> copies = {
        {folder / "template.dbf", folder / "a.dbf"},
        {folder / "template.dbf", folder / "kept.dbf"},
        {folder / "missing.dbf", folder / "b.dbf"},
        {folder / "template.dbf", folder / "c.dbf"},
    };
    // kept.dbf reports true although it is not copied, because it already exists; b.dbf reports
    // false because its source is missing.
    EXPECT_EQ(platform::makeNewFilesAsCopies(copies, kCp), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(readBytes(folder.path() / "a.dbf"), "template");
    EXPECT_EQ(readBytes(folder.path() / "c.dbf"), "template");
    EXPECT_EQ(readBytes(folder.path() / "kept.dbf"), "filled by someone else");
    // A copy keeps the time of its source, as every copy of the program does.
    EXPECT_EQ(fs::last_write_time(folder.path() / "a.dbf"), old);
    EXPECT_EQ(entryNames(folder.path()),
              (std::vector<std::string>{"a.dbf", "c.dbf", "kept.dbf", "template.dbf"}));
}

TEST(NewFiles, NothingToMakeTouchesNothing) {
    TempFolder folder;
    writeBytes(folder.path() / "there.dbf", "x");
    // An existing target counts as success even when its source is missing; an empty list gives an
    // empty result.
    EXPECT_EQ(platform::makeNewFilesAsCopies({{folder / "none.dbf", folder / "there.dbf"}}, kCp),
              (std::vector<bool>{true}));
    EXPECT_TRUE(platform::makeNewFilesAsCopies({}, kCp).empty());
    EXPECT_EQ(entryNames(folder.path()), (std::vector<std::string>{"there.dbf"}));
}

} // namespace
