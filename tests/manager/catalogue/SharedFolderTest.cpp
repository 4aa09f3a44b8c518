// Two workstations on one project folder: each change is applied to what is
// on disk when its table is rewritten, so neither loses the other's records,
// and a change to a record the other one changed meanwhile is refused.
#include "ClipboardFixture.h"
#include "OperationsFixture.h"

#include "manager/catalogue/CatalogueDeletion.h"
#include "manager/catalogue/CatalogueSync.h"

#include <functional>

namespace catalogue_test {
namespace {

using F = CatalogueField;
using manager::DialogMode;
using platform::Answer;
// The two image values passed to every newDocument call in these tests.
constexpr manager::Image kDrawing = manager::Image::Drawing;
constexpr manager::Image kMissing = manager::Image::MissingFile;

// A Ui that lets something happen elsewhere when it is asked a question:
// another workstation acting while this one's user thinks.
class QuestionHookUi : public platform::ScriptedUi {
public:
    // Set by a test before a call. It runs at most once, because exchange clears it before it is
    // invoked.
    std::function<void()> onQuestion;
    platform::Answer message(const std::string &title, const std::string &text, platform::MessageIcon icon,
                             platform::MessageButtons buttons) override {
        // Only a question with buttons other than Ok triggers the hook, and it runs before the
        // scripted answer is taken. The other workstation's work thus happens between the question
        // and its answer. Clearing the hook first also keeps a question asked from inside the hook
        // from running it again.
        if (buttons != platform::MessageButtons::Ok && onQuestion) std::exchange(onQuestion, nullptr)();
        return ScriptedUi::message(title, text, icon, buttons);
    }
};

// The second workstation: its own settings, user and catalogue over the same folders.
struct Workstation {
    // Shares the file system, language and launcher with the fixture but keeps its own copy of the
    // settings, its own Ui and its own catalogue, so its tree is loaded and changed apart from the
    // fixture's.
    Workstation(const manager::Settings &shared, const manager::LanguageBuild &language,
                const platform::Fs &fs, platform::Launcher &launcher, const std::string &windows)
        : settings(shared),
          context(std::make_unique<manager::ManagerContext>(settings, language, fs, ui, launcher, windows)),
          catalogue(std::make_unique<manager::Catalogue>(*context)), dialogs(*catalogue) {}

    // Members are declared in the order the constructor needs. Settings and ui exist before
    // context takes them, and catalogue exists before dialogs is built on it.
    manager::Settings settings;
    QuestionHookUi ui;
    std::unique_ptr<manager::ManagerContext> context;
    std::unique_ptr<manager::Catalogue> catalogue;
    Dialogs dialogs;

    manager::CatalogueTree &tree() { return catalogue->tree(); }
    // Same lookup as the fixture's job(), run on this workstation's tree.
    NodeId job(const std::string &code) {
        for (NodeId node : tree().children(tree().root(manager::RootKind::Jobs)))
            if (manager::firstWord(tree().label(node)) == code) return node;
        return manager::kNoNode;
    }
    NodeId project(const std::string &code, int number) {
        // Expanding loads the job's projects from disk when it is called, so the moment of the
        // first call decides which records this tree holds.
        manager::expandNode(*catalogue, job(code));
        for (NodeId node : tree().children(job(code)))
            if (manager::leadingInteger(tree().label(node)) == number) return node;
        return manager::kNoNode;
    }
};

class SharedFolder : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        writeJobs({{"A12", "Job"}, {"B07", "Other"}});
        // A12 gets two projects with one document each: 101 in project 1 and 201 in project 2. B07
        // gets one project and is never expanded in the fixture.
        writeJobTables(
            "A12",
            {{"1", "First", "", cp("1 Ústřední vytápění")}, {"2", "Second", "", cp("2 Zdravotní instalace")}},
            {{"1", "101", "Plan", "", "1", ""}, {"2", "201", "Sewer", "", "1", ""}});
        writeJobTables("B07", {{"1", "Only", "", cp("2 Zdravotní instalace")}},
                       {{"1", "11", "Hidden", "", "1", ""}});
        start();
        // Built after start(), the second workstation fills its own tree from the same files, so
        // both trees begin with the same jobs.
        other_ =
            std::make_unique<Workstation>(settings_, language_, fs_, launcher_, (root_ / "Windows").string());
        ASSERT_TRUE(manager::fillCatalogueTree(*other_->catalogue));
        ASSERT_TRUE(manager::loadDocumentKinds(*other_->catalogue));
    }

