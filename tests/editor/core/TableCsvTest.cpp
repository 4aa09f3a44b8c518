/*
 * Tests the CSV side of the command line: CsvWriter's quoting, CsvReader's records and error
 * positions, DecimalText's rounding, and runCommandLine's --to-csv and --from-csv modes run on
 * tables written by the support helpers. grido() runs the command line in process and captures its
 * status, both streams and the handled flag. loadedRows() reads a table back through TableFile in
 * windows-1250, the way the editor loads it. The import tests check the status and the message,
 * that a refused import leaves the table bytes and any lock file as they were, and that a running
 * import holds the lock.
 */
#include "EditorTestSupport.h"

#include "editor/core/CommandLine.h"
#include "editor/core/CsvReader.h"
#include "editor/core/CsvWriter.h"
#include "editor/core/DecimalText.h"
#include "editor/core/LockFile.h"
#include "editor/core/TableFile.h"

#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using editortest::TempDir;

// The code page that loadedRows reads tables in and that cp() converts expected cells into.
const platform::CodePage kCp = platform::CodePage::Windows1250;

std::string cp(const std::string &utf8) {
    return platform::toCodePage(utf8, kCp);
}

// handled tells whether runCommandLine took the arguments as one of its own modes; arguments it
// leaves for the editor must come back with it false.
struct Outcome {
    int status = 0;
    bool handled = false;
    std::string out;
    std::string err;
};

Outcome grido(const std::vector<std::string> &args) {
    Outcome run;
    std::ostringstream out, err;
    run.status = editor::runCommandLine(args, out, err, run.handled);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The cell texts of a table as the editor loads them.
std::vector<std::vector<std::string>> loadedRows(const std::string &path) {
    platform::ScriptedUi ui;
    dbf::DbfTable layout;
    editor::RowStore rows;
    // A read failure counts as a test failure, but the function still returns whatever rows it
    // has.
    EXPECT_TRUE(editor::TableFile(ui, kCp).read(path, layout, rows)) << path;
    std::vector<std::vector<std::string>> texts;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        texts.emplace_back();
        for (int c = 0; c < rows.columnCount(); ++c)
            texts.back().emplace_back(rows.cell(r, c));
    }
    return texts;
}

// Writes one record through CsvWriter, so the test sees the exact quoting and the line end that
// endRecord appends.
std::string csvOf(const std::vector<std::string> &fields) {
    std::string text;
    editor::CsvWriter writer(text);
    for (const std::string &field : fields)
        writer.addField(field);
    writer.endRecord();
    return text;
}

// ---------------------------------------------------------------- CSV text

TEST(CsvWriterTest, QuotesExactlyWhatAReaderCouldMisread) {
    struct Case {
        std::vector<std::string> fields;
        std::string line;
    };
    // A field is quoted when it holds a comma, a quote (doubled inside), a line break or leading
    // blanks, or when it is the only field and is empty, since a lone empty field would otherwise
    // be a blank line.
    const std::vector<Case> cases = {
        {{"plain", "12.50"}, "plain,12.50\r\n"},
        {{"a,b"}, "\"a,b\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\r\nlines", "x"}, "\"two\r\nlines\",x\r\n"},
        {{"lf\nonly"}, "\"lf\nonly\"\r\n"},
        {{"  leading", "x"}, "\"  leading\",x\r\n"},
        {{"", "", ""}, ",,\r\n"},
        {{""}, "\"\"\r\n"}, // not a blank line
    };
    // Each line must also read back as exactly one record with the same fields, with nothing after
    // it and no error.
    for (const Case &c : cases) {
        EXPECT_EQ(csvOf(c.fields), c.line);
        editor::CsvReader reader(c.line);
        editor::CsvReader::Record record;
        ASSERT_TRUE(reader.next(record)) << c.line;
        EXPECT_EQ(record.fields, c.fields) << c.line;
        EXPECT_FALSE(reader.next(record));
        EXPECT_FALSE(reader.hasError());
    }
}

