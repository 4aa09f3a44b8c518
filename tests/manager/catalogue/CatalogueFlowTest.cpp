// A job's whole life through the catalogue operations, over a temporary
// installation made from the demo templates: the job is created, expanded,
// given a heating project and a drawing, the drawing is renumbered (its file
// follows), copied into a project of another job, and the job is deleted with
// its files. Each step checks the tables byte by byte, the tree, the files and
// the questions asked; a second test shows the tables as an independent DBF
// reader (dbfread) sees them before, during and after the flow.

#include "OperationsFixture.h"

#include "manager/catalogue/CatalogueClipboard.h"
#include "manager/catalogue/CatalogueDeletion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace catalogue_test {
namespace {

using F = CatalogueField;
using manager::CatalogueClipboard;
using manager::Image;
using platform::Answer;
namespace ItemCode = manager::ItemCode;
using Kind = manager::ScriptedCatalogueDialogs::Kind;
using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

// Reads `width` bytes starting at `at` as an unsigned little-endian number. The loop starts at the
// highest byte and shifts each earlier byte in below it, so bytes 0x21 0x01 with width 2 give
// 0x0121 = 289.
std::size_t littleEndian(const std::string &bytes, std::size_t at, int width) {
    std::size_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The record a catalogue table must hold for `row`: a blank deletion flag,
// then every value left-aligned and padded with blanks to its field's length.
std::string expectedRecord(const std::vector<Field> &fields, const std::vector<std::string> &row) {
    // A row shorter than the field list yields empty values. resize both pads and cuts, so "A12"
    // in a five-byte field becomes "A12  ", and a longer value would lose its tail.
    std::string record = " ";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string value = i < row.size() ? row[i] : std::string();
        value.resize(static_cast<std::size_t>(fields[i].length), ' ');
        record += value;
    }
    return record;
}

// Checks a catalogue table against its rows: the whole file against the
// library's writer, and the fixed parts of the format counted here, so a
// fault shared by the writer and the comparison table is caught too.
void expectTable(const fs::path &file, const std::vector<Field> &fields, const Rows &rows) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes, tableBytes(fields, rows));

    // The record length is one flag byte plus every field's length. The header is a 32-byte file
    // header, one 32-byte descriptor per field, and a terminator byte. Six fields give 32 * 7 + 1
    // = 225.
    std::size_t recordLength = 1;
    for (const Field &field : fields)
        recordLength += static_cast<std::size_t>(field.length);
    const std::size_t headerLength = 32 * (fields.size() + 1) + 1;
    // The header checks below read bytes up to offset 11, so a file shorter than one header block
    // stops the test here.
    ASSERT_GE(bytes.size(), 32u);
    EXPECT_EQ(bytes[0], '\x03') << "dBASE III without memo";
    EXPECT_EQ(littleEndian(bytes, 4, 4), rows.size()) << "record count";
    EXPECT_EQ(littleEndian(bytes, 8, 2), headerLength) << "header length";
    EXPECT_EQ(littleEndian(bytes, 10, 2), recordLength) << "record length";
    // The size must match exactly, so a trailing end-of-file marker or an extra record fails this
    // check. A size mismatch also makes the per-record slices below meaningless, so this is a
    // fatal assertion.
    ASSERT_EQ(bytes.size(), headerLength + rows.size() * recordLength)
        << "no end-of-file byte, no spare record";
    EXPECT_EQ(bytes[headerLength - 1], '\x0d') << "header terminator";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t at = 32 * (i + 1);
        // Descriptor i starts at 32 * (i + 1). Reading through c_str stops at the first zero byte,
        // so the name must be zero-padded within its slot. The type sits at offset 11 and the
        // length at offset 16 of the descriptor, as in the dBASE III layout.
        EXPECT_EQ(std::string(bytes.c_str() + at), fields[i].name) << "field " << i;
        EXPECT_EQ(bytes[at + 11], fields[i].type) << fields[i].name;
        EXPECT_EQ(static_cast<unsigned char>(bytes[at + 16]), fields[i].length) << fields[i].name;
    }
    // Each record is compared with expectedRecord, which is built here independently of
    // tableBytes.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(bytes.substr(headerLength + i * recordLength, recordLength),
                  expectedRecord(fields, rows[i]))
            << "record " << i;
}

