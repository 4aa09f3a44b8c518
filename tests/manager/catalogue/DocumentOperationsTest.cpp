/*
 * Tests manager::newDocument, which adds a document record and node under a project through a
 * scripted dialog. Each test writes job A12 with two projects and the given documents, starts the
 * catalogue and takes a snapshot of A12_doc.dbf. It then queues dialog steps (OK with field
 * values, or Cancel) and message-box answers before the call. Results are checked in the tree
 * labels and images, in the document table bytes, and in the dialogs and messages recorded;
 * refused input must leave the table equal to the snapshot.
 */
#include "OperationsFixture.h"

namespace catalogue_test {
namespace {

using F = CatalogueField;
constexpr manager::Image MissingFile = manager::Image::MissingFile;
// Passed as the image for a document whose file exists; MissingFile goes in the next argument, the
// image for one whose file is missing.
constexpr manager::Image kExists = manager::Image::Drawing;

class DocumentOperations : public OperationsFixture {
protected:
    // The snapshot is read after start(), so it holds the table as the started catalogue left it;
    // the refusing tests compare against it at the end.
    void startWithDocuments(const std::vector<std::vector<std::string>> &documents) {
        writeJobs({{"A12", "Job"}});
        writeJobTables("A12",
                       {{"1", "First", "", cp("2 Zdravotní instalace")},
                        {"2", "Second", "", cp("2 Zdravotní instalace")}},
                       documents);
        start();
        documentsBefore_ = readBytes(path("Project/A12/A12_doc.dbf"));
    }
    // The document labels of a project (its data tables left out).
    std::vector<std::string> documentLabels(NodeId project) {
        std::vector<std::string> labels;
        for (NodeId node : tree().children(project))
            if (tree().record(node)) labels.push_back(tree().label(node));
        return labels;
    }
    std::string documentsBefore_;
};

// stored is the drawing number already in project 1 and typed is the one entered for project 2;
// the cases show the match ignores letter case and trailing spaces.
struct DuplicateCase {
    const char *stored;
    const char *typed;
};

class DuplicateDrawingNumbers : public DocumentOperations,
                                public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateDrawingNumbers, AreFoundAcrossProjectsAndYesCreatesASecondDocument) {
    startWithDocuments({{"1", GetParam().stored, "Plan", "", "1", ""}});
    const NodeId second = project("A12", 2);
    dialogs().queueOk({{F::VykresC, GetParam().typed}, {F::Nazev, "Copy"}});
    ui_.queueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(
        manager::newDocument(*catalogue_, dialogs(), second, manager::DialogMode::New, kExists, MissingFile));

    // The label and the message use the first word of the typed text, while the new table row
    // keeps the typed value: typed "12   " gives the label "A12I12.Dwg  Copy", built from the job
    // code, "I", the number, the extension, two spaces and the name.
    const std::string number = manager::firstWord(GetParam().typed);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text,
              cp("Výkres číslo " + number +
                 " už je v projektu použit,\n opravdu vytvořit nový výkres tohoto čísla ?"));
    EXPECT_EQ(documentLabels(second), (std::vector<std::string>{"A12I" + number + ".Dwg  Copy"}));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")),
              tableBytes(kDocumentFields, {{"1", GetParam().stored, "Plan", "", "1", ""},
                                           {"2", GetParam().typed, "Copy", "", "1", ""}}));
    // The created node is the last child of project 2.
    EXPECT_EQ(manager::lastCreatedDocument(*catalogue_), tree().children(second).back());
}

INSTANTIATE_TEST_SUITE_P(Numbers, DuplicateDrawingNumbers,
                         ::testing::Values(DuplicateCase{"12", "12"}, DuplicateCase{"ab", "AB"},
                                           DuplicateCase{"12", "12   "}));

// Answering No reopens the dialog in Filled mode with the typed values and the drawing kind still
// selected. The second OK changes only the number, so the record keeps the name "Other" and the
// Cislo "2NP" from the first pass and lands in project 1.
TEST_F(DocumentOperations, NoToTheDuplicateReopensTheDialogWithTheTypedValues) {
    startWithDocuments({{"1", "12", "Plan", "", "1", ""}});
    const NodeId first = project("A12", 1);
    dialogs().queueOk({{F::VykresC, "12"}, {F::Nazev, "Other"}, {F::Cislo, "2NP"}});
    ui_.queueAnswer(platform::Answer::No);
    dialogs().queueOk({{F::VykresC, "13"}});
    ASSERT_TRUE(
        manager::newDocument(*catalogue_, dialogs(), first, manager::DialogMode::New, kExists, MissingFile));

    ASSERT_EQ(dialogs().opened().size(), 2u);
    EXPECT_EQ(dialogs().opened()[1].mode, manager::DialogMode::Filled);
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::VykresC), "12");
    EXPECT_EQ(dialogs().opened()[1].shown.at(F::Nazev), "Other");
    EXPECT_EQ(dialogs().opened()[1].selectedKind, std::optional<int>(0));
    EXPECT_EQ(documentLabels(first), (std::vector<std::string>{"A12I12.Dwg  Plan", "A12I13.Dwg  Other"}));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")),
              tableBytes(kDocumentFields,
                         {{"1", "12", "Plan", "", "1", ""}, {"1", "13", "Other", "2NP", "1", ""}}));
}

struct ModeCase {
    manager::DialogMode mode;
    int selectedItem;
};

class DocumentModes : public DocumentOperations, public ::testing::WithParamInterface<ModeCase> {};

