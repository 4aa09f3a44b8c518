/*
 * Drives the opening of tree nodes through the fixture's open(). Each kind of node either starts
 * one external program with an exact argument list and working folder, or starts nothing. Tmp is
 * emptied before cases, so tmpFiles() shows what that opening prepared. Further tests cover the
 * table editor's INI, missing documents created from prototypes or copied from a picked file,
 * declined or failed creation, reuse of compiled menus, start failures, and refusal of unsafe
 * record values before any file is written. A final test covers the database editor's picker.
 */
#include "OpeningFixture.h"

#include "manager/catalogue/CatalogueImage.h"
#include "manager/handoff/TableOpening.h"

#include <functional>

namespace opening_test {
namespace {

namespace ItemCode = manager::ItemCode;
using manager::Image;

// The files a drawing opening leaves in Tmp, in byte order (capitals before lower case), which the
// comparison with tmpFiles() expects. tmp.mnu is the intermediate menu copy.
const std::vector<std::string> kCadTmpFiles = {
    "AcadAcad.lsp", "KolbinIniFile.ini", "Ut14.mnu",    "Ut15.mnu",    "Ut16.mnu",
    "Ut16_1.mnu",   "eqn_pr1.ini",       "eqn_pr2.ini", "eqn_pr3.ini", "tmp.mnu"};
// A workbook leaves only these record hand-off files, with no menus, LISP or launcher INI.
const std::vector<std::string> kRecordFiles = {"eqn_pr1.ini", "eqn_pr2.ini", "eqn_pr3.ini"};

using DocumentOpeningTest = OpeningFixture;

// One node of the tree and what opening it must start.
struct NodeCase {
    std::string description;
    // Called inside the loop, so the node is looked up after the fixture is set up and Tmp is
    // cleared.
    std::function<NodeId()> node;
    std::string program; // empty: nothing is started
    // Compared exactly, order included.
    std::vector<std::string> arguments;
    // Empty where the launch sets no working folder.
    std::string workingFolder;
    // Expected Tmp contents after the opening; empty when nothing is prepared there.
    std::vector<std::string> tmpFiles;
};

TEST_F(DocumentOpeningTest, EveryKindOfNodeStartsItsProgramOrNothing) {
    const std::string working = settings_.pathWorking;
    const auto jobFile = [this](const std::string &name) { return path("Project/J01/" + name).string(); };
    // The table editor reads tables without a code page mark in the build's.
    const auto grido = [this](const std::string &table) {
        return std::vector<std::string>{"--default-code-page",
                                        platform::codePageName(catalogue_->context().codePage()), table};
    };
    // Only the drawing gets the working folder and the CAD Tmp files. The other documents get just
    // their path, with the workbook writing only the record files. Tables go to the table editor
    // with the build's code page named before the table path. The system table's child name keeps
    // a trailing blank, yet Data/Iqn_1.dbf is opened. Roots, jobs, projects, groups and kNoNode
    // start nothing.
    const std::vector<NodeCase> cases = {
        {"drawing",
         [&] { return document("101"); },
         "acad-test",
         {documentPath("J01I101.Dwg"), "/p", "TR"},
         working,
         kCadTmpFiles},
        {"word document",
         [&] { return document("102"); },
         "word-test",
         {documentPath("J01I102.Doc")},
         "",
         {}},
        {"RTF report", [&] { return document("103"); }, "word-test", {documentPath("J01I103.Rtf")}, "", {}},
        {"budget", [&] { return document("104"); }, "calc-test", {documentPath("J01I104.Dbf")}, "", {}},
        {"workbook",
         [&] { return document("105"); },
         "excel-test",
         {documentPath("J01I105.Xls")},
         "",
         kRecordFiles},
        {"device legend",
         [&] { return dataTable(ItemCode::DeviceLegendTable); },
         "grido-test",
         grido(jobFile("J01_a001.dbf")),
         "",
         {}},
        {"pipe legend",
         [&] { return dataTable(ItemCode::OtherDataTable); },
         "grido-test",
         grido(jobFile("J01_p001.dbf")),
         "",
         {}},
        {"system table",
         [&] { return child(systemRoot(), "Iqn_1 "); },
         "grido-test",
         grido(path("Data/Iqn_1.dbf").string()),
         "",
         {}},
        {"legend template",
         [&] { return child(legendRoot(), "_zu_stru"); },
         "grido-test",
         grido(path("Stru/_zu_stru.Cz.dbf").string()),
         "",
         {}},
        {"jobs root", [&] { return tree().root(manager::RootKind::Jobs); }, "", {}, "", {}},
        {"job", [&] { return job(); }, "", {}, "", {}},
        {"project", [&] { return project(); }, "", {}, "", {}},
        {"system tables root", [&] { return systemRoot(); }, "", {}, "", {}},
        {"group of system tables", [&] { return child(systemRoot(), "Skupina"); }, "", {}, "", {}},
        {"legend templates root", [&] { return legendRoot(); }, "", {}, "", {}},
        {"no node", [] { return manager::kNoNode; }, "", {}, "", {}},
    };
    for (const NodeCase &c : cases) {
        SCOPED_TRACE(c.description);
        // Empties Tmp but keeps the folder itself.
        for (const auto &entry : fs::directory_iterator(path("Tmp")))
            fs::remove_all(entry.path());
        launcher_.clear();
        const NodeId node = c.node();
        // A case that must start something needs a real node; otherwise the failure would only
        // show later as a missing request.
        if (!c.program.empty()) {
            ASSERT_NE(node, manager::kNoNode);
        }

        open(node);

        // The streamed front() is evaluated only when the expectation fails, that is, when a
        // message exists.
        EXPECT_TRUE(ui_.messages().empty()) << ui_.messages().front().text;
        EXPECT_EQ(tmpFiles(), c.tmpFiles);
        if (c.program.empty()) {
            EXPECT_TRUE(launcher_.requests().empty());
            continue;
        }
        ASSERT_EQ(launcher_.requests().size(), 1u);
        const platform::LaunchRequest &request = launcher_.requests().front();
        EXPECT_EQ(request.program, c.program);
        EXPECT_EQ(request.arguments, c.arguments);
        EXPECT_EQ(request.workingFolder, c.workingFolder);
    }
}

// Each table-editor opening rewrites Windows/Grido.ini. FileData names the shared data table, and
// FileHelp differs by table kind: _ap_stru.mnu for the device legend, _bo_stru.mnu for the other
// data table.
TEST_F(DocumentOpeningTest, DataTablesTellTheTableEditorTheirAuxiliaryMenu) {
    const std::string ini = path("Windows/Grido.ini").string();
    const std::string data = "FileData=" + path("Data/iqn_data.dbf").string();
    open(dataTable(ItemCode::DeviceLegendTable));
    std::string text = readBytes(ini);
    EXPECT_NE(text.find(data), std::string::npos) << text;
    EXPECT_NE(text.find("FileHelp=" + path("Stru/_ap_stru.mnu").string()), std::string::npos) << text;

    open(dataTable(ItemCode::OtherDataTable));
    text = readBytes(ini);
    EXPECT_NE(text.find(data), std::string::npos) << text;
    EXPECT_NE(text.find("FileHelp=" + path("Stru/_bo_stru.mnu").string()), std::string::npos) << text;
    EXPECT_EQ(launcher_.requests().size(), 2u);
}

// Iqn_2 appears in the tree but Data/Iqn_2.dbf is absent, so one message names the path and no
// program starts.
TEST_F(DocumentOpeningTest, MissingSystemTableIsReportedAndNotOpened) {
    const NodeId group = child(systemRoot(), "Skupina");
    ASSERT_NE(group, manager::kNoNode);
    open(child(group, "Iqn_2"));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, "\nSoubor " + path("Data/Iqn_2.dbf").string() + cp(" nelze otevřít !"));
    EXPECT_TRUE(launcher_.requests().empty());
}

// Answering Yes copies the blank drawing prototype byte for byte and turns the node's image from
// MissingFile to Drawing. The drawing then opens like an existing one, with the document as the
// first argument.
TEST_F(DocumentOpeningTest, MissingDrawingIsCreatedFromItsPrototypeAndOpened) {
    ui_.queueAnswer(platform::Answer::Yes);
    const NodeId node = document("106");
    EXPECT_EQ(tree().image(node), Image::MissingFile);
    open(node);

    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text,
              cp("Výkres ") + documentPath("J01I106.Dwg") + cp(" neexistuje,\nvytvořit prázdný ?"));
    EXPECT_EQ(readBytes(documentPath("J01I106.Dwg")), readBytes(path("System/Vykres/Prazdny.Dwg")));
    EXPECT_EQ(tree().image(node), Image::Drawing);
    ASSERT_EQ(launcher_.requests().size(), 1u);
    EXPECT_EQ(launcher_.requests()[0].program, "acad-test");
    EXPECT_EQ(launcher_.requests()[0].arguments.front(), documentPath("J01I106.Dwg"));
}