    // Reads one column of a list file, row by row.
    std::vector<std::string> column(const std::string &table, const std::string &field) {
        return columnValues(path(table), field);
    }
    // First word of the label of each child that has a record; data-table nodes have none and are
    // skipped.
    std::vector<std::string> documentNumbers(NodeId projectNode) {
        std::vector<std::string> numbers;
        for (NodeId node : tree().children(projectNode))
            if (tree().record(node)) numbers.push_back(manager::firstWord(tree().label(node)));
        return numbers;
    }
    // Every .lck file under Project. An empty result after a test shows that no lock was left
    // behind.
    std::vector<std::string> lockFiles() {
        std::vector<std::string> found;
        for (const auto &entry : fs::recursive_directory_iterator(path("Project")))
            if (entry.path().extension() == ".lck") found.push_back(entry.path().string());
        return found;
    }

    std::unique_ptr<Workstation> other_;
};

TEST_F(SharedFolder, JobsProjectsAndDocumentsAddedOnBothAreAllKept) {
    // Both trees were loaded before either change.
    const NodeId ours = project("A12", 1);
    // Project 2 is loaded on the other workstation, project 1 on this one.
    const NodeId theirs = other_->project("A12", 2);

    // Each workstation adds a job the other does not know of. All four codes in the file show that
    // the second write started from the file on disk, not from its own older tree.
    dialogs().queueOk({{F::Kod, "C01"}, {F::Nazev1, "Ours"}});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), DialogMode::New));
    other_->dialogs.queueOk({{F::Kod, "D02"}, {F::Nazev1, "Theirs"}});
    ASSERT_TRUE(manager::newJob(*other_->catalogue, other_->dialogs, DialogMode::New));
    EXPECT_EQ(column("Project/_project.dbf", "KOD"), (std::vector<std::string>{"A12", "B07", "C01", "D02"}));

    // Projects 3 and 4 are added the same way, one on each side, both with kind index 1.
    dialogs().queueOk({{F::Cislo, "3"}, {F::Nazev1, "Ours"}}, 1);
    ASSERT_TRUE(manager::newProject(*catalogue_, dialogs(), job("A12"), DialogMode::New));
    other_->dialogs.queueOk({{F::Cislo, "4"}, {F::Nazev1, "Theirs"}}, 1);
    ASSERT_TRUE(
        manager::newProject(*other_->catalogue, other_->dialogs, other_->job("A12"), DialogMode::New));
    EXPECT_EQ(column("Project/A12/A12_proj.dbf", "CISLO"), (std::vector<std::string>{"1", "2", "3", "4"}));

    // Documents 102 and 202 go into different projects. The file keeps them grouped by project,
    // 101 and 102 before 201 and 202, rather than in the order they were added.
    dialogs().queueOk({{F::VykresC, "102"}, {F::Nazev, "Ours"}});
    ASSERT_TRUE(manager::newDocument(*catalogue_, dialogs(), ours, DialogMode::New, kDrawing, kMissing));
    other_->dialogs.queueOk({{F::VykresC, "202"}, {F::Nazev, "Theirs"}});
    ASSERT_TRUE(manager::newDocument(*other_->catalogue, other_->dialogs, theirs, DialogMode::New, kDrawing,
                                     kMissing));
    EXPECT_EQ(column("Project/A12/A12_doc.dbf", "VYKRES_C"),
              (std::vector<std::string>{"101", "102", "201", "202"}));

    // Each rewrite took the other's records into the tree that made it.
    EXPECT_NE(other_->job("C01"), manager::kNoNode);
    // Expanding A12 on the other workstation now finds project 3, which it did not create.
    EXPECT_NE(other_->project("A12", 3), manager::kNoNode);
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_TRUE(other_->ui.messages().empty());
    // No lock file remains after six rewrites from two catalogues.
    EXPECT_TRUE(lockFiles().empty());
}

