/*
 * Tests for cutting, copying and pasting catalogue nodes (jobs, projects, documents and their data
 * tables) through CatalogueClipboard, checked against the files on disk, the document tables, and
 * the labels and images in the tree. Each test gets a fresh clipboard and scripted dialogs over
 * the fixture's catalogue. A copy fills the clipboard's level, label, record and file name, and
 * may write the node's file to "ClipFile.tmp" in the temporary folder. A later paste reads that
 * file back. Answers and dialog steps are queued before the call that consumes them, in the order
 * they will be asked. The last test runs one job through creation, expansion, a new project and
 * drawing, an edit, a paste into another job and deletion.
 */
#include "ClipboardFixture.h"

#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CatalogueDeletion.h"
#include "manager/catalogue/CatalogueOperations.h"
#include "manager/catalogue/testing/ScriptedCatalogueDialogs.h"

using namespace manager;
using namespace catalogue_test;
using platform::Answer;
using Copy = CatalogueClipboard::CopyResult;

namespace {

class Clipboard : public ClipboardFixture {
protected:
    void SetUp() override {
        ClipboardFixture::SetUp();
        // If the base fixture failed fatally, catalogue_ may not be usable, so nothing below is
        // built on it.
        if (HasFatalFailure()) return;
        // Points pathMain at a System folder holding the three module subfolders before the
        // dialogs and clipboard are made.
        settings_.pathMain = (root_ / "System").string();
        for (const char *module : {"Vykres", "Zprava", "Rozpocet"})
            fs::create_directories(root_ / "System" / module);
        dialogs_ = std::make_unique<ScriptedCatalogueDialogs>(*catalogue_);
        // A new clipboard for each test, so no level or record from an earlier test carries over.
        clipboard_ = std::make_unique<CatalogueClipboard>();
    }

    // The default clip file location; tests that change pathTmp read other places instead.
    fs::path clipFile() const { return root_ / "Tmp" / "ClipFile.tmp"; }
    // Reads one field of the job's document table "Project/<code>/<code>_doc.dbf", one value per
    // record in table order.
    std::vector<std::string> documentColumn(const std::string &code, const std::string &field) {
        return columnValues(path("Project/" + code + "/" + code + "_doc.dbf"), field);
    }
    // A copy of a node's record with another document kind.
    void setDocumentKind(NodeId node, const std::string &kind) {
        // Only the tree node's record is changed: the record is split into the document layout,
        // DruhVykr is replaced, and the reformatted record is stored back on the node, while the
        // document table on disk stays as it was.
        CatalogueLayout &layout = catalogue_->documentLayout();
        catalogue_->context().dbf().splitRecord(*tree().record(node), layout.table());
        layout.setValue(CatalogueField::DruhVykr, kind);
        tree().setRecord(node, formatCatalogueRecord(layout));
    }