// The RTF prototype's placeholders are filled in when it is copied: the expected text appears and
// no %& marker is left.
TEST_F(DocumentOpeningTest, MissingReportIsFilledFromItsRtfPrototype) {
    ui_.queueAnswer(platform::Answer::Yes);
    open(document("107"));

    const std::string report = readBytes(documentPath("J01I107.Rtf"));
    EXPECT_NE(report.find("Skola Pristavba"), std::string::npos) << report;
    EXPECT_EQ(report.find("%&"), std::string::npos) << report;
    EXPECT_EQ(tree().image(document("107")), Image::Document);
    ASSERT_EQ(launcher_.requests().size(), 1u);
    EXPECT_EQ(launcher_.requests()[0].program, "word-test");
    EXPECT_EQ(launcher_.requests()[0].arguments, std::vector<std::string>{documentPath("J01I107.Rtf")});
}

// Beside the copied budget prototype a .had header is written. rfind at position 0 checks only
// that it starts with these seven CR LF lines.
TEST_F(DocumentOpeningTest, NewBudgetGetsTheCalculationHeaderBesideIt) {
    ui_.queueAnswer(platform::Answer::Yes);
    open(document("108"));

    EXPECT_EQ(readBytes(documentPath("J01I108.Dbf")), readBytes(path("System/Rozpocet/Prazdny.Dbf")));
    const std::string header = readBytes(documentPath("J01I108.had"));
    EXPECT_EQ(header.rfind("Skola\r\nPristavba\r\nVytapeni\r\nPrizemi\r\nMesto\r\nZ-7\r\nA-9\r\n", 0), 0u)
        << header;
    EXPECT_EQ(tree().image(document("108")), Image::Budget);
    ASSERT_EQ(launcher_.requests().size(), 1u);
    EXPECT_EQ(launcher_.requests()[0].program, "calc-test");
}

