// Reading a table's header: limits of both programs, the failure messages and
// their order, and headers written by other programs.

#include "DbfTestSupport.h"

#include <gtest/gtest.h>

using namespace dbftest;
using dbf::Dbf;
using dbf::DbfDialect;
using dbf::DbfTable;

namespace {

// Expected titles and texts shown through the host; only the header read failure below also names
// the file.
const std::string managerTitle = "DBF_UTIL chyba:";
const std::string editorTitle = "GRIDO chyba !";
const std::string notADatabase = "DBF_UTIL: Soubor nevypada jako databazovy !";
const std::string recordTooLong = "DBF_UTIL: Prilis dlouha veta souboru !";
const std::string tooManyFields = "DBF_UTIL: Prilis velky pocet polozek souboru !";
const std::string fieldTooLong = "DBF_UTIL: Prilis velka polozka souboru !";

// The one message that includes the path, used when the header or a descriptor cannot be read in
// full.
std::string headerReadFailed(const std::string &path) {
    return "DBF_UTIL: Chyba pri cteni hlavicky DBF souboru " + path + " !";
}

// Each program supplies the title that names it; the library shows it as given.
DbfDialect dialectNamed(const std::string &name) {
    // Any name other than editor gives the manager dialect.
    DbfDialect dialect = name == "editor" ? DbfDialect::editor() : DbfDialect::manager();
    dialect.errorTitle = name == "editor" ? editorTitle : managerTitle;
    return dialect;
}

// A table of `fieldCount` fields "F1".."Fn" of type C, the last one of
// `lastLength` bytes and the others of 1 byte, with a matching header length.
std::string tableBytes(int fieldCount, int lastLength, unsigned recordLength, std::uint32_t records = 0) {
    // The header length is 32 header bytes, 32 per descriptor and 1 terminator, so 3 fields give
    // 129. The record length is passed separately so that it can disagree with the fields.
    std::string bytes = headerBytes(records, 32 * (fieldCount + 1) + 1, recordLength);
    for (int i = 1; i <= fieldCount; ++i)
        bytes += descriptorBytes("F" + std::to_string(i), 'C', i == fieldCount ? lastLength : 1);
    // Carriage return ends the descriptor list.
    return bytes + '\r';
}

struct LimitCase {
    std::string dialect;
    int fieldCount;
    int lastFieldLength;
    unsigned recordLength;
    std::string refusal; // empty when the header is accepted
};

void PrintTo(const LimitCase &c, std::ostream *os) {
    *os << c.dialect << ": " << c.fieldCount << " fields, last " << c.lastFieldLength << " bytes, record "
        << c.recordLength;
}

class HeaderLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(HeaderLimits, AcceptsUpToTheLimitAndRefusesOneMore) {
    const LimitCase &c = GetParam();
    RecordingHost host;
    Dbf dbf(dialectNamed(c.dialect), host);
    TempDir dir;
    DbfTable table;

    const HeaderRead read =
        readHeaderFrom(dbf, dir, tableBytes(c.fieldCount, c.lastFieldLength, c.recordLength), table);