    std::unique_ptr<ScriptedCatalogueDialogs> dialogs_;
    std::unique_ptr<CatalogueClipboard> clipboard_;
};

TEST_F(Clipboard, CopyKeepsRecordFileNameAndFileByLevel) {
    writeBytes(path("Project/A12/A12_p003.dbf"), "pipe legend of project 3");
    writeBytes(clipFile(), "older clip");
    struct Case {
        const char *what;
        std::function<NodeId()> node;
        Copy result;
        NodeLevel level;
        // Either the word "node", meaning the copied node's own record is expected, or the literal
        // record text the clipboard must hold.
        std::string record; // "node": the node's own record text
        std::string fileName;
        // The expected clip file contents; nullopt means the clip file must not exist after the
        // copy.
        std::optional<std::string> clip;
    };
    // The cases run in order on one clipboard. The jobs root, the job and the project copy no
    // file, so "older clip" stays. Data tables hold "-2" or "-1" as their record. The document
    // without a file removes the clip that the legend case left behind.
    const std::vector<Case> cases = {
        {"jobs root", [&] { return jobsRoot(); }, Copy::NotCopyable, NodeLevel::JobsRoot, "", "",
         "older clip"},
        {"job", [&] { return job("A12"); }, Copy::Copied, NodeLevel::Job, "node", "", "older clip"},
        {"project", [&] { return project("A12", 3); }, Copy::Copied, NodeLevel::Project, "node", "",
         "older clip"},
        {"document with a file", [&] { return node("A12", 3, "A12I101.Dwg"); }, Copy::Copied,
         NodeLevel::Document, "node", "A12I101.Dwg", "drawing 101"},
        {"data table", [&] { return node("A12", 3, "A12_p003.dbf"); }, Copy::Copied, NodeLevel::Document,
         "-2", "A12_p003.dbf", "pipe legend of project 3"},
        {"equipment legend", [&] { return node("A12", 4, "A12_a004.dbf"); }, Copy::Copied,
         NodeLevel::Document, "-1", "A12_a004.dbf", readBytes(path("Stru/_zu_stru.Cz.dbf"))},
        {"document without a file", [&] { return node("A12", 3, "A12IR1.Doc"); }, Copy::Copied,
         NodeLevel::Document, "node", "A12IR1.Doc", std::nullopt},
    };
    // Each copy replaces whatever the previous case put into the clipboard.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const NodeId copied = c.node();
        EXPECT_EQ(clipboard_->copy(*catalogue_, copied), c.result);
        EXPECT_EQ(clipboard_->level(), c.level);
        EXPECT_EQ(clipboard_->label(), tree().label(copied));
        // For example, the data table case expects "-2", not the tree node's record.
        EXPECT_EQ(clipboard_->record(), c.record == "node" ? *tree().record(copied) : c.record);
        EXPECT_EQ(clipboard_->fileName(), c.fileName);
        EXPECT_EQ(fs::exists(clipFile()), c.clip.has_value());
        if (c.clip) {
            EXPECT_EQ(readBytes(clipFile()), *c.clip);
        }
    }
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(Clipboard, DataTablePastesUnderTheTargetJobAndProject) {
    writeBytes(path("Project/A12/A12_a003.dbf"), "equipment of A12 project 3");
    // With B07_a005.dbf removed and its node shown as missing, the paste must recreate the file
    // and reset the image.
    fs::remove(path("Project/B07/B07_a005.dbf"));
    tree().setImage(node("B07", 5, "B07_a005.dbf"), Image::MissingFile);
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12_a003.dbf")), Copy::Copied);

    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, project("B07", 5)));
    EXPECT_EQ(readBytes(path("Project/B07/B07_a005.dbf")), "equipment of A12 project 3");
    // The existing node is reused and set to DeviceLegend; the size check below proves that no
    // node was added.
    EXPECT_EQ(tree().image(node("B07", 5, "B07_a005.dbf")), Image::DeviceLegend);
    EXPECT_EQ(childLabels(project("B07", 5)).size(), 2u) << "no node is added";

    // Onto a node of a project: into that project, replacing its table.
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, node("A12", 4, "A12_p004.dbf")));
    // The target file is the "a" table of project 4, although the source was A12_a003.dbf: the
    // name follows the target project, not the copied one.
    EXPECT_EQ(readBytes(path("Project/A12/A12_a004.dbf")), "equipment of A12 project 3");
    EXPECT_TRUE(dialogs_->opened().empty());
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(Clipboard, DocumentPastedIntoAnotherJobTakesItsName) {
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12I101.Dwg")), Copy::Copied);
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, project("B07", 5)));

    // The copied A12I101.Dwg is renamed with the target job's code and placed in project 5.
    EXPECT_EQ(childLabels(project("B07", 5)).back(), cp("B07I101.Dwg  Půdorys"));
    EXPECT_EQ(tree().image(node("B07", 5, "B07I101.Dwg")), Image::Drawing);
    EXPECT_EQ(readBytes(path("Working/B07/B07I101.Dwg")), "drawing 101");
    // A new document record in B07 carries the drawing number 101 and the target project 5 in
    // PROJEKT.
    EXPECT_EQ(documentColumn("B07", "VYKRES_C"), (std::vector<std::string>{"101"}));
    EXPECT_EQ(documentColumn("B07", "PROJEKT"), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(dialogs_->opened().empty());
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(filesIn("Working/A12").size(), 4u);
}