// The answers are No to the first question, Yes to copying another file, then the picked file. The
// dialog offers four file types and starts in the working folder, and the picked file's bytes
// become the document.
TEST_F(DocumentOpeningTest, MissingDocumentCanBeACopyOfAnotherFile) {
    const std::string other = path("elsewhere/model.dwg").string();
    writeBytes(other, "model drawing");
    ui_.queueAnswer(platform::Answer::No);
    ui_.queueAnswer(platform::Answer::Yes);
    ui_.queueOpenFileName(other);
    open(document("106"));

    ASSERT_EQ(ui_.openFileRequests().size(), 1u);
    EXPECT_EQ(ui_.openFileRequests()[0].filter,
              cp("Výkresy AutoCADu (*.dwg) |*.dwg|Soubory rozpočtů (*.dbf) |*.dbf|"
                 "Dokument Rtf (*.rtf) |*.rtf|Dokumenty Wordu (*.doc) |*.doc||"));
    EXPECT_EQ(ui_.openFileRequests()[0].initialPath, settings_.pathWorking);
    // The second message is the question that leads to the file dialog.
    EXPECT_EQ(ui_.messages()[1].text, cp("Použít kopii jiného výkresu ?"));
    EXPECT_EQ(readBytes(documentPath("J01I106.Dwg")), "model drawing");
    EXPECT_EQ(tree().image(document("106")), Image::Drawing);
    EXPECT_EQ(launcher_.requests().size(), 1u);
    EXPECT_TRUE(ui_.unansweredQuestions().empty());
}

