/*
 * Tests editProperties on a job, a project and its documents. They start from job A12, which has
 * one plumbing project with documents 12 and 20; only document 12 has a drawing file. SetUp keeps
 * the bytes of all three list files, so a refused or failed edit can be checked to leave them
 * unchanged. Each test queues what is typed into the Filled dialog and checks the stored bytes,
 * labels, images and messages. A new drawing number renames the file, a job code or project number
 * may not change, and a failed rename undoes the whole edit.
 */
#include "OperationsFixture.h"

#include "manager/lang/LanguageBuild.h"
#include "manager/lang/TextFormat.h"

namespace catalogue_test {
namespace {

using F = CatalogueField;

class Properties : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        writeJobs({{"A12", "Old"}, {"B01", "Other"}});
        // Document rows are for project 1 with numbers 12 and 20. Their labels start with A12I12
        // and A12I20, built from the job code and these numbers.
        writeJobTables("A12", {{"1", "Plumbing", "", cp("2 Zdravotní instalace")}},
                       {{"1", "12", "Plan", "", "1", ""}, {"1", "20", "Section", "", "1", ""}});
        // Only document 12 has a file, so its node shows the Drawing image while document 20 shows
        // MissingFile.
        writeBytes(path("Working/A12/A12I12.Dwg"), "drawing 12");
        start();
        // project() expands A12 first, so the documents are loaded before child() looks for the
        // plan by its label prefix.
        first_ = project("A12", 1);
        plan_ = child(first_, "A12I12");
        ASSERT_NE(plan_, manager::kNoNode);
        jobsBefore_ = readBytes(path("Project/_project.dbf"));
        projectsBefore_ = readBytes(path("Project/A12/A12_proj.dbf"));
        documentsBefore_ = readBytes(path("Project/A12/A12_doc.dbf"));
    }

    // Node ids found in SetUp are used again after an edit, so an edit is expected to keep the
    // same node.
    NodeId first_ = manager::kNoNode, plan_ = manager::kNoNode;
    std::string jobsBefore_, projectsBefore_, documentsBefore_;
};

TEST_F(Properties, ANewJobNameRewritesTheListAndRelabelsInPlace) {
    dialogs().queueOk({{F::Nazev1, "Zzz"}});
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), job("A12")));
    EXPECT_EQ(dialogs().opened()[0].mode, manager::DialogMode::Filled);
    EXPECT_EQ(dialogs().opened()[0].shown.at(F::Nazev1), "Old");
    // Labels read as code, two spaces, name and a trailing space. A12 is relabelled where it
    // stands, still before B01.
    EXPECT_EQ(childLabels(jobsRoot()), (std::vector<std::string>{"A12  Zzz ", "B01  Other "}));
    EXPECT_EQ(readBytes(path("Project/_project.dbf")),
              tableBytes(kJobFields, {jobRow("A12", "Zzz"), jobRow("B01", "Other")}));
}

TEST_F(Properties, AJobCodeCannotChange) {
    // The changed code is refused. The dialog reopens with A12 put back but the typed name kept,
    // and the empty answer accepts that dialog, so the call succeeds with only the name changed.
    dialogs().queueOk({{F::Kod, "B12"}, {F::Nazev1, "New"}});
    dialogs().queueOk({});
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), job("A12")));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Kód akce A12 nelze měnit !")}));
    ASSERT_EQ(dialogs().opened().size(), 2u);
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::Kod), "A12");
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::Nazev1), "New");
    EXPECT_EQ(readBytes(path("Project/_project.dbf")),
              tableBytes(kJobFields, {jobRow("A12", "New"), jobRow("B01", "Other")}));
}

TEST_F(Properties, AProjectNumberCannotChange) {
    // The refused number is followed by a cancel, so nothing is written and the call returns
    // false.
    dialogs().queueOk({{F::Cislo, "5"}});
    dialogs().queueCancel();
    EXPECT_FALSE(manager::editProperties(*catalogue_, dialogs(), first_));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Číslo projektu 1 nelze měnit !")}));
    ASSERT_EQ(dialogs().opened().size(), 2u);
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::Cislo), "1");
    // Index 1 is the project's stored kind, "2 Zdravotní instalace", preselected in the reopened
    // dialog.
    EXPECT_EQ(dialogs().opened()[1].selectedKind, std::optional<int>(1));
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), projectsBefore_);
    EXPECT_EQ(tree().label(first_), " 1) Plumbing ");
}

TEST_F(Properties, AProjectsNoteIsShownFromTwoCharacters) {
    dialogs().queueOk({{F::Poznamka, "ok"}});
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), first_));
    // A two-character note is appended as " - ok", while a one-character note is not shown.
    EXPECT_EQ(tree().label(first_), " 1) Plumbing  - ok");
}