TEST_F(Clipboard, DocumentWithoutFilePastesItsRecordOnly) {
    // The file is written and then removed, so no B07IR1.Doc exists when the record is pasted.
    writeBytes(path("Working/B07/B07IR1.Doc"), "unrelated older file");
    fs::remove(path("Working/B07/B07IR1.Doc"));
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12IR1.Doc")), Copy::Copied);
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, node("B07", 5, "B07_p005.dbf")));
    // The pasted record gets a node with the MissingFile image, because the source had no file and
    // none is created.
    EXPECT_EQ(tree().image(node("B07", 5, "B07IR1.Doc")), Image::MissingFile);
    EXPECT_TRUE(filesIn("Working/B07").empty());
    EXPECT_EQ(documentColumn("B07", "VYKRES_C"), (std::vector<std::string>{"R1"}));
}

TEST_F(Clipboard, CutAndPasteInTheSameJobAsksNoDuplicateQuestion) {
    // The two answers are used by the cut: one deletes the document, the other deletes its file.
    ui_.queueAnswer(Answer::Yes); // delete the document
    ui_.queueAnswer(Answer::Yes); // and its file
    ASSERT_TRUE(clipboard_->cut(*catalogue_, node("A12", 3, "A12I101.Dwg")));
    // After the cut, the only copy of the drawing is the clip file, which the paste below reads.
    EXPECT_FALSE(fs::exists(path("Working/A12/A12I101.Dwg")));

    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, project("A12", 4)));
    // Only the cut's two questions appear, so the paste into project 4 asked nothing about a
    // duplicate number.
    EXPECT_EQ(questions(), (std::vector<std::string>{language_.text(TextId::ReallyDeleteDocument),
                                                     language_.text(TextId::DeleteFileToo)}));
    EXPECT_TRUE(ui_.unansweredQuestions().empty());
    EXPECT_EQ(readBytes(path("Working/A12/A12I101.Dwg")), "drawing 101");
    EXPECT_EQ(tree().image(node("A12", 4, "A12I101.Dwg")), Image::Drawing);
    // The original order was 101, R1, 201; the pasted 101 now lies between R1 (project 3) and 201
    // (project 4).
    EXPECT_EQ(documentColumn("A12", "VYKRES_C"), (std::vector<std::string>{"R1", "101", "201"}));
    EXPECT_EQ(documentColumn("A12", "PROJEKT"), (std::vector<std::string>{"3", "4", "4"}));
    // The clipboard keeps its contents: a second paste is possible.
    EXPECT_EQ(clipboard_->level(), NodeLevel::Document);
}