TEST_F(SharedFolder, ARecordChangedElsewhereIsNotOverwritten) {
    // One row per record type: how each workstation finds the node, what each side types, which
    // column holds the stored value, and the name used in the refusal message.
    struct Case {
        const char *what;
        std::function<NodeId(Workstation &)> node; // on the other workstation
        std::function<NodeId()> ours;
        std::pair<F, std::string> ourChange, theirChange;
        std::string table, field, message;
    };
    const std::vector<Case> cases = {
        {"job",
         [](Workstation &w) { return w.job("A12"); },
         [&] { return job("A12"); },
         {F::Nazev1, "Ours"},
         {F::Nazev1, "Theirs"},
         "Project/_project.dbf",
         "NAZEV_1",
         "Akci A12"},
        {"project",
         [](Workstation &w) { return w.project("A12", 2); },
         [&] { return project("A12", 2); },
         {F::Nazev1, "Ours"},
         {F::Nazev1, "Theirs"},
         "Project/A12/A12_proj.dbf",
         "NAZEV_1",
         "Projekt 2 akce A12"},
        {"document",
         [](Workstation &w) { return w.tree().children(w.project("A12", 1)).back(); },
         [&] { return tree().children(project("A12", 1)).back(); },
         {F::Nazev, "Ours"},
         {F::Nazev, "Theirs"},
         "Project/A12/A12_doc.dbf",
         "NAZEV",
         "Výkres A12I101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The other workstation reads the node before our edit, so it edits from the old record.
        const NodeId theirs = c.node(*other_); // read before our change
        dialogs().queueOk({c.ourChange});
        ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), c.ours()));
        // The bytes after our edit are what the refused edit must leave in place.
        const std::string stored = readBytes(path(c.table));

        // Clears messages from earlier cases so the size check counts only this case's message.
        other_->ui.clearRecords();
        other_->dialogs.queueOk({c.theirChange});
        // The other edit is refused because the record on disk no longer matches what it loaded.
        // The file stays as we left it, and its tree is updated to our value.
        EXPECT_FALSE(manager::editProperties(*other_->catalogue, other_->dialogs, theirs));
        EXPECT_EQ(readBytes(path(c.table)), stored);
        ASSERT_EQ(other_->ui.messages().size(), 1u);
        EXPECT_EQ(other_->ui.messages()[0].text,
                  cp(c.message + " mezitím změnila jiná pracovní stanice !\nVaše změna nebyla uložena, "
                                 "zobrazují se uložené údaje."));
        // The other tree shows what is stored.
        ASSERT_TRUE(other_->tree().contains(theirs));
        EXPECT_NE(other_->tree().label(theirs).find("Ours"), std::string::npos)
            << other_->tree().label(theirs);
    }
}

TEST_F(SharedFolder, AnEditOfARecordDeletedElsewhereIsRefusedAndTheNodeGoes) {
    // The last child of project 1 is its document 101, taken on the other workstation before our
    // deletion.
    const NodeId theirs = other_->tree().children(other_->project("A12", 1)).back();
    // Yes confirms our deletion.
    ui_.queueAnswer(Answer::Yes);
    ASSERT_TRUE(manager::deleteNode(*catalogue_, tree().children(project("A12", 1)).back()));
    const std::string stored = readBytes(path("Project/A12/A12_doc.dbf"));

    other_->dialogs.queueOk({{F::Nazev, "Theirs"}});
    // The record is no longer on disk, so the edit is refused, the file stays as our deletion left
    // it, and the node leaves the other tree.
    EXPECT_FALSE(manager::editProperties(*other_->catalogue, other_->dialogs, theirs));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), stored);
    ASSERT_EQ(other_->ui.messages().size(), 1u);
    EXPECT_EQ(other_->ui.messages()[0].text,
              cp("Výkres A12I101 mezitím zrušila jiná pracovní stanice !\nVaše změna nebyla uložena."));
    EXPECT_FALSE(other_->tree().contains(theirs));
}

TEST_F(SharedFolder, ADeletionOfARecordChangedElsewhereIsRefusedAndKeepsItsFiles) {
    // The other workstation holds project 1 as it was before our rename.
    const NodeId theirs = other_->project("A12", 1);
    dialogs().queueOk({{F::Nazev1, "Renamed"}});
    ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), project("A12", 1)));
    const std::string projects = readBytes(path("Project/A12/A12_proj.dbf"));
    const std::string documents = readBytes(path("Project/A12/A12_doc.dbf"));

    // Yes to the deletion question. The change on disk is found before the question about the
    // files, so the data table A12_a001 and both lists remain.
    other_->ui.queueAnswer(Answer::Yes);
    EXPECT_FALSE(manager::deleteNode(*other_->catalogue, theirs));
    EXPECT_EQ(readBytes(path("Project/A12/A12_proj.dbf")), projects);
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documents);
    EXPECT_TRUE(fs::exists(path("Project/A12/A12_a001.dbf")));
    // The second question (the files) is never asked.
    ASSERT_EQ(other_->ui.messages().size(), 2u);
    EXPECT_EQ(other_->ui.messages()[1].text, cp("Projekt 1 akce A12 mezitím změnila jiná pracovní stanice "
                                                "!\nZrušení se neprovedlo, zobrazují se uložené údaje."));
    // Looking project 1 up again finds it in the other tree, now with our stored name.
    const NodeId back = other_->project("A12", 1);
    ASSERT_NE(back, manager::kNoNode);
    EXPECT_NE(other_->tree().label(back).find("Renamed"), std::string::npos);
}