TEST(CsvReaderTest, ReadsLineEndsBlanksAndLinesOfFields) {
    // The three bytes before A do not become part of the first field; the rest mixes LF and CRLF
    // line ends, a quoted line break and a last line with no line end.
    editor::CsvReader reader("\xEF\xBB\xBF"
                             "A,B\n  x ,\"p\r\nq\"\r\n\"\",\"\"\"\"\nlast,");
    editor::CsvReader::Record record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"  x ", "p\r\nq"}));
    EXPECT_EQ(record.lines, (std::vector<long>{2, 2}));
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"", "\""}));
    EXPECT_EQ(record.lines.front(), 4);
    ASSERT_TRUE(reader.next(record));
    // A trailing comma gives an empty last field, and a missing final line end is not an error.
    EXPECT_EQ(record.fields, (std::vector<std::string>{"last", ""}));
    EXPECT_FALSE(reader.next(record));
    EXPECT_FALSE(reader.hasError());
}

TEST(CsvReaderTest, MalformedTextIsAnErrorAtItsLineAndColumn) {
    struct Case {
        std::string text;
        long line;
        int column;
    };
    // Columns count fields from 1: an unclosed quote, a quote inside an unquoted field, text after
    // a closing quote, a lone CR and bytes that are not valid UTF-8 are each placed at the field
    // where they occur.
    const std::vector<Case> cases = {
        {"A,B\r\nx,\"open\r\nstill open", 2, 2},
        {"A,B\r\nx,ab\"c\r\n", 2, 2},
        {"A,B\r\nx,y\r\n\"q\"z,w\r\n", 3, 1},
        {"A,B\r\nx,y\rz\r\n", 2, 2},
        {"A,B\r\nx,\xC3\r\n", 2, 2},     // a lead byte without its continuation
        {"A,B\r\n\xC0\xAF,y\r\n", 2, 1}, // an overlong form
    };
    for (const Case &c : cases) {
        editor::CsvReader reader(c.text);
        editor::CsvReader::Record record;
        // Reads to the end, so the error checked is the one at which the reader stopped.
        while (reader.next(record)) {
        }
        ASSERT_TRUE(reader.hasError()) << c.text;
        EXPECT_EQ(reader.error().line, c.line) << c.text;
        EXPECT_EQ(reader.error().column, c.column) << c.text;
    }
}