// The record the table holds at `index` (the bytes a node's record text must equal).
std::string recordAt(const fs::path &file, const std::vector<Field> &fields, std::size_t index) {
    // Uses the same layout arithmetic as expectTable. `index` must be below the table's record
    // count, because a start past the end of the file makes substr throw std::out_of_range.
    std::size_t recordLength = 1;
    for (const Field &field : fields)
        recordLength += static_cast<std::size_t>(field.length);
    return readBytes(file).substr(32 * (fields.size() + 1) + 1 + index * recordLength, recordLength);
}

std::vector<std::string> documentRow(const std::string &project, const std::string &number,
                                     const std::string &title) {
    // Every document row built here has empty fourth and sixth values and "1" as its fifth, the
    // same shape the fixture gives A12's drawing 201.
    return {project, number, title, "", "1", ""};
}

// The Czech texts of the flow, as the tables and the tree hold them.
// (Functions rather than globals: the conversion must not run during static
// initialisation.)
std::string school() {
    return cp("Škola");
}
std::string heating() {
    return cp("Ústřední vytápění");
}
std::string heatingKind() {
    return cp("1 Ústřední vytápění");
}
std::string plan() {
    return cp("Půdorys 1.NP");
}
std::string boilerRoomPlan() {
    return cp("Půdorys");
}

// Job A12 is in the catalogue before the flow: project 3 (plumbing) with
// drawing 201, whose file exists. The flow adds job B07 and removes it again.
class CatalogueFlow : public OperationsFixture {
protected:
    // The order matters. Tmp is set and created because the clipboard's file is expected there as
    // ClipFile.tmp. A12's tables and its drawing file are written before start(), so the catalogue
    // loads them. The records are cleared last, so messages from starting do not count towards the
    // two questions that expectScriptUsedUp allows.
    void SetUp() override {
        OperationsFixture::SetUp();
        if (HasFatalFailure()) return;
        settings_.pathTmp = (root_ / "Tmp").string();
        fs::create_directories(root_ / "Tmp");
        writeJobs({{"A12", "Rekonstrukce"}});
        writeJobTables("A12", {{"3", "Kotelna", "", cp("2 Zdravotní instalace")}},
                       {documentRow("3", "201", boilerRoomPlan())});
        writeBytes(path("Working/A12/A12I201.Dwg"), "drawing 201");
        ASSERT_NO_FATAL_FAILURE(start());
        target_ = project("A12", 3);
        ASSERT_NE(target_, manager::kNoNode);
        clipboard_ = std::make_unique<CatalogueClipboard>();
        ui_.clearRecords();
    }

