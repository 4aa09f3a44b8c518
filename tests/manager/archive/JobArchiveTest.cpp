#include "ArchiveFixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace manager;
using namespace archive_test;
using platform::Answer;

namespace {

class JobArchive : public ArchiveFixture {
protected:
    std::string archiveFolder() const {
        return settings_.arProfese == 1 ? path("Archiv/A12/I").string() : path("Archiv/A12").string();
    }
};

TEST_F(JobArchive, CopyPutsEveryFileOfTheJobIntoTheArchiveJobFolder) {
    for (int arProfese : {0, 1, 2}) {
        SCOPED_TRACE(arProfese);
        settings_.arProfese = arProfese;
        fs::remove_all(path("Archiv"));
        progress_ = {};
        EXPECT_TRUE(archiveCopy(*catalogue_, job_, progress_));
        EXPECT_EQ(filesIn(archiveFolder()), jobFiles());
        // The sources stay as they were.
        EXPECT_EQ(filesIn(path("Working/A12")), workingBefore_);
        EXPECT_EQ(filesIn(path("Project/A12")), projectBefore_);
        EXPECT_TRUE(ui_.messages().empty());
        EXPECT_EQ(ui_.waitDepth(), 0);
        EXPECT_GT(ui_.waitBegins(), 0);
        // The progress counts every file once.
        EXPECT_EQ(progress_.totals, std::vector<std::size_t>{jobFiles().size()});
        EXPECT_EQ(progress_.advanced.size(), jobFiles().size());
        EXPECT_EQ(progress_.ends, 1);
    }
    EXPECT_TRUE(fs::exists(path("Archiv/A12/A12I101.Dwg")));
}

TEST_F(JobArchive, CopyReportsAnEmptyWorkingFolderAndGoesOn) {
    fs::remove_all(path("Working/A12"));
    fs::create_directories(path("Working/A12"));
    EXPECT_FALSE(archiveCopy(*catalogue_, job_, progress_));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].title, "DBF_UTIL chyba:");
    EXPECT_EQ(ui_.messages()[0].text, cannotCopy(path("Working/A12").string() + "/*.*", archiveFolder()));
    EXPECT_EQ(filesIn(archiveFolder()), merged({projectBefore_, {{"_project.dbf", jobListBefore_}}}));
}

TEST_F(JobArchive, MoveAnsweredNoChangesNothing) {
    ui_.queueAnswer(Answer::No);
    EXPECT_FALSE(archiveMove(*catalogue_, job_, progress_));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, cp("Opravdu přesunout soubory akce do archívu ?"));
    EXPECT_EQ(ui_.messages()[0].title, "Tressla dotaz !");
    EXPECT_FALSE(fs::exists(path("Archiv")));
    EXPECT_EQ(filesIn(path("Working/A12")), workingBefore_);
    EXPECT_FALSE(tree().children(job_).empty());
}

// The archive job folder is flat and the file system may hold names that
// differ in letter case only: a move never writes a second file over one it
// has just written. That source stays, the user is told which files stayed,
// and a job whose tables stayed can still be expanded.
TEST_F(JobArchive, MoveNeverOverwritesAFileItWroteAndKeepsTheJobExpandable) {
    const std::map<std::string, std::string> extraWorking = {{"poznamky.txt", "working notes"},
                                                             {"A12I101.DWG", "drawing 101 in capitals"},
                                                             {"A12_DOC.DBF", "stray document list"},
                                                             {"A12_PROJ.DBF", "stray project list"}};
    for (const auto &[name, bytes] : extraWorking)
        writeBytes(path("Working/A12/" + name), bytes);
    writeBytes(path("Project/A12/poznamky.txt"), "project notes");
    const auto working = filesIn(path("Working/A12"));
    const auto project = filesIn(path("Project/A12"));
    ui_.queueAnswer(Answer::Yes);

    EXPECT_FALSE(archiveMove(*catalogue_, job_, progress_));

    // Names sort capitals first, so "A12I101.DWG" goes and "A12I101.Dwg" stays.
    const std::map<std::string, std::string> stayedInWorking = {{"A12I101.Dwg", "drawing 101"}};
    std::map<std::string, std::string> stayedInProject;
    for (const char *name : {"A12_doc.dbf", "A12_proj.dbf", "poznamky.txt"})
        stayedInProject[name] = project.at(name);
    EXPECT_EQ(filesIn(path("Working/A12")), stayedInWorking);
    EXPECT_EQ(filesIn(path("Project/A12")), stayedInProject);
    std::map<std::string, std::string> archived =
        merged({working, project, {{"_project.dbf", jobListBefore_}}});
    for (const auto &[name, bytes] : stayedInWorking)
        archived.erase(name);
    archived.erase("A12_doc.dbf");
    archived.erase("A12_proj.dbf");
    archived["poznamky.txt"] = "working notes";
    EXPECT_EQ(filesIn(archiveFolder()), archived);

    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(ui_.messages()[1].text,
              cp("Tyto soubory zůstaly na svém místě, protože soubor stejného jména (bez ohledu na velká a "
                 "malá písmena) už byl do cílové složky zapsán:\n") +
                  path("Working/A12/A12I101.Dwg").string() + "\n" + path("Project/A12/A12_doc.dbf").string() +
                  "\n" + path("Project/A12/A12_proj.dbf").string() + "\n" +
                  path("Project/A12/poznamky.txt").string());
    // Both tables stayed: the job reads its projects from them again.
    ASSERT_EQ(tree().children(job_).size(), 1u);
    EXPECT_EQ(tree().label(tree().children(job_)[0]), cp("Seznam projektů"));
    EXPECT_FALSE(tree().isExpanded(job_));
}

