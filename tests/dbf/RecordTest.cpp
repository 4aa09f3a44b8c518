// Cutting raw records into values and building records from values.

#include "DbfTestSupport.h"

#include <gtest/gtest.h>

using namespace dbftest;
using dbf::Dbf;
using dbf::DbfDialect;
using dbf::DbfField;
using dbf::DbfTable;

namespace {

// Sets the field offsets, then sets recordLength from computedRecordLength, so the record length
// always matches the fields that splitRecord and formatRecord lay out below.
DbfTable tableOf(std::vector<DbfField> fields) {
    DbfTable table;
    table.fields = std::move(fields);
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    return table;
}

// Builds one field descriptor; decimals defaults to 0, which every character, date and logical
// field here uses.
DbfField field(const char *name, char type, int length, int decimals = 0) {
    DbfField f;
    f.name = name;
    f.type = type;
    f.length = length;
    f.decimals = decimals;
    return f;
}

// ---- splitRecord -----------------------------------------------------------

struct SplitCase {
    // The name lambda of the instantiation returns this as the test name suffix, so it must stay a
    // valid gtest name.
    std::string what;
    // True reads with DbfDialect::editor() and false with DbfDialect::manager(); the cases below
    // show the two differ on line feeds.
    bool editor;
    std::string stored;   // the 6 bytes of field 1
    std::string expected; // its value
};

// gtest calls this to show a parameter in failure output; printing only the name keeps raw bytes
// out of it.
void PrintTo(const SplitCase &c, std::ostream *os) {
    *os << c.what;
}

class SplitValues : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitValues, TrimsOnTheRightOnly) {
    const SplitCase &c = GetParam();
    RecordingHost host;
    const Dbf dbf(c.editor ? DbfDialect::editor() : DbfDialect::manager(), host);
    DbfTable table = tableOf({field("A", 'C', 6), field("B", 'C', 2)});

    // The 9-byte record is a space flag byte, 6 bytes for A and "zz" for B, so a trim in A that
    // shifted the offsets would show up as a wrong value(2).
    dbf.splitRecord(" " + c.stored + "zz", table);

    // value() counts fields from 1, so value(1) is field A.
    EXPECT_EQ(table.value(1), c.expected);
    EXPECT_EQ(table.value(2), "zz");
}

// Only the right end is trimmed: manager drops trailing spaces and line feeds in any mix, while
// editor drops spaces only and stops at a line feed, so "ab \n  " becomes "ab \n". Leading spaces,
// inner line feeds, carriage returns and bytes above 0x7F stay as stored.
INSTANTIATE_TEST_SUITE_P(Record, SplitValues,
                         testing::Values(SplitCase{"TrailingSpaces", false, "ab    ", "ab"},
                                         SplitCase{"LeadingSpacesKept", false, "  ab  ", "  ab"},
                                         SplitCase{"LineFeedsAndSpacesMixed", false, "ab \n \n", "ab"},
                                         SplitCase{"InnerLineFeedKept", false, "a\nb   ", "a\nb"},
                                         SplitCase{"AllBlank", false, "      ", ""},
                                         SplitCase{"CarriageReturnKept", false, "ab\r   ", "ab\r"},
                                         SplitCase{"EditorKeepsLineFeed", true, "ab \n  ", "ab \n"},
                                         SplitCase{"EditorTrimsSpaces", true, "  ab  ", "  ab"},
                                         SplitCase{"CodePageBytesUntouched", false, "\x8E\x9D\xE8   ",
                                                   "\x8E\x9D\xE8"}),
                         [](const testing::TestParamInfo<SplitCase> &info) { return info.param.what; });

TEST(SplitRecord, ShortRecordLeavesLaterFieldsEmpty) {
    RecordingHost host;
    const Dbf dbf(DbfDialect::manager(), host);
    // recordLength is 1 + 3 + 4 + 2 = 10, but the record has 6 bytes: A gets "abc", B gets only
    // the two bytes "de", and C, with no bytes, becomes empty rather than keeping "old".
    DbfTable table = tableOf({field("A", 'C', 3), field("B", 'C', 4), field("C", 'C', 2)});
    table.values = {"old", "old", "old"};

    dbf.splitRecord(" abcde", table);

    EXPECT_EQ(table.values, (std::vector<std::string>{"abc", "de", ""}));
}

