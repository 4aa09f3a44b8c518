/*
 * Tests manager::newJob and the two dialog models it relies on, JobDialogModel and RowPickerModel.
 * startWithJobs writes the job list Project/_project.dbf, starts the catalogue and takes a
 * snapshot of it; tests then queue dialog steps and call newJob in New or Filled mode. A created
 * job shows up as a row in the job list, two tables copied from the Stru templates, a Working
 * folder, and a tree node that carries a record. Refusals and failures must leave files, folders
 * and tree as they were. The company list Company/akce.dbf feeds the row picker that fills dialog
 * controls.
 */
#include "OperationsFixture.h"

#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/RowPickerModel.h"

namespace catalogue_test {
namespace {

using F = CatalogueField;

class JobOperations : public OperationsFixture {
protected:
    std::string jobListBefore_;
    // The job list is written before start() so the catalogue loads it; the snapshot is what
    // refused or failed creations must leave behind.
    void startWithJobs(const std::vector<std::vector<std::string>> &rows) {
        writeTable(path("Project/_project.dbf"), kJobFields, rows);
        start();
        jobListBefore_ = readBytes(path("Project/_project.dbf"));
    }
};

// The new row comes before B01 in both the table and the tree, and the two job tables are byte
// copies of the Stru templates. The node's record must equal a byte slice of the rewritten job
// list.
TEST_F(JobOperations, CreatesFoldersTablesNodeAndRecord) {
    startWithJobs({jobRow("B01", "Other")});
    dialogs().queueOk({{F::Kod, "A12"}, {F::Nazev1, "Rekonstrukce"}, {F::Obec, "Brno"}, {F::Stupen, "DSP"}});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));

    // In jobRow's layout Obec is index 5 and Stupen is index 9.
    auto row = jobRow("A12", "Rekonstrukce");
    row[5] = "Brno";
    row[9] = "DSP";
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, {row, jobRow("B01", "Other")}));
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), readBytes(path("Stru/_pr_stru.Cz.dbf")));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), readBytes(path("Stru/_do_stru.Cz.dbf")));
    EXPECT_TRUE(fs::is_directory(path("Working/A12")));

    EXPECT_EQ(childLabels(jobsRoot()), (std::vector<std::string>{"A12  Rekonstrukce ", "B01  Other "}));
    const NodeId created = job("A12");
    EXPECT_EQ(tree().image(created), manager::Image::Job);
    EXPECT_EQ(childLabels(created), (std::vector<std::string>{cp("Seznam projektů")}));
    ASSERT_NE(tree().record(created), nullptr);
    EXPECT_EQ(readBytes(path("Project/_project.dbf")).substr(417, 376), *tree().record(created));
    ASSERT_EQ(dialogs().opened().size(), 1u);
    EXPECT_EQ(dialogs().opened()[0].mode, manager::DialogMode::New);
    EXPECT_EQ(dialogs().opened()[0].shown.at(F::Kod), "");
    // In New mode the code control starts empty and the Cislo control is disabled.
    EXPECT_FALSE(dialogs().opened()[0].enabled.at(F::Cislo));
    EXPECT_TRUE(ui_.messages().empty());
}

// A new office has no job list yet: the tree starts empty, and the first
// job gets the jobs root and makes the job list.
TEST_F(JobOperations, TheFirstJobOfANewInstallationMakesTheJobList) {
    writeDataList({});
    ASSERT_FALSE(fs::exists(path("Project/_project.dbf")));
    // Filling fails without a job list and leaves the tree empty; clearing the records drops the
    // messages from that failure, so the final check counts only newJob's messages.
    EXPECT_FALSE(manager::fillCatalogueTree(*catalogue_));
    EXPECT_EQ(tree().size(), 0u);
    ui_.clearRecords();

    dialogs().queueOk({{F::Kod, "A12"}, {F::Nazev1, "Rekonstrukce"}});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));

    EXPECT_EQ(tree().firstRoot(), jobsRoot());
    EXPECT_EQ(tree().label(jobsRoot()), cp("Seznam akcí"));
    EXPECT_EQ(manager::nodeLevel(tree(), job("A12")), manager::NodeLevel::Job);
    EXPECT_EQ(readBytes(path("Project/_project.dbf")),
              tableBytes(kJobFields, {jobRow("A12", "Rekonstrukce")}));
    EXPECT_TRUE(fs::exists(path("Project/A12/A12_proj.dbf")));
    EXPECT_TRUE(ui_.messages().empty());
}

