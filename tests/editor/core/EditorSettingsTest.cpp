/*
 * Checks that EditorSettings reads four margins and two file paths from Grido.ini in a folder,
 * falling back to 50 and empty text when a value is missing or unreadable. It also checks that
 * writing the margins changes only the margin keys and leaves other sections, comment lines and
 * keys exactly as they were.
 */
#include "EditorTestSupport.h"

#include "editor/core/EditorSettings.h"

#include <gtest/gtest.h>

using editor::EditorSettings;

namespace {
constexpr auto cp = platform::CodePage::Windows1250;
}

TEST(EditorSettings, MissingSettingsGiveMarginsOf50AndEmptyPaths) {
    editortest::TempDir dir;
    // The null entry runs the case before any Grido.ini exists. The second entry writes a file
    // whose only margin is not a number, so both passes must give the defaults.
    for (const char *content : {static_cast<const char *>(nullptr), "[grido]\r\nPointsLeft=abc\r\n"}) {
        if (content) editortest::writeFile(dir.file("Grido.ini"), content);
        const EditorSettings settings = EditorSettings::read(dir.path(), cp);
        EXPECT_EQ(settings.pointsLeft, 50);
        EXPECT_EQ(settings.pointsUp, 50);
        EXPECT_EQ(settings.pointsRight, 50);
        EXPECT_EQ(settings.pointsBottom, 50);
        EXPECT_EQ(settings.fileHelp, "");
        EXPECT_EQ(settings.fileData, "");
    }
}

TEST(EditorSettings, ReadsTheKeysAndWritesOnlyTheMargins) {
    editortest::TempDir dir;
    editortest::writeFile(
        dir.file("Grido.ini"),
        "; kept\r\n[Recent File List]\r\nFile1=x.dbf\r\n[grido]\r\nFileHelp=C:\\Stru\\menu.txt\r\n"
        "pointsup=70\r\nFileData=\"C:\\Data\\list.dbf\"\r\n");
    // Key names match regardless of case ("pointsup" fills pointsUp), and the quotes around the
    // FileData value are dropped.
    EditorSettings settings = EditorSettings::read(dir.path(), cp);
    EXPECT_EQ(settings.pointsUp, 70);
    EXPECT_EQ(settings.pointsLeft, 50);
    EXPECT_EQ(settings.fileHelp, "C:\\Stru\\menu.txt");
    EXPECT_EQ(settings.fileData, "C:\\Data\\list.dbf");

    settings.pointsLeft = 11;
    settings.pointsUp = 12;
    settings.pointsRight = 13;
    settings.pointsBottom = 14;
    ASSERT_TRUE(settings.writeMargins(dir.path(), cp));
    // The existing lowercase key is rewritten where it stands with its spelling kept, and the
    // three missing margin keys follow the section's last line, here the end of the file.
    EXPECT_EQ(editortest::readFile(dir.file("Grido.ini")),
              "; kept\r\n[Recent File List]\r\nFile1=x.dbf\r\n[grido]\r\nFileHelp=C:\\Stru\\menu.txt\r\n"
              "pointsup=12\r\nFileData=\"C:\\Data\\list.dbf\"\r\nPointsLeft=11\r\nPointsRight="
              "13\r\nPointsBottom=14\r\n");
}