// Kind 5 is left out of the list, and each mode preselects its own item: New the first, NewReport
// the second, NewBudget the fourth. Cancel makes newDocument return false and leaves the table
// unchanged.
TEST_P(DocumentModes, SelectTheFirstKindOfTheirExtension) {
    startWithDocuments({});
    dialogs().queueCancel();
    EXPECT_FALSE(manager::newDocument(*catalogue_, dialogs(), project("A12", 1), GetParam().mode, kExists,
                                      MissingFile));
    ASSERT_EQ(dialogs().opened().size(), 1u);
    // Kind 5 is not offered: its module Tabulka is not installed.
    EXPECT_EQ(dialogs().opened()[0].kindItems,
              (std::vector<std::string>{cp(" 1 Výkres"), cp(" 2 Technická zpráva"),
                                        cp(" 3 Technická zpráva RTF"), cp(" 4 Rozpočet")}));
    EXPECT_EQ(dialogs().opened()[0].selectedKind, std::optional<int>(GetParam().selectedItem));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documentsBefore_);
}

INSTANTIATE_TEST_SUITE_P(Modes, DocumentModes,
                         ::testing::Values(ModeCase{manager::DialogMode::New, 0},
                                           ModeCase{manager::DialogMode::NewReport, 1},
                                           ModeCase{manager::DialogMode::NewBudget, 3}));

// The trailing 3 picks the fourth kind item. With no name typed, the label ends with that kind's
// name and has the .Dbf extension; because Working/A12/A12I30.Dbf exists, the node takes the image
// passed for an existing file, Budget.
TEST_F(DocumentOperations, TheChosenKindNamesTheDocumentAndAnExistingFileGivesTheImage) {
    startWithDocuments({});
    writeBytes(path("Working/A12/A12I30.Dbf"), "budget");
    const NodeId first = project("A12", 1);
    dialogs().queueOk({{F::VykresC, "30"}, {F::Poznamka, "N"}}, 3);
    ASSERT_TRUE(manager::newDocument(*catalogue_, dialogs(), first, manager::DialogMode::NewBudget,
                                     manager::Image::Budget, MissingFile));
    const NodeId created = manager::lastCreatedDocument(*catalogue_);
    EXPECT_EQ(tree().label(created), cp("A12I30.Dbf  Rozpočet"));
    EXPECT_EQ(tree().image(created), manager::Image::Budget);
    EXPECT_EQ(tree().parent(created), first);
}

// Removing System/Vykres drops the drawing kind, leaving three items with none selected; OK
// without a kind is refused with a message, and the dialog stays open until the queued Cancel.
TEST_F(DocumentOperations, WithoutAnInstalledDrawingKindNoneIsSelected) {
    startWithDocuments({});
    fs::remove(path("System/Vykres"));
    dialogs().queueOk({{F::VykresC, "12"}});
    dialogs().queueCancel();
    EXPECT_FALSE(manager::newDocument(*catalogue_, dialogs(), project("A12", 1), manager::DialogMode::New,
                                      kExists, MissingFile));
    EXPECT_EQ(dialogs().opened()[0].kindItems.size(), 3u);
    EXPECT_EQ(dialogs().opened()[0].selectedKind, std::nullopt);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{cp("Druh výkresu je nutno zadat !")}));
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documentsBefore_);
}

// Filled mode opens no dialog, and the values come from the document layout. Kind 7 is not in the
// kind list, so the label is the job folder and base name with no extension, and the file is
// treated as missing.
TEST_F(DocumentOperations, PastedDocumentOfAnUnknownKindShowsItsJob) {
    startWithDocuments({});
    const NodeId second = project("A12", 2);
    manager::CatalogueLayout &layout = catalogue_->documentLayout();
    layout.clearValues();
    layout.setValue(F::VykresC, "20");
    layout.setValue(F::Nazev, "Pasted");
    layout.setValue(F::DruhVykr, "7");
    // Started from a document node: its project is used.
    const NodeId dataTable = tree().firstChild(second);
    ASSERT_TRUE(manager::newDocument(*catalogue_, dialogs(), dataTable, manager::DialogMode::Filled, kExists,
                                     MissingFile));
    EXPECT_TRUE(dialogs().opened().empty());
    const NodeId created = manager::lastCreatedDocument(*catalogue_);
    EXPECT_EQ(tree().label(created), "A12\\A12I20  Pasted");
    EXPECT_EQ(tree().image(created), MissingFile);
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")),
              tableBytes(kDocumentFields, {{"2", "20", "Pasted", "", "7", ""}}));
}

// A "/" in the typed number is refused inside the one open dialog, and the queued Cancel then ends
// it.
TEST_F(DocumentOperations, DrawingNumbersThatCannotBeFileNamesAreRefused) {
    startWithDocuments({});
    const NodeId first = project("A12", 1);
    dialogs().queueOk({{F::VykresC, "1/2"}});
    dialogs().queueCancel();
    EXPECT_FALSE(
        manager::newDocument(*catalogue_, dialogs(), first, manager::DialogMode::New, kExists, MissingFile));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                  cp("\"1/2\" nelze použít ve jménu souboru: obsahuje znak / nebo \\ !")}));
    EXPECT_EQ(dialogs().opened().size(), 1u);

    // Pasted values never saw the dialog: the operation stops.
    catalogue_->documentLayout().setValue(F::VykresC, "..\\x");
    catalogue_->documentLayout().setValue(F::DruhVykr, "1");
    EXPECT_FALSE(manager::newDocument(*catalogue_, dialogs(), first, manager::DialogMode::Filled, kExists,
                                      MissingFile));
    EXPECT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(manager::lastCreatedDocument(*catalogue_), manager::kNoNode);
    EXPECT_TRUE(documentLabels(first).empty());
    EXPECT_EQ(readBytes(path("Project/A12/A12_doc.dbf")), documentsBefore_);
}

} // namespace
} // namespace catalogue_test