TEST(DecimalTextTest, RoundsHalfAwayFromZeroOnTheDecimalDigits) {
    struct Case {
        std::string text;
        int decimals;
        std::optional<std::string> rounded;
    };
    // Rounding works on the decimal digits as written: 2.675 becomes 2.68, -1.005 becomes -1.01,
    // 999.995 carries to 1000.00, -0.4 becomes 0 with no sign, and exponents are applied first, so
    // 25E-3 at 2 decimals is 0.03. Blanks around the number are allowed; a decimal comma, inner
    // blanks, letters, inf, a lone sign, a bare exponent or empty text give no value.
    const std::vector<Case> cases = {
        {"2.675", 2, "2.68"},
        {"-1.005", 2, "-1.01"},
        {"7", 2, "7.00"},
        {" +3.14159 ", 3, "3.142"},
        {"999.995", 2, "1000.00"},
        {"0.4", 0, "0"},
        {"-0.4", 0, "0"},
        {".5", 0, "1"},
        {"1.5e2", 1, "150.0"},
        {"25E-3", 2, "0.03"},
        {"007", 0, "7"},
        {"12,5", 2, std::nullopt},
        {"1 000", 0, std::nullopt},
        {"12x", 0, std::nullopt},
        {"inf", 0, std::nullopt},
        {"-", 0, std::nullopt},
        {"1e", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(editor::DecimalText::rounded(c.text, c.decimals), c.rounded) << c.text;
}

// ---------------------------------------------------------------- commands

TEST(CommandLineTest, OnlyItsOwnModesAreHandled) {
    // --help and --version are handled, with status 0 and their text on standard output.
    Outcome help = grido({"--help"});
    EXPECT_TRUE(help.handled);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--from-csv CSV TABLE"), std::string::npos);

    Outcome version = grido({"--version"});
    EXPECT_TRUE(version.handled);
    EXPECT_EQ(version.out.rfind("Grido ", 0), 0u);

    // No arguments, a table path or a toolkit option are not modes of the command line: they are
    // left unhandled, with nothing written, so that the editor can start.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{}, {"table.dbf"}, {"-platform", "x"}}) {
        const Outcome run = grido(args);
        EXPECT_FALSE(run.handled);
        EXPECT_TRUE(run.out.empty() && run.err.empty());
    }

    // A mode with too few arguments is still handled, but as a usage error with status 2.
    const Outcome wrong = grido({"--from-csv", "only.csv"});
    EXPECT_TRUE(wrong.handled);
    EXPECT_EQ(wrong.status, 2);
}

class TableCsvTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string table = dir.file("t.dbf");
    std::string csv = dir.file("t.csv");
    std::string lock = dir.file("t.key");

    dbf::DbfTable layout =
        editortest::layoutOf({"NAZEV:C:12", "CENA:N:8:2", "POCET:N:4", "DATUM:D:8", "OK:L:1"});
    // The sample holds a comma, leading blanks, quotes, a line break, letters beyond ASCII, empty
    // dates and logicals, and a wholly empty row, each of which the CSV has to carry.
    std::vector<std::vector<std::string>> rows = {
        {cp("Řízek, 200 g"), "12.50", "3", "20240131", "T"},
        {cp("  odsazený"), "-0.75", "0", "", "F"},
        {cp("řekl \"ano\""), "0.00", "-12", "19991231", ""},
        {cp("dva\r\nřádky"), "1234.56", "9999", "", "?"},
        {cp("€ a ß"), "0.00", "0", "", ""},
        {"", "0.00", "0", "", ""},
    };

    std::string writeSample() { return editortest::writeTable(table, layout, rows); }
};

TEST_F(TableCsvTest, ExportShowsTheLoadedCellsAsUtf8Csv) {
    writeSample();
    const Outcome run = grido({"--to-csv", table});
    EXPECT_TRUE(run.handled);
    ASSERT_EQ(run.status, 0) << run.err;
    // Numbers go without the blanks that right-align them in the table, and
    // so unquoted: a spreadsheet reads them as numbers (they used to be
    // quoted with their blanks, and were read as texts). A text with leading
    // blanks is quoted so that readers which trim unquoted fields keep them.
    const std::string expected = "NAZEV,CENA,POCET,DATUM,OK\r\n"
                                 "\"Řízek, 200 g\",12.50,3,20240131,T\r\n"
                                 "\"  odsazený\",-0.75,0,,F\r\n"
                                 "\"řekl \"\"ano\"\"\",0.00,-12,19991231,\r\n"
                                 "\"dva\r\nřádky\",1234.56,9999,,?\r\n"
                                 "€ a ß,0.00,0,,\r\n"
                                 ",0.00,0,,\r\n";
    EXPECT_EQ(run.out, expected);

    // "-" is standard output, not a file of that name.
    const Outcome dash = grido({"--to-csv", table, "-"});
    ASSERT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out, expected);
    // fileExists("-") looks in the working folder, where no file of that name may appear.
    EXPECT_FALSE(editortest::fileExists("-"));

    // The same bytes into a file; the table is only read.
    const Outcome toFile = grido({"--to-csv", table, csv});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_TRUE(toFile.out.empty());
    EXPECT_EQ(editortest::readFile(csv), expected);
    // The export only reads the table, so no lock file is made.
    EXPECT_FALSE(editortest::fileExists(lock));
}

TEST_F(TableCsvTest, TableToCsvToTableGivesTheSameBytes) {
    const std::string before = writeSample();
    ASSERT_EQ(grido({"--to-csv", table, csv}).status, 0);
    // Blank the table first so the import has to bring every value back.
    editortest::writeTable(table, layout, {});
    const Outcome run = grido({"--from-csv", csv, table});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    // Every byte, the header included, must match the table written before the export.
    EXPECT_EQ(editortest::readFile(table), before);
    EXPECT_FALSE(editortest::fileExists(lock));
}