TEST(SplitRecord, ZeroByteEndsOnlyItsOwnField) {
    // Records are handled by their length: a zero byte from another writer
    // does not cut the fields after it.
    RecordingHost host;
    const Dbf dbf(DbfDialect::manager(), host);
    // The record length is 1 + 4 + 8 + 3 = 16, and the 5 + 8 + 3 bytes built below match it
    // exactly.
    DbfTable table = tableOf({field("A", 'C', 4), field("D", 'D', 8), field("B", 'C', 3)});

    dbf.splitRecord(std::string(" ab\0x", 5) + std::string(8, '\0') + "xyz", table);

    // A stops at its zero byte and drops the "x" after it, the all-zero date is empty, and B is
    // still read from its own offset.
    EXPECT_EQ(table.values, (std::vector<std::string>{"ab", "", "xyz"}));
}

TEST(SplitRecord, DeletedRecordIsReadAndWrittenBackLive) {
    RecordingHost host;
    const Dbf dbf(DbfDialect::manager(), host);
    DbfTable table = tableOf({field("KOD", 'C', 3), field("CISLO", 'N', 4)});

    // The '*' flag byte does not change the values; the numeric field keeps its leading spaces
    // because only the right end is trimmed.
    dbf.splitRecord("*ABC  12", table);

    EXPECT_EQ(table.values, (std::vector<std::string>{"ABC", "  12"}));
    // formatRecord writes a space flag here, so the deleted record is written back as live.
    EXPECT_EQ(Dbf::formatRecord(table).text, " ABC  12");
}

// ---- formatRecord ----------------------------------------------------------

struct FormatCase {
    char type;
    int length;
    int decimals;
    std::string value;
    std::string expected; // the field's bytes
    // True when field 2 must appear in overflowFields and be written as asterisks.
    bool overflow = false;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.type << "(" << c.length << "," << c.decimals << ") value \"" << c.value << "\"";
}

class FormatValues : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatValues, FillExactlyTheFieldWidth) {
    const FormatCase &c = GetParam();
    // The field under test sits between two others, which must not move.
    DbfTable table =
        tableOf({field("L", 'C', 2), field("X", c.type, c.length, c.decimals), field("R", 'C', 2)});
    table.values = {"<<", c.value, ">>"};

    const dbf::FormattedRecord record = Dbf::formatRecord(table);

    // The middle field starts after the flag byte and "<<", and ">>" must follow it exactly, so a
    // value written too long or too short breaks the match.
    EXPECT_EQ(record.text, " <<" + c.expected + ">>");
    // overflowFields holds field numbers counted from 1, so the middle field is 2.
    EXPECT_EQ(record.overflowFields, c.overflow ? std::vector<int>{2} : std::vector<int>{});
}

// Character values are padded with spaces on the right and cut by bytes, so the last case keeps
// its first 6 bytes whatever they encode; an empty value becomes all spaces and a leading space is
// kept.
INSTANTIATE_TEST_SUITE_P(Character, FormatValues,
                         testing::Values(FormatCase{'C', 5, 0, "abc", "abc  "},
                                         FormatCase{'C', 3, 0, "abcdef", "abc"},
                                         FormatCase{'C', 4, 0, "", "    "},
                                         FormatCase{'C', 4, 0, " 12", " 12 "},
                                         FormatCase{'C', 6, 0, "\x8Elu\x9Dou\xE8k\xFD", "\x8Elu\x9Dou"}));