    if (c.refusal.empty()) {
        ASSERT_TRUE(read.ok);
        EXPECT_TRUE(host.errors.empty());
        EXPECT_EQ(table.fieldCount(), c.fieldCount);
        EXPECT_EQ(table.fields.back().length, c.lastFieldLength);
        EXPECT_EQ(table.recordLength, static_cast<int>(c.recordLength));
        // An accepted header leaves the file at the header length, that is, at the first record.
        EXPECT_EQ(read.position, 32 * (c.fieldCount + 1) + 1);
    } else {
        EXPECT_FALSE(read.ok);
        const std::string title = c.dialect == "editor" ? editorTitle : managerTitle;
        EXPECT_EQ(host.errors, (std::vector<ShownError>{{title, c.refusal}}));
    }
}

// Each limit is tried at its value and one past it. The record lengths add 1 flag byte to the
// fields: 64 one-byte fields give 65, and 1 + 1 + 64 gives 67 for the manager, while 1 + 1 + 128
// gives 131 for the editor. Only the named limit is ever exceeded in a case.
INSTANTIATE_TEST_SUITE_P(
    Dialects, HeaderLimits,
    testing::Values(LimitCase{"manager", 3, 10, 1023, ""}, LimitCase{"manager", 3, 10, 1024, recordTooLong},
                    LimitCase{"manager", 64, 1, 65, ""}, LimitCase{"manager", 65, 1, 66, tooManyFields},
                    LimitCase{"manager", 3, 64, 67, ""}, LimitCase{"manager", 3, 65, 68, fieldTooLong},
                    LimitCase{"editor", 3, 10, 4096, ""}, LimitCase{"editor", 3, 10, 4097, recordTooLong},
                    LimitCase{"editor", 64, 1, 65, ""}, LimitCase{"editor", 65, 1, 66, tooManyFields},
                    LimitCase{"editor", 3, 128, 131, ""}, LimitCase{"editor", 3, 129, 132, fieldTooLong}),
    [](const testing::TestParamInfo<LimitCase> &info) {
        // The index prefix keeps names unique, because each dialect appears six times.
        return std::to_string(info.index) + "_" + info.param.dialect;
    });

// Each read shows only the first failing check. With every fault present, the mark fails first.
// Fixing the mark leaves the 1024-byte record, then the 65 fields, then the 99-byte field, so four
// reads give four texts in that order.
TEST(ReadHeader, RefusesAllCheckedInTheirOrder) {
    // Every fault at once: the first check in order decides the message.
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    std::string bytes = tableBytes(65, 99, 1024);
    bytes[0] = static_cast<char>(0x83);
    readHeaderFrom(dbf, dir, bytes, table);
    bytes[0] = 0x03;
    readHeaderFrom(dbf, dir, bytes, table);
    bytes = tableBytes(65, 99, 1023);
    readHeaderFrom(dbf, dir, bytes, table);
    bytes = tableBytes(64, 99, 1023);
    readHeaderFrom(dbf, dir, bytes, table);

    ASSERT_EQ(host.errors.size(), 4u);
    EXPECT_EQ(host.errors[0].text, notADatabase);
    EXPECT_EQ(host.errors[1].text, recordTooLong);
    EXPECT_EQ(host.errors[2].text, tooManyFields);
    EXPECT_EQ(host.errors[3].text, fieldTooLong);
}

TEST(ReadHeader, FieldTooLongIsFoundAfterTheDescriptorsBeforeIt) {
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    // Field 3 is too long; the file ends right after its descriptor, so nothing
    // after it is needed to refuse it.
    std::string bytes = tableBytes(3, 65, 68);
    // Dropping the terminator ends the file at the third descriptor. Position 128, the 32-byte
    // header plus three descriptors, shows the refusal comes right after reading that descriptor.
    bytes.pop_back();
    const HeaderRead read = readHeaderFrom(dbf, dir, bytes, table);

    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.position, 32 + 3 * 32);
    EXPECT_EQ(host.errors, (std::vector<ShownError>{{managerTitle, fieldTooLong}}));
}

struct BrokenFileCase {
    std::string what;
    std::string bytes;
    bool pathInMessage;
    std::string message; // without the path; the path message is built in the test
};

void PrintTo(const BrokenFileCase &c, std::ostream *os) {
    *os << c.what;
}

class BrokenFiles : public testing::TestWithParam<BrokenFileCase> {};

TEST_P(BrokenFiles, AreRefusedWithTheirMessageInBothDialects) {
    const BrokenFileCase &c = GetParam();
    // Each case is run under both dialects, and only the title differs between them.
    for (const std::string dialect : {"manager", "editor"}) {
        SCOPED_TRACE(dialect);
        RecordingHost host;
        Dbf dbf(dialectNamed(dialect), host);
        TempDir dir;
        DbfTable table;
        const std::string path = dir.file("broken.dbf");

        EXPECT_FALSE(readHeaderFrom(dbf, dir, c.bytes, table, "broken.dbf").ok);

        const std::string text = c.pathInMessage ? headerReadFailed(path) : c.message;
        const std::string title = dialect == "editor" ? editorTitle : managerTitle;
        EXPECT_EQ(host.errors, (std::vector<ShownError>{{title, text}}));
    }
}

