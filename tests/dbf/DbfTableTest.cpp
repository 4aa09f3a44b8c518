// The table description's helpers.

#include "dbf/dbf_table.h"

#include <gtest/gtest.h>

using dbf::DbfField;
using dbf::DbfTable;

namespace {

// Three fields of 3, 30 and 5 bytes, where KOD and kod differ only in letter case, so the lookup
// tests can tell which of the two is found.
DbfTable sampleTable() {
    DbfTable table;
    for (const auto &[name, length] :
         std::vector<std::pair<std::string, int>>{{"KOD", 3}, {"Nazev_1", 30}, {"kod", 5}}) {
        DbfField f;
        f.name = name;
        f.length = length;
        table.fields.push_back(f);
    }
    // The tests rely on this setting offsets to running sums of the lengths (0, 3, 33) and sizing
    // values to the field count.
    table.updateOffsets();
    return table;
}

TEST(DbfTable, FieldNumberIgnoresLetterCaseAndFindsTheFirst) {
    const DbfTable table = sampleTable();
    // Numbers start at 1 and 0 means not found; kod matches KOD because it comes first, and NAZEV,
    // a prefix of Nazev_1, matches nothing.
    EXPECT_EQ(table.fieldNumber("kod"), 1);
    EXPECT_EQ(table.fieldNumber("NAZEV_1"), 2);
    EXPECT_EQ(table.fieldNumber("nazev_1"), 2);
    EXPECT_EQ(table.fieldNumber("NAZEV"), 0);
    EXPECT_EQ(table.fieldNumber(""), 0);
}

TEST(DbfTable, ValuesAreNumberedFromOneAndOutOfRangeIsHarmless) {
    DbfTable table = sampleTable();
    table.setValue(2, "Kotelna");
    table.setValue(0, "ignored");
    table.setValue(4, "ignored");

    EXPECT_EQ(table.value(2), "Kotelna");
    EXPECT_EQ(table.value(1), "");
    EXPECT_EQ(table.value(0), "");
    EXPECT_EQ(table.value(4), "");
    EXPECT_EQ(table.values.size(), 3u);
}

TEST(DbfTable, LengthsAndOffsetsFollowTheFields) {
    DbfTable table = sampleTable();
    // One deletion-flag byte plus the lengths gives 39; the header is 32 bytes plus 32 per
    // descriptor plus a 1-byte terminator, so 129 here and 33 with no fields.
    EXPECT_EQ(table.computedRecordLength(), 1 + 3 + 30 + 5);
    EXPECT_EQ(table.computedHeaderLength(), 32 * 4 + 1);
    EXPECT_EQ(table.fields[1].offset, 3);
    EXPECT_EQ(table.fields[2].offset, 33);

    table.fields.erase(table.fields.begin());
    table.updateOffsets();
    EXPECT_EQ(table.fields[0].offset, 0);
    EXPECT_EQ(table.fields[1].offset, 30);
    EXPECT_EQ(table.values.size(), 2u);
    EXPECT_EQ(DbfTable{}.computedHeaderLength(), 33);
}

} // namespace