TEST_F(TableCsvTest, ColumnsMatchFieldsInAnyCaseAndMissingFieldsAreEmpty) {
    writeSample();
    // Headers match fields whatever their case and in any order. CENA's values are rounded to two
    // places and padded to the field's width of 8. POCET and DATUM have no column and come out
    // empty, and the empty OK field stays empty.
    editortest::writeFile(csv, "ok,cena,Nazev\r\nT,2.675,první\r\n,-1.005,\r\nF, 7 ,x\r\n");
    const Outcome run = grido({"--from-csv", csv, table});
    ASSERT_EQ(run.status, 0) << run.err;
    // POCET has no column: its empty numbers are written blank.
    const std::vector<std::vector<std::string>> expected = {
        {cp("první"), "    2.68", "", "", "T"},
        {"", "   -1.01", "", "", ""},
        {"x", "    7.00", "", "", "F"},
    };
    EXPECT_EQ(loadedRows(table), expected);
    // The bytes the editor's Save writes for those cells, the numbers of
    // POCET blank instead of 0.
    std::string bytes = editortest::tableBytes(layout, expected);
    const std::size_t header = static_cast<std::size_t>(layout.computedHeaderLength());
    for (std::size_t row = 0; row < expected.size(); ++row)
        bytes.replace(header + row * 34 + 21, 4, "    ");
    EXPECT_EQ(editortest::readFile(table), bytes);
}

// An empty number (blank in the table) is an empty CSV field, and came back
// from the CSV as 0.00. It stays blank, so the table survives --to-csv then
// --from-csv byte for byte.
TEST_F(TableCsvTest, EmptyNumbersSurviveTheRoundTripBlank) {
    const dbf::DbfTable numbers = editortest::layoutOf({"KOD:C:3", "CENA:N:8:2", "MNOZ:F:6:1"});
    std::string bytes = editortest::tableBytes(numbers, {{"a", "1.5", ""}, {"b", "", "2"}, {"c", "", ""}});
    const std::size_t header = static_cast<std::size_t>(numbers.computedHeaderLength());
    // One leading byte plus the 3, 8 and 6 bytes of the fields, 18 in all.
    const std::size_t record = 1 + 3 + 8 + 6;
    // MNOZ starts at 1 + 3 + 8 = 12 in each record; the next lines blank CENA (offset 4, 8 bytes)
    // in row 2 and both numbers (14 bytes from offset 4) in row 3.
    bytes.replace(header + 12, 6, "      ");           // row 1, MNOZ
    bytes.replace(header + record + 4, 8, "        "); // row 2, CENA
    bytes.replace(header + 2 * record + 4, 14, std::string(14, ' '));
    editortest::writeFile(table, bytes);

    const Outcome out = grido({"--to-csv", table, csv});
    ASSERT_EQ(out.status, 0) << out.err;
    // Blank numbers become empty fields, and numbers are written with their field's decimals: 1.5
    // as 1.50 and 2 as 2.0.
    EXPECT_EQ(editortest::readFile(csv), "KOD,CENA,MNOZ\r\na,1.50,\r\nb,,2.0\r\nc,,\r\n");
    editortest::writeTable(table, numbers, {});
    const Outcome in = grido({"--from-csv", csv, table});
    ASSERT_EQ(in.status, 0) << in.err;
    // The empty fields come back blank, not as zeros, so the file matches byte for byte.
    EXPECT_EQ(editortest::readFile(table), bytes);
}

TEST_F(TableCsvTest, AHeaderWithoutRowsEmptiesTheTable) {
    writeSample();
    editortest::writeFile(csv, "NAZEV\r\n");
    ASSERT_EQ(grido({"--from-csv", csv, table}).status, 0);
    // A CSV with a header and no rows leaves the layout and no rows.
    EXPECT_EQ(editortest::readFile(table), editortest::tableBytes(layout, {}));
}