// The first four cases run out of bytes: an empty file, a 31-byte header, a cut second descriptor,
// and a header length of 97 that promises two descriptors when only one is present. These fail
// with the path message. The last two carry a first byte other than 0x03 and are refused as not a
// database, with no path.
INSTANTIATE_TEST_SUITE_P(
    ReadHeader, BrokenFiles,
    testing::Values(BrokenFileCase{"EmptyFile", "", true, ""},
                    BrokenFileCase{"HeaderOneByteShort", headerBytes(0, 65, 11).substr(0, 31), true, ""},
                    BrokenFileCase{"DescriptorCut",
                                   headerBytes(0, 97, 11) + descriptorBytes("A", 'C', 5) +
                                       descriptorBytes("B", 'C', 5).substr(0, 31),
                                   true, ""},
                    BrokenFileCase{"DescriptorMissing", headerBytes(0, 97, 11) + descriptorBytes("A", 'C', 5),
                                   true, ""},
                    BrokenFileCase{"MemoTable", std::string(1, '\x83') + tableBytes(1, 5, 6).substr(1), false,
                                   notADatabase},
                    BrokenFileCase{"VisualFoxPro", std::string(1, '\x30') + tableBytes(1, 5, 6).substr(1),
                                   false, notADatabase}),
    [](const testing::TestParamInfo<BrokenFileCase> &info) { return info.param.what; });

TEST(ReadHeader, TakesCountsTypesLengthsAndOffsets) {
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;
    // Leftovers from an earlier read; afterwards exactly three fields and three values must
    // remain.
    table.fields.resize(7); // a table read before: nothing of it may remain

    // The header length is 129 for three descriptors. The fields take 1 + 3 + 12 + 8 = 24 bytes,
    // one less than the stated 25, which is accepted; the offsets sum to 0, 3 and 15.
    const std::string bytes = headerBytes(2, 129, 25) + descriptorBytes("KOD", 'C', 3) +
                              descriptorBytes("CENA", 'N', 12, 2) + descriptorBytes("DATUM", 'D', 8) + '\r' +
                              std::string(2 * 24, ' ');
    const HeaderRead read = readHeaderFrom(dbf, dir, bytes, table);

    ASSERT_TRUE(read.ok);
    EXPECT_EQ(table.recordCount, 2u);
    EXPECT_EQ(table.headerLength, 129);
    EXPECT_EQ(table.recordLength, 25);
    ASSERT_EQ(table.fieldCount(), 3);
    EXPECT_EQ(table.values.size(), 3u);
    const struct {
        const char *name;
        char type;
        int length, decimals, offset;
    } expected[] = {{"KOD", 'C', 3, 0, 0}, {"CENA", 'N', 12, 2, 3}, {"DATUM", 'D', 8, 0, 15}};
    for (int i = 0; i < 3; ++i) {
        const dbf::DbfField &f = table.fields[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.name, expected[i].name);
        EXPECT_EQ(f.type, expected[i].type);
        EXPECT_EQ(f.length, expected[i].length);
        EXPECT_EQ(f.decimals, expected[i].decimals);
        EXPECT_EQ(f.offset, expected[i].offset);
    }
}

TEST(ReadHeader, ZeroRecordsReadsHeaderAndNoRecord) {
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    const HeaderRead read = readHeaderFrom(dbf, dir, tableBytes(2, 4, 6, 0), table);

    ASSERT_TRUE(read.ok);
    EXPECT_EQ(table.recordCount, 0u);
    EXPECT_EQ(table.fieldCount(), 2);
    // Nothing after the terminator is read or left, so the header read does not run past the
    // file's end.
    EXPECT_EQ(read.remainder, "");
}

struct FieldCountCase {
    unsigned headerLength;
    int fields;
};

void PrintTo(const FieldCountCase &c, std::ostream *os) {
    *os << "header length " << c.headerLength;
}

class FieldCountFromHeaderLength : public testing::TestWithParam<FieldCountCase> {};