    // Index 5 holds the town entered as F::Obec in createJob. The remaining B07 values stay as
    // jobRow gives them.
    Rows jobRowsWithB07() {
        auto b07 = jobRow("B07", school());
        b07[5] = "Brno"; // OBEC
        return {jobRow("A12", "Rekonstrukce"), b07};
    }
    fs::path b07Documents() const { return path("Project/B07/B07_doc.dbf"); }
    fs::path a12Documents() const { return path("Project/A12/A12_doc.dbf"); }
    // directory_iterator yields entries in no set order, so the names are sorted before they are
    // compared with literal lists.
    std::vector<std::string> namesIn(const std::string &folder) const {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(path(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Only messages offering other than an Ok button count as questions, so plain notices are left
    // out.
    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const auto &m : ui_.messages())
            if (m.buttons != platform::MessageButtons::Ok) texts.push_back(m.text);
        return texts;
    }
    std::string text(manager::TextId id) const { return language_.text(id); }

    // Each step runs one operation with its scripted answers and checks what
    // it left behind; the steps run in order.
    void createJob() {
        // The field values are queued before the call, and the job dialog consumes them when it
        // opens. The dialog is checked to have opened with an empty code, so B07 comes from the
        // script alone.
        dialogs().queueOk({{F::Kod, "B07"}, {F::Nazev1, school()}, {F::Obec, "Brno"}});
        ASSERT_TRUE(manager::newJob(*catalogue_, dialogs(), manager::DialogMode::New));

        ASSERT_EQ(dialogs().opened().size(), 1u);
        EXPECT_EQ(dialogs().opened()[0].kind, Kind::Job);
        EXPECT_EQ(dialogs().opened()[0].mode, manager::DialogMode::New);
        EXPECT_EQ(dialogs().opened()[0].shown.at(F::Kod), "");
        expectTable(path("Project/_project.dbf"), kJobFields, jobRowsWithB07());

        // Job labels are the code, two blanks, the name and a trailing blank.
        EXPECT_EQ(childLabels(jobsRoot()), (Texts{"A12  Rekonstrukce ", "B07  " + school() + " "}));
        EXPECT_EQ(childImages(jobsRoot()), (std::vector<Image>{Image::Job, Image::Job}));
        job_ = job("B07");
        ASSERT_NE(tree().record(job_), nullptr);
        // B07 is appended after A12, so its node's record text must equal the second record (index
        // 1) of the job list.
        EXPECT_EQ(*tree().record(job_), recordAt(path("Project/_project.dbf"), kJobFields, 1));
        // An unexpanded job shows one placeholder child, with the job image and ItemCode::None.
        EXPECT_EQ(childLabels(job_), (Texts{cp("Seznam projektů")})) << "the placeholder until expanded";
        EXPECT_EQ(childImages(job_), (std::vector<Image>{Image::Job}));
        EXPECT_EQ(childCodes(job_), (std::vector<int>{ItemCode::None}));

        // Empty tables straight from the templates, an empty working folder.
        EXPECT_EQ(namesIn("Project/B07"), (Texts{"B07_doc.dbf", "B07_proj.dbf"}));
        // A new job's two tables are byte copies of the language templates.
        EXPECT_EQ(readBytes(path("Project/B07/B07_proj.dbf")), readBytes(path("Stru/_pr_stru.Cz.dbf")));
        EXPECT_EQ(readBytes(b07Documents()), readBytes(path("Stru/_do_stru.Cz.dbf")));
        expectTable(path("Project/B07/B07_proj.dbf"), kProjectFields, {});
        expectTable(b07Documents(), kDocumentFields, {});
        EXPECT_TRUE(fs::is_directory(path("Working/B07")));
        EXPECT_TRUE(fs::is_empty(path("Working/B07")));
        EXPECT_TRUE(ui_.messages().empty());
    }

    void expandJob() {
        // The job list is saved first to show that expanding writes nothing to it.
        const std::string jobList = readBytes(path("Project/_project.dbf"));
        EXPECT_TRUE(manager::expandNode(*catalogue_, job_));
        EXPECT_TRUE(tree().isExpanded(job_));
        EXPECT_TRUE(tree().children(job_).empty()) << "the placeholder went, no project came";
        EXPECT_EQ(readBytes(path("Project/_project.dbf")), jobList);
        EXPECT_EQ(namesIn("Project/B07"), (Texts{"B07_doc.dbf", "B07_proj.dbf"}));
    }

    void createProject() {
        // The kind is chosen while the name is empty: the name follows the kind.
        dialogs().queueOk({{F::Cislo, "1"}}, 0);
        ASSERT_TRUE(manager::newProject(*catalogue_, dialogs(), job_, manager::DialogMode::New));

        const auto &opened = dialogs().opened().back();
        EXPECT_EQ(opened.kind, Kind::Project);
        EXPECT_EQ(opened.mode, manager::DialogMode::New);
        EXPECT_EQ(opened.kindItems, (Texts{heatingKind(), cp("2 Zdravotní instalace")}));
        // The row has empty values except for the number, the name and the kind, at positions 0, 1
        // and 3.
        std::vector<std::string> row(kProjectFields.size());
        row[0] = "1";
        row[1] = heating();
        row[3] = heatingKind();
        expectTable(path("Project/B07/B07_proj.dbf"), kProjectFields, {row});

        ASSERT_EQ(tree().children(job_).size(), 1u);
        project_ = tree().firstChild(job_);
        // Project labels are a blank, the number, ") ", the name and a trailing blank.
        EXPECT_EQ(tree().label(project_), " 1) " + heating() + " ");
        EXPECT_EQ(tree().image(project_), Image::Project);
        EXPECT_EQ(tree().selected(), project_);
        ASSERT_NE(tree().record(project_), nullptr);
        EXPECT_EQ(*tree().record(project_), recordAt(path("Project/B07/B07_proj.dbf"), kProjectFields, 0));

        // A heating project owns all five data tables, made from their templates.
        EXPECT_EQ(childLabels(project_),
                  (Texts{cp("B07_a001.dbf  Legenda zařízení"), cp("B07_p001.dbf  Legenda potrubí"),
                         cp("B07_m001.dbf  Seznam místností"), cp("B07_t001.dbf  Seznam těles a stoupaček"),
                         cp("B07_n001.dbf  Seznam napojovaných míst (okruhů)")}));
        EXPECT_EQ(childImages(project_),
                  (std::vector<Image>{Image::DeviceLegend, Image::PipeLegend, Image::NumberTable,
                                      Image::NumberTable, Image::NumberTable}));
        EXPECT_EQ(
            childCodes(project_),
            (std::vector<int>{ItemCode::DeviceLegendTable, ItemCode::OtherDataTable, ItemCode::OtherDataTable,
                              ItemCode::OtherDataTable, ItemCode::OtherDataTable}));
        // Data-table nodes carry no record; only job, project and document nodes are checked
        // against table bytes.
        for (NodeId table : tree().children(project_))
            EXPECT_EQ(tree().record(table), nullptr);
        EXPECT_EQ(namesIn("Project/B07"),
                  (Texts{"B07_a001.dbf", "B07_doc.dbf", "B07_m001.dbf", "B07_n001.dbf", "B07_p001.dbf",
                         "B07_proj.dbf", "B07_t001.dbf"}));
        // Each data table is a byte copy of its template. The t001 table comes from a template
        // whose name has no language part.
        const std::pair<const char *, const char *> templates[] = {{"B07_a001.dbf", "_zu_stru.Cz.dbf"},
                                                                   {"B07_p001.dbf", "_pu_stru.Cz.dbf"},
                                                                   {"B07_m001.dbf", "_mi_stru.Cz.dbf"},
                                                                   {"B07_t001.dbf", "_te_stru.dbf"},
                                                                   {"B07_n001.dbf", "_na_stru.Cz.dbf"}};
        for (const auto &[table, from] : templates)
            EXPECT_EQ(readBytes(path(std::string("Project/B07/") + table)),
                      readBytes(path(std::string("Stru/") + from)))
                << table;
        expectTable(b07Documents(), kDocumentFields, {});
        EXPECT_TRUE(ui_.messages().empty());
    }

    void createDrawing() {
        // The drawing is created in a project of B07, with Image::Drawing and Image::MissingFile
        // offered. Because no B07I101.Dwg exists, the node takes the missing-file image. Its label
        // is the job code, "I", the number and ".Dwg".
        dialogs().queueOk({{F::VykresC, "101"}, {F::Nazev, plan()}});
        ASSERT_TRUE(manager::newDocument(*catalogue_, dialogs(), project_, manager::DialogMode::New,
                                         Image::Drawing, Image::MissingFile));

        const auto &opened = dialogs().opened().back();
        EXPECT_EQ(opened.kind, Kind::Document);
        EXPECT_EQ(opened.mode, manager::DialogMode::New);
        EXPECT_EQ(opened.selectedKind, std::optional<int>(0)) << "the first drawing kind";
        expectTable(b07Documents(), kDocumentFields, {documentRow("1", "101", plan())});

        drawing_ = manager::lastCreatedDocument(*catalogue_);
        ASSERT_NE(drawing_, manager::kNoNode);
        EXPECT_EQ(tree().parent(drawing_), project_);
        EXPECT_EQ(tree().label(drawing_), "B07I101.Dwg  " + plan());
        EXPECT_EQ(tree().image(drawing_), Image::MissingFile) << "nothing is drawn yet";
        // Rows count from zero, so row 5 comes right after the five data tables at rows 0 to 4.
        EXPECT_EQ(tree().row(drawing_), 5) << "after the five data tables";
        ASSERT_NE(tree().record(drawing_), nullptr);
        EXPECT_EQ(*tree().record(drawing_), recordAt(b07Documents(), kDocumentFields, 0));
        EXPECT_TRUE(fs::is_empty(path("Working/B07")));
        EXPECT_TRUE(ui_.messages().empty());
    }

    // The drawing is saved, then renumbered: its file must follow.
    void renumberDrawing() {
        // The file is written before the edit, so renumbering has a file to move. Once it exists
        // under the new name, the node's image turns to Drawing.
        writeBytes(path("Working/B07/B07I101.Dwg"), "drawing 101");
        dialogs().queueOk({{F::VykresC, "102"}});
        ASSERT_TRUE(manager::editProperties(*catalogue_, dialogs(), drawing_));

        const auto &opened = dialogs().opened().back();
        EXPECT_EQ(opened.kind, Kind::Document);
        EXPECT_EQ(opened.mode, manager::DialogMode::Filled);
        EXPECT_EQ(opened.shown.at(F::VykresC), "101");
        EXPECT_EQ(opened.shown.at(F::Nazev), plan());
        EXPECT_EQ(opened.selectedKind, std::optional<int>(0));
        // Only the number changes in the record. The content "drawing 101" under the name
        // B07I102.Dwg shows that the file was renamed, not made anew.
        expectTable(b07Documents(), kDocumentFields, {documentRow("1", "102", plan())});

        EXPECT_EQ(namesIn("Working/B07"), (Texts{"B07I102.Dwg"}));
        EXPECT_EQ(readBytes(path("Working/B07/B07I102.Dwg")), "drawing 101");
        EXPECT_EQ(tree().label(drawing_), "B07I102.Dwg  " + plan());
        EXPECT_EQ(tree().image(drawing_), Image::Drawing);
        EXPECT_EQ(tree().row(drawing_), 5);
        EXPECT_EQ(*tree().record(drawing_), recordAt(b07Documents(), kDocumentFields, 0));
        EXPECT_TRUE(ui_.messages().empty()) << "102 is unused: no question";
    }

    void copyDrawing() {
        // Copying stores the record and the file's content, the latter in the Tmp folder set in
        // SetUp, and leaves the source in place.
        ASSERT_EQ(clipboard_->copy(*catalogue_, drawing_), CatalogueClipboard::CopyResult::Copied);
        EXPECT_EQ(clipboard_->level(), manager::NodeLevel::Document);
        EXPECT_EQ(clipboard_->fileName(), "B07I102.Dwg");
        EXPECT_EQ(clipboard_->record(), *tree().record(drawing_));
        EXPECT_EQ(readBytes(path("Tmp/ClipFile.tmp")), "drawing 101");
        EXPECT_EQ(readBytes(path("Working/B07/B07I102.Dwg")), "drawing 101") << "a copy moves nothing";
    }

    // Pasted into project 3 of A12: the document takes A12's name and project.
    void pasteIntoOtherJob() {
        // B07's documents and the dialog count are saved to show that pasting changes neither.
        const std::string b07Before = readBytes(b07Documents());
        const std::size_t dialogsBefore = dialogs().opened().size();
        ASSERT_TRUE(clipboard_->paste(*catalogue_, dialogs(), target_));

        EXPECT_EQ(dialogs().opened().size(), dialogsBefore) << "a pasted document opens no dialog";
        // The project's documents are written in tree order: 102 sorts before 201.
        expectTable(a12Documents(), kDocumentFields,
                    {documentRow("3", "102", plan()), documentRow("3", "201", boilerRoomPlan())});
        // A12's project 3 has only two data tables. Their names carry the project number in three
        // digits, so project 3 gives a003 and p003, as project 1 gave a001. The pasted drawing
        // takes A12's code in its name.
        EXPECT_EQ(childLabels(target_),
                  (Texts{cp("A12_a003.dbf  Legenda zařízení"), cp("A12_p003.dbf  Legenda potrubí"),
                         "A12I102.Dwg  " + plan(), "A12I201.Dwg  " + boilerRoomPlan()}));
        EXPECT_EQ(childImages(target_), (std::vector<Image>{Image::DeviceLegend, Image::PipeLegend,
                                                            Image::Drawing, Image::Drawing}));
        pasted_ = manager::lastCreatedDocument(*catalogue_);
        ASSERT_NE(pasted_, manager::kNoNode);
        // Row 2 comes after the two data tables and before A12I201, since 102 sorts before 201;
        // for the same reason its record is the first in the table.
        EXPECT_EQ(tree().row(pasted_), 2);
        EXPECT_EQ(*tree().record(pasted_), recordAt(a12Documents(), kDocumentFields, 0));

        EXPECT_EQ(namesIn("Working/A12"), (Texts{"A12I102.Dwg", "A12I201.Dwg"}));
        EXPECT_EQ(readBytes(path("Working/A12/A12I102.Dwg")), "drawing 101");
        EXPECT_EQ(readBytes(path("Working/A12/A12I201.Dwg")), "drawing 201");
        EXPECT_EQ(readBytes(b07Documents()), b07Before);
        EXPECT_EQ(readBytes(path("Tmp/ClipFile.tmp")), "drawing 101") << "the clipboard keeps its file";
        EXPECT_TRUE(ui_.messages().empty()) << "102 is new in A12: no duplicate question";
    }

    void deleteJobWithFiles() {
        const std::string a12Before = readBytes(a12Documents());
        // Two Yes answers are queued, one for each question asked in turn. The first confirms
        // removing the job; the second also removes its files, which the folder checks below
        // depend on.
        ui_.queueAnswer(Answer::Yes);
        ui_.queueAnswer(Answer::Yes);
        ASSERT_TRUE(manager::deleteNode(*catalogue_, job_));

        EXPECT_EQ(questions(),
                  (Texts{text(manager::TextId::ReallyDeleteJob), text(manager::TextId::DeleteRelatedFiles)}));
        // The questions are also checked against the literal Czech texts, so a wrong entry in the
        // language table fails even when the ids match.
        EXPECT_EQ(questions(), (Texts{cp("Opravdu zrušit zakázku ?"),
                                      cp("Smazat všechny související soubory a výkresy ?")}));
        expectTable(path("Project/_project.dbf"), kJobFields, {jobRow("A12", "Rekonstrukce")});
        EXPECT_EQ(childLabels(jobsRoot()), (Texts{"A12  Rekonstrukce "}));
        // B07's nodes are gone. The copy pasted into A12 still resolves as a document, so deletion
        // reached only B07's subtree.
        EXPECT_FALSE(tree().contains(job_));
        EXPECT_FALSE(tree().contains(drawing_));
        EXPECT_EQ(manager::nodeLevel(tree(), pasted_), manager::NodeLevel::Document)
            << "the pasted copy stays";

        // Both B07 folders are removed, from Project and from Working. A12's table, its files and
        // the clipboard's file stay as they were.
        EXPECT_EQ(namesIn("Project"), (Texts{"A12", "_project.dbf"}));
        EXPECT_EQ(namesIn("Working"), (Texts{"A12"}));
        EXPECT_EQ(readBytes(a12Documents()), a12Before);
        EXPECT_EQ(readBytes(path("Working/A12/A12I102.Dwg")), "drawing 101");
        EXPECT_EQ(readBytes(path("Tmp/ClipFile.tmp")), "drawing 101");
    }

    // Nothing was asked or opened that the script did not expect.
    void expectScriptUsedUp() {
        EXPECT_TRUE(ui_.unansweredQuestions().empty());
        EXPECT_EQ(ui_.pendingAnswers(), 0u);
        EXPECT_EQ(dialogs().pendingSteps(), 0u);
        EXPECT_EQ(dialogs().unscriptedDialogs(), 0);
        // SetUp cleared the records, so the two deletion questions must be the only messages of
        // the whole flow.
        EXPECT_EQ(ui_.messages().size(), 2u) << "the two deletion questions are all the flow asks";
    }

    // Filled in by the steps in order: each later step uses nodes found by an earlier one. For
    // example, createDrawing needs project_, and deleteJobWithFiles needs job_, drawing_ and
    // pasted_.
    NodeId target_ = manager::kNoNode, job_ = manager::kNoNode, project_ = manager::kNoNode;
    NodeId drawing_ = manager::kNoNode, pasted_ = manager::kNoNode;
    std::unique_ptr<CatalogueClipboard> clipboard_;
};

// ASSERT_NO_FATAL_FAILURE stops the flow at the first step that fails fatally, since every later
// step builds on its nodes and files.
TEST_F(CatalogueFlow, AJobFromCreationToDeletionWithItsDrawingCopiedAway) {
    ASSERT_NO_FATAL_FAILURE(createJob());
    ASSERT_NO_FATAL_FAILURE(expandJob());
    ASSERT_NO_FATAL_FAILURE(createProject());
    ASSERT_NO_FATAL_FAILURE(createDrawing());
    ASSERT_NO_FATAL_FAILURE(renumberDrawing());
    ASSERT_NO_FATAL_FAILURE(copyDrawing());
    ASSERT_NO_FATAL_FAILURE(pasteIntoOtherJob());
    ASSERT_NO_FATAL_FAILURE(deleteJobWithFiles());
    expectScriptUsedUp();
}

// --- The same flow as dbfread sees the tables ---

const char *const kPython = "/usr/bin/python3";

// Wraps the text in single quotes without escaping, so the text must not contain a single quote;
// the derived fixture's SetUp asserts this for the root path.
std::string shellQuoted(const std::string &text) {
    return "'" + text + "'";
}

// Runs a fixed command; its output, with `status` set to its exit status.
std::string run(const std::string &command, int &status) {
    // Reads the command's standard output until end of file. The status is pclose's result, a wait
    // status that is 0 on a clean exit; it is -1 when popen fails, with empty output.
    std::string output;
    std::FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    status = ::pclose(pipe);
    return output;
}

// The reader's output: the field line, one line per record ("|" between
// values, UTF-8), and the count of records flagged as deleted.
std::string dbfreadExpected(const std::vector<Field> &fields, const Texts &records) {
    // Each field appears as name:type:length:0, separated by blanks. For example, a character
    // field KOD of length 5 gives "KOD:C:5:0". Every expected table here has no deleted records.
    std::string out;
    for (const Field &field : fields)
        out += (out.empty() ? "" : " ") + field.name + ":" + field.type + ":" + std::to_string(field.length) +
               ":0";
    out += "\n";
    for (const std::string &record : records)
        out += record + "\n";
    return out + "deleted=0\n";
}

// Puts "|" between values and none at either end, so {"a", "", "b"} gives "a||b" and an empty list
// gives "".
std::string joined(const Texts &values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i)
        line += (i ? "|" : "") + values[i];
    return line;
}

