/*
 * Checks LaunchRequest::displayText, the one-line text of a program and its arguments: arguments
 * with blanks, and empty ones, are quoted, and the working folder, the third field, does not
 * appear.
 */
#include "platform/Launcher.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchRequest, DisplayTextQuotesArgumentsWithBlanksAndEmptyOnes) {
    struct Case {
        platform::LaunchRequest request;
        std::string text;
    };
    const Case cases[] = {
        {{"/opt/kolbin/All/Grido.exe", {}, ""}, "/opt/kolbin/All/Grido.exe"},
        {{"Grido", {"/data/A12/a12_ap.dbf"}, ""}, "Grido /data/A12/a12_ap.dbf"},
        {{"Grido", {"/my data/x.dbf"}, ""}, "Grido \"/my data/x.dbf\""},
        {{"acad", {"/w/a.dwg", "", "/b"}, "/w"}, "acad /w/a.dwg \"\" /b"},
        // The program part stays unquoted, as in the messages of the Windows programs.
        {{"/Program Files/x.exe", {"a"}, ""}, "/Program Files/x.exe a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.request.displayText(), c.text);
}

} // namespace