struct RefusedCode {
    const char *typed;
    std::string message;
};

class RefusedJobCodes : public JobOperations, public ::testing::WithParamInterface<RefusedCode> {};

// Each refusal keeps the same dialog open, so the queued Cancel closes it: one dialog opened and
// both steps used. Nothing is created: Working stays empty, the job list is unchanged and the jobs
// root has no children.
TEST_P(RefusedJobCodes, KeepTheDialogOpenAndTouchNothing) {
    startWithJobs({});
    dialogs().queueOk({{F::Kod, GetParam().typed}});
    dialogs().queueCancel();
    EXPECT_FALSE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{GetParam().message}));
    EXPECT_EQ(dialogs().opened().size(), 1u) << "the dialog stayed open";
    EXPECT_EQ(dialogs().pendingSteps(), 0u);
    EXPECT_TRUE(fs::is_empty(path("Working")));
    EXPECT_EQ(fs::directory_iterator(path("Project"))->path().filename(), "_project.dbf");
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobListBefore_);
    EXPECT_TRUE(tree().children(jobsRoot()).empty());
}

// Blank codes count as missing. Length is measured on the first word, so "ABCD x" is too long. The
// last three fail the file-name checks for a slash, for "..", and for a drive mark.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedJobCodes,
    ::testing::Values(
        RefusedCode{"", "Kod akce je nutno zadat !"}, RefusedCode{"   ", "Kod akce je nutno zadat !"},
        RefusedCode{"AB", cp("Kod akce musí mít 3 znaky !")},
        RefusedCode{"ABCD x", cp("Kod akce musí mít 3 znaky !")},
        RefusedCode{"../", cp("\"../\" nelze použít ve jménu souboru: obsahuje znak / nebo \\ !")},
        RefusedCode{"..x", cp("\"..x\" nelze použít ve jménu souboru: obsahuje \"..\" !")},
        RefusedCode{"C:x", cp("\"C:x\" nelze použít ve jménu souboru: obsahuje označení disku !")}));

// Codes are matched regardless of case: "a12" hits A12, the message names the stored A12, and the
// reopened Filled dialog shows the text as typed.
TEST_F(JobOperations, ACodeUsedInAnotherCaseReopensTheDialogWithTheTypedValues) {
    startWithJobs({jobRow("A12", "Existing")});
    dialogs().queueOk({{F::Kod, "a12"}, {F::Nazev1, "New job"}});
    dialogs().queueCancel();
    EXPECT_FALSE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Kód A12 je již použit !")}));
    ASSERT_EQ(dialogs().opened().size(), 2u);
    EXPECT_EQ(dialogs().opened()[1].mode, manager::DialogMode::Filled);
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::Kod), "a12");
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::Nazev1), "New job");
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobListBefore_);
    EXPECT_EQ(childLabels(jobsRoot()), (std::vector<std::string>{"A12  Existing "}));
    EXPECT_TRUE(fs::is_empty(path("Working")));
}

// The first word "ABC" names the node and the job's table files, while the Kod column keeps the
// whole typed text cut to the column's width, "ABC more w".
TEST_F(JobOperations, TheCodeIsTheFirstWordAndKodKeepsTheTextUpToItsLength) {
    startWithJobs({});
    dialogs().queueOk({{F::Kod, "ABC more words"}, {F::Nazev1, "Name"}});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));
    EXPECT_EQ(childLabels(jobsRoot()), (std::vector<std::string>{"ABC  Name "}));
    EXPECT_EQ(readBytes(path("Project/_project.dbf")),
              tableBytes(kJobFields, {jobRow("ABC more w", "Name")}));
    EXPECT_TRUE(fs::exists(path("Project/ABC/ABC_proj.dbf")));
}