class CatalogueFlowSeenByDbfread : public CatalogueFlow {
protected:
    // A missing python3 or dbfread module skips the test rather than failing it. The script is
    // located through TEST_SOURCE_DIR, which the assertion expects the test runner to set.
    void SetUp() override {
        CatalogueFlow::SetUp();
        if (HasFatalFailure()) return;
        if (::access(kPython, X_OK) != 0)
            GTEST_SKIP() << kPython << " is not installed (Debian package python3): no independent reader";
        int status = 0;
        run(shellQuoted(kPython) + " -c 'import dbfread' 2>/dev/null", status);
        if (status != 0)
            GTEST_SKIP() << "the Python module dbfread is missing (Debian package python3-dbfread)";
        const char *source = std::getenv("TEST_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "run the tests through CTest";
        script_ = (fs::path(source) / "tests" / "dbf" / "read_with_dbfread.py").string();
        ASSERT_TRUE(fs::exists(script_)) << script_;
        // shellQuoted does no escaping, so a single quote in the root path would break the command
        // line for every table path.
        ASSERT_EQ(root_.string().find('\''), std::string::npos);
    }

    std::string dbfread(const fs::path &table) {
        int status = 0;
        // stderr is redirected into the output, so a reader's error message is printed when the
        // exit-status check fails.
        const std::string output = run(shellQuoted(kPython) + " " + shellQuoted(script_) + " " +
                                           shellQuoted(table.string()) + " 2>&1",
                                       status);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    std::string script_;
};

TEST_F(CatalogueFlowSeenByDbfread, JobListAndDocumentListsBeforeDuringAndAfter) {
    // A12's job row has twelve values: the code, the name and ten empty ones, so ten more
    // separators follow.
    const Texts a12Job = {"A12|Rekonstrukce" + std::string(10, '|')};
    // The reader prints UTF-8, so these literals are not passed through cp.
    const std::string boilerRoomLine = "3|201|Půdorys||1|";
    EXPECT_EQ(dbfread(path("Project/_project.dbf")), dbfreadExpected(kJobFields, a12Job));
    EXPECT_EQ(dbfread(a12Documents()), dbfreadExpected(kDocumentFields, {boilerRoomLine}));

    ASSERT_NO_FATAL_FAILURE(createJob());
    ASSERT_NO_FATAL_FAILURE(expandJob());
    ASSERT_NO_FATAL_FAILURE(createProject());
    ASSERT_NO_FATAL_FAILURE(createDrawing());
    ASSERT_NO_FATAL_FAILURE(renumberDrawing());
    ASSERT_NO_FATAL_FAILURE(copyDrawing());
    ASSERT_NO_FATAL_FAILURE(pasteIntoOtherJob());

    // Before the deletion: both jobs, B07's project and its renumbered drawing.
    EXPECT_EQ(dbfread(path("Project/_project.dbf")),
              dbfreadExpected(kJobFields, {a12Job[0], joined({"B07", "Škola", "", "", "", "Brno", "", "", "",
                                                              "", "", ""})}));
    EXPECT_EQ(dbfread(path("Project/B07/B07_proj.dbf")),
              dbfreadExpected(kProjectFields, {"1|Ústřední vytápění||1 Ústřední vytápění|||||||"}));
    EXPECT_EQ(dbfread(b07Documents()), dbfreadExpected(kDocumentFields, {"1|102|Půdorys 1.NP||1|"}));

    ASSERT_NO_FATAL_FAILURE(deleteJobWithFiles());

    // After: the job list as it was, A12's documents with the pasted drawing.
    EXPECT_EQ(dbfread(path("Project/_project.dbf")), dbfreadExpected(kJobFields, a12Job));
    EXPECT_EQ(dbfread(a12Documents()),
              dbfreadExpected(kDocumentFields, {"3|102|Půdorys 1.NP||1|", boilerRoomLine}));
    expectScriptUsedUp();
}

} // namespace
} // namespace catalogue_test
