/*
 * Exercises deleteNode on the three deletable levels of the catalogue tree: a job, a project and a
 * document. Each test queues its scripted answers first, then deletes, then compares the questions
 * asked, the remaining tree nodes, the job's list tables and the files left in Project and
 * Working. The first answer confirms or cancels the deletion. A second answer, asked only when
 * there are files to remove, decides whether they go with the node. Tests that need a fresh
 * installation for each case call TearDown and SetUp themselves.
 */
#include "ClipboardFixture.h"

#include "manager/catalogue/CatalogueDeletion.h"

using namespace manager;
using namespace catalogue_test;
using platform::Answer;

namespace {

// Helpers for reading back what a deletion left. The job list holds A12, B07 and C01 before each
// test, as the codes left after deleting A12 show.
class CatalogueDeletion : public ClipboardFixture {
protected:
    // Answers are queued in the given order, so the first meets the confirmation question and the
    // next the files question; tests then check that nothing was left unanswered.
    void answer(std::initializer_list<Answer> answers) {
        for (Answer a : answers)
            ui_.queueAnswer(a);
    }
    // The expected question text from the Czech language build, so tests compare with whatever
    // that build says rather than with a literal.
    std::string q(TextId id) const { return language_.text(id); }
    // The KOD column of the job list, one entry per remaining job.
    std::vector<std::string> jobCodes() { return columnValues(path("Project/_project.dbf"), "KOD"); }
    // The VYKRES_C column of a job's document table, that is, the drawing numbers still listed;
    // for A12 that is Project/A12/A12_doc.dbf.
    std::vector<std::string> drawingNumbers(const std::string &code) {
        return columnValues(path("Project/" + code + "/" + code + "_doc.dbf"), "VYKRES_C");
    }
};

// Runs twice, answering No and then Yes to the files question; SCOPED_TRACE tags any failure with
// its case.
TEST_F(CatalogueDeletion, JobWithAndWithoutItsFiles) {
    struct Case {
        Answer files;
        bool foldersKept;
    };
    for (const Case &c : {Case{Answer::No, true}, Case{Answer::Yes, false}}) {
        SCOPED_TRACE(c.foldersKept ? "files kept" : "files deleted");
        // The fixture is rebuilt so the second case does not start from a job the first case
        // already deleted.
        TearDown();
        SetUp();
        // Project-level files named after the job with a leading underscore; _A12_doc.dbf must
        // survive only when the files are kept.
        writeBytes(path("Project/_A12_proj.dbf"), "old");
        writeBytes(path("Project/_A12_doc.dbf"), "old");
        // A file in a subfolder of the job folder, which stays in both cases.
        writeBytes(path("Project/A12/keep/inner.txt"), "a subfolder stays");
        // Yes confirms the job deletion, and c.files answers the related-files question.
        answer({Answer::Yes, c.files});
        ASSERT_TRUE(deleteNode(*catalogue_, job("A12")));
        EXPECT_EQ(questions(),
                  (std::vector<std::string>{q(TextId::ReallyDeleteJob), q(TextId::DeleteRelatedFiles)}));
        EXPECT_TRUE(ui_.unansweredQuestions().empty());
        // Only B07 and C01 remain under the jobs root, and the job list keeps their rows in that
        // order.
        EXPECT_EQ(childLabels(jobsRoot()).size(), 2u);
        EXPECT_EQ(jobCodes(), (std::vector<std::string>{"B07", "C01"}));
        // The job's Working folder and its own tables go only after answering Yes.
        EXPECT_EQ(fs::exists(path("Working/A12")), c.foldersKept);
        EXPECT_EQ(fs::exists(path("Project/A12/A12_proj.dbf")), c.foldersKept);
        EXPECT_EQ(fs::exists(path("Project/_A12_doc.dbf")), c.foldersKept);
        // Even with the files deleted, the subfolder's content stays.
        EXPECT_TRUE(fs::exists(path("Project/A12/keep/inner.txt")));
        // Another job's tables are not touched.
        EXPECT_TRUE(fs::exists(path("Project/B07/B07_proj.dbf")));
    }
}

// Cancelling at the first question returns false and leaves tables, documents and nodes unchanged
// at every level.
TEST_F(CatalogueDeletion, AnsweringNoFirstChangesNothing) {
    const std::string jobList = readBytes(path("Project/_project.dbf"));
    const std::string documents = readBytes(path("Project/A12/A12_doc.dbf"));
    // A job, its project number 3 and that project's drawing A12I101.Dwg, each cancelled once.
    for (NodeId node : {job("A12"), project("A12", 3), node("A12", 3, "A12I101.Dwg")}) {
        answer({Answer::No});
        EXPECT_FALSE(deleteNode(*catalogue_, node));
        EXPECT_TRUE(tree().contains(node));
    }
    // One question per attempt, so three; the root deletions below add none.
    EXPECT_EQ(questions().size(), 3u);
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobList);
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documents);
    EXPECT_TRUE(fs::exists(path("Working/A12/A12I101.Dwg")));
    // Roots and nodes outside the jobs are ignored without a question.
    EXPECT_FALSE(deleteNode(*catalogue_, jobsRoot()));
    EXPECT_FALSE(deleteNode(*catalogue_, tree().root(RootKind::PrototypeLegends)));
    EXPECT_EQ(questions().size(), 3u);
}

