// Every writing operation of the project manager, run with a failure at each
// of its file-system calls in turn (see platform/testing/FaultSweep.h): the
// user is told, nothing that existed is damaged or lost, nothing is left
// behind. One row per operation; the office they run in is built afresh for
// every run.

#include "tests/manager/catalogue/CatalogueFixture.h"

#include "manager/archive/Archive.h"
#include "manager/archive/ImportJob.h"
#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CatalogueDeletion.h"
#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/testing/ScriptedCatalogueDialogs.h"
#include "manager/context/Settings.h"
#include "manager/handoff/DocumentOpening.h"
#include "manager/handoff/TableOpening.h"
#include "manager/lang/TextId.h"
#include "platform/qt/QtProfile.h"
#include "platform/testing/FaultSweep.h"
#include "platform/testing/RecordingLauncher.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace catalogue_test;
using manager::CatalogueField;
using manager::NodeId;
using platform::OperationOutcome;
using platform::WriteOperation;
using F = manager::CatalogueField;

// An office's installation in `root`: the demo's structure templates and
// program modules, the job list with A12 (loaded; project 1, heating, with
// its data tables, the drawing 101 with its companions, the report 103, the
// budget 104, the workbook 105 and, without their files yet, the budget 106
// and the report 107) and B07 (project 5, no documents), the archive, the temporary, the
// company and the Windows folder. The catalogue's dialogs are scripted and
// every question is answered Yes.
struct Office {
    explicit Office(const fs::path &root) : root(root) {
        const fs::path bin = catalogue_test::demoInstallationFolder();
        fs::copy(bin / "Stru", root / "Stru", fs::copy_options::recursive);
        // The modules are only read: links save copying them for every run.
        fs::create_directories(root / "System");
        for (const char *module : {"All", "Vykres", "Zprava", "Rozpocet", "Tabulka"})
            fs::create_directory_symlink(bin / module, root / "System" / module);
        for (const char *folder : {"Project", "Working", "Data", "Archiv", "Tmp", "Windows", "Company"})
            fs::create_directories(root / folder);

        settings.programFolder = root.string();
        settings.structureFolder = (root / "Stru").string();
        settings.pathMain = (root / "System").string();
        settings.pathProject = (root / "Project").string();
        settings.pathWorking = (root / "Working").string();
        settings.pathData = (root / "Data").string();
        settings.pathArchiv = (root / "Archiv").string();
        settings.pathTmp = (root / "Tmp").string();
        settings.pathProjectf = (root / "Company" / "akce.dbf").string();
        settings.profese = "I";
        settings.languageCode = "Cz";
        settings.cadFlavour = "AUTOCAD";
        settings.autocadVersion = "16";
        settings.pathAcad = "acad-test";
        settings.pathDocedit = "word-test";
        settings.databaseEditor = "grido-test";

        writeTable(root / "Project/_project.dbf", kJobFields,
                   {jobRow("A12", "Rekonstrukce"), jobRow("B07", "Skola")});
        writeTable(root / "Project/A12/A12_proj.dbf", kProjectFields, {{"1", "Heating", "", "1"}});
        writeTable(root / "Project/A12/A12_doc.dbf", kDocumentFields,
                   {{"1", "101", "Plan 1", "1", "1"},
                    {"1", "103", "Zprava", "", "2"},
                    {"1", "104", "Rozpocet", "", "4"},
                    {"1", "105", "Specifikace", "", "5"},
                    {"1", "106", "Rozpocet novy", "", "4"},
                    {"1", "107", "Zprava RTF", "", "3"}});
        writeTable(root / "Project/B07/B07_proj.dbf", kProjectFields, {{"5", "Plumbing", "", "2"}});
        writeTable(root / "Project/B07/B07_doc.dbf", kDocumentFields, {});
        for (const auto &[name, bytes] : std::map<std::string, std::string>{{"A12I101.Dwg", "drawing 101"},
                                                                            {"A12I101.had", "header 101"},
                                                                            {"A12I101.out", "output 101"},
                                                                            {"A12I103.Doc", "report 103"},
                                                                            {"A12I104.Dbf", "budget 104"},
                                                                            {"A12I105.Xls", "workbook 105"}})
            writeBytes(root / "Working/A12" / name, bytes);
        fs::create_directories(root / "Working/B07");
        writeTable(root / "Data/Iqn_data.Cz.dbf", kDataListFields, {});

        context = std::make_unique<manager::ManagerContext>(settings, language, files, ui, launcher,
                                                            (root / "Windows").string());
        catalogue = std::make_unique<manager::Catalogue>(*context);
        dialogs = std::make_unique<manager::ScriptedCatalogueDialogs>(*catalogue);
        EXPECT_TRUE(manager::fillCatalogueTree(*catalogue));
        EXPECT_TRUE(manager::loadDocumentKinds(*catalogue));
        manager::expandNode(*catalogue, job("A12")); // makes project 1's data tables
        manager::expandNode(*catalogue, job("B07"));
        ui.acceptUnscripted(true);
        ui.clearRecords();
    }