// "ClipFile.tmp" lies in the temporary folder of the moment of the copy,
// also after "Složka tmp" has been changed; a paste takes it from there.
TEST_F(Clipboard, TheClipFileFollowsTheTemporaryFolderSetting) {
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12I101.Dwg")), Copy::Copied);
    EXPECT_EQ(readBytes(clipFile()), "drawing 101");
    // Changing pathTmp after the first copy leaves that clip file where it is; the second copy
    // writes to Tmp2.
    settings_.pathTmp = path("Tmp2").string();
    fs::create_directories(path("Tmp2"));
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 4, "A12I201.Dwg")), Copy::Copied);
    EXPECT_EQ(clipboard_->clipFilePath(), path("Tmp2/ClipFile.tmp").string());
    EXPECT_EQ(readBytes(path("Tmp2/ClipFile.tmp")), "drawing 201");
    EXPECT_EQ(readBytes(clipFile()), "drawing 101");
    // The paste uses the clip file of the latest copy in Tmp2, so B07 gets drawing 201, not 101.
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, project("B07", 5)));
    EXPECT_EQ(readBytes(path("Working/B07/B07I201.Dwg")), "drawing 201");

    // Without a temporary folder the clip file goes to the machine's.
    settings_.pathTmp.clear();
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12I101.Dwg")), Copy::Copied);
    // With an empty pathTmp, the fixture's machine temporary folder resolves to root/SystemTmp.
    EXPECT_EQ(clipboard_->clipFilePath(), path("SystemTmp/ClipFile.tmp").string());
    EXPECT_EQ(readBytes(path("SystemTmp/ClipFile.tmp")), "drawing 101");
}

// A cut never loses the only copy of a file: when the file cannot be put
// into the clipboard, the node is not deleted.
TEST_F(Clipboard, CutKeepsANodeWhoseFileCouldNotBeCopied) {
    // A plain file at the temporary path means the clip file cannot be created under it.
    writeBytes(path("NotAFolder"), "a file where the temporary folder should be");
    settings_.pathTmp = path("NotAFolder").string();
    CatalogueClipboard &clipboard = *clipboard_;
    const NodeId drawing = node("A12", 3, "A12I101.Dwg");
    const std::string documents = readBytes(path("Project/A12/A12_doc.dbf"));
    // The cut fails before asking anything; the node, the document table and the drawing remain
    // unchanged.
    EXPECT_FALSE(clipboard.cut(*catalogue_, drawing));
    EXPECT_TRUE(tree().contains(drawing));
    EXPECT_TRUE(questions().empty());
    ASSERT_EQ(ui_.messages().size(), 1u);
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // "Nelze kopírovat".
    EXPECT_EQ(ui_.messages()[0].text.rfind(cp("Nelze kopírovat"), 0), 0u);
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documents);
    EXPECT_EQ(readBytes(path("Working/A12/A12I101.Dwg")), "drawing 101");
}

// A paste whose document is not created copies no file: the existing file of
// that name stays as it is.
TEST_F(Clipboard, CancelledDocumentPasteCopiesNoFile) {
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12I101.Dwg")), Copy::Copied);
    // Changing the working file after the copy shows whether a paste writes the clip over it.
    writeBytes(path("Working/A12/A12I101.Dwg"), "edited after the copy");
    // Answering No to a second drawing 101 returns to the dialog, which the next queued step
    // cancels.
    ui_.queueAnswer(Answer::No); // not a second drawing 101: back to the dialog
    dialogs_->queueCancel();
    EXPECT_FALSE(clipboard_->paste(*catalogue_, *dialogs_, project("A12", 4)));
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(readBytes(path("Working/A12/A12I101.Dwg")), "edited after the copy");
    // Project 4 keeps its three children, and the document table keeps its original order 101, R1,
    // 201.
    EXPECT_EQ(childLabels(project("A12", 4)).size(), 3u);
    EXPECT_EQ(documentColumn("A12", "VYKRES_C"), (std::vector<std::string>{"101", "R1", "201"}));
}

// A second document of the same number shares its file name with the first;
// pasting it never writes the copied drawing over the existing one.
TEST_F(Clipboard, DuplicatePasteKeepsTheExistingDrawing) {
    ASSERT_EQ(clipboard_->copy(*catalogue_, node("A12", 3, "A12I101.Dwg")), Copy::Copied);
    writeBytes(path("Working/A12/A12I101.Dwg"), "edited after the copy");
    // Yes accepts a second record numbered 101, which shares the file name A12I101.Dwg with the
    // first.
    ui_.queueAnswer(Answer::Yes); // a second drawing 101, in project 4
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, project("A12", 4)));
    EXPECT_EQ(readBytes(path("Working/A12/A12I101.Dwg")), "edited after the copy");
    EXPECT_EQ(questions().size(), 1u);
    // The first message is the duplicate question; the second names the file that was kept rather
    // than overwritten.
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_NE(ui_.messages()[1].text.find("A12I101.Dwg"), std::string::npos);
    EXPECT_EQ(tree().image(node("A12", 4, "A12I101.Dwg")), Image::Drawing);
}

