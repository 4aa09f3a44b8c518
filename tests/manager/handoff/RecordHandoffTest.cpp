/*
 * Checks the add-on hand-off files eqn_pr1.ini, eqn_pr2.ini and eqn_pr3.ini. They hold the job,
 * project and document record respectively, one field per line after an empty first line, in a
 * fixed field order and with \r\n line ends.
 */
#include "manager/handoff/RecordHandoff.h"

#include "HandoffFixture.h"

namespace {

class RecordHandoffTest : public HandoffFixture {
protected:
    // Field i holds "F<i>" (with trailing blanks in its width), so each line
    // shows which field it came from.
    static dbf::DbfTable numberedLayout(int fieldCount) {
        std::vector<std::pair<std::string, int>> fields;
        for (int i = 1; i <= fieldCount; ++i)
            fields.emplace_back("F" + std::to_string(i), 6);
        return layout(fields);
    }
    static std::string numberedRecord(const dbf::DbfTable &table) {
        std::vector<std::string> values;
        for (int i = 1; i <= table.fieldCount(); ++i)
            values.push_back("F" + std::to_string(i));
        return record(table, values);
    }
};

TEST_F(RecordHandoffTest, WritesTheFieldsInTheAddOnsOrder) {
    // The layouts have 12, 9 and 5 fields. The job order moves field 5 before field 3, the project
    // order moves field 4 after field 1, and the document file skips field 1.
    manager::RecordLayouts layouts{numberedLayout(12), numberedLayout(9), numberedLayout(5)};
    manager::DocumentContext context;
    context.jobRecord = numberedRecord(layouts.job);
    context.projectRecord = numberedRecord(layouts.project);
    context.documentRecord = numberedRecord(layouts.document);

    ASSERT_TRUE(manager::writeRecordHandoffs(context_.dbf(), fs_, settings_.pathTmp, layouts, context));
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr1.ini"),
              "\r\nF1\r\nF2\r\nF5\r\nF3\r\nF4\r\nF6\r\nF7\r\nF8\r\nF9\r\nF10\r\nF11\r\nF12\r\n");
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr2.ini"),
              "\r\nF1\r\nF4\r\nF2\r\nF3\r\nF5\r\nF6\r\nF7\r\nF8\r\nF9\r\n");
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr3.ini"), "\r\nF2\r\nF3\r\nF4\r\nF5\r\n");
}

TEST_F(RecordHandoffTest, KeepsCodePageBytesAndInnerBlanksAndReplacesTheOldFile) {
    const dbf::DbfTable documents =
        layout({{"CISLO", 3}, {"NAZEV", 20}, {"VYKRES_C", 5}, {"DRUH", 2}, {"X", 2}});
    // The old, longer content must vanish completely, not be overwritten only in part.
    writeFile("Suite/Tmp/eqn_pr3.ini", "an older and much longer content\r\n\r\n\r\n\r\n\r\n\r\n");
    // Leading and inner blanks and bytes above 127 stay; only trailing blanks go, and the empty X
    // field gives an empty line.
    const std::string rec = record(documents, {"1", " P\xf8\xedzem\xed  A ", "101", "1", ""});
    ASSERT_TRUE(manager::writeDocumentHandoff(context_.dbf(), fs_, settings_.pathTmp, documents, rec));
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr3.ini"), "\r\n P\xf8\xedzem\xed  A\r\n101\r\n1\r\n\r\n");
}

TEST_F(RecordHandoffTest, PositionsBeyondTheTableGiveEmptyLines) {
    // With 4 fields, the order 1, 2, 5, 3, 4 gives an empty line for field 5, and positions 6 to
    // 12 give seven more.
    const dbf::DbfTable job = numberedLayout(4);
    ASSERT_TRUE(manager::writeJobHandoff(context_.dbf(), fs_, settings_.pathTmp, job, numberedRecord(job)));
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr1.ini"),
              "\r\nF1\r\nF2\r\n\r\nF3\r\nF4\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(RecordHandoffTest, AMissingFolderFailsWithoutAMessage) {
    const dbf::DbfTable job = numberedLayout(12);
    // Unlike writePalkoHeader, a missing folder shows nothing to the user.
    EXPECT_FALSE(manager::writeJobHandoff(context_.dbf(), fs_, path("nowhere"), job, numberedRecord(job)));
    EXPECT_TRUE(ui_.messages().empty());
}

} // namespace