// Removing the document template makes the second copy fail. The message gives both full paths and
// the reason, and no row, node or project table is left behind.
TEST_F(JobOperations, AFailedTemplateCopyAddsNoJob) {
    startWithJobs({});
    fs::remove(path("Stru/_do_stru.Cz.dbf"));
    dialogs().queueOk({{F::Kod, "A12"}});
    EXPECT_FALSE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));
    const std::string from = (root_ / "Stru/_do_stru.Cz.dbf").string();
    const std::string to = (root_ / "Project/A12/A12_doc.dbf").string();
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Nelze kopírovat ") + from + " do " + to +
                                                        cp(" !\nDůvod: soubor nebo složka neexistuje.")}));
    EXPECT_TRUE(tree().children(jobsRoot()).empty());
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobListBefore_);
    // The project list made before the failure goes again: a half-made job
    // would look created on the next try.
    EXPECT_FALSE(fs::exists(path("Project/A12/A12_proj.dbf")));
}

// A project table already in Project/A12 is not overwritten by the template, so expanding the new
// job shows its project.
TEST_F(JobOperations, TablesLeftInTheJobsFolderAreKept) {
    writeJobTables("A12", {{"1", "Kept project"}}, {});
    const std::string projects = readBytes(path("Project/A12/A12_proj.dbf"));
    startWithJobs({});
    dialogs().queueOk({{F::Kod, "A12"}});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), projects);
    manager::expandNode(*catalogue_, job("A12"));
    EXPECT_EQ(tree().label(tree().firstChild(job("A12"))), " 1) Kept project ");
}

// Filled mode shows the values set on the job layout; Poznamka, a field the dialog doesn't show,
// still reaches the row at index 11.
TEST_F(JobOperations, PasteModeShowsThePreparedValuesAndKeepsUnshownFields) {
    startWithJobs({});
    manager::CatalogueLayout &layout = catalogue_->jobLayout();
    layout.setValue(F::Kod, "C01");
    layout.setValue(F::Nazev1, "Copied");
    layout.setValue(F::Poznamka, "note");
    dialogs().queueOk({});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::Filled));
    EXPECT_EQ(dialogs().opened()[0].shown.at(F::Nazev1), "Copied");
    auto row = jobRow("C01", "Copied");
    row[11] = "note";
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, {row}));
}

// The company job list: HIP comes after ODP_PROJ, so it wins.
const std::vector<Field> kCompanyFields = {{"CISLO", 'N', 5},     {"KOD", 'C', 6},  {"NAZEV_1", 'C', 20},
                                           {"ODP_PROJ", 'C', 10}, {"HIP", 'C', 10}, {"OBEC", 'C', 10},
                                           {"JINE", 'C', 4}};

// The first step types into Nazev2 and presses select, which opens the row picker; the second step
// picks row 1, "Y02". The picker puts an extra first column before the table fields, and its cell
// is empty in the rows. From the picked row, Kod, Nazev1 and Obec are copied, HIP goes to index 8,
// CISLO to index 10, and the typed Nazev2 stays at index 4.
TEST_F(JobOperations, SelectingFromTheCompanyListFillsTheControls) {
    writeTable(path("Company/akce.dbf"), kCompanyFields,
               {{"  101", "X01", "First", "Novak", "Dvorak", "Praha", "zz"},
                {"  102", "Y02", "Second", "Svoboda", "Cerny", "Brno", "yy"}});
    startWithJobs({});
    Dialogs::Step select;
    select.pressSelect = true;
    select.type = {{F::Nazev2, "typed"}};
    dialogs().queue(select);
    Dialogs::Step pick;
    pick.selectRow = 1;
    dialogs().queue(pick);
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));

    ASSERT_EQ(dialogs().opened().size(), 2u);
    const auto &picker = dialogs().opened()[1];
    EXPECT_EQ(picker.columns, (std::vector<std::string>{cp("Řádek"), "CISLO", "KOD", "NAZEV_1", "ODP_PROJ",
                                                        "HIP", "OBEC", "JINE"}));
    EXPECT_EQ(picker.rows[1],
              (std::vector<std::string>{"", "  102", "Y02", "Second", "Svoboda", "Cerny", "Brno", "yy"}));
    auto row = jobRow("Y02", "Second");
    row[4] = "typed";
    row[5] = "Brno";
    row[8] = "Cerny";
    row[10] = "  102";
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, {row}));
}

