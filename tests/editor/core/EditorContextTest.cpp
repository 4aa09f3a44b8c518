// Grido's start-up context (settings, recent files and the document, built
// once), the window's command line, and the file commands that keep the
// recent files.

#include "EditorTestSupport.h"

#include "editor/core/CommandLine.h"
#include "editor/core/EditorContext.h"
#include "editor/core/FileCommands.h"
#include "editor/core/testing/ScriptedEditorDialogs.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>

using editor::EditorContext;
using editor::EditorDocument;
using editor::WindowArguments;
using Dialogs = editor::ScriptedEditorDialogs;
using Step = Dialogs::Step;
using Paths = std::vector<std::string>;

namespace {

constexpr auto kCentral = platform::CodePage::Windows1250;
constexpr auto kWestern = platform::CodePage::Windows1252;

// Expected message texts are compared as windows-1250 bytes, so UTF-8 literals are converted
// before comparing.
std::string cp1250(const std::string &utf8) {
    return platform::toCodePage(utf8, kCentral);
}

// A Windows folder with "Grido.ini", a data folder with two tables.
class EditorContextTest : public ::testing::Test {
protected:
    // The "system" subfolder must exist because folders() names it as the second folder. Both
    // tables share one layout, so a test can tell them apart by the first cell.
    EditorContextTest() {
        std::filesystem::create_directory(windows.path() + "/system");
        editortest::writeTable(data.file("first.dbf"), layout, {{"a1"}, {"a2"}});
        editortest::writeTable(data.file("second.dbf"), layout, {{"b1"}});
    }

    // The Windows folder comes first, then its system subfolder; "Grido.ini" is read from and
    // written to the first.
    EditorContext::Folders folders() const { return {windows.path(), windows.path() + "/system"}; }
    // Reading the ini as plain text lets tests compare it byte for byte, CRLF line ends and key
    // order included.
    std::string ini() const { return editortest::readFile(windows.file("Grido.ini")); }
    // Only the table path is set; the code-page options keep their defaults.
    WindowArguments opening(const std::string &path) const {
        WindowArguments arguments;
        arguments.tablePath = path;
        return arguments;
    }

    // A single character column; each inner list below is one row's values.
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:3"});
    editortest::TempDir windows;
    editortest::TempDir data;
    // ScriptedUi serves queued answers and file names and records every message it shows, so tests
    // can check both.
    platform::ScriptedUi ui;
};

} // namespace

// The table of the command line opens and joins the recent files; the
// settings are read from "Grido.ini"; at exit the margins go back into it
// and the lock file goes away.
TEST_F(EditorContextTest, StartsWithTheCommandLineTableAndWritesTheMarginsAtExit) {
    // Only two of the four margins are given and second.dbf is the one recent file. PointsUp is
    // absent, so its default of 50 shows up below.
    editortest::writeFile(windows.file("Grido.ini"), "[grido]\r\nFileHelp=/s/menu.mnu\r\nPointsLeft=70\r\n"
                                                     "PointsBottom=120\r\n[Recent File List]\r\nFile1=" +
                                                         data.file("second.dbf") + "\r\n");
    EditorContext context(ui, folders());
    ASSERT_TRUE(context.start(opening(data.file("first.dbf"))));
    EXPECT_EQ(context.document().tablePath(), data.file("first.dbf"));
    EXPECT_EQ(context.document().model().editorText(), "a1");
    // A successful start takes the table's lock, first.key, beside first.dbf.
    EXPECT_TRUE(editortest::fileExists(data.file("first.key")));
    // The opened table goes to the front and the listed second.dbf moves to second place.
    EXPECT_EQ(context.recentFiles().files(), (Paths{data.file("first.dbf"), data.file("second.dbf")}));
    EXPECT_EQ(context.settings().fileHelp, "/s/menu.mnu");
    EXPECT_EQ(context.settings().pointsLeft, 70);
    EXPECT_EQ(context.settings().pointsUp, 50);

    // Margins changed here are written only by finish(). The expected text keeps existing keys in
    // place and appends the new PointsUp and PointsRight after them.
    context.settings().pointsUp = 210;
    context.settings().pointsRight = 1000;
    context.finish();
    EXPECT_FALSE(editortest::fileExists(data.file("first.key")));
    // The recent list is written with four slots; unused slots stay as empty keys (File3=,
    // File4=).
    EXPECT_EQ(ini(),
              "[grido]\r\nFileHelp=/s/menu.mnu\r\nPointsLeft=70\r\nPointsBottom=120\r\nPointsUp=210\r\n"
              "PointsRight=1000\r\n[Recent File List]\r\nFile1=" +
                  data.file("first.dbf") + "\r\nFile2=" + data.file("second.dbf") +
                  "\r\nFile3=\r\nFile4=\r\n");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(EditorContextTest, WithoutATableTheWindowOpensEmpty) {
    WindowArguments arguments;
    // Only the fallback code page is set; even without a table it must reach the document.
    arguments.codePages.fallback = kWestern;
    EditorContext context(ui, folders());
    ASSERT_TRUE(context.start(arguments));
    EXPECT_FALSE(context.document().hasTable());
    EXPECT_EQ(context.document().codePages().fallback, kWestern);
    EXPECT_TRUE(context.recentFiles().files().empty());
    context.finish();
    // With no ini to start from, all four margins are written at the default 50. With no recent
    // files, no Recent File List section is written at all.
    EXPECT_EQ(ini(), "[grido]\r\nPointsLeft=50\r\nPointsUp=50\r\nPointsRight=50\r\nPointsBottom=50\r\n");
}

// A table that cannot be opened ends the program before the window, and
// nothing is written at exit then.
TEST_F(EditorContextTest, ATableThatCannotBeOpenedEndsTheStart) {
    // Each case pairs the path to open with text that must appear in the last message shown.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {data.file("missing.dbf"), "missing.dbf"},
        // A name windows-1250 cannot spell would turn into another file's name.
        {data.path() + "/ta\xE7\xAE\xA1.dbf", cp1250("Nelze otevřít soubor " + data.path() + "/ta?.dbf !")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // Clearing the records keeps each case's message check to its own messages.
        ui.clearRecords();
        EditorContext context(ui, folders());
        EXPECT_FALSE(context.start(opening(c.path)));
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().text.find(c.message), std::string::npos) << ui.messages().back().text;
        // finish() is still called after the failed start and must not create "Grido.ini".
        context.finish();
        EXPECT_FALSE(editortest::fileExists(windows.file("Grido.ini")));
    }
}

