// Opening files and the texts of the failure messages.

#include "DbfTestSupport.h"

#include <gtest/gtest.h>

using namespace dbftest;
using dbf::Dbf;
using dbf::DbfDialect;

namespace {

struct OpenCase {
    std::string dialect;
    std::string title;
    std::string text; // with the path as "%PATH%"
};

// Gives a readable test name in failure output instead of a dump of the struct's bytes.
void PrintTo(const OpenCase &c, std::ostream *os) {
    *os << c.dialect;
}

class OpenFailure : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenFailure, NamesThePathAndTheMode) {
    const OpenCase &c = GetParam();
    RecordingHost host;
    // The program supplies the title that names it.
    DbfDialect dialect = c.dialect == "editor" ? DbfDialect::editor() : DbfDialect::manager();
    // Both dialects start with an empty title, so each case sets the one it expects to see.
    dialect.errorTitle = c.title;
    const Dbf dbf(dialect, host);
    TempDir dir;
    const std::string path = dir.file("missing.dbf");

    // A missing file yields a null handle, and exactly one error box reported through the host.
    EXPECT_EQ(dbf.openFile(path, "rb"), nullptr);

    std::string text = c.text;
    // The folder name is random, so the expected text gets the real path at the placeholder.
    text.replace(text.find("%PATH%"), 6, path);
    EXPECT_EQ(host.errors, (std::vector<ShownError>{{c.title, text}}));
}

// The texts are windows-1250 bytes: ř = F8, í = ED, ž = 9E.
INSTANTIATE_TEST_SUITE_P(Dialects, OpenFailure,
                         testing::Values(OpenCase{"manager", "DBF_UTIL chyba:",
                                                  "\nSoubor %PATH% nelze otev\xF8\xEDt v re\x9E"
                                                  "imu rb !"},
                                         OpenCase{"editor", "GRIDO chyba !",
                                                  "Nelze otev\xF8\xEDt soubor %PATH% v re\x9E"
                                                  "imu rb !"}),
                         [](const testing::TestParamInfo<OpenCase> &info) { return info.param.dialect; });

// A host that hands out a file of its own choosing: the library must open
// through the host, not around it.
class RedirectingHost : public RecordingHost {
public:
    // Records the path and mode asked for and opens the target instead, through the base host's
    // open.
    std::FILE *open(const std::string &path, const char *mode) override {
        requested.push_back(path + " " + mode);
        return DbfHost::open(target, mode);
    }
    std::string target;
    std::vector<std::string> requested;
};

TEST(OpenFile, OpensThroughTheHost) {
    TempDir dir;
    RedirectingHost host;
    host.target = dir.file("real.dbf");
    writeFile(host.target, "x");
    const Dbf dbf(DbfDialect::manager(), host);

    // A drive-letter path that does not exist here. Getting the 'x' of the target back proves that
    // the handle came from the host.
    std::FILE *file = dbf.openFile("C:\\DATA\\_project.dbf", "rb");

    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 'x');
    std::fclose(file);
    EXPECT_EQ(host.requested, (std::vector<std::string>{"C:\\DATA\\_project.dbf rb"}));
    EXPECT_TRUE(host.errors.empty());
}

TEST(Dialect, LimitsOfBothPrograms) {
    const DbfDialect manager = DbfDialect::manager();
    const DbfDialect editor = DbfDialect::editor();
    // std::tie against std::tuple compares the three limits in one assertion, so a failure shows
    // all three values.
    EXPECT_EQ(std::tie(manager.maxRecordLength, manager.maxFieldLength, manager.maxFields),
              std::tuple(1023, 64, 64));
    EXPECT_EQ(std::tie(editor.maxRecordLength, editor.maxFieldLength, editor.maxFields),
              std::tuple(4096, 128, 64));
    EXPECT_TRUE(manager.trimLineFeeds);
    EXPECT_FALSE(editor.trimLineFeeds);
    // The error title names the program, which is no business of the library.
    EXPECT_EQ(manager.errorTitle, "");
    EXPECT_EQ(editor.errorTitle, "");
}

struct MessageCase {
    std::string pattern;
    std::vector<std::string> args;
    std::string expected;
};

void PrintTo(const MessageCase &c, std::ostream *os) {
    *os << "pattern \"" << c.pattern << "\"";
}

class FormatMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(FormatMessage, ReplacesPlaceholdersInOrder) {
    const MessageCase &c = GetParam();
    // Each %s takes the next argument in order. The cases show how the edges behave: surplus
    // arguments are dropped and missing ones become empty. Any other % text is kept as written,
    // and so is a trailing %. An argument that itself contains %s is not expanded again.
    EXPECT_EQ(dbf::formatMessage(c.pattern, c.args), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FormatMessage,
    testing::Values(MessageCase{"Soubor %s v %s !", {"a.dbf", "rb"}, "Soubor a.dbf v rb !"},
                    MessageCase{"%s%s", {"x", "y"}, "xy"}, MessageCase{"bez", {"x"}, "bez"},
                    MessageCase{"chybi %s a %s", {"x"}, "chybi x a "},
                    MessageCase{"100 % %d %s", {"%s"}, "100 % %d %s"},
                    MessageCase{"konec %", {}, "konec %"}));

} // namespace