// Dates are copied as text, cut to 8 bytes, or become 8 spaces when empty; a logical field keeps
// its character as is, even "?", and becomes a space when empty.
INSTANTIATE_TEST_SUITE_P(DateAndLogical, FormatValues,
                         testing::Values(FormatCase{'D', 8, 0, "20240315", "20240315"},
                                         FormatCase{'D', 8, 0, "", "        "},
                                         FormatCase{'D', 8, 0, "2024031599", "20240315"},
                                         FormatCase{'L', 1, 0, "T", "T"}, FormatCase{'L', 1, 0, "F", "F"},
                                         FormatCase{'L', 1, 0, "?", "?"}, FormatCase{'L', 1, 0, "", " "}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatValues,
    testing::Values(FormatCase{'N', 6, 2, "", "  0.00"}, FormatCase{'N', 3, 0, "", "  0"},
                    FormatCase{'N', 4, 2, "", "0.00"}, FormatCase{'N', 8, 2, "1234.5", " 1234.50"},
                    FormatCase{'N', 8, 2, "  -2.25", "   -2.25"}, FormatCase{'N', 5, 0, "+7", "    7"},
                    FormatCase{'N', 5, 2, ".5", " 0.50"}, FormatCase{'N', 6, 0, "1e3", "  1000"},
                    FormatCase{'N', 7, 2, "1.005E2xyz", " 100.50"},
                    FormatCase{'N', 4, 0, "  42 kusu", "  42"}, FormatCase{'N', 4, 0, "3.7", "   4"},
                    FormatCase{'N', 4, 1, "12,5", "12.0"}, FormatCase{'N', 4, 0, "abc", "   0"},
                    FormatCase{'N', 4, 0, "nan", "   0"}, FormatCase{'N', 4, 0, "inf", "   0"},
                    FormatCase{'N', 4, 0, "0x10", "   0"}, FormatCase{'N', 4, 0, "--1", "   0"},
                    FormatCase{'N', 4, 2, "1e-999", "0.00"}, FormatCase{'F', 8, 3, "3.14159", "   3.142"},
                    FormatCase{'I', 4, 0, "12", "  12"}, FormatCase{'N', 3, 0, "1234", "***", true},
                    FormatCase{'N', 4, 2, "12.5", "****", true}, FormatCase{'N', 3, 0, "-100", "***", true},
                    FormatCase{'N', 4, 0, "1e999", "****", true},
                    FormatCase{'N', 20, 2, "1e300", std::string(20, '*'), true}));

TEST(FormatRecord, ListsEveryOverflowAndKeepsTheLength) {
    DbfTable table =
        tableOf({field("A", 'N', 2), field("B", 'C', 3), field("C", 'N', 3, 1), field("D", 'N', 3)});
    // A is N(2), and 100 needs 3 bytes; C is N(3,1), and 10 becomes "10.0", which needs 4. Both
    // are filled with asterisks, while B and D are written normally.
    table.values = {"100", "abc", "10", "5"};

    const dbf::FormattedRecord record = Dbf::formatRecord(table);

    // That is 1 + 2 + 3 + 3 + 3 = 12 bytes: the flag, "**", "abc", "***" and "  5".
    EXPECT_EQ(record.text, " **abc***  5");
    EXPECT_EQ(static_cast<int>(record.text.size()), table.computedRecordLength());
    EXPECT_EQ(record.overflowFields, (std::vector<int>{1, 3}));
}

TEST(FormatRecord, MissingValuesAreEmpty) {
    // recordLength is left unset and values is empty, so formatRecord must work from the fields
    // alone.
    DbfTable table;
    table.fields = {field("A", 'C', 2), field("B", 'N', 3)};
    table.updateOffsets();
    table.values.clear();

    // The flag space, two spaces for the empty C(2), and "  0" for the empty N(3).
    EXPECT_EQ(Dbf::formatRecord(table).text, "     0");
}

// ---- readBlock ---------------------------------------------------------------

TEST(ReadBlock, ReturnsTheBytesReadIncludingZeros) {
    TempDir dir;
    const std::string path = dir.file("records.bin");
    // Seven bytes with a zero byte inside, built with an explicit length so the zero does not end
    // the string.
    writeFile(path, std::string(" a\0b ", 5) + "cd");
    std::FILE *file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);

    // Each call replaces the string's contents, so this text must be gone after the first read.
    std::string record = "leftover from before";
    EXPECT_EQ(Dbf::readBlock(record, 5, file), 5u);
    EXPECT_EQ(record, std::string(" a\0b ", 5));
    // Only two bytes remain, so the short read returns 2 and the string holds just those; at end
    // of file the count is 0 and the string is empty.
    EXPECT_EQ(Dbf::readBlock(record, 5, file), 2u);
    EXPECT_EQ(record, "cd");
    EXPECT_EQ(Dbf::readBlock(record, 5, file), 0u);
    EXPECT_EQ(record, "");
    std::fclose(file);
}

} // namespace
