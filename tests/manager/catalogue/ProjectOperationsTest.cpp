/*
 * Tests newProject through scripted dialogs on job A12. Each test queues dialog answers or answers
 * to questions, calls the command, and then checks the results. It compares the job's project list
 * byte for byte with a table built from projectRow rows, and it checks the tree's labels, images
 * and selection and the dialogs recorded. A refused entry leaves the list file and the tree as
 * they were. Two tests skip writeJobTables, so the job has no lists and the command first asks
 * whether to create them.
 */
#include "OperationsFixture.h"

namespace catalogue_test {
namespace {

using F = CatalogueField;

class ProjectOperations : public OperationsFixture {
protected:
    // Writes job A12 with empty project and document lists before start(), so newProject finds its
    // tables and goes straight to the dialog.
    void startWithJob() {
        writeJobs({{"A12", "Job"}});
        writeJobTables("A12", {}, {});
        start();
    }
    // A project-list row in the order of kProjectFields.
    static std::vector<std::string> projectRow(const std::string &number, const std::string &name,
                                               const std::string &kind, const std::string &note = "") {
        // Only the number, name, kind and note columns are set here. Index 9 stays empty unless
        // the test fills it, as the first test does.
        std::vector<std::string> row(kProjectFields.size());
        row[0] = number;
        row[1] = name;
        row[3] = kind;
        row[10] = note;
        return row;
    }
};

TEST_F(ProjectOperations, CreatesTheProjectWithItsDataTables) {
    startWithJob();
    // The kind is chosen first: the empty name receives the kind's name.
    dialogs().queueOk({{F::Cislo, "03"}, {F::Poznamka, "x"}, {F::Vps, "Novak"}}, 0);
    ASSERT_TRUE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));

    // Kind index 0 gives the item "1 Ústřední vytápění", which is stored whole in the kind column.
    // The empty name becomes the same text without the leading "1 ". The number is stored as
    // typed, "03".
    auto row = projectRow("03", cp("Ústřední vytápění"), cp("1 Ústřední vytápění"), "x");
    row[9] = "Novak";
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), tableBytes(kProjectFields, {row}));
    const NodeId created = tree().firstChild(job("A12"));
    // The label shows the number as 3 rather than the stored "03", in the form space, number, ")",
    // name and a trailing space.
    EXPECT_EQ(tree().label(created), cp(" 3) Ústřední vytápění ")) << "a one-character note is not shown";
    EXPECT_EQ(tree().image(created), manager::Image::Project);
    EXPECT_EQ(tree().selected(), created);
    EXPECT_EQ(childLabels(created).size(), 5u) << "heating projects get all five data tables";
    EXPECT_TRUE(fs::exists(path("Project/A12/A12_a003.dbf")));
    // The project dialog is expected to offer exactly these two kinds, in this order.
    EXPECT_EQ(dialogs().opened()[0].kindItems,
              (std::vector<std::string>{cp("1 Ústřední vytápění"), cp("2 Zdravotní instalace")}));

    // The same number again is refused; the dialog reopens with what was typed.
    dialogs().queueOk({{F::Cislo, "3"}, {F::Nazev1, "Second"}}, 1);
    // The cancel answers the dialog that reopens after the refusal, so three dialogs are recorded
    // in all and the call returns false.
    dialogs().queueCancel();
    const std::string before = readBytes(path("Project/A12/A12_proj.dbf"));
    EXPECT_FALSE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Číslo projektu 3 už je použito !")}));
    ASSERT_EQ(dialogs().opened().size(), 3u);
    EXPECT_EQ(dialogs().opened()[2].mode, manager::DialogMode::Filled);
    // "3" is refused although the stored text is "03", so numbers are compared as numbers, not as
    // text.
    EXPECT_EQ(dialogs().opened()[2].shown.at(F::Cislo), "3");
    // The kind index 1 chosen in the refused entry is carried into the reopened dialog.
    EXPECT_EQ(dialogs().opened()[2].selectedKind, std::optional<int>(1));
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), before);
    EXPECT_EQ(tree().children(job("A12")).size(), 1u);
}