TEST_F(SharedFolder, ARecordDeletedOnBothIsGoneWithoutAMessage) {
    // Both workstations delete document 201 of project 2. The second deletion finds it already
    // gone, succeeds and shows nothing beyond its question.
    const NodeId theirs = other_->tree().children(other_->project("A12", 2)).back();
    ui_.queueAnswer(Answer::Yes);
    ASSERT_TRUE(manager::deleteNode(*catalogue_, tree().children(project("A12", 2)).back()));
    other_->ui.queueAnswer(Answer::Yes);
    EXPECT_TRUE(manager::deleteNode(*other_->catalogue, theirs));
    EXPECT_EQ(other_->ui.messages().size(), 1u); // the question only
    // Only 101 is left in the document list.
    EXPECT_EQ(column("Project/A12/A12_doc.dbf", "VYKRES_C"), (std::vector<std::string>{"101"}));
}

TEST_F(SharedFolder, ACodeOrNumberTakenMeanwhileIsRefusedAsAlreadyUsed) {
    dialogs().queueOk({{F::Kod, "C01"}, {F::Nazev1, "Ours"}});
    ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), DialogMode::New));
    // The other tree does not show C01 yet; the job list does.
    other_->dialogs.queueOk({{F::Kod, "c01"}, {F::Nazev1, "Theirs"}});
    other_->dialogs.queueCancel();
    // The lowercase code is checked against the job list on disk and refused as the stored C01.
    // The reopened Filled dialog keeps the typed name, and the cancel ends the call.
    EXPECT_FALSE(manager::newJob(*other_->catalogue, other_->dialogs, DialogMode::New));
    ASSERT_EQ(other_->ui.messages().size(), 1u);
    EXPECT_EQ(other_->ui.messages()[0].text, cp("Kód C01 je již použit !"));
    ASSERT_EQ(other_->dialogs.opened().size(), 2u);
    EXPECT_EQ(other_->dialogs.opened()[1].mode, DialogMode::Filled);
    EXPECT_EQ(other_->dialogs.opened()[1].shown.at(F::Nazev1), "Theirs");
    // Three names only: the refused job was never written.
    EXPECT_EQ(column("Project/_project.dbf", "NAZEV_1"), (std::vector<std::string>{"Job", "Other", "Ours"}));

    // Expanding A12 now loads its projects before ours is added, so the other tree does not know
    // of project 5.
    other_->project("A12", 1); // loaded before our project
    dialogs().queueOk({{F::Cislo, "5"}, {F::Nazev1, "Ours"}}, 1);
    ASSERT_TRUE(manager::newProject(*catalogue_, dialogs(), job("A12"), DialogMode::New));
    // Clears the earlier refusal so only the project message is counted.
    other_->ui.clearRecords();
    other_->dialogs.queueOk({{F::Cislo, "5"}, {F::Nazev1, "Theirs"}}, 1);
    other_->dialogs.queueCancel();
    EXPECT_FALSE(
        manager::newProject(*other_->catalogue, other_->dialogs, other_->job("A12"), DialogMode::New));
    ASSERT_EQ(other_->ui.messages().size(), 1u);
    EXPECT_EQ(other_->ui.messages()[0].text, cp("Číslo projektu 5 už je použito !"));
    EXPECT_EQ(column("Project/A12/A12_proj.dbf", "NAZEV_1"),
              (std::vector<std::string>{"First", "Second", "Ours"}));
    // After the refusal the other tree holds project 5 with our name.
    EXPECT_NE(other_->tree().label(other_->project("A12", 5)).find("Ours"), std::string::npos);
}

