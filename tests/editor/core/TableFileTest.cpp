/*
 * Checks how TableFile reads a dBASE-style table file into a TableModel and writes it back. A
 * temporary directory holds the files, and a ScriptedUi records each message box instead of
 * showing it. Reading fills a layout and a RowStore, which the fixture then moves into the model;
 * writing rebuilds every record from the model. The cases cover deleted and short records, a
 * record length wider than the fields, numbers too wide for their column, and how failed reads and
 * writes are reported.
 */
#include "EditorTestSupport.h"

#include "editor/core/TableFile.h"
#include "editor/core/TableModel.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::RowStore;
using editor::TableFile;
using editor::TableModel;
using Texts = std::vector<std::string>;

namespace {

constexpr auto cp = platform::CodePage::Windows1250;

// Messages come out in the table's code page, so expected texts written here in UTF-8 must be
// converted before a byte-wise comparison.
std::string cp1250(const std::string &utf8) {
    return platform::toCodePage(utf8, cp);
}

class TableFileTest : public ::testing::Test {
protected:
    // Reads `path` into `model`; false when the read failed.
    bool load(const std::string &path, TableModel &model) {
        // The layout and rows stay local until the read succeeds, so a failed read leaves the
        // model untouched.
        dbf::DbfTable layout;
        RowStore rows;
        TableFile file(ui, cp);
        if (!file.read(path, layout, rows)) return false;
        model.replaceTable(std::move(layout), std::move(rows));
        return true;
    }

    // Collects only the texts of the recorded messages, in the order they were shown, so a case
    // can compare the whole sequence at once.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto &m : ui.messages())
            texts.push_back(m.text);
        return texts;
    }

    editortest::TempDir dir;
    platform::ScriptedUi ui;
};

} // namespace