    static std::vector<std::string> jobRow(const std::string &code, const std::string &name) {
        std::vector<std::string> row(kJobFields.size());
        row[0] = code;
        row[1] = name;
        return row;
    }

    manager::CatalogueTree &tree() { return catalogue->tree(); }
    NodeId child(NodeId parent, const std::string &prefix) {
        for (NodeId node : tree().children(parent))
            if (tree().label(node).rfind(prefix, 0) == 0) return node;
        return manager::kNoNode;
    }
    NodeId job(const std::string &code) { return child(tree().root(manager::RootKind::Jobs), code); }
    NodeId project(const std::string &code, int number) {
        for (NodeId node : tree().children(job(code)))
            if (manager::leadingInteger(tree().label(node)) == number) return node;
        return manager::kNoNode;
    }
    NodeId document(const std::string &name) { return child(project("A12", 1), name); }

    // Success only when the operation said so and told the user nothing.
    // Questions (answered Yes) tell nothing, unless they warn.
    OperationOutcome outcome(bool returned) const {
        OperationOutcome result;
        for (const auto &message : ui.messages()) {
            const bool warns = message.icon == platform::MessageIcon::Stop ||
                               message.icon == platform::MessageIcon::Exclamation;
            if (message.buttons == platform::MessageButtons::Ok || warns) result.told.push_back(message.text);
        }
        result.succeeded = returned && result.told.empty();
        return result;
    }

    fs::path root;
    manager::Settings settings;
    manager::LanguageBuild language{manager::Language::Cz};
    platform::ScriptedUi ui;
    platform::Fs files{platform::CodePage::Windows1250};
    platform::RecordingLauncher launcher;
    std::unique_ptr<manager::ManagerContext> context;
    std::unique_ptr<manager::Catalogue> catalogue;
    std::unique_ptr<manager::ScriptedCatalogueDialogs> dialogs;
    manager::CatalogueClipboard clipboard;
};

using Setup = std::function<void(Office &)>;
using Run = std::function<OperationOutcome(Office &)>;

// A row: `setup` completes the office, `run` is the operation.
WriteOperation inOffice(std::string name, Setup setup, Run run,
                        WriteOperation::Steps steps = WriteOperation::Steps::AllOrNothing,
                        bool moves = false) {
    WriteOperation operation;
    operation.name = std::move(name);
    operation.steps = steps;
    operation.moves = moves;
    operation.prepare = [setup, run](const fs::path &root) {
        auto office = std::make_shared<Office>(root);
        if (setup) setup(*office);
        return [office, run] { return run(*office); };
    };
    return operation;
}

// The CAD program's start rewrites its files in the temporary folder one
// after another; "tmp.mnu" is the scratch file each menu is put together in.
WriteOperation cadStart(WriteOperation operation) {
    operation.steps = WriteOperation::Steps::OneByOne;
    operation.scratch = {"Tmp/tmp.mnu"};
    return operation;
}

