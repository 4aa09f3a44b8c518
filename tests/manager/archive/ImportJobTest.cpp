#include "tests/manager/catalogue/OperationsFixture.h"

#include "manager/archive/ImportJob.h"
#include "manager/archive/OldConfiguration.h"
#include "manager/archive/ProjectListUpgrade.h"
#include "manager/catalogue/JobDialogModel.h"

#include <csignal>
#include <sys/resource.h>
#include <tuple>

using namespace manager;
using namespace catalogue_test;

namespace {

TEST(OldConfiguration, ReadsTheFirstProjectAndDrawingsEntries) {
    const std::tuple<const char *, std::string, std::string> cases[] = {
        {"PROJECT C:\\OLD\\PROJECT   \nDRAWINGS D:\\DWG\n", "C:\\OLD\\PROJECT", "D:\\DWG"},
        // Lines with '@' first are skipped; the first entry of each name wins.
        {"@PROJECT wrong\nproject   /old/p \t\r\nDrawings /old/d\nPROJECT /later\n", "/old/p", "/old/d"},
        // Lines of four characters or fewer are skipped, also "PROJ" alone.
        {"abc\nPROJECT /p\nDRAWINGS /d", "/p", "/d"},
        {"  PROJECT /p\r\nDRAWINGS    /a b\r\n", "/p", "/a b"},
    };
    for (const auto &[text, project, drawings] : cases) {
        SCOPED_TRACE(text);
        const auto folders = parseOldConfiguration(text, platform::CodePage::Windows1250);
        ASSERT_TRUE(folders.has_value());
        EXPECT_EQ(folders->project, project);
        EXPECT_EQ(folders->drawings, drawings);
    }
    for (const char *text : {"PROJECT /p\n", "DRAWINGS /d\n", "@PROJECT /p\nDRAWINGS /d\n",
                             "PROJECT   \nDRAWINGS /d\n", "PROJECTS /p\nDRAWINGS /d\n", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseOldConfiguration(text, platform::CodePage::Windows1250).has_value());
    }
}

TEST(OldConfiguration, ALongLineIsReadInPiecesOf255Characters) {
    // The piece after the first 255 characters is a line of its own.
    const std::string text = std::string(255, 'x') + "PROJECT /p\nDRAWINGS /d\n";
    const auto folders = parseOldConfiguration(text, platform::CodePage::Windows1250);
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->project, "/p");
}

// An installation of an earlier version beside the current one: the old
// program with both configuration files, the old job list with the jobs "ab"
// (number 7) and "cd" (number 0), the tables of job 7 and drawings.
class ImportJobTest : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        writeBytes(path("Old/EQN.exe"), "old program");
        writeBytes(path("Old/Config.eqn"), "@ comment\n@PROJECT " + path("Wrong").string() + "\nPROJECT " +
                                               path("OldProject").string() + "   \nDRAWINGS " +
                                               path("OldDrawings").string() + "\n");
        writeBytes(path("Old/Config.weq"),
                   "PROJECT " + path("Wrong").string() + "\nDRAWINGS " + path("Wrong").string() + "\n");
        writeTable(path("OldProject/_project.dbf"),
                   {{"KOD", 'C', 2},
                    {"CISLO", 'N', 4},
                    {"NAZEV_1", 'C', 20},
                    {"INVESTOR", 'C', 10},
                    {"STARE", 'C', 5}},
                   {{"ab", "   7", "Old school", "Town", "xx"}, {"cd", "   0", "Zero", "", ""}});
        writeTable(path("OldProject/_pr_0007.dbf"), kOldProjectFields, {{"1", "Heating"}, {"2", "Plumbing"}});
        writeBytes(path("OldProject/_do_0007.dbf"), "old document list");
        writeBytes(path("OldProject/_AB_a001.dbf"), "old legend");
        writeBytes(path("OldProject/_CD_a001.dbf"), "other job's legend");
        writeBytes(path("OldDrawings/ELAB012.dwg"), "drawing 12");
        writeBytes(path("OldDrawings/ELab013.DWG"), "drawing 13");
        writeBytes(path("OldDrawings/ELCD001.dwg"), "other job's drawing");
        start();
        ui_.clearRecords();
    }

    // Picks the old program and row `row`, and confirms the job dialog as it comes.
    void scriptImport(int row) {
        ui_.queueOpenFileName(path("Old/EQN.exe").string());
        Dialogs::Step pick;
        pick.selectRow = row;
        dialogs().queue(pick);
        dialogs().queueOk({});
    }

    const std::vector<Field> kOldProjectFields = {{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 10}};
};

