// Tables written by the library, read by an independent reader (dbfread).

#include "DbfTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace dbftest;
using dbf::Dbf;
using dbf::DbfField;
using dbf::DbfTable;

namespace {

// Absolute interpreter path; the test is skipped when it is not executable.
const char *const python = "/usr/bin/python3";

std::string quoted(const std::string &path) {
    // Single quotes keep spaces in the path away from the shell; a path holding a quote would end
    // the quoting early, which the test asserts against.
    return "'" + path + "'";
}

// Runs a fixed command and returns what it printed; `status` gets its exit status.
std::string run(const std::string &command, int &status) {
    // popen runs the command through the shell and all of its standard output is collected. status
    // gets pclose's raw wait status, so 0 means a normal exit with code 0, and -1 means the
    // command could not be started.
    std::string output;
    std::FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    status = ::pclose(pipe);
    return output;
}

DbfField field(const char *name, char type, int length, int decimals = 0) {
    DbfField f;
    f.name = name;
    f.type = type;
    f.length = length;
    f.decimals = decimals;
    return f;
}

TEST(DbfreadInterop, ReadsWhatTheLibraryWrites) {
    if (::access(python, X_OK) != 0) GTEST_SKIP() << python << " is not installed (Debian package python3)";
    int status = 0;
    // Imports the module and discards its error output; only the exit status matters here.
    run(quoted(python) + " -c 'import dbfread' 2>/dev/null", status);
    if (status != 0) GTEST_SKIP() << "the Python module dbfread is missing (Debian package python3-dbfread)";

    TempDir dir;
    const std::string path = dir.file("written.dbf");
    ASSERT_EQ(path.find('\''), std::string::npos);

    DbfTable table;
    table.fields = {field("NAZEV", 'C', 20), field("CENA", 'N', 10, 2), field("DATUM", 'D', 8),
                    field("PLATNY", 'L', 1), field("POCET", 'N', 4)};
    table.updateOffsets();
    // 1 flag byte plus 20 + 10 + 8 + 1 + 4 gives 44, so the header agrees with what formatRecord
    // produces.
    table.recordLength = table.computedRecordLength();
    const std::vector<std::vector<std::string>> rows = {
        {"\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", "1234.5", "20240315", "T", "7"}, // Žluťoučký kůň
        {"P\xF8\xEDli\x9A", "-2.25", "", "F", ""},                           // Příliš
        {"", "", "", "?", "12"},
    };
    table.recordCount = static_cast<std::uint32_t>(rows.size());

    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(Dbf::writeHeader(file, table));
    for (const auto &row : rows) {
        // Each row replaces the table's values before formatRecord builds that record. The header
        // written before the loop already counts all three rows.
        table.values = row;
        const std::string record = Dbf::formatRecord(table).text;
        std::fwrite(record.data(), 1, record.size(), file);
    }
    std::fclose(file);

    // Error output is merged with standard output, so a failing script shows its traceback in the
    // assertion message.
    const std::string output = run(quoted(python) + " " + quoted(testSourcePath("read_with_dbfread.py")) +
                                       " " + quoted(path) + " 2>&1",
                                   status);

    ASSERT_EQ(status, 0) << output;
    // The reader's view of the edge values: empty numbers come back as 0 or 0.0, an empty date as
    // None, and the '?' logical as None. The final line reports that no record is marked deleted.
    EXPECT_EQ(output, "NAZEV:C:20:0 CENA:N:10:2 DATUM:D:8:0 PLATNY:L:1:0 POCET:N:4:0\n"
                      "Žluťoučký kůň|1234.5|2024-03-15|True|7\n"
                      "Příliš|-2.25|None|False|0\n"
                      "|0.0|None|None|12\n"
                      "deleted=0\n");
}

} // namespace
