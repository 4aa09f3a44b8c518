/*
 * Checks how a document is handed to an external program. startDocumentProgram picks the program
 * by name regardless of letter case and passes the document as its only argument; only for excel
 * does it also write the eqn_pr*.ini hand-off files. A failed start shows the command line in a
 * message. The table editor start writes Grido.ini in the Windows folder first, and
 * writePalkoHeader writes job and project fields to a .had file beside the given path.
 */
#include "manager/handoff/ProgramStart.h"
#include "manager/handoff/PalkoHeader.h"

#include "HandoffFixture.h"
#include "platform/IniFile.h"

namespace {

class ProgramStartTest : public HandoffFixture {
protected:
    // Three equal five-field layouts serve as the job, project and document layouts; only the
    // document record is filled, with D1 to D5.
    ProgramStartTest() {
        settings_.pathDocedit = "Winword.exe";
        settings_.excel = "Excel.exe";
        settings_.pathCalc = path("Suite/Arvik/Tarvik.exe");
        settings_.databaseEditor = path("Suite/All/Grido.exe");
        const dbf::DbfTable table = layout({{"A", 4}, {"B", 4}, {"C", 4}, {"D", 4}, {"E", 4}});
        layouts = {table, table, table};
        context.documentRecord = record(table, {"D1", "D2", "D3", "D4", "D5"});
    }