TEST_F(ImportJobTest, ImportsTheOldJobWithItsTablesAndDrawings) {
    scriptImport(0);
    EXPECT_TRUE(importJob(*catalogue_, dialogs()));
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(dialogs().pendingSteps(), 0u);

    // The file dialog offers the old programs.
    ASSERT_EQ(ui_.openFileRequests().size(), 1u);
    EXPECT_EQ(ui_.openFileRequests()[0].filter,
              "Program Tresslau 12 (EQN.exe) |*.exe|Program Tresslau 13 (WEQN13.exe) |*.exe||");
    EXPECT_EQ(ui_.openFileRequests()[0].initialPath, "*.exe");

    // The row picker showed the old job list; the job dialog came in mode 2
    // with the old row's values and the code in capitals.
    ASSERT_EQ(dialogs().opened().size(), 2u);
    EXPECT_EQ(dialogs().opened()[0].rows.size(), 2u);
    const auto &jobDialog = dialogs().opened()[1];
    EXPECT_EQ(jobDialog.mode, DialogMode::Filled);
    EXPECT_EQ(jobDialog.shown.at(CatalogueField::Kod), "_AB");
    EXPECT_EQ(jobDialog.shown.at(CatalogueField::Nazev1), "Old school");
    EXPECT_EQ(jobDialog.shown.at(CatalogueField::Investor), "Town");
    EXPECT_EQ(childLabels(jobsRoot()).at(0).substr(0, 3), "_AB");

    EXPECT_EQ(readBytes(path("Project/_AB/_AB_doc.dbf")), "old document list");
    // The project list got DRUH with " 0" in every record.
    std::vector<Field> upgraded = kOldProjectFields;
    upgraded.push_back({"DRUH", 'N', 2});
    EXPECT_EQ(readBytes(path("Project/_AB/_AB_proj.dbf")),
              tableBytes(upgraded, {{"1", "Heating", " 0"}, {"2", "Plumbing", " 0"}}));
    EXPECT_EQ(readBytes(path("Project/_AB/_AB_a001.dbf")), "old legend");
    EXPECT_FALSE(fs::exists(path("Project/_AB/_CD_a001.dbf")));
    EXPECT_EQ(readBytes(path("Working/_AB/_ABI012.dwg")), "drawing 12");
    EXPECT_EQ(readBytes(path("Working/_AB/_ABI013.DWG")), "drawing 13");
    EXPECT_EQ(std::distance(fs::directory_iterator(path("Working/_AB")), fs::directory_iterator()), 2);
    // The old installation is left as it was.
    EXPECT_EQ(readBytes(path("OldProject/_pr_0007.dbf")),
              tableBytes(kOldProjectFields, {{"1", "Heating"}, {"2", "Plumbing"}}));
    EXPECT_TRUE(fs::exists(path("OldDrawings/ELAB012.dwg")));
    EXPECT_EQ(ui_.waitDepth(), 0);
}

// On a full disk the job is created, and the user is told which files did
// not reach it.
TEST_F(ImportJobTest, FilesThatCannotBeCopiedAreNamed) {
    // Two drawings larger than what the disk still takes; the tables fit.
    const std::string large(200000, 'd');
    writeBytes(path("OldDrawings/ELAB012.dwg"), large);
    writeBytes(path("OldDrawings/ELab013.DWG"), large);
    scriptImport(0);
    bool imported = false;
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = 100000;
        setrlimit(RLIMIT_FSIZE, &limit);
        imported = importJob(*catalogue_, dialogs());
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    EXPECT_TRUE(imported);
    EXPECT_NE(job("_AB"), kNoNode);
    EXPECT_EQ(readBytes(path("Project/_AB/_AB_doc.dbf")), "old document list");
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, cp("Tyto soubory nebylo možné zkopírovat:\n") +
                                          path("OldDrawings/ELAB012.dwg").string() + "\n" +
                                          path("OldDrawings/ELab013.DWG").string());
    EXPECT_FALSE(fs::exists(path("Working/_AB/_ABI012.dwg")));
}