TEST_F(Properties, ANewDrawingNumberRenamesTheFile) {
    // The row is taken before the edit to check that the relabelled node keeps its place among its
    // siblings.
    const int row = tree().row(plan_);
    dialogs().queueOk({{F::VykresC, "13"}});
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), plan_));
    EXPECT_FALSE(fs::exists(path("Working/A12/A12I12.Dwg")));
    EXPECT_EQ(readBytes(path("Working/A12/A12I13.Dwg")), "drawing 12");
    EXPECT_EQ(tree().label(plan_), "A12I13.Dwg  Plan");
    EXPECT_EQ(tree().image(plan_), manager::Image::Drawing);
    EXPECT_EQ(tree().row(plan_), row);
    // Only the number in the first document row changes, from 12 to 13. The second row and the
    // other columns are untouched.
    EXPECT_EQ(
        readBytes(path("Project/A12/A12_doc.dbf")),
        tableBytes(kDocumentFields, {{"1", "13", "Plan", "", "1", ""}, {"1", "20", "Section", "", "1", ""}}));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(Properties, AFailedRenameLeavesTheDocumentAsItWas) {
    // A file already named A12I13.Dwg makes the rename fail.
    writeBytes(path("Working/A12/A12I13.Dwg"), "drawing 13");
    // The record is kept so the test can show that the name typed together with the number is not
    // applied either.
    const std::string record = *tree().record(plan_);
    dialogs().queueOk({{F::VykresC, "13"}, {F::Nazev, "Renamed"}});
    EXPECT_FALSE(manager::editProperties(*catalogue_, dialogs(), plan_));

    const std::string from = (root_ / "Working/A12/A12I12.Dwg").string();
    const std::string to = (root_ / "Working/A12/A12I13.Dwg").string();
    // The expected message is the Czech text for a failed rename, filled with the two full paths,
    // source first.
    const manager::LanguageBuild czech(manager::Language::Cz);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{manager::formatText(
                                  czech.text(manager::TextId::FileRenameFailed), {from, to})}));
    EXPECT_EQ(readBytes(path("Working/A12/A12I12.Dwg")), "drawing 12");
    EXPECT_EQ(readBytes(path("Working/A12/A12I13.Dwg")), "drawing 13");
    EXPECT_EQ(*tree().record(plan_), record);
    EXPECT_EQ(tree().label(plan_), "A12I12.Dwg  Plan");
    EXPECT_EQ(tree().image(plan_), manager::Image::Drawing);
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documentsBefore_);
}

// Only a new drawing number renames the file and sets the image again: a
// new kind changes the label's extension and nothing else.
TEST_F(Properties, ChangingOnlyTheKindRenamesNothingAndKeepsTheImage) {
    dialogs().queueOk({}, 1); // kind 2, "Doc"
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), plan_));
    // The label's extension follows the new kind. The file on disk keeps its .Dwg name and its
    // content.
    EXPECT_EQ(tree().label(plan_), "A12I12.Doc  Plan");
    EXPECT_EQ(tree().image(plan_), manager::Image::Drawing);
    EXPECT_EQ(readBytes(path("Working/A12/A12I12.Dwg")), "drawing 12");
    EXPECT_FALSE(fs::exists(path("Working/A12/A12I12.Doc")));
}

TEST_F(Properties, ADocumentWithoutFileOnlyChangesItsRecord) {
    // Document 20 has no file, so a new number only rewrites its row and label. No file is
    // created, and the image stays MissingFile.
    const NodeId section = child(first_, "A12I20");
    dialogs().queueOk({{F::VykresC, "21"}});
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), section));
    EXPECT_EQ(tree().label(section), "A12I21.Dwg  Section");
    EXPECT_EQ(tree().image(section), manager::Image::MissingFile);
    EXPECT_FALSE(fs::exists(path("Working/A12/A12I21.Dwg")));
}

TEST_F(Properties, AUsedDrawingNumberAsksAndNoReopensTheDialog) {
    // 20 is already used by the other document. No to the question reopens the dialog with 20
    // still shown, and the cancel ends the call with nothing renamed or written.
    dialogs().queueOk({{F::VykresC, "20"}});
    ui_.queueAnswer(platform::Answer::No);
    dialogs().queueCancel();
    EXPECT_FALSE(manager::editProperties(*catalogue_, dialogs(), plan_));
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  cp("Výkres číslo 20 už je v projektu použit,\n opravdu použít výkres tohoto čísla ?")}));
    ASSERT_EQ(dialogs().opened().size(), 2u);
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::VykresC), "20");
    EXPECT_EQ(readBytes(path("Working/A12/A12I12.Dwg")), "drawing 12");
    EXPECT_EQ(tree().label(plan_), "A12I12.Dwg  Plan");
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documentsBefore_);
}

TEST_F(Properties, NodesWithoutARecordAreIgnored) {
    // A data-table node and the jobs root have no record, so no dialog opens and both calls return
    // false.
    EXPECT_FALSE(manager::editProperties(*catalogue_, dialogs(), tree().firstChild(first_))); // a data table
    EXPECT_FALSE(manager::editProperties(*catalogue_, dialogs(), jobsRoot()));
    EXPECT_TRUE(dialogs().opened().empty());
}

} // namespace
} // namespace catalogue_test
