// Writing a header and whole tables, and reading them back.

#include "DbfTestSupport.h"

#include <gtest/gtest.h>

using namespace dbftest;
using dbf::Dbf;
using dbf::DbfDialect;
using dbf::DbfField;
using dbf::DbfTable;

namespace {

// Builds one field descriptor; decimals defaults to 0.
DbfField field(const char *name, char type, int length, int decimals = 0) {
    DbfField f;
    f.name = name;
    f.type = type;
    f.length = length;
    f.decimals = decimals;
    return f;
}

// C(3), N(8,2) and D(8) give a 20-byte record (1 + 3 + 8 + 8) and a 129-byte header; each further
// field adds 32 header bytes, as the 161 for four fields below shows.
DbfTable threeFieldTable() {
    DbfTable table;
    table.fields = {field("KOD", 'C', 3), field("CENA", 'N', 8, 2), field("DATUM", 'D', 8)};
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    return table;
}

// Writes the header and the records as a caller does: header, then each record text.
void writeTable(const std::string &path, DbfTable table, const std::vector<std::string> &records) {
    std::FILE *file = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    // The header carries the record count, so it is set from the records before writeHeader runs.
    table.recordCount = static_cast<std::uint32_t>(records.size());
    ASSERT_TRUE(Dbf::writeHeader(file, table));
    for (const std::string &record : records)
        std::fwrite(record.data(), 1, record.size(), file);
    std::fclose(file);
}

TEST(WriteHeader, LaysOutHeaderDescriptorsAndTerminator) {
    TempDir dir;
    const std::string path = dir.file("t.dbf");
    DbfTable table = threeFieldTable();
    table.recordLength = 99; // written as the table says, not recomputed
    writeTable(path, table, {});

    // The header, one descriptor per field and a carriage return that ends the descriptors; with
    // no records the file ends there.
    const std::string expected = headerBytes(0, 129, 99) + descriptorBytes("KOD", 'C', 3) +
                                 descriptorBytes("CENA", 'N', 8, 2) + descriptorBytes("DATUM", 'D', 8) + "\r";
    EXPECT_EQ(readFile(path), expected);
}

TEST(WriteHeader, FirstRecordFollowsAtHeaderLengthWithNoEndOfFileByte) {
    TempDir dir;
    const std::string path = dir.file("t.dbf");
    DbfTable table = threeFieldTable();
    table.values = {"AB", "12.5", "20240315"};
    // 20 bytes: the space flag, "AB " padded to 3, "   12.50" and the date.
    const std::string record = Dbf::formatRecord(table).text;
    writeTable(path, table, {record, record});

    const std::string bytes = readFile(path);
    // 129 header bytes plus two 20-byte records, with no trailing byte.
    ASSERT_EQ(bytes.size(), 129u + 2 * 20u);
    // The record count sits little-endian at offset 4, and the header length as 16 bits at offset
    // 8.
    EXPECT_EQ(bytes.substr(4, 4), le32(2));
    EXPECT_EQ(bytes.substr(8, 2), le16(129));
    EXPECT_EQ(bytes[128], '\r');
    EXPECT_EQ(bytes.substr(129, 20), " AB "
                                     "   12.50"
                                     "20240315");
    EXPECT_NE(bytes.back(), '\x1A');
}

TEST(WriteHeader, TableReadsBackAsWritten) {
    RecordingHost host;
    const Dbf dbf(DbfDialect::manager(), host);
    TempDir dir;
    const std::string path = dir.file("t.dbf");

    DbfTable written = threeFieldTable();
    written.fields.push_back(field("ABCDEFGHIJK", 'L', 1)); // a full name slot survives the round trip
    // Adding a field needs the offsets and record length recomputed: 21 bytes per record and a
    // 161-byte header.
    written.updateOffsets();
    written.recordLength = written.computedRecordLength();
    std::vector<std::string> records;
    for (const auto &row : std::vector<std::vector<std::string>>{{"\x8E\x9D\xE8", "-3.5", "20000229", "T"},
                                                                 {"", "", "", "?"}}) {
        written.values = row;
        records.push_back(Dbf::formatRecord(written).text);
    }
    writeTable(path, written, records);

    std::FILE *file = dbf.openFile(path, "rb");
    ASSERT_NE(file, nullptr);
    DbfTable read;
    // The loop below reads records straight from file, so readHeader must leave the file at the
    // first record.
    ASSERT_TRUE(dbf.readHeader(path, file, read));
    ASSERT_EQ(read.fieldCount(), 4);
    ASSERT_EQ(read.recordCount, 2u);
    EXPECT_EQ(read.headerLength, 161);
    EXPECT_EQ(read.fields[3].name, "ABCDEFGHIJK");
    std::string record;
    std::vector<std::vector<std::string>> rows;
    for (std::uint32_t i = 0; i < read.recordCount; ++i) {
        ASSERT_EQ(Dbf::readBlock(record, static_cast<std::size_t>(read.recordLength), file),
                  static_cast<std::size_t>(read.recordLength));
        dbf.splitRecord(record, read);
        rows.push_back(read.values);
    }
    std::fclose(file);

    // Values come back as formatted, not as given: numbers keep their padding, an empty number
    // reads as "    0.00", and empty text and date fields are empty after the right trim.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"\x8E\x9D\xE8", "   -3.50", "20000229", "T"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"", "    0.00", "", "?"}));
    EXPECT_TRUE(host.errors.empty());
}

TEST(WriteHeader, ReportsAFailedWrite) {
    TempDir dir;
    const std::string path = dir.file("t.dbf");
    writeFile(path, "");
    std::FILE *readOnly = std::fopen(path.c_str(), "rb");
    ASSERT_NE(readOnly, nullptr);

    // A file opened only for reading makes the header write fail, and writeHeader returns false.
    EXPECT_FALSE(Dbf::writeHeader(readOnly, threeFieldTable()));
    std::fclose(readOnly);
}

} // namespace