TEST_F(ImportJobTest, AJobNumberedZeroIsCreatedWithoutFiles) {
    scriptImport(1);
    EXPECT_TRUE(importJob(*catalogue_, dialogs()));
    EXPECT_EQ(childLabels(jobsRoot()).at(0).substr(0, 3), "_CD");
    EXPECT_TRUE(fs::exists(path("Project/_CD/_CD_proj.dbf"))); // made from the template by the new job
    EXPECT_FALSE(fs::exists(path("Project/_CD/_CD_a001.dbf")));
    EXPECT_FALSE(fs::exists(path("Working/_CD/_CDI001.dwg")));
}

TEST_F(ImportJobTest, MissingConfigurationEndsBeforeAnythingIsCreated) {
    const std::tuple<std::string, std::string> cases[] = {
        {"", cp("Nelze otevřít konfigurační soubor Tresslau Config.eqn(weq) 1!")},
        {"PROJECT /somewhere\n", cp("Nelze nalézt adresář Project !")},
    };
    for (const auto &[config, message] : cases) {
        SCOPED_TRACE(message);
        fs::remove(path("Old/Config.eqn"));
        fs::remove(path("Old/Config.weq"));
        if (!config.empty()) writeBytes(path("Old/Config.weq"), config);
        ui_.clearRecords();
        ui_.queueOpenFileName(path("Old/EQN.exe").string());
        EXPECT_FALSE(importJob(*catalogue_, dialogs()));
        ASSERT_EQ(ui_.messages().size(), 1u);
        EXPECT_EQ(ui_.messages()[0].text, message);
        EXPECT_TRUE(dialogs().opened().empty());
    }
    EXPECT_TRUE(tree().children(jobsRoot()).empty());
}

TEST_F(ImportJobTest, CancellingAnyStepCreatesNothing) {
    // The file dialog.
    ui_.queueOpenFileName(std::nullopt);
    EXPECT_FALSE(importJob(*catalogue_, dialogs()));
    // The row picker.
    ui_.queueOpenFileName(path("Old/EQN.exe").string());
    dialogs().queueCancel();
    EXPECT_FALSE(importJob(*catalogue_, dialogs()));
    // The job dialog.
    ui_.queueOpenFileName(path("Old/EQN.exe").string());
    Dialogs::Step pick;
    pick.selectRow = 0;
    dialogs().queue(pick);
    dialogs().queueCancel();
    EXPECT_FALSE(importJob(*catalogue_, dialogs()));
    EXPECT_TRUE(tree().children(jobsRoot()).empty());
    EXPECT_FALSE(fs::exists(path("Project/_AB")));
}

TEST_F(ImportJobTest, RelativeFoldersAreTakenFromTheOldProgramFolder) {
    fs::rename(path("OldProject"), path("Old/Data"));
    fs::rename(path("OldDrawings"), path("Old/Dwg"));
    writeBytes(path("Old/Config.eqn"), "PROJECT Data\nDRAWINGS Dwg\n");
    scriptImport(0);
    EXPECT_TRUE(importJob(*catalogue_, dialogs()));
    EXPECT_EQ(readBytes(path("Working/_AB/_ABI012.dwg")), "drawing 12");
}

TEST_F(ImportJobTest, TheEarlierVersionOfTheDemoImports) {
    const fs::path demo = fs::path(std::getenv("TEST_BINARY_DIR")) / "demo-earlier";
    ASSERT_TRUE(fs::exists(demo / "Project" / "_project.dbf")) << "build demo_earlier_installation first";
    ui_.queueOpenFileName((demo / "EQN.exe").string());
    Dialogs::Step pick;
    pick.selectRow = 0;
    dialogs().queue(pick);
    dialogs().queueOk({});
    ASSERT_TRUE(importJob(*catalogue_, dialogs()));
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(readBytes(path("Working/_AB/_ABI012.dwg")), readBytes(demo / "Drawings" / "ELAB012.dwg"));
    EXPECT_EQ(readBytes(path("Project/_AB/_AB_t001.dbf")), readBytes(demo / "Project" / "_AB_t001.dbf"));
    // The imported job opens in the tree with its project and drawings.
    const NodeId heating = project("_AB", 1);
    ASSERT_NE(heating, kNoNode);
    EXPECT_EQ(tree().label(heating).substr(0, 3), " 1)");
    EXPECT_NE(child(heating, "_ABI012.Dwg"), kNoNode);
    EXPECT_EQ(tree().image(child(heating, "_ABI012.Dwg")), Image::Drawing);
    EXPECT_NE(child(heating, "_ABI013.Dwg"), kNoNode);
}