TEST_F(Clipboard, DocumentsOfOtherKindsAreNotPasted) {
    const NodeId report = node("A12", 3, "A12IR1.Doc");
    // Only the tree record changes kind; the clipboard then copies that changed record.
    setDocumentKind(report, "3"); // Rtf
    ASSERT_EQ(clipboard_->copy(*catalogue_, report), Copy::Copied);
    const std::string documents = readBytes(path("Project/B07/B07_doc.dbf"));
    // The paste is refused and B07's document table bytes and children are left untouched.
    EXPECT_FALSE(clipboard_->paste(*catalogue_, *dialogs_, project("B07", 5)));
    EXPECT_EQ(readBytes(path("Project/B07/B07_doc.dbf")), documents);
    EXPECT_EQ(childLabels(project("B07", 5)).size(), 2u);
}

TEST_F(Clipboard, PasteOnlyWhereTheKindFits) {
    struct Case {
        const char *what;
        std::function<NodeId()> copied;
        std::function<NodeId()> target;
    };
    // Each pair is a copied node and a target whose level does not accept it: a project needs a
    // job, a job needs the root, and a document needs a project or one of its nodes.
    const std::vector<Case> cases = {
        {"project onto the root", [&] { return project("A12", 3); }, [&] { return jobsRoot(); }},
        {"project onto a project", [&] { return project("A12", 3); }, [&] { return project("B07", 5); }},
        {"job onto a job", [&] { return job("A12"); }, [&] { return job("B07"); }},
        {"document onto a job", [&] { return node("A12", 3, "A12I101.Dwg"); }, [&] { return job("B07"); }},
        {"document onto the root", [&] { return node("A12", 3, "A12I101.Dwg"); }, [&] { return jobsRoot(); }},
        {"document onto a legend", [&] { return node("A12", 3, "A12I101.Dwg"); },
         [&] { return tree().firstChild(tree().root(RootKind::PrototypeLegends)); }},
    };
    const std::string jobList = readBytes(path("Project/_project.dbf"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The copy result is not checked; only the refused paste matters here.
        clipboard_->copy(*catalogue_, c.copied());
        EXPECT_FALSE(clipboard_->paste(*catalogue_, *dialogs_, c.target()));
    }
    EXPECT_TRUE(dialogs_->opened().empty());
    EXPECT_TRUE(ui_.messages().empty());
    // No refused paste touches the job list, opens a dialog, shows a message, or writes into
    // Working/B07.
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobList);
    EXPECT_TRUE(filesIn("Working/B07").empty());
}

