// Headers that no writer produces are refused wherever the editor reads a
// table (the grid, --to-csv, --from-csv), so a later save can never write
// back a table without its data; what real writers produce keeps loading.

#include "EditorTestSupport.h"

#include "editor/core/CommandLine.h"
#include "editor/core/EditorDocument.h"
#include "editor/core/TableModel.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// This is a code page value that is passed to EditorDocument and toCodePage, not a conversion
// function.
constexpr auto cp = platform::CodePage::Windows1250;
using Rows = std::vector<std::vector<std::string>>;

const dbf::DbfTable kLayout = editortest::layoutOf({"A:C:3", "N:N:5:1"});
// The numeric field is N:5:1, so these values read back as "  1.0" and "  2.0" in the grid.
const Rows kRows = {{"a1", "1"}, {"a2", "2"}};
// The library's own table: header 32 + 2 descriptors + terminator = 97
// bytes, records of 1 + 3 + 5 = 9 bytes.
constexpr std::size_t kHeader = 97;
constexpr std::size_t kRecord = 9;

// Writes a 16-bit value in little-endian order: bytes 8–9 hold the header length and bytes 10–11
// the record length. For example, 98 stores 0x62 and then 0.
void putWord(std::string &bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// Pairs a trace name with a function that builds a complete file image. The captureless lambdas
// below convert to this function pointer.
struct Variant {
    const char *name;
    std::string (*make)();
};

std::string wellFormed() {
    return editortest::tableBytes(kLayout, kRows);
}

// No writer makes these.
const Variant kDamaged[] = {
    {"header length 33 with two descriptors present",
     [] {
         std::string bytes = wellFormed();
         // 33 claims that the data starts just after the 32-byte fixed header, although the two
         // descriptors and the terminator run to byte 97.
         putWord(bytes, 8, 33);
         return bytes;
     }},
    {"record length 0 with records",
     [] {
         std::string bytes = wellFormed();
         // A record length of 0, while the header still counts two records.
         putWord(bytes, 10, 0);
         return bytes;
     }},
    {"record length shorter than the fields",
     [] {
         std::string bytes = wellFormed();
         // 6 bytes is shorter than the 1 + 3 + 5 = 9 bytes the fields need.
         putWord(bytes, 10, 6);
         return bytes;
     }},
};

// Real writers make these.
const Variant kRealWriters[] = {
    {"a padding byte after the terminator",
     [] {
         std::string bytes = wellFormed();
         // One zero byte is inserted at offset 97, and the header length is declared as 98, so the
         // data starts past the padding.
         bytes.insert(kHeader, 1, '\0');
         putWord(bytes, 8, kHeader + 1);
         return bytes;
     }},
    {"a record length larger than the fields",
     [] {
         std::string bytes = wellFormed();
         // Each record grows to 10 bytes. The blank inserted at 106 ends record 1, and the blank
         // appended at the end finishes record 2.
         bytes.insert(kHeader + kRecord, 1, ' ');
         bytes += ' ';
         putWord(bytes, 10, kRecord + 1);
         return bytes;
     }},
    {"a record count larger than the file holds, and an end-of-file mark",
     [] {
         std::string bytes = wellFormed() + "\x1A";
         // Byte 4 is the low byte of the record count. It claims 7 records while only 2 follow,
         // before the appended 0x1A mark.
         bytes[4] = 7;
         return bytes;
     }},
};

class DamagedHeaderTest : public ::testing::Test {
protected:
    editortest::TempDir dir;
    std::string table = dir.file("t.dbf");
    std::string csv = dir.file("t.csv");
    platform::ScriptedUi ui;
};

// Runs the command-line entry point with captured streams. It returns the exit status and copies
// the error text into err; normal output is discarded.
int grido(const std::vector<std::string> &args, std::string &err) {
    std::ostringstream out, errors;
    bool handled = false;
    const int status = editor::runCommandLine(args, out, errors, handled);
    err = errors.str();
    return status;
}

} // namespace

// Until now these loaded as a table without fields or rows (or with
// garbage), and a plain Save then wrote the file back without its data.
TEST_F(DamagedHeaderTest, IsRefusedInTheGridAndByBothConversionsAndNeverWritten) {
    // A refused load is expected to produce two messages: the library's header error, then the
    // editor's own in Windows-1250.
    const std::string readFailed = "DBF_UTIL: Chyba pri cteni hlavicky DBF souboru " + table + " !";
    const std::string editorMessage = platform::toCodePage("Chyba při čtení se souboru " + table + " !", cp);
    for (const Variant &variant : kDamaged) {
        SCOPED_TRACE(variant.name);
        const std::string bytes = variant.make();
        editortest::writeFile(table, bytes);
        // Clearing the records lets each variant count only its own messages.
        ui.clearRecords();
        {
            editor::EditorDocument doc(ui, dir.path(), cp);
            EXPECT_FALSE(doc.loadTable(table));
            EXPECT_FALSE(doc.hasTable());
            EXPECT_TRUE(doc.save());
            EXPECT_TRUE(doc.canClose());
        }
        ASSERT_EQ(ui.messages().size(), 2u);
        EXPECT_EQ(ui.messages()[0].text, readFailed);
        EXPECT_EQ(ui.messages()[1].text, editorMessage);
        EXPECT_FALSE(editortest::fileExists(dir.file("t.key")));

        std::string err;
        // Exit status 1, and no CSV file is created.
        EXPECT_EQ(grido({"--to-csv", table, csv}, err), 1);
        EXPECT_NE(err.find("Chyba při čtení se souboru " + table + " !"), std::string::npos) << err;
        EXPECT_FALSE(editortest::fileExists(csv));

        // A valid CSV for fields A and N, so the only reason for refusal is the damaged target
        // table.
        editortest::writeFile(csv, "A,N\r\nx,1\r\n");
        EXPECT_EQ(grido({"--from-csv", csv, table}, err), 1);
        EXPECT_NE(err.find("Chyba při čtení se souboru " + table + " !"), std::string::npos) << err;
        std::remove(csv.c_str());

        // After the grid and both conversions, the file still holds exactly the damaged bytes.
        EXPECT_EQ(editortest::readFile(table), bytes);
        EXPECT_FALSE(editortest::fileExists(dir.file("t.key")));
    }
}

// Each variant loads without any message, and both rows read as written. The CSV holds trimmed
// values under a header row of field names, with CRLF line ends.
TEST_F(DamagedHeaderTest, WhatRealWritersProduceIsRead) {
    for (const Variant &variant : kRealWriters) {
        SCOPED_TRACE(variant.name);
        editortest::writeFile(table, variant.make());
        ui.clearRecords();
        editor::EditorDocument doc(ui, dir.path(), cp);
        ASSERT_TRUE(doc.loadTable(table));
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(editortest::columnTexts(doc.model(), 1), (std::vector<std::string>{"a1", "a2"}));
        EXPECT_EQ(editortest::columnTexts(doc.model(), 2), (std::vector<std::string>{"  1.0", "  2.0"}));

        std::string err;
        EXPECT_EQ(grido({"--to-csv", table, csv}, err), 0) << err;
        EXPECT_EQ(editortest::readFile(csv), "A,N\r\na1,1.0\r\na2,2.0\r\n");
    }
}