// Each refusal path leaves no document, no Tmp files, the MissingFile image and no launch. The
// last message shown tells which path was taken.
TEST_F(DocumentOpeningTest, DecliningOrFailingToCreateOpensNothing) {
    struct Case {
        std::string description;
        std::vector<platform::Answer> answers;
        std::optional<std::string> picked; // the file dialog's answer, when it is shown
        std::string lastMessage;
    };
    const std::string missingPick = path("elsewhere/none.dwg").string();
    const std::vector<Case> cases = {
        {"no and no",
         {platform::Answer::No, platform::Answer::No},
         std::nullopt,
         cp("Použít kopii jiného výkresu ?")},
        {"dialog cancelled",
         {platform::Answer::No, platform::Answer::Yes},
         std::nullopt,
         cp("Použít kopii jiného výkresu ?")},
        {"copy fails",
         {platform::Answer::No, platform::Answer::Yes},
         missingPick,
         cp("Nelze kopírovat soubor ") + documentPath("J01I106.Dwg") + " !"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        ui_.clearRecords();
        for (platform::Answer answer : c.answers)
            ui_.queueAnswer(answer);
        // The dialog answer is queued only when copying was accepted. nullopt cancels the dialog,
        // and a nonexistent pick makes the copy fail with the target named.
        if (c.answers.back() == platform::Answer::Yes) ui_.queueOpenFileName(c.picked);
        open(document("106"));

        EXPECT_EQ(ui_.messages().back().text, c.lastMessage);
        EXPECT_TRUE(ui_.unansweredQuestions().empty());
        EXPECT_FALSE(fs::exists(documentPath("J01I106.Dwg")));
        EXPECT_TRUE(tmpFiles().empty());
        EXPECT_EQ(tree().image(document("106")), Image::MissingFile);
        EXPECT_TRUE(launcher_.requests().empty());
    }
}

TEST_F(DocumentOpeningTest, SecondOpeningKeepsCompiledMenusAndRewritesTheRest) {
    open(document("101"));
    ASSERT_EQ(tmpFiles(), kCadTmpFiles);
    // The CAD program compiles the menus into ".mns" files; from then on
    // the menus stay as they are.
    for (const char *variant : {"14", "15", "16", "16_1"}) {
        writeBytes(path(std::string("Tmp/Ut") + variant + ".mns"), "compiled");
    }
    std::vector<std::string> written = kCadTmpFiles;
    // Reached from Tmp through ../Working, so the same loop can write and read it.
    written.push_back("../Working/J01/acad.pgp"); // the command aliases beside the drawings
    for (const std::string &name : written)
        writeBytes(path("Tmp/" + name), "old");

    open(document("101"));

    for (const std::string &name : written) {
        SCOPED_TRACE(name);
        const bool menu = name.find(".mnu") != std::string::npos;
        // After the second opening only the .mnu files still hold "old", so every other file was
        // rewritten.
        EXPECT_EQ(readBytes(path("Tmp/" + name)) == "old", menu);
    }
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(launcher_.requests().size(), 2u);
}

// In each case the files are already prepared when the start fails, the same single message
// appears, and the launcher sees a request only for a recognised flavour.
TEST_F(DocumentOpeningTest, CadThatCannotStartIsReported) {
    struct Case {
        std::string description;
        std::string flavour;
        bool launcherSucceeds;
        std::size_t requests;
    };
    const std::vector<Case> cases = {
        {"launcher fails", "AUTOCAD", false, 1},
        {"flavour in other letter case", "IntelliCAD", true, 0},
        {"no flavour", "", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        ui_.clearRecords();
        launcher_.clear();
        settings_.cadFlavour = c.flavour;
        launcher_.setSucceeds(c.launcherSucceeds);
        open(document("101"));
        ASSERT_EQ(ui_.messages().size(), 1u);
        EXPECT_EQ(ui_.messages()[0].text, cp("Chyba spuštění AutoCADu"));
        EXPECT_EQ(launcher_.requests().size(), c.requests);
        // Everything was prepared before the start failed.
        EXPECT_TRUE(fs::exists(path("Tmp/KolbinIniFile.ini")));
        EXPECT_TRUE(fs::exists(path("Tmp/AcadAcad.lsp")));
    }
}

// For programs other than CAD, the failure message is the program followed by its quoted argument,
// like a command line.
TEST_F(DocumentOpeningTest, OtherProgramThatCannotStartShowsItsCommandLine) {
    launcher_.setSucceeds(false);
    open(document("102"));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, "word-test \"" + documentPath("J01I102.Doc") + "\"");
}

TEST_F(DocumentOpeningTest, UnsafeDrawingNumberIsRefusedBeforeAnyFileIsWritten) {
    // Each number holds a parent step, a drive prefix or a backslash that could make the drawing
    // path leave the job folder.
    for (const std::string number : {"../evil", "C:x", "a\\b"}) {
        SCOPED_TRACE(number);
        ui_.clearRecords();
        const NodeId node = document("106");
        std::string record = *tree().record(node);
        std::string field = number;
        // Padding to the field's width of 10 keeps the record's length and the following fields in
        // place.
        field.resize(10, ' ');
        record.replace(4, 10, field); // VYKRES_C follows the flag and PROJEKT
        tree().setRecord(node, record);
        // Unqueued questions are answered Yes, so the missing drawing would be created if the
        // number were not refused first.
        ui_.acceptUnscripted(true);

        open(node);

        ASSERT_EQ(ui_.messages().size(), 1u);
        EXPECT_EQ(ui_.messages()[0].icon, platform::MessageIcon::Exclamation);
        EXPECT_NE(ui_.messages()[0].text.find(number), std::string::npos);
        EXPECT_TRUE(tmpFiles().empty());
        EXPECT_TRUE(launcher_.requests().empty());
        EXPECT_FALSE(fs::exists(path("Working/evil.Dwg")));
        EXPECT_FALSE(fs::exists(path("Working/J01/acad.pgp")));
    }
}

TEST_F(DocumentOpeningTest, UnsafeDocumentKindValuesAreRefusedBeforeAnyFileIsWritten) {
    // Fields of the document-kind list: CISLO NAZEV EXT MODUL PROGRAM MENU PROTOTYP.
    struct Case {
        std::string description;
        std::size_t field;
        std::string value;
        std::string number; // the document opened: 101 exists, 106 is missing
    };
    // Each value holds a separator, a parent step or a drive prefix. Drawing 101 exists and 106 is
    // missing, so the prototype cases reach the creation path.
    const std::vector<Case> cases = {
        {"extension", 2, "D/g", "101"},
        {"module of a drawing", 3, "../Vykres", "101"},
        {"menu", 5, "..", "101"},
        {"module of a prototype", 3, "..\\Vykres", "106"},
        {"prototype", 6, "C:Prazdny", "106"},
    };
    const manager::CatalogueLayout layout = catalogue_->kinds().layout();
    const auto records = catalogue_->kinds().records();
    ui_.acceptUnscripted(true); // a question about creating the file is answered Yes
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description);
        ui_.clearRecords();
        auto changed = records;
        // Both of the first two kinds get the value, so it is met whichever kind the opened
        // document uses.
        changed[0][c.field] = c.value; // kind 1, the drawing
        changed[1][c.field] = c.value; // kind 2
        catalogue_->kinds().assign(layout, changed);
        const NodeId node = document(c.number);
        ASSERT_NE(node, manager::kNoNode);

        open(node);

        ASSERT_FALSE(ui_.messages().empty());
        // The refusal message quotes the offending value.
        EXPECT_NE(ui_.messages().back().text.find(c.value), std::string::npos) << ui_.messages().back().text;
        EXPECT_EQ(ui_.messages().back().icon, platform::MessageIcon::Exclamation);
        EXPECT_TRUE(tmpFiles().empty());
        EXPECT_FALSE(fs::exists(documentPath("J01I106.Dwg")));
        EXPECT_FALSE(fs::exists(path("Working/J01/acad.pgp")));
        EXPECT_TRUE(launcher_.requests().empty());
    }
}