TEST_F(TableFileTest, LoadShowsEveryRecordAsItsTrimmedValues) {
    const dbf::DbfTable layout = editortest::layoutOf({"NAZEV:C:6", "CENA:N:7:2"});
    std::string bytes = editortest::tableBytes(layout, {{" ab", "1.5"}, {"gone", "2"}, {"", ""}});
    // The second record is marked deleted by another program.
    bytes[static_cast<std::size_t>(layout.computedHeaderLength() + layout.recordLength)] = '*';
    editortest::writeFile(dir.file("t.dbf"), bytes);

    TableModel model;
    ASSERT_TRUE(load(dir.file("t.dbf"), model));
    // The record marked deleted is still loaded as a row, so all three count.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.table().recordCount, 3u);
    // Column 0 is hidden, so column 1 is NAZEV: trailing blanks of the 6-byte field are cut, while
    // the leading blank of " ab" stays.
    EXPECT_EQ(editortest::columnTexts(model, 1), (Texts{" ab", "gone", ""}));
    // CENA is shown right-aligned in 7 places with 2 decimals, and an empty value becomes 0.00.
    EXPECT_EQ(editortest::columnTexts(model, 2), (Texts{"   1.50", "   2.00", "   0.00"}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(TableFileTest, SaveRewritesEveryRecordNormalised) {
    // A table written by another program: a numeric value left-aligned, a
    // deleted record and an end-of-file byte.
    const dbf::DbfTable layout = editortest::layoutOf({"NAZEV:C:6", "CENA:N:7:2"});
    std::string bytes = editortest::tableBytes(layout, {{"ab", ""}, {"cd", ""}});
    const std::size_t first = static_cast<std::size_t>(layout.computedHeaderLength());
    // Each record starts with a one-byte deletion flag and NAZEV fills the next 6 bytes, so CENA
    // begins at offset 7; its value is overwritten left-aligned.
    bytes.replace(first + 7, 7, "1.5    ");
    bytes[first + static_cast<std::size_t>(layout.recordLength)] = '*';
    bytes += '\x1A';
    editortest::writeFile(dir.file("t.dbf"), bytes);

    TableModel model;
    ASSERT_TRUE(load(dir.file("t.dbf"), model));
    TableFile file(ui, cp);
    ASSERT_TRUE(file.write(dir.file("t.dbf"), model));
    // The saved file matches a freshly built table: the deletion mark is gone, 1.5 is
    // right-aligned again and the empty number is written as 0.
    EXPECT_EQ(editortest::readFile(dir.file("t.dbf")),
              editortest::tableBytes(layout, {{"ab", "1.5"}, {"cd", "0"}}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(TableFileTest, SaveWritesEditedRowsByteForByte) {
    const dbf::DbfTable layout = editortest::layoutOf({"KOD:C:3", "POCET:N:4", "DATUM:D:8"});
    editortest::writeTable(dir.file("t.dbf"), layout, {{"a", "1", "20240101"}});
    TableModel model;
    ASSERT_TRUE(load(dir.file("t.dbf"), model));
    // The empty row goes in at row 1, ahead of the loaded record, so it is written first.
    model.insertEmptyRow(1);
    model.setCellText(1, 1, "new");
    // The file matches what tableBytes builds from "7", and the untouched date of the new row
    // stays blank.
    model.setCellText(1, 2, "   7");
    TableFile file(ui, cp);
    ASSERT_TRUE(file.write(dir.file("t.dbf"), model));
    EXPECT_EQ(editortest::readFile(dir.file("t.dbf")),
              editortest::tableBytes(layout, {{"new", "7", ""}, {"a", "1", "20240101"}}));
}

TEST_F(TableFileTest, AnEmptyTableLoadsAndSavesWithoutRecords) {
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:2"});
    // writeTable returns the bytes it wrote, so the saved file can be compared with the original
    // exactly.
    const std::string bytes = editortest::writeTable(dir.file("t.dbf"), layout, {});
    TableModel model;
    ASSERT_TRUE(load(dir.file("t.dbf"), model));
    EXPECT_EQ(model.rowCount(), 0);
    TableFile file(ui, cp);
    ASSERT_TRUE(file.write(dir.file("t.dbf"), model));
    EXPECT_EQ(editortest::readFile(dir.file("t.dbf")), bytes);
}

TEST_F(TableFileTest, TheFileKeepsItsOwnRecordLength) {
    // A header whose record length is two bytes longer than its fields.
    dbf::DbfTable layout = editortest::layoutOf({"A:C:3", "N:N:3"});
    // The flag and fields take 1 + 3 + 3 = 7 bytes, while the header now claims 9.
    layout.recordLength += 2;
    layout.recordCount = 2;
    std::string bytes;
    {
        // The header is written on its own into a scratch file and read back as raw bytes, to be
        // placed before hand-made records.
        editortest::TempDir scratch;
        std::FILE *out = std::fopen(scratch.file("h").c_str(), "wb");
        dbf::Dbf::writeHeader(out, layout);
        std::fclose(out);
        bytes = editortest::readFile(scratch.file("h"));
    }
    // Each 9-byte record holds the flag, "ab " for A, "  1" for N, then two bytes beyond the
    // fields.
    const std::string records = " ab   1xy"
                                " cd   2zz";
    editortest::writeFile(dir.file("t.dbf"), bytes + records);

    TableModel model;
    ASSERT_TRUE(load(dir.file("t.dbf"), model));
    EXPECT_EQ(editortest::columnTexts(model, 1), (Texts{"ab", "cd"}));
    TableFile file(ui, cp);
    ASSERT_TRUE(file.write(dir.file("t.dbf"), model));
    // The header and its record length come back unchanged, and the two extra bytes of each record
    // are rewritten as blanks.
    EXPECT_EQ(editortest::readFile(dir.file("t.dbf")), bytes + " ab   1  "
                                                               " cd   2  ");
}

TEST_F(TableFileTest, NumbersThatDoNotFitAreStarredAndReportedOnce) {
    const dbf::DbfTable layout = editortest::layoutOf({"KOD:C:2", "CENA:N:4", "MNOZ:N:3"});
    TableModel model;
    model.replaceTable(
        layout, editortest::rowsOf(layout, {{"a", "1", "1"}, {"b", "12345", "1"}, {"c", "1", "9999"}}));
    TableFile file(ui, cp);
    ASSERT_TRUE(file.write(dir.file("t.dbf"), model));

    const std::size_t header = static_cast<std::size_t>(layout.computedHeaderLength());
    const std::string bytes = editortest::readFile(dir.file("t.dbf"));
    // Each record is 1 + 2 + 4 + 3 = 10 bytes, so a starred value still takes exactly its field
    // width.
    EXPECT_EQ(bytes.size(), header + 3 * 10);
    // 12345 needs five places in CENA's four and 9999 needs four in MNOZ's three, so both are
    // filled with stars while fitting values stay right-aligned.
    EXPECT_EQ(bytes.substr(header), " a    1  1 b ****  1 c    1***");
    // Each overflow is given as its row and column, both counted from 1.
    EXPECT_EQ(file.overflows(), (std::vector<TableFile::Overflow>{{2, 2}, {3, 3}}));
    // Both starred cells are reported in a single message, one line per cell.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
    EXPECT_EQ(ui.messages()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(ui.messages()[0].text,
              cp1250("Tato čísla se nevešla do šířky sloupce a jsou v souboru zapsána jako hvězdičky:\n"
                     "řádek 2, sloupec CENA\nřádek 3, sloupec MNOZ"));
    // The cells keep the whole numbers, so the user can still correct them.
    EXPECT_EQ(model.cellText(2, 2), "12345");
}

TEST_F(TableFileTest, ALongListOfOverflowsIsCut) {
    const dbf::DbfTable layout = editortest::layoutOf({"N:N:1"});
    // The value 10 needs two places in a one-place field, so all 25 rows overflow.
    std::vector<Texts> rows(25, Texts{"10"});
    TableModel model;
    model.replaceTable(layout, editortest::rowsOf(layout, rows));
    TableFile file(ui, cp);
    ASSERT_TRUE(file.write(dir.file("t.dbf"), model));
    ASSERT_EQ(ui.messages().size(), 1u);
    const std::string &text = ui.messages()[0].text;
    // The list stops after row 20, and a last line counts the 25 - 20 = 5 rows left out.
    EXPECT_NE(text.find(cp1250("řádek 20, sloupec N\n... a dalších 5")), std::string::npos) << text;
    EXPECT_EQ(text.find(cp1250("řádek 21,")), std::string::npos);
}

TEST_F(TableFileTest, AFileThatEndsEarlyGivesTheRecordsPresent) {
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:2", "B:C:2"});
    std::string bytes = editortest::tableBytes(layout, {{"a1", "b1"}, {"a2", "b2"}, {"a3", "b3"}});
    bytes[4] = 100;                 // the header claims 100 records
    bytes.resize(bytes.size() - 2); // and the last record is cut after field A
    editortest::writeFile(dir.file("t.dbf"), bytes);
    TableModel model;
    ASSERT_TRUE(load(dir.file("t.dbf"), model));
    // Reading stops at the end of the data: the cut third record keeps its A value and leaves B
    // empty.
    EXPECT_EQ(editortest::columnTexts(model, 1), (Texts{"a1", "a2", "a3"}));
    EXPECT_EQ(editortest::columnTexts(model, 2), (Texts{"b1", "b2", ""}));
    // The count is the number of records actually read, not the 100 the header claims.
    EXPECT_EQ(model.table().recordCount, 3u);
}

TEST_F(TableFileTest, ReadFailuresShowTheLibraryMessageAndTheEditors) {
    // memo.dbf holds bytes that the library rejects as a table file.
    editortest::writeFile(dir.file("memo.dbf"), std::string("\x83") + std::string(40, '\0'));
    struct Case {
        std::string path;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {dir.file("missing.dbf"),
         {cp1250("Nelze otevřít soubor " + dir.file("missing.dbf") + " v režimu rb !"),
          cp1250("Nelze otevřít soubor " + dir.file("missing.dbf") + " !")}},
        {dir.file("memo.dbf"),
         {"DBF_UTIL: Soubor nevypada jako databazovy !",
          cp1250("Chyba při čtení se souboru " + dir.file("memo.dbf") + " !")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Records are cleared for each case, so only that case's messages are compared.
        ui.clearRecords();
        TableModel model;
        EXPECT_FALSE(load(c.path, model));
        // Each failed read shows two messages: the library's own text first, then the editor's.
        EXPECT_EQ(messageTexts(), c.messages);
        for (const auto &m : ui.messages()) {
            EXPECT_EQ(m.title, "GRIDO chyba !");
            EXPECT_EQ(m.icon, platform::MessageIcon::Stop);
        }
    }
}

TEST_F(TableFileTest, AWriteThatCannotStartChangesNothing) {
    const dbf::DbfTable layout = editortest::layoutOf({"A:C:2"});
    TableModel model;
    model.replaceTable(layout, editortest::rowsOf(layout, {{"x"}}));
    TableFile file(ui, cp);
    const std::string path = dir.file("no-such-folder/t.dbf");
    // The folder does not exist, so opening the file for writing fails.
    EXPECT_FALSE(file.write(path, model));
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{cp1250("Nelze otevřít soubor " + path + " v režimu wb !")}));
    // Only the open error is shown, and no file is created.
    EXPECT_FALSE(editortest::fileExists(path));
}
