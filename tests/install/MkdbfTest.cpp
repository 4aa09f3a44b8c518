// mkdbf: a good description gives a table the library reads back; a faulty
// one is refused with exit status 1, a message naming file and line, and no
// table (and no leftover temporary file) in the output folder.

#include "TableReader.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

class Mkdbf : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so every test
        // starts in a fresh, empty folder; the string's data is writable since C++17.
        std::string pattern = (fs::temp_directory_path() / "mkdbf-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // remove_all also takes any directories a test created inside the folder.
    void TearDown() override { fs::remove_all(folder_); }

    // Writes `text` as the description and runs mkdbf on it. Returns the exit status.
    int run(const std::string &text, const std::string &output = "table.dbf") {
        // Written in binary mode, so line endings and UTF-8 bytes reach mkdbf unchanged; the
        // temporary stream closes at the end of the statement, before mkdbf runs.
        std::ofstream(folder_ / "table.txt", std::ios::binary) << text;
        const fs::path errors = folder_ / "stderr.txt";
        // Standard error goes to a file in the folder so the message can be checked; every path is
        // single-quoted for the shell.
        const std::string command = std::string("'") + MKDBF_PATH + "' '" + (folder_ / "table.txt").string() +
                                    "' '" + (folder_ / output).string() + "' 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errors);
        std::stringstream message;
        message << in.rdbuf();
        stderr_ = message.str();
        // The error file is removed before returning, so outputs() sees only what mkdbf itself
        // left behind.
        fs::remove(errors);
        // A run ended by a signal gives -1, which matches neither success (0) nor refusal (1).
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Files in the folder other than the description.
    std::vector<std::string> outputs() const {
        // The order is that of the directory iterator, which is unspecified; the tests compare it
        // only with empty or one-name lists.
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename() != "table.txt") names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
    std::string stderr_;
};

// Five lines: a comment line, the encoding and three fields, NAZEV 13 wide and CENA numeric, 7
// wide with 2 decimals.
const char *kHeader = "# test table\n"
                      "encoding: windows-1250\n"
                      "field KOD C 3\n"
                      "field NAZEV C 13\n"
                      "field CENA N 7 2\n";

TEST_F(Mkdbf, WritesTheDescribedTableInItsCodePage) {
    // Mixes both record forms: record followed by NAME = value lines (one with a lowercase name
    // and spaces around the value), and a row line whose values are split by | with an empty
    // middle value; the final bare record adds a third row with every field blank.
    const std::string text = std::string(kHeader) + "record\n"
                                                    "KOD = A12\n"
                                                    "nazev =  Žluťoučký kůň \n"
                                                    "CENA = 12.5\n"
                                                    "row B7 | | -3\n"
                                                    "record\n";
    ASSERT_EQ(run(text), 0) << stderr_;
    const ReadTable table = readTable((folder_ / "table.dbf").string());
    ASSERT_TRUE(table.ok);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.value(0, "KOD"), "A12");
    // The spaces around the description's value are not kept, and the table holds the windows-1250
    // bytes of the text, not UTF-8.
    EXPECT_EQ(table.value(0, "NAZEV"),
              platform::toCodePage("Žluťoučký kůň", platform::CodePage::Windows1250));
    // Numbers come back right-aligned in width 7 with two decimals: 12.5 becomes "  12.50" and -3
    // becomes "  -3.00".
    EXPECT_EQ(table.value(0, "CENA"), "  12.50");
    EXPECT_EQ(table.value(1, "KOD"), "B7");
    EXPECT_EQ(table.value(1, "NAZEV"), "");
    EXPECT_EQ(table.value(1, "CENA"), "  -3.00");
    EXPECT_EQ(table.value(2, "KOD"), "");
    // One byte per record ahead of the fields, plus the field widths: 1 + 3 + 13 + 7 = 24.
    EXPECT_EQ(table.layout.recordLength, 1 + 3 + 13 + 7);
    // Only the table is left in the folder: no temporary file remains beside it.
    EXPECT_EQ(outputs(), std::vector<std::string>{"table.dbf"});
}

TEST_F(Mkdbf, IncludedFieldsAreSharedAndErrorsNameTheIncludedFile) {
    std::ofstream(folder_ / "common.fields") << "field KOD C 3\n";
    // Fields can come from another file through include; a row then needs only the included field.
    ASSERT_EQ(run("include common.fields\nrow A12\n"), 0) << stderr_;
    EXPECT_EQ(readTable((folder_ / "table.dbf").string()).value(0, "KOD"), "A12");

    fs::remove(folder_ / "table.dbf");
    // Rewritten with a second field definition on its second line, which mkdbf refuses.
    std::ofstream(folder_ / "common.fields") << "field KOD C 3\nfield bad C 3\n";
    EXPECT_EQ(run("include common.fields\n"), 1);
    // The message names the included file and the line inside it, not table.txt.
    EXPECT_NE(stderr_.find("common.fields:2:"), std::string::npos) << stderr_;
}