class JobArchiveByProfession : public JobArchive, public ::testing::WithParamInterface<int> {};

TEST_P(JobArchiveByProfession, MoveTakesTheJobFilesIntoTheArchiveAndKeepsTheJobList) {
    settings_.arProfese = GetParam();
    ui_.queueAnswer(Answer::Yes);
    EXPECT_TRUE(archiveMove(*catalogue_, job_, progress_));
    EXPECT_TRUE(ui_.unansweredQuestions().empty());
    EXPECT_EQ(ui_.messages().size(), 1u); // the question only
    EXPECT_EQ(filesIn(archiveFolder()), jobFiles());
    EXPECT_FALSE(fs::exists(path("Working/A12")));
    EXPECT_FALSE(fs::exists(path("Project/A12")));
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobListBefore_);
    // The job stays, without its projects.
    EXPECT_TRUE(tree().contains(job_));
    EXPECT_TRUE(tree().children(job_).empty());
    EXPECT_EQ(ui_.waitDepth(), 0);
}

TEST_P(JobArchiveByProfession, RestoreBringsBackTheTablesAndTheDrawingsOfTheProfession) {
    settings_.arProfese = GetParam();
    ui_.queueAnswer(Answer::Yes);
    archiveMove(*catalogue_, job_);
    ui_.clearRecords();
    ui_.queueAnswer(Answer::Yes);
    EXPECT_TRUE(archiveRestore(*catalogue_, job_, progress_));
    EXPECT_EQ(ui_.messages().size(), 1u); // the question only
    EXPECT_EQ(ui_.messages()[0].text, cp("Opravdu obnovit všechny soubory akce z archívu ?"));
    EXPECT_EQ(filesIn(path("Project/A12")), projectBefore_);
    auto drawings = workingBefore_;
    drawings.erase("A12B900.Dwg"); // another profession's drawing stays in the archive
    EXPECT_EQ(filesIn(path("Working/A12")), drawings);
    EXPECT_TRUE(fs::exists(fs::path(archiveFolder()) / "A12B900.Dwg"));
    // The job can be expanded again.
    EXPECT_EQ(childLabels(job_), std::vector<std::string>{cp("Seznam projektů")});
    EXPECT_FALSE(tree().isExpanded(job_));
    EXPECT_EQ(ui_.waitDepth(), 0);
    EXPECT_EQ(progress_.ends, 1);
    EXPECT_EQ(progress_.advanced.size(), progress_.totals.at(0));
}

INSTANTIATE_TEST_SUITE_P(ArProfese, JobArchiveByProfession, ::testing::Values(0, 1));

TEST_F(JobArchive, MoveOfAJobWithoutDocumentsStillMovesItsTables) {
    fs::remove_all(path("Working/A12"));
    fs::create_directories(path("Working/A12"));
    ui_.queueAnswer(Answer::Yes);
    EXPECT_FALSE(archiveMove(*catalogue_, job_, progress_));
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(ui_.messages()[1].text, cannotCopy(path("Working/A12").string() + "/*.*", archiveFolder()));
    EXPECT_EQ(filesIn(archiveFolder()), merged({projectBefore_, {{"_project.dbf", jobListBefore_}}}));
    EXPECT_FALSE(fs::exists(path("Project/A12")));
}

TEST_F(JobArchive, MoveKeepsEveryFileThatCouldNotBeCopied) {
    // A folder where the archive copy of one drawing would go.
    fs::create_directories(path("Archiv/A12/A12I101.Dwg"));
    ui_.queueAnswer(Answer::Yes);
    EXPECT_FALSE(archiveMove(*catalogue_, job_, progress_));
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(ui_.messages()[1].text, cannotCopy(path("Working/A12").string() + "/*.*", archiveFolder()));
    // The drawing stays in its folder, which therefore stays too.
    EXPECT_EQ(filesIn(path("Working/A12")),
              (std::map<std::string, std::string>{{"A12I101.Dwg", "drawing 101"}}));
    auto archived = jobFiles();
    archived.erase("A12I101.Dwg");
    EXPECT_EQ(filesIn(path("Archiv/A12")), archived);
}