TEST_F(Clipboard, JobAndProjectPasteOpenTheirDialogWithTheCopiedValues) {
    ASSERT_EQ(clipboard_->copy(*catalogue_, job("A12")), Copy::Copied);
    dialogs_->queueCancel();
    // A job pastes onto the jobs root by opening the job dialog in Filled mode; cancelling it
    // makes paste return false.
    EXPECT_FALSE(clipboard_->paste(*catalogue_, *dialogs_, jobsRoot()));
    ASSERT_EQ(clipboard_->copy(*catalogue_, project("A12", 3)), Copy::Copied);
    dialogs_->queueCancel();
    // A project pastes onto a job through the project dialog; it is cancelled here as well.
    EXPECT_FALSE(clipboard_->paste(*catalogue_, *dialogs_, job("B07")));

    ASSERT_EQ(dialogs_->opened().size(), 2u);
    const auto &jobDialog = dialogs_->opened()[0];
    EXPECT_EQ(jobDialog.kind, ScriptedCatalogueDialogs::Kind::Job);
    EXPECT_EQ(jobDialog.mode, DialogMode::Filled);
    EXPECT_EQ(jobDialog.shown.at(CatalogueField::Kod), "A12");
    EXPECT_EQ(jobDialog.shown.at(CatalogueField::Nazev1), "Rekonstrukce");
    const auto &projectDialog = dialogs_->opened()[1];
    EXPECT_EQ(projectDialog.kind, ScriptedCatalogueDialogs::Kind::Project);
    EXPECT_EQ(projectDialog.mode, DialogMode::Filled);
    EXPECT_EQ(projectDialog.shown.at(CatalogueField::Cislo), "3");
    EXPECT_EQ(projectDialog.shown.at(CatalogueField::Nazev1), "Kotelna");

    // Confirmed with a new number, the project is created in the other job.
    dialogs_->queueOk({{CatalogueField::Cislo, "6"}});
    // The dialog's OK step replaces Cislo with 6 and keeps the copied name, so B07's project list
    // gains "Kotelna" after "Dílna".
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, job("B07")));
    EXPECT_EQ(columnValues(path("Project/B07/B07_proj.dbf"), "NAZEV_1"),
              (std::vector<std::string>{cp("Dílna"), "Kotelna"}));
}

} // namespace