// Deleting project 3 with its files removes the tables whose names carry the project number
// (A12_a003.dbf, A12_n003.dbf, even A12_x003.cdx). In Working it removes every file whose stem is
// exactly a document of the project, whatever the extension.
TEST_F(CatalogueDeletion, ProjectFilesAreItsDataTablesAndItsDocumentsOnly) {
    // R1 belongs to project 3 (it disappears from the drawing list), so this file goes too.
    writeBytes(path("Working/A12/A12IR1.Doc"), "report");
    writeBytes(path("Working/A12/A12I101.bak"), "any extension");
    // The stem A12I1011 only begins like A12I101, so this file stays.
    writeBytes(path("Working/A12/A12I1011.Dwg"), "another drawing that begins alike");
    writeBytes(path("Project/A12/A12_x003.cdx"), "any table form");
    const auto tablesBefore = filesIn("Project/A12");
    // Precondition: project 3's tables exist before the deletion.
    ASSERT_TRUE(fs::exists(path("Project/A12/A12_a003.dbf")));
    ASSERT_TRUE(fs::exists(path("Project/A12/A12_n003.dbf")));

    answer({Answer::Yes, Answer::Yes});
    ASSERT_TRUE(deleteNode(*catalogue_, project("A12", 3)));
    EXPECT_EQ(questions(),
              (std::vector<std::string>{q(TextId::ReallyDeleteProject), q(TextId::DeleteRelatedFiles)}));
    // Project 4's tables, the document list and the project list remain.
    EXPECT_EQ(filesIn("Project/A12"),
              (std::vector<std::string>{"A12_a004.dbf", "A12_doc.dbf", "A12_p004.dbf", "A12_proj.dbf"}));
    EXPECT_EQ(filesIn("Working/A12"), (std::vector<std::string>{"A12I1011.Dwg", "A12I201.Dwg"}));
    // Project 3's row leaves the project list and its documents leave the document list, so only
    // project 4 and its drawing 201 are left.
    EXPECT_EQ(columnValues(path("Project/A12/A12_proj.dbf"), "CISLO"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(drawingNumbers("A12"), (std::vector<std::string>{"201"}));
    EXPECT_EQ(childLabels(job("A12")).size(), 1u);
}

// Answering No to the files question still removes project 3 from both lists, but no file in
// Project or Working changes.
TEST_F(CatalogueDeletion, ProjectWithoutItsFilesOnlyLeavesTheLists) {
    const auto tables = filesIn("Project/A12");
    const auto documents = filesIn("Working/A12");
    answer({Answer::Yes, Answer::No});
    ASSERT_TRUE(deleteNode(*catalogue_, project("A12", 3)));
    EXPECT_EQ(filesIn("Project/A12"), tables);
    EXPECT_EQ(filesIn("Working/A12"), documents);
    EXPECT_EQ(drawingNumbers("A12"), (std::vector<std::string>{"201"}));
}

// A stored drawing number is text, not a pattern: "*" must not reach the
// other documents of the job.
TEST_F(CatalogueDeletion, WildcardsInADrawingNumberMatchNothingElse) {
    // Project 3 gets documents "*" and "?101"; project 4 keeps 201.
    writeJobTables("A12", {{"3", "Kotelna", "", "1"}, {"4", "Byty", "", "2"}},
                   {{"3", "*", "", "", "1"}, {"3", "?101", "", "", "1"}, {"4", "201", "", "", "1"}});
    // A file named literally A12I*.Dwg. It is the file of document "*" and goes, while A12I101.*
    // and A12I201.Dwg stay.
    writeBytes(path("Working/A12/A12I*.Dwg"), "literal star");
    answer({Answer::Yes, Answer::Yes});
    ASSERT_TRUE(deleteNode(*catalogue_, project("A12", 3)));
    EXPECT_EQ(filesIn("Working/A12"),
              (std::vector<std::string>{"A12I101.Dwg", "A12I101.had", "A12I101.out", "A12I201.Dwg"}));
}

// Table-driven deletion of single document nodes of project 3, each case on a fresh installation,
// checking the questions, the Working files and the document list.
TEST_F(CatalogueDeletion, DocumentAndItsFile) {
    struct Case {
        const char *what;
        int project;
        std::string word;
        std::vector<Answer> answers;
        std::vector<TextId> asked;
        std::vector<std::string> workingAfter;
        std::vector<std::string> drawingsAfter;
    };
    // Working/A12 as the installation lays it out; a case that removes no file expects this list
    // unchanged.
    const std::vector<std::string> all = {"A12I101.Dwg", "A12I101.had", "A12I101.out", "A12I201.Dwg"};
    // With its file deleted, drawing A12I101.Dwg also takes A12I101.had and A12I101.out, which
    // share its stem. R1 has no file in Working, so the file question is not asked. The data table
    // node leaves both the files and the document list alone.
    const std::vector<Case> cases = {
        {"file deleted with its companions",
         3,
         "A12I101.Dwg",
         {Answer::Yes, Answer::Yes},
         {TextId::ReallyDeleteDocument, TextId::DeleteFileToo},
         {"A12I201.Dwg"},
         {"201", "R1"}},
        {"file kept",
         3,
         "A12I101.Dwg",
         {Answer::Yes, Answer::No},
         {TextId::ReallyDeleteDocument, TextId::DeleteFileToo},
         all,
         {"201", "R1"}},
        {"no file, no file question",
         3,
         "A12IR1.Doc",
         {Answer::Yes},
         {TextId::ReallyDeleteDocument},
         all,
         {"201", "101"}},
        {"data table: node only",
         3,
         "A12_a003.dbf",
         {Answer::Yes},
         {TextId::ReallyDeleteDocument},
         all,
         {"101", "R1", "201"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (Answer a : c.answers)
            ui_.queueAnswer(a);
        // The document node is looked up by job, project number and label.
        const NodeId target = node("A12", c.project, c.word);
        ASSERT_TRUE(deleteNode(*catalogue_, target));
        EXPECT_FALSE(tree().contains(target));
        std::vector<std::string> expected;
        for (TextId id : c.asked)
            expected.push_back(q(id));
        EXPECT_EQ(questions(), expected);
        EXPECT_TRUE(ui_.unansweredQuestions().empty());
        EXPECT_EQ(filesIn("Working/A12"), c.workingAfter);
        EXPECT_EQ(drawingNumbers("A12"), c.drawingsAfter);
        // The project's data table file survives every case, including the one that deletes its
        // own node.
        EXPECT_TRUE(fs::exists(path("Project/A12/A12_a003.dbf")));
    }
}

// With the main file gone, only the confirmation is asked, and the .had and .out files sharing its
// stem stay.
TEST_F(CatalogueDeletion, CompanionsWithoutTheFileStay) {
    fs::remove(path("Working/A12/A12I101.Dwg"));
    answer({Answer::Yes});
    ASSERT_TRUE(deleteNode(*catalogue_, node("A12", 3, "A12I101.Dwg")));
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(filesIn("Working/A12"),
              (std::vector<std::string>{"A12I101.had", "A12I101.out", "A12I201.Dwg"}));
}

} // namespace
