/*
 * Tests IniFile parsing, lookup and editing of settings text, and its static helpers that read and
 * write single keys in files on disk through platform::Fs. The in-memory tests start from
 * windowsIni parsed as Windows-1250 and compare text() byte for byte against the original with one
 * targeted edit, so any change beyond the intended line shows up. The disk tests use a TempFolder
 * fixture to check that file names match without regard to case, that only the existing file is
 * rewritten, and that readInt takes the leading number.
 */
#include "platform/IniFile.h"
#include "platform/Fs.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using platform::CodePage;
using platform::IniFile;

namespace {

// A settings file as a Windows program leaves it: CR LF line ends, comments,
// a blank line between sections, a line that is neither section nor key,
// code-page bytes (0x8A 0x9E: Š ž) and backslashes in values.
const std::string windowsIni = "; settings of the table editor\r\n"
                               "[grido]\r\n"
                               "PointsLeft=50\r\n"
                               "FileHelp = C:\\Program Files\\Kolbin\\Stru\\_ap_stru.mnu\r\n"
                               "this line means nothing\r\n"
                               "Title=\x8A\x9E\r\n"
                               "\r\n"
                               "[Recent File List]\r\n"
                               "File1=C:\\x.dbf\r\n";

// Parses the shared text again on each call, so each test gets its own copy to change.
IniFile windows() {
    return IniFile::parse(windowsIni, CodePage::Windows1250);
}

TEST(IniFile, UnchangedFileGivesBackTheSameBytes) {
    EXPECT_EQ(windows().text(), windowsIni);
    // The last line has no line end, and text() must not add one.
    const std::string noFinalLineEnd = "[a]\nx=1\n;c\nlast";
    EXPECT_EQ(IniFile::parse(noFinalLineEnd, CodePage::Windows1250).text(), noFinalLineEnd);
}

TEST(IniFile, ValuesAreRawBytesFoundWithoutRegardToCase) {
    const IniFile ini = windows();
    EXPECT_EQ(ini.value("grido", "FileHelp"), "C:\\Program Files\\Kolbin\\Stru\\_ap_stru.mnu");
    EXPECT_EQ(ini.value("GRIDO", "filehelp"), "C:\\Program Files\\Kolbin\\Stru\\_ap_stru.mnu");
    // Section names are matched after trimming blanks, so " Grido " finds [grido], and the value
    // comes back as the raw code-page bytes.
    EXPECT_EQ(ini.value(" Grido ", "title"), "\x8A\x9E");
    EXPECT_EQ(ini.value("recent file list", "FILE1"), "C:\\x.dbf");
    EXPECT_EQ(ini.value("grido", "File1"), std::nullopt) << "keys belong to their section";
    // A line without '=' stays in text() but yields no key.
    EXPECT_EQ(ini.value("grido", "this line means nothing"), std::nullopt);
    EXPECT_EQ(ini.value("missing", "PointsLeft"), std::nullopt);
}

TEST(IniFile, QuotesAroundAValueAreDropped) {
    // For a, the blanks around the value are trimmed and then the enclosing quote pair is removed;
    // b's lone quote is kept; c keeps its quotes because the value does not start with one.
    const IniFile ini =
        IniFile::parse("[s]\na= \"C:\\My Files\" \nb=\"\nc=say \"hi\"\n", CodePage::Windows1252);
    EXPECT_EQ(ini.value("s", "a"), "C:\\My Files");
    EXPECT_EQ(ini.value("s", "b"), "\"");
    EXPECT_EQ(ini.value("s", "c"), "say \"hi\"");
}

TEST(IniFile, WritingChangesOnlyTheLineOfTheKey) {
    IniFile ini = windows();
    // Only the value part is replaced: the key's spelling and the blanks around '=' in the file
    // ("FileHelp = ") stay as they were.
    ASSERT_TRUE(ini.setValue("GRIDO", "filehelp", "D:\\Stru\\_bo_stru.mnu"));
    std::string expected = windowsIni;
    expected.replace(expected.find("C:\\Program"),
                     std::string("C:\\Program Files\\Kolbin\\Stru\\_ap_stru.mnu").size(),
                     "D:\\Stru\\_bo_stru.mnu");
    EXPECT_EQ(ini.text(), expected);
}

TEST(IniFile, NewKeyGoesAfterTheLastEntryOfItsSection) {
    IniFile ini = windows();
    ASSERT_TRUE(ini.setValue("grido", "FileData", "C:\\Data\\iqn_data.dbf"));
    std::string expected = windowsIni;
    // The new line goes before the blank line that ends the section, and it takes the file's CR
    // LF.
    expected.insert(expected.find("\r\n[Recent"), "FileData=C:\\Data\\iqn_data.dbf\r\n");
    EXPECT_EQ(ini.text(), expected);
}

TEST(IniFile, NewSectionGoesAtTheEndInTheFileLineEnds) {
    IniFile crlf = windows();
    ASSERT_TRUE(crlf.setValue("RunIcad", "Retry", "1"));
    EXPECT_EQ(crlf.text(), windowsIni + "[RunIcad]\r\nRetry=1\r\n");

    // The last line has no line end, so it first gets an LF and the new section follows in LF.
    IniFile lf = IniFile::parse("[a]\nx=1", CodePage::Windows1250);
    ASSERT_TRUE(lf.setValue("b", "y", "2"));
    EXPECT_EQ(lf.text(), "[a]\nx=1\n[b]\ny=2\n");

    // An empty file has no line end to copy, so CR LF is used.
    IniFile empty(CodePage::Windows1250);
    ASSERT_TRUE(empty.setValue("grido", "FileData", ""));
    EXPECT_EQ(empty.text(), "[grido]\r\nFileData=\r\n");
}

// Each refused call returns false and leaves text() unchanged: a line break in the value, '=' in
// the key, ']' in the section, an empty section, or a key made only of blanks.
TEST(IniFile, RefusesNamesAndValuesThatWouldBreakTheFile) {
    IniFile ini = windows();
    EXPECT_FALSE(ini.setValue("grido", "key", "two\r\nlines"));
    EXPECT_FALSE(ini.setValue("grido", "a=b", "x"));
    EXPECT_FALSE(ini.setValue("gri]do", "key", "x"));
    EXPECT_FALSE(ini.setValue("", "key", "x"));
    EXPECT_FALSE(ini.setValue("grido", " ", "x"));
    EXPECT_EQ(ini.text(), windowsIni);
}

class IniFileOnDisk : public testing::Test {
protected:
    std::string path(const std::string &name) const { return temp / name; }