TEST(WindowArguments, FindsTheTablePathAmongTheArguments) {
    // The cases show the rules. Arguments starting with '-' are skipped, and only the first
    // remaining argument counts. A quoted path split over several arguments is joined with single
    // spaces up to the closing quote, and an unclosed quote takes the rest. An unquoted path with
    // a space is kept as one argument. A code-page option's value is never taken as the path.
    const struct {
        Paths arguments;
        std::optional<std::string> path;
    } cases[] = {
        {{}, std::nullopt},
        {{"-x", "--y"}, std::nullopt},
        {{"/d/t.dbf"}, "/d/t.dbf"},
        {{"-nologo", "/d/t.dbf", "/d/u.dbf"}, "/d/t.dbf"},
        {{"\"/d/Moje data/t.dbf\""}, "/d/Moje data/t.dbf"},
        {{"\"/d/Moje", "velka", "data/t.dbf\""}, "/d/Moje velka data/t.dbf"},
        {{"/d/Moje data/t.dbf"}, "/d/Moje data/t.dbf"},
        {{"\"/d/Moje", "data"}, "/d/Moje data"},
        {{"--code-page", "windows-1252", "/d/t.dbf"}, "/d/t.dbf"},
    };
    for (const auto &c : cases) {
        // Joins the arguments, each followed by a space, so a failing case names its input in the
        // trace.
        std::string shown;
        for (const std::string &argument : c.arguments)
            shown += argument + ' ';
        SCOPED_TRACE(shown);
        EXPECT_EQ(editor::windowArguments(c.arguments).tablePath, c.path);
    }
}

TEST(WindowArguments, TakesTheCodePageOptions) {
    // The joined "=value" form with a bare number sets the chosen page; the fallback stays
    // central.
    const WindowArguments chosen = editor::windowArguments({"--code-page=1252", "/d/t.dbf"});
    EXPECT_EQ(chosen.codePages.chosen, kWestern);
    EXPECT_EQ(chosen.codePages.fallback, kCentral);
    // The fallback option works with a separate value even after the path, and then no page is
    // chosen.
    const WindowArguments fallback =
        editor::windowArguments({"/d/t.dbf", "--default-code-page", "windows-1252"});
    EXPECT_EQ(fallback.codePages.chosen, std::nullopt);
    EXPECT_EQ(fallback.codePages.fallback, kWestern);
    EXPECT_EQ(fallback.tablePath, "/d/t.dbf");
}