TEST_F(SharedFolder, ADrawingNumberGivenElsewhereWhileTheUserDecidesIsAskedAgain) {
    const NodeId ours = project("A12", 1);
    const NodeId theirs = other_->project("A12", 2);
    // The other user is asked about 101 (used once); meanwhile we make a second 101.
    other_->ui.onQuestion = [&] {
        // Inside the hook this workstation answers its own question about a second 101, since
        // project 1 already has one, and adds it. All of this happens before the other user's
        // first answer is taken.
        ui_.queueAnswer(Answer::Yes);
        dialogs().queueOk({{F::VykresC, "101"}, {F::Nazev, "Ours"}});
        ASSERT_TRUE(manager::newDocument(*catalogue_, dialogs(), ours, DialogMode::New, kDrawing, kMissing));
    };
    // Two Yes answers are queued: one for the question asked before our document existed, one for
    // the question asked again after the check sees the new 101.
    other_->ui.queueAnswer(Answer::Yes);
    other_->ui.queueAnswer(Answer::Yes);
    other_->dialogs.queueOk({{F::VykresC, "101"}, {F::Nazev, "Theirs"}});
    ASSERT_TRUE(manager::newDocument(*other_->catalogue, other_->dialogs, theirs, DialogMode::New, kDrawing,
                                     kMissing));
    // Asked twice, the second time knowing of both.
    ASSERT_EQ(other_->ui.messages().size(), 2u);
    // Both questions carry the same text, so the second asking shows only in the message count.
    EXPECT_EQ(other_->ui.messages()[1].text, other_->ui.messages()[0].text);
    // Each project's documents in label order: 101 Ours before 101 Plan, 101 before 201.
    EXPECT_EQ(column("Project/A12/A12_doc.dbf", "NAZEV"),
              (std::vector<std::string>{"Ours", "Plan", "Theirs", "Sewer"}));
}

TEST_F(SharedFolder, ARefreshFollowsTheOtherWorkstationAndKeepsThePlace) {
    // Nodes are kept to show that the refresh updates them in place rather than rebuilding them.
    const NodeId a12 = job("A12");
    const NodeId first = project("A12", 1);
    const NodeId plan = tree().children(first).back();
    tree().select(plan);
    const NodeId b07 = job("B07");
    // B07 was never expanded, so it holds only its placeholder child.
    ASSERT_EQ(childLabels(b07), (std::vector<std::string>{cp("Seznam projektů")}));

    // The other workstation adds a job, a project and a document, renames
    // the job A12 and deletes the document of project 2.
    other_->dialogs.queueOk({{F::Kod, "C01"}, {F::Nazev1, "New"}});
    ASSERT_TRUE(manager::newJob(*other_->catalogue, other_->dialogs, DialogMode::New));
    other_->dialogs.queueOk({{F::Nazev1, "Renamed"}});
    ASSERT_TRUE(manager::editProperties(*other_->catalogue, other_->dialogs, other_->job("A12")));
    other_->dialogs.queueOk({{F::Cislo, "3"}, {F::Nazev1, "Third"}}, 1);
    ASSERT_TRUE(
        manager::newProject(*other_->catalogue, other_->dialogs, other_->job("A12"), DialogMode::New));
    other_->dialogs.queueOk({{F::VykresC, "102"}, {F::Nazev, "Added"}});
    ASSERT_TRUE(manager::newDocument(*other_->catalogue, other_->dialogs, other_->project("A12", 1),
                                     DialogMode::New, kDrawing, kMissing));
    other_->ui.queueAnswer(Answer::Yes);
    ASSERT_TRUE(
        manager::deleteNode(*other_->catalogue, other_->tree().children(other_->project("A12", 2)).back()));

    // This tree now reads the files written by the other workstation.
    manager::refreshCatalogue(*catalogue_);
    EXPECT_EQ(childLabels(jobsRoot()),
              (std::vector<std::string>{"A12  Renamed ", "B07  Other ", "C01  New "}));
    EXPECT_EQ(job("A12"), a12); // the same node, relabelled where it stands
    // A12 now has three projects: 1, 2 and the added 3.
    EXPECT_EQ(tree().children(a12).size(), 3u);
    // Project 1 gains 102 after the 101 it already had.
    EXPECT_EQ(documentNumbers(first), (std::vector<std::string>{"A12I101.Dwg", "A12I102.Dwg"}));
    // Project 2's only document was deleted elsewhere.
    EXPECT_TRUE(documentNumbers(project("A12", 2)).empty());
    // The place stays: the selection, the expanded job; an unexpanded job stays unloaded.
    EXPECT_EQ(tree().selected(), plan);
    EXPECT_TRUE(tree().isExpanded(a12));
    EXPECT_EQ(childLabels(b07), (std::vector<std::string>{cp("Seznam projektů")}));
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(SharedFolder, ARefreshSelectsTheParentOfASelectedNodeThatWent) {
    // Project 2's document is selected and then deleted on the other workstation. After the
    // refresh the selection falls back to project 2, which still exists.
    const NodeId second = project("A12", 2);
    tree().select(tree().children(second).back());
    other_->ui.queueAnswer(Answer::Yes);
    ASSERT_TRUE(
        manager::deleteNode(*other_->catalogue, other_->tree().children(other_->project("A12", 2)).back()));
    manager::refreshCatalogue(*catalogue_);
    EXPECT_EQ(tree().selected(), second);
}

} // namespace
} // namespace catalogue_test