    manager::RecordLayouts layouts;
    manager::DocumentContext context{"_A1", 7, "101", "3", "", "", ""};
};

TEST_F(ProgramStartTest, DocumentProgramsByKindIgnoringLetterCase) {
    const std::string doc = path("Suite/Working/_A1/my report.doc");
    struct Case {
        const char *program;
        std::string started; // empty: nothing starts
        bool handoffFiles;
    };
    const Case cases[] = {
        {"docedit", "Winword.exe", false},
        {"DocEdit", "Winword.exe", false},
        {"palko", path("Suite/Arvik/Tarvik.exe"), false},
        {"excel", "Excel.exe", true},
        {"EXCEL", "Excel.exe", true},
        {"acad", "", false},
        {"other", "", false},
    };
    for (const Case &c : cases) {
        launcher_.clear();
        // Removed before each case, so its presence shows what this case alone wrote.
        std::filesystem::remove(root_ / "Suite/Tmp/eqn_pr3.ini");
        const bool started = manager::startDocumentProgram(context_, c.program, doc, layouts, context);
        EXPECT_EQ(started, !c.started.empty()) << c.program;
        // Only excel writes the hand-off files. palko starts the pathCalc program, while acad and
        // unknown names start nothing and return false.
        EXPECT_EQ(exists("Suite/Tmp/eqn_pr3.ini"), c.handoffFiles) << c.program;
        if (c.started.empty()) {
            EXPECT_TRUE(launcher_.requests().empty()) << c.program;
            continue;
        }
        ASSERT_EQ(launcher_.requests().size(), 1u) << c.program;
        EXPECT_EQ(launcher_.requests()[0].program, c.started);
        // The path, blank included, is passed whole as the single argument, without quotes.
        EXPECT_EQ(launcher_.requests()[0].arguments, std::vector<std::string>{doc});
    }
    EXPECT_TRUE(ui_.messages().empty());
}

// The message shows the command line with the document in double quotes,
// Excel's with a blank after it.
TEST_F(ProgramStartTest, AProgramThatDoesNotStartShowsItsCommandLine) {
    // Every launch now fails, so each start gives exactly one message.
    launcher_.setSucceeds(false);
    const std::string doc = path("Suite/Working/_A1/my report.xls");
    const struct {
        const char *program;
        std::string message;
    } cases[] = {{"excel", "Excel.exe \"" + doc + "\" "},
                 {"docedit", "Winword.exe \"" + doc + "\""},
                 {"palko", path("Suite/Arvik/Tarvik.exe") + " \"" + doc + "\""}};
    for (const auto &c : cases) {
        ui_.clearRecords();
        EXPECT_FALSE(manager::startDocumentProgram(context_, c.program, doc, layouts, context));
        ASSERT_EQ(ui_.messages().size(), 1u);
        EXPECT_EQ(ui_.messages()[0].text, c.message);
        EXPECT_EQ(ui_.messages()[0].title, "DBF_UTIL chyba:");
    }
    // excel wrote eqn_pr1.ini before its failed start, and nothing removes it.
    EXPECT_TRUE(exists("Suite/Tmp/eqn_pr1.ini")); // the hand-off files stay

    // The table editor's start is not reported.
    ui_.clearRecords();
    // The launcher still fails here, yet the table editor start shows no message.
    manager::startTableEditorForDataTable(context_, path("Suite/Project/_A1/_A1_a007.dbf"),
                                          manager::DataTableRole::DeviceLegend);
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ProgramStartTest, TableEditorSettingsChooseTheAuxiliaryMenu) {
    std::filesystem::create_directories(root_ / "Windows");
    // FileHelp is replaced in place, Own is kept, and the missing FileData is appended at the end,
    // all with \r\n line ends.
    writeFile("Windows/Grido.ini", "[grido]\r\nFileHelp=old\r\nOwn=kept\r\n");
    const std::string table = path("Suite/Project/_A1/_A1_p007.dbf");
    // OtherTable picks _bo_stru.mnu from the structure folder; DeviceLegend picks _ap_stru.mnu, as
    // checked below.
    manager::startTableEditorForDataTable(context_, table, manager::DataTableRole::OtherTable);
    EXPECT_EQ(readFile("Windows/Grido.ini"),
              "[grido]\r\nFileHelp=" + path("Suite/Stru/_bo_stru.mnu") +
                  "\r\nOwn=kept\r\nFileData=" + path("Suite/Data/iqn_data.dbf") + "\r\n");
    ASSERT_EQ(launcher_.requests().size(), 1u);
    EXPECT_EQ(launcher_.requests()[0].program, path("Suite/All/Grido.exe"));
    // The table editor reads tables without a code page mark in the build's.
    EXPECT_EQ(
        launcher_.requests()[0].arguments,
        (std::vector<std::string>{"--default-code-page", platform::codePageName(fs_.codePage()), table}));

    // writeGridoSettings rewrites the file without starting anything.
    ASSERT_TRUE(
        manager::writeGridoSettings(fs_, settings_, path("Windows"), manager::DataTableRole::DeviceLegend));
    EXPECT_EQ(platform::IniFile::readValue(fs_, path("Windows/Grido.ini"), "grido", "FileHelp"),
              path("Suite/Stru/_ap_stru.mnu"));
    EXPECT_EQ(platform::IniFile::readValue(fs_, path("Windows/Grido.ini"), "grido", "FileData"),
              path("Suite/Data/iqn_data.dbf"));
}

TEST_F(ProgramStartTest, PalkoHeaderHasTwentyTwoLines) {
    // Several values carry trailing blanks that must not reach the header.
    const dbf::DbfTable job = filled(layout({{"KOD", 3},
                                             {"NAZEV_1", 20},
                                             {"NAZEV_2", 20},
                                             {"INVESTOR", 20},
                                             {"ZAK_CISLO", 10},
                                             {"ARCH_CISLO", 10}}),
                                     {"_A1", "\x8akola  ", "Brno", "M\xecsto", "Z12  ", "A34"});
    const dbf::DbfTable project =
        filled(layout({{"CISLO", 3}, {"NAZEV_1", 20}, {"NAZEV_2", 20}, {"PROJEKTANT", 20}, {"KONTROLA", 20}}),
               {"7", "Vyt\xe1p\xec\xed", "", "Nov\xe1k ", "Dvo\xf8\xe1k"});
    ASSERT_TRUE(manager::writePalkoHeader(context_, path("Suite/Working/_A1/_A1I5.v1.pal"), job, project));
    // First come job NAZEV_1 and NAZEV_2, project NAZEV_1 and NAZEV_2 (empty here), INVESTOR,
    // ZAK_CISLO and ARCH_CISLO. KOD and CISLO are not written. Then come 12 empty lines,
    // PROJEKTANT, KONTROLA and a final empty line, for 7 + 12 + 3 = 22 lines.
    std::string expected = "\x8akola\r\nBrno\r\nVyt\xe1p\xec\xed\r\n\r\nM\xecsto\r\nZ12\r\nA34\r\n";
    for (int i = 0; i < 12; ++i)
        expected += "\r\n";
    expected += "Nov\xe1k\r\nDvo\xf8\xe1k\r\n\r\n";
    // The header goes beside the .pal file, with its last extension replaced by .had.
    EXPECT_EQ(readFile("Suite/Working/_A1/_A1I5.v1.had"), expected);

    // With no extension, .had is appended; the dot in the folder name is not taken for one.
    EXPECT_EQ(manager::palkoHeaderPath("/a.b/doc"), "/a.b/doc.had");
    // A missing folder fails with exactly one message naming the .had file.
    EXPECT_FALSE(manager::writePalkoHeader(context_, path("nowhere/x.pal"), job, project));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, "\nSoubor " + path("nowhere/x.had") + " nelze otev\xf8\xedt !");
}

} // namespace