// The import makes the job's tables from the templates, then copies the old
// job's tables over them and gives the project list its kind field: after a
// failure each table may be one of those whole versions.
WriteOperation import(WriteOperation operation) {
    operation.earlierVersions = {{"Project/_AB/_AB_proj.dbf", "Stru/_pr_stru.Cz.dbf"},
                                 {"Project/_AB/_AB_doc.dbf", "Stru/_do_stru.Cz.dbf"},
                                 {"Project/_AB/_AB_proj.dbf", "OldProject/_pr_0007.dbf"}};
    return operation;
}

constexpr auto OneByOne = WriteOperation::Steps::OneByOne;
constexpr bool kMoves = true;

void copyToClipboard(Office &o, NodeId node) {
    EXPECT_EQ(o.clipboard.copy(*o.catalogue, node), manager::CatalogueClipboard::CopyResult::Copied);
}

// The job and the drawing archived, then changed in the working folder.
void archiveThenChange(Office &o) {
    EXPECT_TRUE(manager::archiveCopy(*o.catalogue, o.job("A12")));
    writeBytes(o.root / "Working/A12/A12I101.Dwg", "drawing 101, changed");
    writeBytes(o.root / "Working/A12/A12I101.had", "header 101, changed");
    o.ui.clearRecords();
}

// An earlier version's installation, its job "ab" to be picked.
void prepareEarlierVersion(Office &o) {
    const fs::path &r = o.root;
    writeBytes(r / "Old/EQN.exe", "old program");
    writeBytes(r / "Old/Config.eqn", "PROJECT " + (r / "OldProject").string() + "\nDRAWINGS " +
                                         (r / "OldDrawings").string() + "\n");
    writeTable(r / "OldProject/_project.dbf", {{"KOD", 'C', 2}, {"CISLO", 'N', 4}, {"NAZEV_1", 'C', 20}},
               {{"ab", "   7", "Old school"}});
    writeTable(r / "OldProject/_pr_0007.dbf", {{"CISLO", 'N', 3}, {"NAZEV_1", 'C', 10}}, {{"1", "Heating"}});
    writeBytes(r / "OldProject/_do_0007.dbf", "old document list");
    writeBytes(r / "OldProject/_AB_a001.dbf", "old legend");
    writeBytes(r / "OldDrawings/ELAB012.dwg", "drawing 12");
    writeBytes(r / "OldDrawings/ELAB013.dwg", "drawing 13");
    o.ui.queueOpenFileName((r / "Old/EQN.exe").string());
    manager::ScriptedCatalogueDialogs::Step pick;
    pick.selectRow = 0;
    o.dialogs->queue(pick);
    o.dialogs->queueOk({});
}

// Opens a document of project 1 of A12; success is a started program and
// nothing told.
OperationOutcome open(Office &o, const std::string &name) {
    manager::openSelectedDocument(*o.catalogue, o.document(name));
    return o.outcome(!o.launcher.requests().empty());
}

// The drawing opened once; then its job's name changed, so its hand-off
// file changes with the next opening.
void openThenChange(Office &o) {
    open(o, "A12I101");
    o.dialogs->queueOk({{F::Nazev1, "Zmena"}});
    EXPECT_TRUE(manager::editProperties(*o.catalogue, *o.dialogs, o.job("A12")));
    o.launcher.clear();
    o.ui.clearRecords();
}

void writeGridoIni(Office &o) {
    writeBytes(o.root / "Windows/Grido.ini", "; by hand\r\n[grido]\r\nPointsLeft=30\r\nFileData=old.dbf\r\n");
}

// The settings file with a comment of the user's.
void writeSettingsFile(Office &o) {
    writeBytes(o.root / "TresslaRuvane.conf", "; my settings\n[Main]\nPathAcad=/opt/acad\nUser=Novak\n");
}

// What the settings dialog's OK writes; the dialog tells SettingsWriteFailed
// when the store refuses.
OperationOutcome saveSettings(Office &o) {
    platform::QtProfile profile = platform::QtProfile::atPath(
        platform::CodePage::Windows1250, QString::fromStdString((o.root / "TresslaRuvane.conf").string()));
    manager::Settings changed = o.settings;
    changed.pathAcad = "/opt/acad2";
    OperationOutcome result;
    result.succeeded = manager::writeSettings(profile, changed);
    if (!result.succeeded) result.told.push_back(o.language.text(manager::TextId::SettingsWriteFailed));
    return result;
}