    TempFolder temp;
    platform::Fs fs{CodePage::Windows1250};
};

TEST_F(IniFileOnDisk, WriteKeyByKeyKeepsEverythingElse) {
    writeBytes(temp / "Grido.ini", windowsIni);
    // "grido.INI" finds the existing Grido.ini, and the write goes into that file rather than
    // creating a second one, as entryNames checks below.
    ASSERT_TRUE(IniFile::writeValue(fs, path("grido.INI"), "grido", "PointsLeft", "75"));
    ASSERT_TRUE(IniFile::writeValue(fs, path("Grido.ini"), "grido", "FileData", "\x8A:\\data.dbf"));

    std::string expected = windowsIni;
    // 13 is the length of "PointsLeft=50".
    expected.replace(expected.find("PointsLeft=50"), 13, "PointsLeft=75");
    expected.insert(expected.find("\r\n[Recent"), "FileData=\x8A:\\data.dbf\r\n");
    EXPECT_EQ(readBytes(temp / "Grido.ini"), expected);
    EXPECT_EQ(entryNames(temp.path()), std::vector<std::string>{"Grido.ini"});

    EXPECT_EQ(IniFile::readInt(fs, path("GRIDO.ini"), "grido", "PointsLeft"), 75);
    EXPECT_EQ(IniFile::readValue(fs, path("Grido.ini"), "grido", "filedata"), "\x8A:\\data.dbf");
}

TEST_F(IniFileOnDisk, MissingFileReadsEmptyAndIsCreatedByAWrite) {
    EXPECT_EQ(IniFile::readValue(fs, path("KolbinIniFile.ini"), "RunIcad", "Retry"), std::nullopt);
    // The first write creates the missing file with CR LF ends; the second adds to the same
    // section.
    ASSERT_TRUE(IniFile::writeValue(fs, path("KolbinIniFile.ini"), "RunIcad", "ICAD", ""));
    ASSERT_TRUE(IniFile::writeValue(fs, path("KolbinIniFile.ini"), "RunIcad", "Retry", "1"));
    EXPECT_EQ(readBytes(temp / "KolbinIniFile.ini"), "[RunIcad]\r\nICAD=\r\nRetry=1\r\n");
    // A write fails when the folder does not exist.
    EXPECT_FALSE(IniFile::writeValue(fs, path("no folder/x.ini"), "a", "b", "c"));
}

TEST_F(IniFileOnDisk, ReadIntTakesTheLeadingNumber) {
    // "12px" gives 12, "abc" and an empty value give nothing, and " +7" gives 7 once its blank and
    // plus sign are passed.
    writeBytes(temp / "n.ini", "[n]\na=50\nb=-3\nc=12px\nd=abc\ne=\nf= +7\n");
    const struct {
        const char *key;
        std::optional<int> value;
    } cases[] = {{"a", 50},
                 {"b", -3},
                 {"c", 12},
                 {"d", std::nullopt},
                 {"e", std::nullopt},
                 {"f", 7},
                 {"missing", std::nullopt}};
    // The key is streamed into the failure message to name the failing case.
    for (const auto &c : cases)
        EXPECT_EQ(IniFile::readInt(fs, path("n.ini"), "n", c.key), c.value) << c.key;
}

} // namespace