// Applying the picker with no row picked empties the controls the company list fills (Kod and Obec
// here) and leaves Investor alone; accept then returns the missing-code message instead of empty.
TEST_F(JobOperations, NoSelectionEmptiesTheControlsOfTheCompanysFields) {
    writeTable(path("Company/akce.dbf"), kCompanyFields,
               {{"  101", "X01", "First", "Novak", "", "Praha", ""}});
    startWithJobs({});
    manager::JobDialogModel model(*catalogue_, manager::DialogMode::New);
    model.setText(F::Kod, "A12");
    model.setText(F::Obec, "Brno");
    model.setText(F::Investor, "kept");
    manager::RowPickerModel picker(*catalogue_, settings_.pathProjectf);
    ASSERT_TRUE(picker.load());
    picker.select(std::nullopt);
    model.applyCompanyRow(picker.pickedValues());
    EXPECT_EQ(model.text(F::Kod), "");
    EXPECT_EQ(model.text(F::Obec), "");
    EXPECT_EQ(model.text(F::Investor), "kept");
    EXPECT_EQ(model.accept(), std::optional<std::string>("Kod akce je nutno zadat !"));
}

// Column 0 is the extra first column, with width 0; an N field is right-aligned, while the C field
// NAZEV_1 is left-aligned and 20 wide. An empty table still loads, with no rows.
TEST_F(JobOperations, RowPickerColumnsAndFailures) {
    writeTable(path("Company/akce.dbf"), kCompanyFields, {});
    start();
    manager::RowPickerModel picker(*catalogue_, settings_.pathProjectf);
    ASSERT_TRUE(picker.load());
    ASSERT_EQ(picker.columns().size(), 8u);
    EXPECT_EQ(picker.columns()[0].width, 0);
    EXPECT_TRUE(picker.columns()[1].rightAligned); // N
    EXPECT_EQ(picker.columns()[1].width, 5);       // the name is longer than the field
    EXPECT_FALSE(picker.columns()[3].rightAligned);
    EXPECT_EQ(picker.columns()[3].width, 20);
    EXPECT_TRUE(picker.rows().empty());

    // A file that is not a table makes load fail and clears the columns; a missing file adds only
    // one more message.
    writeBytes(path("Company/akce.dbf"), "not a table");
    EXPECT_FALSE(picker.load());
    EXPECT_TRUE(picker.columns().empty());
    ASSERT_EQ(ui_.messages().size(), 2u) << "the library's message, then the box of the picker";
    EXPECT_EQ(ui_.messages()[1].text, "DBF_UTIL chyba:");

    fs::remove(path("Company/akce.dbf"));
    EXPECT_FALSE(picker.load());
    EXPECT_EQ(ui_.messages().size(), 3u) << "only the library's open failure";
}

// Five stage items; only the last, which has a non-ASCII letter, goes through cp.
TEST(JobDialogModelStatic, StageItemsInTheCodePage) {
    EXPECT_EQ(manager::JobDialogModel::stageItems(),
              (std::vector<std::string>{"P", "KP", "RP", "PP", cp("ÚP")}));
}

} // namespace
} // namespace catalogue_test