TEST_F(ProjectOperations, NumberAndKindAreRequired) {
    startWithJob();
    // Neither "0" nor "x" is a usable number, and no kind index is given. Each answer is refused
    // with the same message, and the cancel ends the command.
    dialogs().queueOk({{F::Cislo, "0"}});
    dialogs().queueOk({{F::Cislo, "x"}});
    dialogs().queueCancel();
    EXPECT_FALSE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Číslo výkresu je nutno zadat !"),
                                                        cp("Číslo výkresu je nutno zadat !")}));
    // Three queued answers use up a single recorded dialog. By contrast, the duplicate-number
    // refusal records a new Filled dialog.
    EXPECT_EQ(dialogs().opened().size(), 1u);
    // The project list is still the empty table that writeJobTables wrote.
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), tableBytes(kProjectFields, {}));
}

TEST_F(ProjectOperations, MissingTablesAreRecreatedOnYesWithoutADialog) {
    // Job A12 is in the job list, but its project and document lists are not on disk.
    writeJobs({{"A12", "Job"}});
    start();
    // Yes to the creation question. The command creates the two lists and the working folder, then
    // returns false without opening the dialog.
    ui_.queueAnswer(platform::Answer::Yes);
    EXPECT_FALSE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, cp("Seznam projektů a výkresů neexistuje,\nvytvořit je nové ?"));
    EXPECT_TRUE(dialogs().opened().empty());
    // Each new list is a byte copy of its structure file in Stru.
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), readBytes(path("Stru/_pr_stru.Cz.dbf")));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), readBytes(path("Stru/_do_stru.Cz.dbf")));
    EXPECT_TRUE(fs::is_directory(path("Working/A12")));
    EXPECT_EQ(childLabels(job("A12")), (std::vector<std::string>{cp("Seznam projektů")}));

    // Now the command opens the dialog.
    dialogs().queueOk({{F::Cislo, "1"}}, 1);
    EXPECT_TRUE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));
    EXPECT_EQ(childLabels(job("A12")), (std::vector<std::string>{cp(" 1) Zdravotní instalace ")}));
    // Kind index 1 is plumbing, which gets two data tables against five for heating in the first
    // test.
    EXPECT_EQ(childLabels(tree().firstChild(job("A12"))).size(), 2u) << "plumbing: the two legends";
}

TEST_F(ProjectOperations, NoToTheMissingTablesCreatesNothing) {
    writeJobs({{"A12", "Job"}});
    start();
    // No to the creation question: the job's project folder is never made and the job gets no
    // children.
    ui_.queueAnswer(platform::Answer::No);
    EXPECT_FALSE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));
    EXPECT_FALSE(fs::exists(path("Project/A12")));
    EXPECT_TRUE(tree().children(job("A12")).empty());
}

TEST_F(ProjectOperations, WithoutPoznamkaTheNoteIsDisabledAndNotStored) {
    // The structure file and the job's project list both lack the last field, the note. Dropping
    // that column disables the note in the dialog, and the typed note is neither stored nor shown.
    std::vector<Field> fields = kProjectFields;
    fields.pop_back();
    writeTable(path("Stru/_pr_stru.Cz.dbf"), fields, {});
    writeJobs({{"A12", "Job"}});
    writeTable(path("Project/A12/A12_proj.dbf"), fields, {});
    writeTable(path("Project/A12/A12_doc.dbf"), kDocumentFields, {});
    start();
    dialogs().queueOk({{F::Cislo, "2"}, {F::Nazev1, "Name"}, {F::Poznamka, "long note"}}, 0);
    ASSERT_TRUE(manager::newProject(*catalogue_, dialogs(), job("A12"), manager::DialogMode::New));
    EXPECT_FALSE(dialogs().opened()[0].enabled.at(F::Poznamka));
    std::vector<std::string> row = {"2", "Name", "", cp("1 Ústřední vytápění")};
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), tableBytes(fields, {row}));
    // No " - note" suffix appears even though the typed note is longer than two characters.
    EXPECT_EQ(tree().label(tree().firstChild(job("A12"))), " 2) Name ");
}

} // namespace
} // namespace catalogue_test