class ProjectListUpgradeTest : public OperationsFixture {};

TEST_F(ProjectListUpgradeTest, AListWithDruhOrUnreadableIsLeftAlone) {
    const std::string withDruh = tableBytes({{"CISLO", 'N', 3}, {"druh", 'C', 30}}, {{"1", "x"}});
    writeBytes(path("p.dbf"), withDruh);
    EXPECT_EQ(addProjectKindField(*catalogue_, path("p.dbf").string()), ProjectListUpgrade::AlreadyHasIt);
    EXPECT_EQ(readBytes(path("p.dbf")), withDruh);

    // A list cut short in its records.
    std::string cut = tableBytes({{"CISLO", 'N', 3}}, {{"1"}, {"2"}});
    cut.resize(cut.size() - 2);
    writeBytes(path("cut.dbf"), cut);
    EXPECT_EQ(addProjectKindField(*catalogue_, path("cut.dbf").string()), ProjectListUpgrade::Unreadable);
    EXPECT_EQ(readBytes(path("cut.dbf")), cut);
    EXPECT_EQ(addProjectKindField(*catalogue_, path("missing.dbf").string()), ProjectListUpgrade::Unreadable);
    EXPECT_FALSE(fs::exists(path("missing.dbf")));
}

// A damaged header is never trusted alone: a record count far beyond the
// file is bounded by the records it holds, and a record length of 0 with
// records is refused, so the upgrade neither allocates terabytes nor turns a
// short file into a million blank records.
TEST_F(ProjectListUpgradeTest, ADamagedHeaderIsBoundedByTheFile) {
    const std::vector<Field> fields = {{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 10}};
    std::string claimsTooMany = tableBytes(fields, {{"1", "Heating"}, {"2", "Plumbing"}});
    claimsTooMany.replace(4, 4, "\xff\xff\xff\xff");
    writeBytes(path("many.dbf"), claimsTooMany);
    EXPECT_EQ(addProjectKindField(*catalogue_, path("many.dbf").string()), ProjectListUpgrade::Upgraded);
    std::vector<Field> upgraded = fields;
    upgraded.push_back({"DRUH", 'N', 2});
    EXPECT_EQ(readBytes(path("many.dbf")),
              tableBytes(upgraded, {{"1", "Heating", " 0"}, {"2", "Plumbing", " 0"}}));

    // 97 bytes: a header with two fields and no records, record length 0.
    std::string lengthZero = tableBytes(fields, {}).substr(0, 97);
    lengthZero.replace(4, 4, std::string("\x40\x42\x0f\x00", 4)); // 1,000,000 records
    lengthZero.replace(10, 2, std::string(2, '\0'));
    ASSERT_EQ(lengthZero.size(), 97u);
    writeBytes(path("zero.dbf"), lengthZero);
    ui_.clearRecords();
    EXPECT_EQ(addProjectKindField(*catalogue_, path("zero.dbf").string()), ProjectListUpgrade::Unreadable);
    EXPECT_EQ(readBytes(path("zero.dbf")), lengthZero);
    EXPECT_EQ(ui_.messages().size(), 1u); // the library's header message
}

TEST_F(ProjectListUpgradeTest, AnInterruptedUpgradeKeepsTheOldList) {
    const std::string old = tableBytes({{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 60}}, {{"1", "a"}, {"2", "b"}});
    writeBytes(path("p.dbf"), old);
    ProjectListUpgrade result;
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        result = addProjectKindField(*catalogue_, path("p.dbf").string());
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    EXPECT_EQ(result, ProjectListUpgrade::WriteFailed);
    EXPECT_EQ(readBytes(path("p.dbf")), old);
    // No temporary file is left beside it.
    for (const auto &entry : fs::directory_iterator(root_))
        EXPECT_TRUE(entry.is_directory() || entry.path().filename() == "p.dbf") << entry.path();
}

} // namespace