namespace {

std::vector<std::string> jobListRow(const std::string &code, const std::string &name) {
    // One row of the job list: all fields are empty strings except the code and the first name in
    // the first two columns.
    std::vector<std::string> row(kJobFields.size());
    row[0] = code;
    row[1] = name;
    return row;
}

// A job's life through the commands: created, expanded, given a project and a
// drawing, the drawing edited, copied into another job, and the job deleted
// with its files.
TEST_F(Clipboard, JobLifeFromCreationToDeletion) {
    using F = CatalogueField;
    // The expected rows of the fixture's three jobs, built fresh on each call because rows is
    // extended below.
    const auto jobRows = [&] {
        return std::vector<std::vector<std::string>>{
            jobListRow("A12", "Rekonstrukce"), jobListRow("B07", cp("Škola")), jobListRow("C01", "Nic")};
    };

    dialogs_->queueOk({{F::Kod, "D01"}, {F::Nazev1, cp("Dům")}});
    ASSERT_TRUE(newJob(*catalogue_, *dialogs_, DialogMode::New));
    auto rows = jobRows();
    // The new job D01 is appended after the existing three rows.
    rows.push_back(jobListRow("D01", cp("Dům")));
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, rows));

    expandNode(*catalogue_, job("D01"));
    // Expanding a job with no project list shows no children.
    EXPECT_TRUE(childLabels(job("D01")).empty());

    dialogs_->queueOk({{F::Cislo, "1"}, {F::Nazev1, "Sklep"}}, 1);
    ASSERT_TRUE(newProject(*catalogue_, *dialogs_, job("D01"), DialogMode::New));
    std::vector<std::string> projectRow(kProjectFields.size());
    projectRow[0] = "1";
    projectRow[1] = "Sklep";
    // The fourth column holds "2 Zdravotní instalace", although the dialog step set only Cislo and
    // Nazev1.
    projectRow[3] = cp("2 Zdravotní instalace");
    EXPECT_EQ(readBytes(path("Project/D01/D01_proj.dbf")), tableBytes(kProjectFields, {projectRow}));
    const NodeId cellar = project("D01", 1);
    // The label is the number in the form " 1)" followed by the name and a trailing space.
    EXPECT_EQ(tree().label(cellar), " 1) Sklep ");

    dialogs_->queueOk({{F::VykresC, "7"}, {F::Nazev, cp("Stoupačky")}});
    ASSERT_TRUE(
        newDocument(*catalogue_, *dialogs_, cellar, DialogMode::New, Image::Drawing, Image::MissingFile));
    // The new record puts project 1 first, then drawing number 7 and its name; the fifth field is
    // "1".
    EXPECT_EQ(readBytes(path("Project/D01/D01_doc.dbf")),
              tableBytes(kDocumentFields, {{"1", "7", cp("Stoupačky"), "", "1", ""}}));
    // The project shows its device and pipe legend tables before the new drawing, which is
    // MissingFile because D01I7.Dwg does not exist yet.
    EXPECT_EQ(childLabels(cellar), (std::vector<std::string>{"D01_a001.dbf  " + cp("Legenda zařízení"),
                                                             "D01_p001.dbf  " + cp("Legenda potrubí"),
                                                             cp("D01I7.Dwg  Stoupačky")}));
    EXPECT_EQ(childImages(cellar),
              (std::vector<Image>{Image::DeviceLegend, Image::PipeLegend, Image::MissingFile}));

    // Once the file exists, editing the name rewrites the record and the label; the image is
    // checked only later, after the paste.
    writeBytes(path("Working/D01/D01I7.Dwg"), "flow drawing");
    dialogs_->queueOk({{F::Nazev, "Rozvody"}});
    ASSERT_TRUE(editProperties(*catalogue_, *dialogs_, node("D01", 1, "D01I7.Dwg")));
    EXPECT_EQ(readBytes(path("Project/D01/D01_doc.dbf")),
              tableBytes(kDocumentFields, {{"1", "7", "Rozvody", "", "1", ""}}));
    EXPECT_EQ(tree().label(node("D01", 1, "D01I7.Dwg")), "D01I7.Dwg  Rozvody");

    ASSERT_EQ(clipboard_->copy(*catalogue_, node("D01", 1, "D01I7.Dwg")), Copy::Copied);
    ASSERT_TRUE(clipboard_->paste(*catalogue_, *dialogs_, project("B07", 5)));
    // In B07 the record's first field becomes the target project 5, and the file is copied as
    // B07I7.Dwg.
    EXPECT_EQ(readBytes(path("Project/B07/B07_doc.dbf")),
              tableBytes(kDocumentFields, {{"5", "7", "Rozvody", "", "1", ""}}));
    EXPECT_EQ(tree().image(node("B07", 5, "B07I7.Dwg")), Image::Drawing);
    EXPECT_EQ(readBytes(path("Working/B07/B07I7.Dwg")), "flow drawing");

    // The two answers confirm deleting the job and deleting its related files.
    ui_.queueAnswer(Answer::Yes);
    ui_.queueAnswer(Answer::Yes);
    ASSERT_TRUE(deleteNode(*catalogue_, job("D01")));
    // The job list returns to the three original rows, and both folders of D01 are gone.
    EXPECT_EQ(readBytes(path("Project/_project.dbf")), tableBytes(kJobFields, jobRows()));
    EXPECT_FALSE(fs::exists(path("Working/D01")));
    EXPECT_FALSE(fs::exists(path("Project/D01")));
    EXPECT_EQ(childLabels(jobsRoot()).size(), 3u);
    // The copy pasted into B07 is independent of D01 and survives its deletion.
    EXPECT_EQ(readBytes(path("Working/B07/B07I7.Dwg")), "flow drawing");

    EXPECT_EQ(questions(), (std::vector<std::string>{language_.text(TextId::ReallyDeleteJob),
                                                     language_.text(TextId::DeleteRelatedFiles)}));
    // The two messages are the two deletion questions; no other message was shown during the whole
    // sequence.
    EXPECT_EQ(ui_.messages().size(), 2u);
    EXPECT_TRUE(ui_.unansweredQuestions().empty());
    EXPECT_EQ(dialogs_->pendingSteps(), 0u);
    // Every queued dialog step was used, and no dialog opened without a script.
    EXPECT_EQ(dialogs_->unscriptedDialogs(), 0);
}

} // namespace