// A table opened, or saved under a new name, joins the recent files; a
// listed table that is gone leaves them, one the user declined stays.
TEST_F(EditorContextTest, FileCommandsKeepTheRecentFiles) {
    EditorContext context(ui, folders());
    ASSERT_TRUE(context.start(opening(data.file("first.dbf"))));
    Dialogs dialogs(ui);
    editor::FileCommands files(context, dialogs);

    // Opening another table first asks the closing question of first.dbf; No skips saving it.
    ui.queueAnswer(platform::Answer::No); // the closing question of first.dbf
    ui.queueOpenFileName(data.file("second.dbf"));
    EXPECT_TRUE(files.open());
    EXPECT_EQ(context.recentFiles().files(), (Paths{data.file("second.dbf"), data.file("first.dbf")}));

    // Save As under a new name puts that name at the front of the recent files.
    ui.queueSaveFileName(data.file("third.dbf"));
    EXPECT_TRUE(files.saveAs());
    EXPECT_EQ(context.recentFiles().files()[0], data.file("third.dbf"));

    // first.dbf is open elsewhere; the user declines it.
    editortest::writeFile(data.file("first.key"), "KOLBIN key");
    // The first No answers the closing question of third.dbf and the second declines the lock
    // question of first.dbf. Declining gives Kept, so first.dbf stays listed.
    ui.queueAnswer(platform::Answer::No);
    ui.queueAnswer(platform::Answer::No);
    EXPECT_EQ(files.openRecent(data.file("first.dbf")), EditorDocument::OpenResult::Kept);
    // gone.dbf never existed. After one No to the closing question the open fails, and Failed
    // drops the entry, as the next check shows.
    context.recentFiles().add(data.file("gone.dbf"));
    ui.queueAnswer(platform::Answer::No);
    EXPECT_EQ(files.openRecent(data.file("gone.dbf")), EditorDocument::OpenResult::Failed);
    EXPECT_EQ(context.recentFiles().files(),
              (Paths{data.file("third.dbf"), data.file("second.dbf"), data.file("first.dbf")}));
    // Neither Kept nor Failed replaces the open table.
    EXPECT_EQ(context.document().tablePath(), data.file("third.dbf"));

    ui.queueAnswer(platform::Answer::No);
    // An Opened result moves second.dbf back to the front.
    EXPECT_EQ(files.openRecent(data.file("second.dbf")), EditorDocument::OpenResult::Opened);
    EXPECT_EQ(context.recentFiles().files()[0], data.file("second.dbf"));
    // Every queued answer was used and no dialog ran without a script.
    EXPECT_TRUE(ui.unansweredQuestions().empty());
    EXPECT_EQ(dialogs.unscriptedDialogs(), 0);
}

// "Znovu otevřít v kódové stránce...": the dialog offers the table's code
// page; the same bytes are read again in the chosen one.
TEST_F(EditorContextTest, ReopeningInAnotherCodePage) {
    // The cell holds western bytes, but the table opens in the document's default central page.
    editortest::writeTable(data.file("western.dbf"), layout, {{platform::toCodePage("Sør", kWestern)}});
    EditorContext context(ui, folders());
    ASSERT_TRUE(context.start(opening(data.file("western.dbf"))));
    Dialogs dialogs(ui);
    editor::FileCommands files(context, dialogs);
    // A copy of the cell as read under the central page, kept to compare after the reopen.
    const std::string bytes(context.document().model().cellText(1, 1));

    // Cancelling the code-page dialog keeps the table and asks no closing question.
    dialogs.queueCancel();
    EXPECT_EQ(files.reopenInCodePage(), EditorDocument::OpenResult::Kept);
    // Choosing the western page asks the closing question (answered No) before reading again.
    dialogs.queue(Step{.codePage = kWestern});
    ui.queueAnswer(platform::Answer::No);
    EXPECT_EQ(files.reopenInCodePage(), EditorDocument::OpenResult::Opened);
    EXPECT_EQ(context.document().tableCodePage(), kWestern);
    // The cell compares equal to the bytes taken before, so the same bytes are read again under
    // the new page.
    EXPECT_EQ(context.document().model().cellText(1, 1), bytes);
    // Both dialogs were offered the central page. The cancelled first attempt left the table's
    // page unchanged, so the second saw it too.
    ASSERT_EQ(dialogs.opened().size(), 2u);
    EXPECT_EQ(dialogs.opened()[0].codePage, kCentral);
    EXPECT_EQ(dialogs.opened()[1].codePage, kCentral);
    EXPECT_TRUE(ui.unansweredQuestions().empty());

    // Without a table there is nothing to read again.
    EditorContext empty(ui, folders());
    ASSERT_TRUE(empty.start({}));
    editor::FileCommands emptyFiles(empty, dialogs);
    // Without a table the command returns Kept and shows no dialog, so the dialog count stays at
    // two.
    EXPECT_EQ(emptyFiles.reopenInCodePage(), EditorDocument::OpenResult::Kept);
    EXPECT_EQ(dialogs.opened().size(), 2u);
}