TEST_F(DocumentOpeningTest, DatabaseEditorOpensThePickedTable) {
    ui_.queueOpenFileName(std::nullopt);
    // A cancelled picker returns false and starts nothing.
    EXPECT_FALSE(manager::openPickedTable(*catalogue_));
    EXPECT_TRUE(launcher_.requests().empty());

    // A path with blanks, a semicolon and quotes must arrive whole as the last argument, after the
    // code-page option.
    const std::string picked = path("Data/with blank; \"quoted\".dbf").string();
    ui_.queueOpenFileName(picked);
    EXPECT_TRUE(manager::openPickedTable(*catalogue_));

    // Two dialogs were shown, and the second is the one that returned the path.
    ASSERT_EQ(ui_.openFileRequests().size(), 2u);
    EXPECT_EQ(ui_.openFileRequests()[1].filter, "Database (*.dbf) |*.dbf||");
    EXPECT_EQ(ui_.openFileRequests()[1].initialPath, settings_.pathData);
    ASSERT_EQ(launcher_.requests().size(), 1u);
    EXPECT_EQ(launcher_.requests()[0].program, "grido-test");
    EXPECT_EQ(launcher_.requests()[0].arguments,
              (std::vector<std::string>{"--default-code-page",
                                        platform::codePageName(catalogue_->context().codePage()), picked}));
}

} // namespace
} // namespace opening_test