TEST_F(JobArchive, AnArchiveFolderThatIsTheWorkingFolderLosesNothing) {
    settings_.pathArchiv = settings_.pathWorking;
    ui_.queueAnswer(Answer::Yes);
    EXPECT_FALSE(archiveMove(*catalogue_, job_, progress_));
    // Every file is still whole; the tables went where the archive was said to be.
    EXPECT_EQ(filesIn(path("Working/A12")),
              merged({workingBefore_, projectBefore_, {{"_project.dbf", jobListBefore_}}}));
}

// Runs the move in a child process whose files may not grow beyond `limit`
// bytes, as on a full archive disk; returns the child's exit status.
int moveWithFileSizeLimit(Catalogue &catalogue, platform::ScriptedUi &ui, NodeId job, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl{};
        getrlimit(RLIMIT_FSIZE, &rl);
        rl.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &rl);
        ui.queueAnswer(Answer::Yes);
        archiveMove(catalogue, job);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(JobArchive, AMoveOntoAFullDiskLosesNothing) {
    const std::string large(4000, 'L');
    writeBytes(path("Working/A12/A12I102.Dwg"), large);
    workingBefore_["A12I102.Dwg"] = large;
    const int status = moveWithFileSizeLimit(*catalogue_, ui_, job_, 1000);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Every file of the job is whole in one of the two places; the large
    // drawing, whose copy could not be completed, is still in the working folder.
    const auto working = filesIn(path("Working/A12"));
    const auto project = filesIn(path("Project/A12"));
    const auto archive = filesIn(path("Archiv/A12"));
    EXPECT_EQ(working.at("A12I102.Dwg"), large);
    for (const auto &[name, bytes] : merged({workingBefore_, projectBefore_})) {
        SCOPED_TRACE(name);
        const bool kept = (working.count(name) && working.at(name) == bytes) ||
                          (project.count(name) && project.at(name) == bytes);
        const bool archived = archive.count(name) && archive.at(name) == bytes;
        EXPECT_TRUE(kept || archived);
    }
    // No half-written copy or temporary file is left in the archive.
    for (const auto &[name, bytes] : archive)
        EXPECT_TRUE(merged({workingBefore_, projectBefore_, {{"_project.dbf", jobListBefore_}}}).count(name))
            << name;
}

class JobRestore : public JobArchive {
protected:
    // Moves the job to the archive (answered Yes) and forgets the messages.
    void moveAway() {
        ui_.queueAnswer(Answer::Yes);
        archiveMove(*catalogue_, job_, progress_);
        ui_.clearRecords();
        progress_ = {};
    }
};

TEST_F(JobRestore, RestoreWithoutAProjectListGivesNoPlaceholder) {
    moveAway();
    fs::remove(path("Archiv/A12/A12_proj.dbf"));
    ui_.queueAnswer(Answer::Yes);
    EXPECT_FALSE(archiveRestore(*catalogue_, job_, progress_));
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(ui_.messages()[1].text,
              cannotCopy(path("Archiv/A12").string() + "/???_proj.dbf", path("Project/A12").string()));
    EXPECT_TRUE(tree().children(job_).empty());
    EXPECT_TRUE(fs::exists(path("Project/A12/A12_doc.dbf")));
}

TEST_F(JobRestore, RestoreAnsweredNoCopiesNothing) {
    moveAway();
    ui_.queueAnswer(Answer::No);
    EXPECT_FALSE(archiveRestore(*catalogue_, job_, progress_));
    EXPECT_FALSE(fs::exists(path("Project/A12")));
    EXPECT_FALSE(fs::exists(path("Working/A12")));
}

TEST_F(JobRestore, RestoreKeepsTheProjectsOfAnExpandedJob) {
    EXPECT_TRUE(archiveCopy(*catalogue_, job_));
    const auto labels = childLabels(job_);
    ui_.queueAnswer(Answer::Yes);
    EXPECT_TRUE(archiveRestore(*catalogue_, job_));
    EXPECT_EQ(childLabels(job_), labels);
}

TEST_F(JobArchive, OtherLevelsDoNothing) {
    for (NodeId node : {tree().root(RootKind::Jobs), heating_}) {
        EXPECT_FALSE(archiveCopy(*catalogue_, node));
        EXPECT_FALSE(archiveMove(*catalogue_, node));
        EXPECT_FALSE(archiveRestore(*catalogue_, node));
    }
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_FALSE(fs::exists(path("Archiv")));
}

} // namespace