const std::vector<WriteOperation> &operations() {
    static const std::vector<WriteOperation> table = {
        // Jobs, projects and documents: new, edit, delete, paste.
        inOffice("new job", {},
                 [](Office &o) {
                     o.dialogs->queueOk({{F::Kod, "C03"}, {F::Nazev1, "Nova"}});
                     return o.outcome(manager::newJob(*o.catalogue, *o.dialogs, manager::DialogMode::New));
                 }),
        // The project goes into the list, then its data tables are made
        // from their templates; one that cannot be is told and shows as
        // missing.
        inOffice(
            "new project", {},
            [](Office &o) {
                o.dialogs->queueOk({{F::Cislo, "2"}, {F::Nazev1, "Plumbing"}}, 1);
                return o.outcome(
                    manager::newProject(*o.catalogue, *o.dialogs, o.job("A12"), manager::DialogMode::New));
            },
            OneByOne),
        inOffice("new document", {},
                 [](Office &o) {
                     o.dialogs->queueOk({{F::VykresC, "105"}, {F::Nazev, "Rez"}});
                     return o.outcome(manager::newDocument(*o.catalogue, *o.dialogs, o.project("A12", 1),
                                                           manager::DialogMode::New, manager::Image::Drawing,
                                                           manager::Image::MissingFile));
                 }),
        inOffice("edit a job", {},
                 [](Office &o) {
                     o.dialogs->queueOk({{F::Nazev1, "Zmena"}});
                     return o.outcome(manager::editProperties(*o.catalogue, *o.dialogs, o.job("A12")));
                 }),
        inOffice("edit a project", {},
                 [](Office &o) {
                     o.dialogs->queueOk({{F::Nazev1, "Zmena"}});
                     return o.outcome(manager::editProperties(*o.catalogue, *o.dialogs, o.project("A12", 1)));
                 }),
        // The file follows the new drawing number; the list is rewritten after.
        inOffice(
            "edit a document's number", {},
            [](Office &o) {
                o.dialogs->queueOk({{F::VykresC, "102"}});
                return o.outcome(manager::editProperties(*o.catalogue, *o.dialogs, o.document("A12I101")));
            },
            OneByOne, kMoves),
        // Deleting removes files one by one and rewrites the tables.
        inOffice(
            "delete a job with its files", {},
            [](Office &o) { return o.outcome(manager::deleteNode(*o.catalogue, o.job("A12"))); }, OneByOne),
        inOffice(
            "delete a project with its files", {},
            [](Office &o) { return o.outcome(manager::deleteNode(*o.catalogue, o.project("A12", 1))); },
            OneByOne),
        inOffice(
            "delete a document with its file", {},
            [](Office &o) { return o.outcome(manager::deleteNode(*o.catalogue, o.document("A12I101"))); },
            OneByOne),
        inOffice("copy a document to the clipboard", {},
                 [](Office &o) {
                     return o.outcome(o.clipboard.copy(*o.catalogue, o.document("A12I101")) ==
                                      manager::CatalogueClipboard::CopyResult::Copied);
                 }),
        inOffice(
            "cut a document", {},
            [](Office &o) { return o.outcome(o.clipboard.cut(*o.catalogue, o.document("A12I101"))); },
            OneByOne),
        inOffice(
            "paste a job", [](Office &o) { copyToClipboard(o, o.job("B07")); },
            [](Office &o) {
                o.dialogs->queueOk({{F::Kod, "D04"}});
                return o.outcome(
                    o.clipboard.paste(*o.catalogue, *o.dialogs, o.tree().root(manager::RootKind::Jobs)));
            }),
        inOffice(
            "paste a project", [](Office &o) { copyToClipboard(o, o.project("A12", 1)); },
            [](Office &o) {
                o.dialogs->queueOk({{F::Cislo, "7"}});
                return o.outcome(o.clipboard.paste(*o.catalogue, *o.dialogs, o.job("B07")));
            },
            OneByOne),
        inOffice(
            "paste a data table",
            [](Office &o) {
                writeBytes(o.root / "Project/A12/A12_a001.dbf", "device legend of A12");
                copyToClipboard(o, o.document("A12_a"));
            },
            [](Office &o) {
                return o.outcome(o.clipboard.paste(*o.catalogue, *o.dialogs, o.project("B07", 5)));
            }),
        inOffice(
            "paste a document", [](Office &o) { copyToClipboard(o, o.document("A12I101")); },
            [](Office &o) {
                return o.outcome(o.clipboard.paste(*o.catalogue, *o.dialogs, o.project("B07", 5)));
            },
            OneByOne),

        // The archive: copies one file after another, moves, restores.
        inOffice(
            "archive a job", {},
            [](Office &o) { return o.outcome(manager::archiveCopy(*o.catalogue, o.job("A12"))); }, OneByOne),
        inOffice(
            "archive a job again, over its archive", archiveThenChange,
            [](Office &o) { return o.outcome(manager::archiveCopy(*o.catalogue, o.job("A12"))); }, OneByOne),
        inOffice(
            "move a job to the archive", {},
            [](Office &o) { return o.outcome(manager::archiveMove(*o.catalogue, o.job("A12"))); }, OneByOne,
            kMoves),
        inOffice(
            "restore a job from the archive", archiveThenChange,
            [](Office &o) { return o.outcome(manager::archiveRestore(*o.catalogue, o.job("A12"))); },
            OneByOne),
        inOffice(
            "archive a document", {},
            [](Office &o) { return o.outcome(manager::archiveCopy(*o.catalogue, o.document("A12I101"))); },
            OneByOne),
        inOffice(
            "move a document to the archive", {},
            [](Office &o) { return o.outcome(manager::archiveMove(*o.catalogue, o.document("A12I101"))); },
            OneByOne, kMoves),
        inOffice(
            "restore a document from the archive", archiveThenChange,
            [](Office &o) { return o.outcome(manager::archiveRestore(*o.catalogue, o.document("A12I101"))); },
            OneByOne),
        import(inOffice(
            "import a job of the earlier version", prepareEarlierVersion,
            [](Office &o) { return o.outcome(manager::importJob(*o.catalogue, *o.dialogs)); }, OneByOne)),

        // Opening documents: the hand-off files, the compiled menus, the
        // launcher's INI file, a report made from its prototype, Grido.ini.
        cadStart(
            inOffice("open a drawing in the CAD program", {}, [](Office &o) { return open(o, "A12I101"); })),
        cadStart(inOffice("open a drawing again, its hand-off files rewritten", openThenChange,
                          [](Office &o) { return open(o, "A12I101"); })),
        inOffice("make a report from its prototype", {}, [](Office &o) { return open(o, "A12I107"); }),
        // A budget is its prototype with the calculation program's header.
        inOffice(
            "make a budget from its prototype", {}, [](Office &o) { return open(o, "A12I106"); }, OneByOne),
        inOffice(
            "open a workbook in Excel (record hand-off files)", {},
            [](Office &o) { return open(o, "A12I105"); }, OneByOne),
        inOffice("open a data table in Grido (Grido.ini)", writeGridoIni,
                 [](Office &o) {
                     return o.outcome(manager::openDataTableNode(*o.catalogue, o.document("A12_a")));
                 }),

        // The settings dialog's OK.
        inOffice("the settings", writeSettingsFile, saveSettings),
    };
    return table;
}

class ManagerWriteFaults : public testing::TestWithParam<std::size_t> {};

TEST_P(ManagerWriteFaults, EveryFailureIsToldAndLosesNothing) {
    const WriteOperation &operation = operations()[GetParam()];
    const platform::SweepReport report = platform::sweepWriteFailures(operation);
    EXPECT_EQ(report.faults, std::vector<std::string>{});
    EXPECT_GT(report.points(), 0);
    std::cout << platform::describe(operation.name, report) << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Operations, ManagerWriteFaults, testing::Range<std::size_t>(0, operations().size()),
                         [](const testing::TestParamInfo<std::size_t> &info) {
                             std::string name;
                             for (char c : operations()[info.param].name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace
