// Tables written by other programs (see fixtures/README.md) read byte for byte.

#include "DbfTestSupport.h"

#include <gtest/gtest.h>

using namespace dbftest;
using dbf::Dbf;
using dbf::DbfDialect;
using dbf::DbfTable;

namespace {

struct ReadTable {
    DbfTable table;
    std::vector<std::string> records;           // raw, flag first
    std::vector<std::vector<std::string>> rows; // split values
};

// Reads a whole table the way the programs do: header, then record count
// records of record length bytes.
ReadTable readWhole(const Dbf &dbf, const std::string &path) {
    ReadTable result;
    std::FILE *file = dbf.openFile(path, "rb");
    if (!file) return result;
    if (dbf.readHeader(path, file, result.table)) {
        std::string record;
        for (std::uint32_t i = 0; i < result.table.recordCount; ++i) {
            Dbf::readBlock(record, static_cast<std::size_t>(result.table.recordLength), file);
            dbf.splitRecord(record, result.table);
            result.records.push_back(record);
            result.rows.push_back(result.table.values);
        }
    }
    std::fclose(file);
    return result;
}

std::string describeFields(const DbfTable &table) {
    std::string text;
    for (const dbf::DbfField &f : table.fields) {
        text += f.name + " " + f.type + " " + std::to_string(f.length) + "." + std::to_string(f.decimals) +
                " @" + std::to_string(f.offset) + "; ";
    }
    return text;
}

TEST(ForeignTables, PythonDbfTable) {
    RecordingHost host;
    const Dbf dbf(DbfDialect::manager(), host);

    const ReadTable read = readWhole(dbf, fixturePath("python_dbf.dbf"));

    ASSERT_TRUE(host.errors.empty()) << host.errors.front().text;
    EXPECT_EQ(read.table.headerLength, 193);
    EXPECT_EQ(read.table.recordLength, 41);
    EXPECT_EQ(describeFields(read.table),
              "JMENO C 20.0 @0; CENA N 8.2 @20; DATUM D 8.0 @28; PLATNY L 1.0 @36; POCET N 3.0 @37; ");
    ASSERT_EQ(read.rows.size(), 3u);
    // Žluťoučký kůň, Příliš, Smazaný in windows-1250.
    EXPECT_EQ(read.rows[0], (std::vector<std::string>{"\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", " 1234.50",
                                                      "20240315", "T", "  7"}));
    EXPECT_EQ(read.rows[1], (std::vector<std::string>{"P\xF8\xEDli\x9A", "   -2.25", "", "F", ""}));
    EXPECT_EQ(read.rows[2], (std::vector<std::string>{"Smazan\xFD", "    0.00", "19991231", "?", "999"}));
    EXPECT_EQ(read.records[2][0], '*');
}

TEST(ForeignTables, PythonDbfRecordsAreRebuiltByteForByte) {
    // Splitting a record and building it again gives the same bytes, except
    // that a deleted record becomes live and an empty number becomes 0.
    RecordingHost host;
    const Dbf dbf(DbfDialect::manager(), host);
    ReadTable read = readWhole(dbf, fixturePath("python_dbf.dbf"));
    ASSERT_EQ(read.rows.size(), 3u);

    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        SCOPED_TRACE(i);
        read.table.values = read.rows[i];
        std::string expected = read.records[i];
        expected[0] = ' ';
        if (i == 1) expected.replace(38, 3, "  0"); // POCET was blank
        const dbf::FormattedRecord rebuilt = Dbf::formatRecord(read.table);
        EXPECT_EQ(rebuilt.text, expected);
        EXPECT_TRUE(rebuilt.overflowFields.empty());
    }
}

TEST(ForeignTables, ShapelibTable) {
    RecordingHost host;
    const Dbf dbf(DbfDialect::editor(), host);

    const ReadTable read = readWhole(dbf, fixturePath("shapelib.dbf"));

    ASSERT_TRUE(host.errors.empty()) << host.errors.front().text;
    EXPECT_EQ(read.table.headerLength, 129);
    EXPECT_EQ(read.table.recordLength, 24);
    EXPECT_EQ(describeFields(read.table), "NAZEV C 12.0 @0; MNOZSTVI N 7.2 @12; KUSY N 4.0 @19; ");
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0], (std::vector<std::string>{"Kotel \xE8.1", "  12.50", "   3"}));
    EXPECT_EQ(read.rows[1], (std::vector<std::string>{"Radi\xE1tor", "  -0.75", "****"}));
    // The end-of-file byte after the last record is not taken as data.
    EXPECT_EQ(read.records[1].size(), 24u);
}

} // namespace