TEST_P(FieldCountFromHeaderLength, TruncatesAndTreatsNegativeAsNone) {
    const FieldCountCase &c = GetParam();
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    std::string bytes = headerBytes(0, c.headerLength, static_cast<unsigned>(c.fields + 1));
    for (int i = 0; i < c.fields; ++i)
        bytes += descriptorBytes("F" + std::to_string(i), 'C', 1);
    bytes += '\r';

    // The field count comes from the header length alone: one descriptor per whole 32 bytes after
    // the first 32. So 64 gives 1, 97 gives 2 and 2111 gives 64, while 0 to 63 give none,
    // including lengths below 32.
    ASSERT_TRUE(readHeaderFrom(dbf, dir, bytes, table).ok);
    EXPECT_EQ(table.fieldCount(), c.fields);
    EXPECT_TRUE(host.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(ReadHeader, FieldCountFromHeaderLength,
                         testing::Values(FieldCountCase{0, 0}, FieldCountCase{31, 0}, FieldCountCase{33, 0},
                                         FieldCountCase{63, 0}, FieldCountCase{64, 1}, FieldCountCase{97, 2},
                                         FieldCountCase{2111, 64}));

TEST(ReadHeader, NameFillingAllElevenBytesStaysInItsSlot) {
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    const std::string bytes = headerBytes(0, 97, 9) + descriptorBytes("ABCDEFGHIJK", 'N', 5, 1) +
                              descriptorBytes(std::string("AB\0XYZ", 6), 'C', 3) + '\r';
    ASSERT_TRUE(readHeaderFrom(dbf, dir, bytes, table).ok);

    EXPECT_EQ(table.fields[0].name, "ABCDEFGHIJK");
    EXPECT_EQ(table.fields[0].type, 'N');
    EXPECT_EQ(table.fields[0].length, 5);
    EXPECT_EQ(table.fields[1].name, "AB"); // bytes after the first zero are not part of the name
}

TEST(ReadHeader, TerminatorValueIsNotChecked) {
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    std::string bytes = tableBytes(1, 3, 4, 1);
    // The terminator is replaced by X and still accepted. The remainder " abc" shows the reader
    // moves past that byte regardless.
    bytes.back() = 'X';
    const HeaderRead read = readHeaderFrom(dbf, dir, bytes + " abc", table);

    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.remainder, " abc");
}

struct PaddedHeaderCase {
    std::string what;
    std::string afterDescriptors; // bytes between the last real descriptor and the first record
    unsigned extraHeaderLength;   // header length beyond 32 * (fields + 1) + 1
};

void PrintTo(const PaddedHeaderCase &c, std::ostream *os) {
    *os << c.what;
}

class PaddedHeaders : public testing::TestWithParam<PaddedHeaderCase> {};

TEST_P(PaddedHeaders, RecordsStartAtTheHeaderLength) {
    // Other writers may leave bytes between the terminator and the first
    // record and count them in the header length.
    const PaddedHeaderCase &c = GetParam();
    RecordingHost host;
    Dbf dbf(dialectNamed("manager"), host);
    TempDir dir;
    DbfTable table;

    // The header length is 97 for the two descriptors, plus the padding bytes. The terminator
    // inside c.afterDescriptors is already counted in the 97, which is why the one-byte padding
    // case adds only 1.
    const std::string bytes = headerBytes(1, 97 + c.extraHeaderLength, 8) + descriptorBytes("KOD", 'C', 3) +
                              descriptorBytes("NAZEV", 'C', 4) + c.afterDescriptors + " abcdefg";
    // The file is exactly the header length plus one 8-byte record: 1 flag byte, 3 bytes and 4
    // bytes.
    ASSERT_EQ(bytes.size(), 97 + c.extraHeaderLength + 8);
    const HeaderRead read = readHeaderFrom(dbf, dir, bytes, table);

    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(host.errors.empty());
    // In the two padded cases whose header length reaches 129 or more, it would hold a third
    // descriptor, yet only the two real fields are taken.
    EXPECT_EQ(table.fieldCount(), 2);
    EXPECT_EQ(table.headerLength, static_cast<int>(97 + c.extraHeaderLength));
    EXPECT_EQ(read.position, static_cast<long>(97 + c.extraHeaderLength));
    EXPECT_EQ(read.remainder, " abcdefg");
}

INSTANTIATE_TEST_SUITE_P(
    ReadHeader, PaddedHeaders,
    testing::Values(PaddedHeaderCase{"PaddingByte", std::string("\r\0", 2), 1},
                    PaddedHeaderCase{"ThirtyTwoBytesPadding", "\r" + std::string(32, '\0'), 32},
                    PaddedHeaderCase{"BacklinkArea", "\r" + std::string(263, '\0'), 263}),
    [](const testing::TestParamInfo<PaddedHeaderCase> &info) { return info.param.what; });

struct DamagedHeaderCase {
    std::string what;
    std::string bytes;
    bool refused;
    std::uint32_t recordCount; // as read, when the header is accepted
    std::string remainder;     // the bytes from the first record on, when accepted
};

void PrintTo(const DamagedHeaderCase &c, std::ostream *os) {
    *os << c.what;
}

// Header length 97 and record length 8 agree with these two fields; callers pass other values to
// damage the header.
std::string twoFields(unsigned headerLength, unsigned recordLength, std::uint32_t records) {
    return headerBytes(records, headerLength, recordLength) + descriptorBytes("KOD", 'C', 3) +
           descriptorBytes("NAZEV", 'C', 4) + '\r';
}

class DamagedHeaders : public testing::TestWithParam<DamagedHeaderCase> {};

TEST_P(DamagedHeaders, AreRefusedOrReadAsFarAsTheFileHoldsRecords) {
    const DamagedHeaderCase &c = GetParam();
    for (const std::string dialect : {"manager", "editor"}) {
        SCOPED_TRACE(dialect);
        RecordingHost host;
        Dbf dbf(dialectNamed(dialect), host);
        TempDir dir;
        DbfTable table;

        const HeaderRead read = readHeaderFrom(dbf, dir, c.bytes, table, "damaged.dbf");

        if (c.refused) {
            EXPECT_FALSE(read.ok);
            const std::string title = dialect == "editor" ? editorTitle : managerTitle;
            // Every refused damage case reports the header read failure with the path.
            EXPECT_EQ(host.errors,
                      (std::vector<ShownError>{{title, headerReadFailed(dir.file("damaged.dbf"))}}));
        } else {
            ASSERT_TRUE(read.ok);
            EXPECT_TRUE(host.errors.empty());
            EXPECT_EQ(table.recordCount, c.recordCount);
            EXPECT_EQ(read.remainder, c.remainder);
        }
    }
}

// Refused cases: a header length of 33 that counts no descriptors, a record length of 0, and a
// record shorter than 1 + 3 + 4. Accepted cases: an oversized record length and a padding byte
// after the terminator. A count larger than the file is lowered to the records present: 12 bytes
// give 2, counting the partial second record, while 8 bytes and a trailing 0x1A give 1. A smaller
// count is kept as written.
INSTANTIATE_TEST_SUITE_P(
    ReadHeader, DamagedHeaders,
    testing::Values(
        // Damage that would make a caller read garbage or lose the data on the next save.
        DamagedHeaderCase{"HeaderLengthCountsNoDescriptors", twoFields(33, 8, 1) + " abcdefg", true, 0, ""},
        DamagedHeaderCase{"RecordLengthZeroWithRecords", twoFields(97, 0, 1) + " abcdefg", true, 0, ""},
        DamagedHeaderCase{"RecordLengthZeroCountingBillions", twoFields(97, 0, 0xFFFFFFFFu), true, 0, ""},
        DamagedHeaderCase{"RecordShorterThanItsFields", twoFields(97, 5, 1) + " abcdefg", true, 0, ""},
        // What real writers produce, and counts the file does not back.
        DamagedHeaderCase{"RecordLongerThanItsFields", twoFields(97, 10, 1) + " abcdefg  ", false, 1,
                          " abcdefg  "},
        DamagedHeaderCase{"PaddingByteAfterTerminator", twoFields(98, 8, 1) + '\0' + " abcdefg", false, 1,
                          " abcdefg"},
        DamagedHeaderCase{"CountLargerThanTheFile", twoFields(97, 8, 0xFFFFFFFFu) + " abcdefg abc", false, 2,
                          " abcdefg abc"},
        DamagedHeaderCase{"EndOfFileMarkIsNoRecord", twoFields(97, 8, 5) + " abcdefg\x1A", false, 1,
                          " abcdefg\x1A"},
        DamagedHeaderCase{"CountSmallerThanTheFile", twoFields(97, 8, 1) + " abcdefg hijklmn\x1A", false, 1,
                          " abcdefg hijklmn\x1A"},
        DamagedHeaderCase{"NoFieldsNoRecords", headerBytes(0, 33, 1) + '\r', false, 0, ""}),
    [](const testing::TestParamInfo<DamagedHeaderCase> &info) { return info.param.what; });

TEST(ReadHeader, KeepsTheLanguageDriverAndWritesItBack) {
    RecordingHost host;
    Dbf dbf(dialectNamed("editor"), host);
    TempDir dir;
    DbfTable table;

    std::string bytes = twoFields(97, 8, 0);
    bytes[29] = static_cast<char>(0x03); // windows-1252
    ASSERT_TRUE(readHeaderFrom(dbf, dir, bytes, table).ok);
    // Byte 29 of the header is kept in the table's languageDriver.
    EXPECT_EQ(table.languageDriver, 0x03);

    const std::string path = dir.file("copy.dbf");
    std::FILE *out = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(out);
    EXPECT_TRUE(Dbf::writeHeader(out, table));
    std::fclose(out);
    // With no records, writeHeader reproduces all 97 bytes read, the kept byte 29 included.
    EXPECT_EQ(readFile(path), bytes);
}

} // namespace