struct BadDescription {
    // Shown by SCOPED_TRACE so a failure names the case.
    const char *what;
    std::string lines; // after kHeader, which ends at line 5
    int line;          // the line the message must name
    // Text the message must contain; nullptr marks the case that replaces the whole description.
    const char *mentions;
};

TEST_F(Mkdbf, RefusesFaultyDescriptionsAndWritesNothing) {
    const std::vector<BadDescription> cases = {
        {"unknown field", "record\nKOD = A12\nPOPIS = x\n", 8, "unknown field POPIS"},
        {"value longer than its field", "row A123 | x | 1\n", 6, "KOD is 4 characters long"},
        {"value outside the code page", "row A12 | Привет | 1\n", 6, "windows-1250"},
        {"malformed line", "record\nKOD: A12\n", 7, "malformed"},
        {"row with too few values", "row A12 | x\n", 6, "malformed"},
        {"value before any record", "KOD = A12\n", 6, "outside a record"},
        {"text in a number field", "row A12 | x | 1,5\n", 6, "not a number"},
        {"number wider than its field", "row A12 | x | 123456\n", 6, "does not fit"},
        {"more decimals than the field", "row A12 | x | 1.234\n", 6, "decimals"},
        {"field after a record", "row A12 | x | 1\nfield X C 1\n", 7, "before the first record"},
        {"field longer than a table allows", "field LONG C 65\n", 6, "length"},
        {"field defined twice", "field kod C 3\n", 6, "field"},
        {"unknown encoding", "", 0, nullptr},
    };
    for (const BadDescription &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            c.mentions ? std::string(kHeader) + c.lines : "encoding: utf-8\nfield A C 1\n";
        EXPECT_EQ(run(text), 1);
        const int line = c.mentions ? c.line : 1;
        EXPECT_NE(stderr_.find("table.txt:" + std::to_string(line) + ":"), std::string::npos) << stderr_;
        if (c.mentions) {
            EXPECT_NE(stderr_.find(c.mentions), std::string::npos) << stderr_;
        }
        // front() is only evaluated for the failure message, which is built only when the list is
        // not empty.
        EXPECT_TRUE(outputs().empty()) << outputs().front();
    }
}

// A rebuild from a faulty description must not cost the table built before.
TEST_F(Mkdbf, FaultyDescriptionKeepsThePreviousTable) {
    ASSERT_EQ(run(std::string(kHeader) + "row A12 | x | 1\n"), 0) << stderr_;
    // The size and bytes of the first table are kept so the refused run can be shown to leave it
    // untouched.
    const auto before = fs::file_size(folder_ / "table.dbf");
    std::ifstream original(folder_ / "table.dbf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());

    // The first row is good, but the second row's NAZEV value is longer than 13, so the whole run
    // is refused.
    EXPECT_EQ(run(std::string(kHeader) + "row A12 | x | 1\nrow B12 | toolongforthefield | 1\n"), 1);
    std::ifstream after(folder_ / "table.dbf", std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept.size(), before);
    EXPECT_EQ(kept, bytes);
    EXPECT_EQ(outputs(), std::vector<std::string>{"table.dbf"});
}

// A table that cannot be put in place (here a folder stands in the way) leaves
// no temporary file behind.
TEST_F(Mkdbf, FailedReplacementLeavesNoTemporaryFile) {
    // A directory with an entry inside sits where the table must go, so the finished table cannot
    // be put in place.
    fs::create_directories(folder_ / "table.dbf" / "inside");
    EXPECT_EQ(run(std::string(kHeader) + "row A12 | x | 1\n"), 1);
    EXPECT_NE(stderr_.find("table.dbf"), std::string::npos) << stderr_;
    // Only the directory is listed: no temporary file is left next to it.
    EXPECT_EQ(outputs(), std::vector<std::string>{"table.dbf"});
    EXPECT_TRUE(fs::is_directory(folder_ / "table.dbf" / "inside"));
}

TEST_F(Mkdbf, UnwritableOutputFolderIsAnError) {
    // kHeader alone, with no records, is enough to reach the write, which fails because the folder
    // does not exist.
    EXPECT_EQ(run(std::string(kHeader), "missing-folder/table.dbf"), 1);
    EXPECT_NE(stderr_.find("missing-folder/table.dbf"), std::string::npos) << stderr_;
}

} // namespace
