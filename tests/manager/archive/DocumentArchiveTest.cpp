/*
 * Tests copying, moving and restoring single documents between the job's working folder and the
 * archive folder, through archiveCopy, archiveMove, archiveRestore and restoreDocumentFromArchive
 * on the catalogue. Each call is checked by the files on disk, by the messages and answered
 * questions in the scripted UI, and by the node's image in the tree. A move copies first and then
 * asks before deleting the working copy, and a drawing carries along its companion files with the
 * same stem.
 */
#include "ArchiveFixture.h"

#include <tuple>

using namespace manager;
using namespace archive_test;
using platform::Answer;

namespace {

class DocumentArchive : public ArchiveFixture {
protected:
    // A drawing with its two companions, all sharing the stem A12I101.
    std::map<std::string, std::string> drawingWithCompanions() const {
        return {{"A12I101.Dwg", "drawing 101"}, {"A12I101.had", "header 101"}, {"A12I101.out", "output 101"}};
    }
};

TEST_F(DocumentArchive, CopyTakesTheCompanionsAlongAndMakesTheFolders) {
    // With arProfese 1 the archive gets a subfolder named by the profession letter I; with 0 the
    // files go straight into the job folder.
    for (int arProfese : {0, 1}) {
        SCOPED_TRACE(arProfese);
        settings_.arProfese = arProfese;
        const fs::path archive = arProfese == 1 ? path("Archiv/A12/I") : path("Archiv/A12");
        EXPECT_TRUE(archiveCopy(*catalogue_, documentNode("A12I101.Dwg")));
        EXPECT_EQ(filesIn(archive), drawingWithCompanions());
        // Copying leaves the working folder as it was.
        EXPECT_EQ(filesIn(path("Working/A12")), workingBefore_);
    }
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(DocumentArchive, CopyOfAProjectDataTableTakesItFromTheJobFolder) {
    const NodeId table = documentNode("A12_a001.dbf");
    // The data table's node has a negative item code, and its source is the job's project folder
    // instead of the working folder.
    ASSERT_LT(tree().itemCode(table), 0);
    EXPECT_TRUE(archiveCopy(*catalogue_, table));
    EXPECT_EQ(readBytes(path("Archiv/A12/A12_a001.dbf")), projectBefore_.at("A12_a001.dbf"));
}

TEST_F(DocumentArchive, AFileThatCannotBeCopiedIsReportedWithTheStopIcon) {
    // Removing the source makes the copy fail.
    fs::remove(path("Working/A12/A12I103.Doc"));
    EXPECT_FALSE(archiveCopy(*catalogue_, documentNode("A12I103.Doc")));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].title, "DBF_UTIL chyba:");
    EXPECT_EQ(ui_.messages()[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(ui_.messages()[0].text,
              cannotCopy(path("Working/A12/A12I103.Doc").string(), path("Archiv/A12/A12I103.Doc").string()));
    // Moving stops there too: nothing is asked and nothing deleted.
    ui_.clearRecords();
    EXPECT_FALSE(archiveMove(*catalogue_, documentNode("A12I103.Doc")));
    EXPECT_EQ(ui_.messages().size(), 1u);
    EXPECT_TRUE(ui_.unansweredQuestions().empty());
}

TEST_F(DocumentArchive, MoveDeletesTheWorkingCopyOnlyWhenTheUserAgrees) {
    const NodeId drawing = documentNode("A12I101.Dwg");
    const Image image = tree().image(drawing);
    // Answering No keeps the working copy and returns false; answering Yes deletes the drawing and
    // both companions and marks the node as a missing file.
    const std::tuple<Answer, bool> cases[] = {{Answer::No, false}, {Answer::Yes, true}};
    for (const auto &[answer, deleted] : cases) {
        SCOPED_TRACE(deleted);
        ui_.clearRecords();
        ui_.queueAnswer(answer);
        EXPECT_EQ(archiveMove(*catalogue_, drawing), deleted);
        ASSERT_EQ(ui_.messages().size(), 1u);
        // The delete question is the only message, and the archive copy is made in both cases.
        EXPECT_EQ(ui_.messages()[0].text, cp("Opravdu smazat soubor z pracovní složky ?"));
        EXPECT_EQ(filesIn(path("Archiv/A12")), drawingWithCompanions());
        auto working = workingBefore_;
        if (deleted)
            for (const auto &[name, bytes] : drawingWithCompanions())
                working.erase(name);
        EXPECT_EQ(filesIn(path("Working/A12")), working);
        EXPECT_EQ(tree().image(drawing), deleted ? Image::MissingFile : image);
    }
}

TEST_F(DocumentArchive, MoveKeepsACompanionWhoseCopyFailed) {
    // A folder with the companion's name blocks that companion's copy into the archive.
    fs::create_directories(path("Archiv/A12/A12I101.out"));
    ui_.queueAnswer(Answer::Yes);
    // The document moves; the failed companion is told and not reported as moved.
    EXPECT_FALSE(archiveMove(*catalogue_, documentNode("A12I101.Dwg")));
    EXPECT_FALSE(fs::exists(path("Working/A12/A12I101.Dwg")));
    EXPECT_FALSE(fs::exists(path("Working/A12/A12I101.had")));
    // The .out file stays in the working folder because its archive copy failed.
    EXPECT_EQ(readBytes(path("Working/A12/A12I101.out")), "output 101");
    ASSERT_EQ(ui_.messages().size(), 2u); // the copy failure, then the question
    EXPECT_NE(ui_.messages()[0].text.find("A12I101.out"), std::string::npos);
}

TEST_F(DocumentArchive, MovingADataTableKeepsItsImage) {
    const NodeId table = documentNode("A12_a001.dbf");
    const Image image = tree().image(table);
    ui_.queueAnswer(Answer::Yes);
    EXPECT_TRUE(archiveMove(*catalogue_, table));
    EXPECT_FALSE(fs::exists(path("Project/A12/A12_a001.dbf")));
    EXPECT_EQ(readBytes(path("Archiv/A12/A12_a001.dbf")), projectBefore_.at("A12_a001.dbf"));
    // Unlike a drawing, which becomes MissingFile, the data table keeps its image after the move.
    EXPECT_EQ(tree().image(table), image);
}

TEST_F(DocumentArchive, RestoreSetsTheImageOfTheFileExtension) {
    // Each extension maps to its own image when the file is restored.
    const std::tuple<const char *, Image> cases[] = {{"A12I101.Dwg", Image::Drawing},
                                                     {"A12I103.Doc", Image::Report},
                                                     {"A12I104.DBF", Image::Budget},
                                                     {"A12I105.rtf", Image::Document}};
    for (const auto &[file, image] : cases) {
        SCOPED_TRACE(file);
        const std::string name = file;
        writeBytes(path("Archiv/A12/" + name), "archived " + name);
        // A fresh node marked as a missing file stands for a document that is archived but absent
        // from the working folder.
        const NodeId node = tree().insert(heating_, name + "  Test", Image::MissingFile,
                                          CatalogueTree::Position::Last, ItemData::ofRecord(" record"));
        fs::remove(path("Working/A12/" + name));
        EXPECT_TRUE(archiveRestore(*catalogue_, node));
        EXPECT_EQ(readBytes(path("Working/A12/" + name)), "archived " + name);
        EXPECT_EQ(tree().image(node), image);
    }
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(DocumentArchive, RestoreBringsBackTheCompanionsEvenAfterTheJobWasMoved) {
    ui_.queueAnswer(Answer::Yes);
    // The whole job is moved first, with Yes to its deletion question.
    ASSERT_TRUE(archiveMove(*catalogue_, job_));
    const NodeId drawing = tree().insert(job_, "A12I101.Dwg  Plan 1", Image::MissingFile,
                                         CatalogueTree::Position::Last, ItemData::ofRecord(" record"));
    // The node is not at level 4 here; restore it through the document half.
    EXPECT_TRUE(restoreDocumentFromArchive(*catalogue_, drawing));
    EXPECT_EQ(filesIn(path("Working/A12")), drawingWithCompanions());
}

TEST_F(DocumentArchive, RestoreOfAFileMissingInTheArchiveIsReported) {
    // The report was never archived, so restoring it fails and the working copy stays untouched.
    EXPECT_FALSE(archiveRestore(*catalogue_, documentNode("A12I103.Doc")));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(ui_.messages()[0].text,
              cannotCopy(path("Archiv/A12/A12I103.Doc").string(), path("Working/A12/A12I103.Doc").string()));
    EXPECT_EQ(readBytes(path("Working/A12/A12I103.Doc")), "report 103");
}

} // namespace