TEST_F(TableCsvTest, RefusedImportsLeaveTheTableAsItWas) {
    struct Case {
        const char *what;
        std::string csv;
        std::string where; // empty: the refusal is not about a place in the CSV
        bool locked = false;
    };
    const std::vector<Case> cases = {
        {"lock file exists", "NAZEV\r\nx\r\n", "", true},
        {"unknown column", "NAZEV,CENAx\r\nx,1\r\n", "line 1, column 2"},
        {"the same field twice", "NAZEV,nazev\r\nx,y\r\n", "line 1, column 2"},
        {"not in the code page", "NAZEV,CENA\r\nx,1\r\n漢字,2\r\n", "line 3, column 1 (NAZEV)"},
        {"text too long", "CENA,NAZEV\r\n1,123456789012\r\n2,1234567890123\r\n", "line 3, column 2 (NAZEV)"},
        {"date too long", "DATUM\r\n2024-01-31\r\n", "line 2, column 1 (DATUM)"},
        {"decimal comma", "NAZEV,CENA\r\nx,\"12,5\"\r\n", "line 2, column 2 (CENA)"},
        {"not a number", "POCET\r\n12 ks\r\n", "line 2, column 1 (POCET)"},
        {"number too wide", "POCET\r\n9999\r\n10000\r\n", "line 3, column 1 (POCET)"},
        {"too wide after rounding", "CENA\r\n99999.995\r\n", "line 2, column 1 (CENA)"},
        {"unterminated quote", "NAZEV,CENA\r\nx,1\r\n\"open,2\r\n", "line 3, column 1 (NAZEV)"},
        {"ragged row, short", "NAZEV,CENA\r\nx,1\r\ny\r\n", "line 3, column 2"},
        {"ragged row, long", "NAZEV,CENA\r\nx,1,2\r\n", "line 2, column 3"},
        {"trailing blank line", "NAZEV,CENA\r\nx,1\r\n\r\n", "line 3, column 2"},
        {"not UTF-8", "NAZEV\r\n\xF8\x65k\r\n", "line 2, column 1 (NAZEV)"},
        {"empty file", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = writeSample();
        editortest::writeFile(csv, c.csv);
        // The lock file stands for another editor that holds the table.
        if (c.locked) editortest::writeFile(lock, editor::LockFile::kContent);

        const Outcome run = grido({"--from-csv", csv, table});
        EXPECT_TRUE(run.handled);
        EXPECT_EQ(run.status, 1);
        // Every refusal exits with status 1 and says that the table was not changed.
        EXPECT_NE(run.err.find("not changed"), std::string::npos) << run.err;
        if (!c.where.empty()) {
            EXPECT_NE(run.err.find(c.where + ":"), std::string::npos) << run.err;
        }
        EXPECT_EQ(editortest::readFile(table), before);
        // The other editor's lock stays; the import leaves none of its own.
        EXPECT_EQ(editortest::fileExists(lock), c.locked);
        // The lock is cleared before the next case, so each case starts without one.
        std::filesystem::remove(lock);
    }
    // Only t.dbf and t.csv may remain once all cases are done.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
        << "no stray temporary file";
}

TEST_F(TableCsvTest, TheImportHoldsTheLockWhileItWorks) {
    writeSample();
    // The CSV comes through a pipe: the import waits for it while it works.
    ASSERT_EQ(::mkfifo(csv.c_str(), 0600), 0);
    Outcome run;
    // run is written by the import thread and read only after join().
    std::thread import([&] { run = grido({"--from-csv", csv, table}); });

    int pipe = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Opening the write end without blocking fails while no reader has the pipe open; the 10
    // second deadline keeps the loop from running forever if the import never opens it.
    while (pipe < 0 && std::chrono::steady_clock::now() < deadline) {
        pipe = ::open(csv.c_str(), O_WRONLY | O_NONBLOCK); // fails until the import opens the CSV
        if (pipe < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The import has opened the CSV, so by now it must hold the lock.
    EXPECT_TRUE(editortest::fileExists(lock)) << "an editor opening the table now must see the lock";
    const std::string text = "NAZEV\r\nnew\r\n";
    if (pipe >= 0) {
        EXPECT_EQ(::write(pipe, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(pipe);
    }
    import.join();
    // This is checked after join, so the thread is always joined even when the pipe never opened.
    ASSERT_GE(pipe, 0) << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(editortest::fileExists(lock));
    // The CSV written to the pipe holds one row, so the table now has one.
    EXPECT_EQ(loadedRows(table).size(), 1u);
}

TEST_F(TableCsvTest, NumbersWithMoreDigitsThanTheTableKeepsAreRefused) {
    layout = editortest::layoutOf({"BIG:N:24"});
    rows = {{"1"}};
    const std::string before = writeSample();
    // A number of 21 digits is refused although BIG is 24 wide.
    editortest::writeFile(csv, "BIG\r\n123456789012345678901\r\n");
    const Outcome run = grido({"--from-csv", csv, table});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("line 2, column 1 (BIG)"), std::string::npos) << run.err;
    EXPECT_EQ(editortest::readFile(table), before);
}

TEST_F(TableCsvTest, MissingFilesAreReportedWithoutALockLeftBehind) {
    writeSample();
    const Outcome noCsv = grido({"--from-csv", dir.file("none.csv"), table});
    EXPECT_EQ(noCsv.status, 1);
    const Outcome noTable = grido({"--from-csv", csv, dir.file("none.dbf")});
    EXPECT_EQ(noTable.status, 1);
    const Outcome exportMissing = grido({"--to-csv", dir.file("none.dbf")});
    EXPECT_EQ(exportMissing.status, 1);
    EXPECT_FALSE(exportMissing.err.empty());
    // Exporting onto the table itself is refused.
    const Outcome overTable = grido({"--to-csv", table, table});
    EXPECT_EQ(overTable.status, 1);
    // None of the failed runs leaves a lock behind, for the existing table or for the missing one.
    EXPECT_FALSE(editortest::fileExists(lock));
    EXPECT_FALSE(editortest::fileExists(dir.file("none.key")));
}

TEST_F(TableCsvTest, AnIndependentReaderReadsTheImportedTable) {
    // The test needs an outside DBF reader; without one it is skipped rather than failed.
    if (std::system("/usr/bin/python3 -c 'import dbfread' 2>/dev/null") != 0)
        GTEST_SKIP() << "/usr/bin/python3 with dbfread is not installed";
    layout = editortest::layoutOf({"NAZEV:C:12", "CENA:N:8:2", "POCET:N:4"});
    rows = {};
    writeSample();
    // -0.754 rounds to -0.75 for CENA's two decimals, and the empty POCET is written blank.
    editortest::writeFile(csv, "nazev,cena,pocet\r\nŘízek,12.5,3\r\n\"a,b\",-0.754,\r\n");
    ASSERT_EQ(grido({"--from-csv", csv, table}).status, 0);

    const std::string out = dir.file("read.txt");
    // The script writes the field names, then each record's values in Python repr form joined by
    // |, to a UTF-8 file.
    const std::string script =
        "import dbfread,sys\n"
        "t=dbfread.DBF(sys.argv[1],encoding='cp1250')\n"
        "open(sys.argv[2],'w',encoding='utf-8').write('|'.join(f.name for f in t.fields)+'\\n'+"
        "''.join('|'.join(repr(v) for v in r.values())+'\\n' for r in t))\n";
    editortest::writeFile(dir.file("read.py"), script);
    ASSERT_EQ(std::system(("/usr/bin/python3 " + dir.file("read.py") + " " + table + " " + out).c_str()), 0);
    // The empty number is blank in the table, which readers take for no value.
    EXPECT_EQ(editortest::readFile(out), "NAZEV|CENA|POCET\n'Řízek'|12.5|3\n'a,b'|-0.75|None\n");
}

} // namespace
