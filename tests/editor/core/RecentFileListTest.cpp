// The recent-file list kept in "Grido.ini".

#include "EditorTestSupport.h"

#include "editor/core/RecentFileList.h"
#include "platform/testing/FaultPlan.h"
#include "platform/testing/FaultSweep.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using editor::RecentFileList;

namespace {

// Reads the list back from the file through a fresh RecentFileList, so a test sees what was
// written to disk rather than the list held in memory.
std::vector<std::string> reread(const std::string &ini) {
    RecentFileList list(ini, platform::CodePage::Windows1250);
    list.read();
    return list.files();
}

} // namespace

TEST(RecentFileList, KeepsTheNewestFourAndTheRestOfTheFile) {
    editortest::TempDir dir;
    const std::string ini = dir.file("Grido.ini");
    editortest::writeFile(ini, "[grido]\r\nPointsLeft=70\r\nFileHelp=/d/menu.mnu\r\n");
    RecentFileList list(ini, platform::CodePage::Windows1250);
    list.read();
    // The file has a [grido] section but no list yet, so read() leaves files() empty.
    EXPECT_TRUE(list.files().empty());
    // Trace: after a to e the list is e, d, c, b, because only four are kept and a falls off;
    // adding c again moves it to the front without a duplicate, giving c, e, d, b.
    for (const char *path : {"/d/a.dbf", "/d/b.dbf", "/d/c.dbf", "/d/d.dbf", "/d/e.dbf", "/d/c.dbf"})
        list.add(path);
    const std::vector<std::string> expected = {"/d/c.dbf", "/d/e.dbf", "/d/d.dbf", "/d/b.dbf"};
    EXPECT_EQ(list.files(), expected);
    EXPECT_EQ(reread(ini), expected);

    const std::string text = editortest::readFile(ini);
    // rfind with position 0 matches only at the start, so the hand-written section must still open
    // the file unchanged.
    EXPECT_EQ(text.rfind("[grido]\r\nPointsLeft=70\r\nFileHelp=/d/menu.mnu\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("[Recent File List]\r\nFile1=/d/c.dbf\r\nFile2=/d/e.dbf\r\n"), std::string::npos)
        << text;
}

TEST(RecentFileList, RemovesAFileAndRereadsTheList) {
    editortest::TempDir dir;
    const std::string ini = dir.file("Grido.ini");
    RecentFileList list(ini, platform::CodePage::Windows1250);
    for (const char *path : {"/d/a.dbf", "/d/b.dbf", "/d/c.dbf"})
        list.add(path);
    list.remove("/d/b.dbf");
    // Removing a path that is not in the list changes nothing.
    list.remove("/d/missing.dbf");
    const std::vector<std::string> expected = {"/d/c.dbf", "/d/a.dbf"};
    EXPECT_EQ(list.files(), expected);
    // The freed place is written empty, so no stale entry comes back.
    EXPECT_EQ(reread(ini), expected);
}

// Every failure of the write keeps "Grido.ini" as it was and is told; a
// second failure in the same run is not told again.
TEST(RecentFileList, AFailedWriteIsToldOnceAndKeepsTheFile) {
    platform::WriteOperation operation;
    operation.name = "Grido.ini: the recent-file list";
    operation.prepare = [](const std::filesystem::path &root) {
        const std::string ini = (root / "Grido.ini").string();
        editortest::writeFile(ini, "; by hand\r\n[grido]\r\nPointsLeft=70\r\n");
        auto ui = std::make_shared<platform::ScriptedUi>();
        auto list = std::make_shared<RecentFileList>(ini, platform::CodePage::Windows1250);
        list->tellFailuresTo(*ui);
        return [ui, list] {
            platform::OperationOutcome outcome;
            // add reports whether the write went through; the messages told through the scripted
            // UI are collected so the sweep can compare them.
            outcome.succeeded = list->add("/d/a.dbf");
            for (const auto &message : ui->messages())
                outcome.told.push_back(message.text);
            return outcome;
        };
    };
    const platform::SweepReport report = platform::sweepWriteFailures(operation);
    EXPECT_EQ(report.faults, std::vector<std::string>{});
    std::cout << platform::describe(operation.name, report) << std::endl;

    editortest::TempDir dir;
    platform::ScriptedUi ui;
    RecentFileList list(dir.file("Grido.ini"), platform::CodePage::Windows1250);
    list.tellFailuresTo(ui);
    for (const char *path : {"/d/a.dbf", "/d/b.dbf"}) {
        // The plan lives for one pass of the loop, so both adds fail, yet only the first failure
        // is told.
        platform::FaultPlan plan(platform::FsCall::Create, 1);
        EXPECT_FALSE(list.add(path));
    }
    EXPECT_EQ(ui.messages().size(), 1u);
    // With no plan in force, the write goes through again.
    EXPECT_TRUE(list.add("/d/c.dbf"));
}
