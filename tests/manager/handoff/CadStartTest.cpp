/*
 * Exercises how a drawing's CAD start is prepared and launched. prepareCadStart fills menu, LISP,
 * command-alias, record hand-off and launcher INI files from templates into the suite's Tmp and
 * working folders, and startCad passes the resulting request to the recording launcher. The
 * fixture gives the job, project and document records one shared six-field layout and installs
 * template menus. Each test adjusts settings, the document kind or files and then calls prepare().
 * The tests check file contents, what a second preparation leaves alone, failure messages, how the
 * flavour picks the program, and how configuration text is split into arguments.
 */
#include "manager/handoff/CadStart.h"

#include "manager/handoff/CommandArguments.h"

#include "HandoffFixture.h"
#include "platform/testing/FaultPlan.h"
#include "platform/testing/RecordingLauncher.h"

namespace {

using manager::CadDocumentKind;

// Sets the CAD version to "15" and gives all three record layouts the same table of six four-wide
// fields A to F. Each record supplies five values, so field F stays unfilled.
class CadStartFixture : public HandoffFixture {
protected:
    explicit CadStartFixture(manager::Language language = manager::Language::Cz) : HandoffFixture(language) {
        settings_.autocadVersion = "15";
        const dbf::DbfTable table = layout({{"A", 4}, {"B", 4}, {"C", 4}, {"D", 4}, {"E", 4}, {"F", 4}});
        layouts = {table, table, table};
        context.jobRecord = record(table, {"J1", "J2", "J3", "J4", "J5"});
        context.projectRecord = record(table, {"P1", "P2", "P3", "P4", "P5"});
        context.documentRecord = record(table, {"D1", "D2", "D3", "D4", "D5"});
    }

    // Version 14 never takes the suffix, while 15, 16 and 16_1 do. With "_En" the templates are
    // aall14.mnu, aall15_En.mnu, aall16_En.mnu and aall16_1_En.mnu. The module menu and the LISP
    // template hold %&name% and %$name% placeholders that preparation must replace.
    void installMenus(const std::string &suffix = "") {
        for (const char *version : {"14", "15", "16", "16_1"}) {
            const std::string own = std::string(version) == "14" ? "" : suffix;
            writeFile("Suite/all/aall" + std::string(version) + own + ".mnu",
                      "***MENUGROUP=ALL" + std::string(version) + "\r\n");
        }
        writeFile("Suite/all/aall.mnu", "***MENUGROUP=ALL\r\n");
        writeFile("Suite/all/aall.pgp", "L, *LINE\r\n");
        writeFile("Suite/EQN/Ut15_16" + suffix + ".mnu",
                  "; module menu\r\n[Legenda]^C^C(eqn \"%&filedev%\" \"%$drawings%\")\r\n");
        writeFile("Suite/EQN/AcadIcad.lsp", "(setq job \"%&kodakce%\")\r\n(load \"%$tmp%/eqn.lsp\")\r\n");
    }

    // Always prepares the same drawing, _A1/_A1I101.dwg under Suite/Working, with the fixture's
    // current layouts, context and kind, so tests change only those members between calls.
    manager::CadStartPreparation prepare() {
        return manager::prepareCadStart(context_, layouts, context, kind,
                                        path("Suite/Working/_A1/_A1I101.dwg"));
    }

    manager::RecordLayouts layouts;
    // The job code "_A1" and project number 7 show up in the written files. Together they give the
    // job table name _A1_a007.dbf, "_A1" fills %&kodakce%, and 7 fills %&cisloproj% in the
    // kind-four menu.
    manager::DocumentContext context{"_A1", 7, "101", "3", "", "", ""};
    // Module "EQN" selects the Suite/EQN templates, "Ut" prefixes the built menus (Ut14.mnu and
    // the rest), and kind 1 does not ask for the Ails menu.
    CadDocumentKind kind{"EQN", "Ut", 1};
};

TEST_F(CadStartFixture, WritesEveryFileTheAddOnReads) {
    installMenus();
    const auto result = prepare();
    ASSERT_TRUE(result.ready);
    EXPECT_TRUE(ui_.messages().empty());

    // Each version menu is the common ALL header followed by the module menu. In it %&filedev%
    // becomes the job's table name and %$drawings% becomes the job's working folder.
    const std::string moduleLine =
        "[Legenda]^C^C(eqn \"_A1_a007.dbf\" \"" + path("Suite/Working/_A1") + "\")\r\n";
    EXPECT_EQ(readFile("Suite/Tmp/Ut14.mnu"), "***MENUGROUP=ALL14\r\n" + moduleLine);
    EXPECT_EQ(readFile("Suite/Tmp/Ut15.mnu"), "***MENUGROUP=ALL15\r\n" + moduleLine);
    EXPECT_EQ(readFile("Suite/Tmp/Ut16.mnu"), "***MENUGROUP=ALL16\r\n" + moduleLine);
    EXPECT_EQ(readFile("Suite/Tmp/Ut16_1.mnu"), "***MENUGROUP=ALL16_1\r\n" + moduleLine);
    // %$tmp% is replaced by the Tmp folder. With the fixture's settings only the AcadAcad.lsp
    // script is written, as the next check confirms.
    EXPECT_EQ(readFile("Suite/Tmp/AcadAcad.lsp"),
              "(setq job \"_A1\")\r\n(load \"" + path("Suite/Tmp") + "/eqn.lsp\")\r\n");
    EXPECT_FALSE(exists("Suite/Tmp/IcadIcad.lsp"));
    // The command aliases from aall.pgp are copied beside the drawings, into the job's working
    // folder.
    EXPECT_EQ(readFile("Suite/Working/_A1/acad.pgp"), "L, *LINE\r\n");
    // The document record's hand-off file starts with an empty line and then carries D2 to D5, so
    // the record's first value D1 is not written into it.
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr3.ini"), "\r\nD2\r\nD3\r\nD4\r\nD5\r\n");

    const std::string s = path("Suite"), t = path("Suite/Tmp");
    // The INI gets both launcher sections. ACAD names the version-15 application because
    // autocadVersion is "15". The From/To keys name where each menu and startup script comes from
    // and the name it is loaded under.
    EXPECT_EQ(readFile("Suite/Tmp/KolbinIniFile.ini"),
              "[RunIcad]\r\nICAD=\r\nICADUsed=\r\nRetry=1\r\nOLEDialogs=1\r\nTimeOut=10000\r\nMDI=1\r\n"
              "Profile=TresslaRuvane\r\nMenuFrom=" +
                  s + "/EQN/Icad/EQNIn.icm\r\nMenuTo=" + t +
                  "/Icad.icm\r\n"
                  "StartupLispScriptFrom=" +
                  t + "/IcadIcad.lsp\r\nStartupLispScriptTo=" + t +
                  "/Icad.lsp\r\n"
                  "StartupLispScriptCommand=\r\n"
                  "[RunAcad]\r\nACAD=AutoCAD.Application.15\r\nACADUsed=\r\nRetry=1\r\nOLEDialogs=1\r\n"
                  "TimeOut=10000\r\nMDI=1\r\nProfile=TresslaRuvane\r\nSupportPath=" +
                  s +
                  "/Bmp\r\n"
                  "StartupLispScriptFrom=" +
                  t + "/AcadAcad.lsp\r\nStartupLispScriptTo=" + t +
                  "/Acad.lsp\r\n"
                  "StartupLispScriptCommand=\r\n");

    // The request has the document as its only argument and the working folder as its folder, and
    // startCad hands it to the launcher exactly once.
    ASSERT_TRUE(result.request);
    EXPECT_EQ(result.request->program, "Acad.exe");
    EXPECT_EQ(result.request->arguments, std::vector<std::string>{path("Suite/Working/_A1/_A1I101.dwg")});
    EXPECT_EQ(result.request->workingFolder, path("Suite/Working"));
    EXPECT_TRUE(manager::startCad(context_, result.request));
    EXPECT_EQ(launcher_.requests().size(), 1u);
}

// An existing INI is edited rather than replaced, and a stale ACAD value is cleared when the
// configured version is "14".
TEST_F(CadStartFixture, LauncherIniKeepsOtherKeysAndLeavesAcadEmptyForOtherVersions) {
    installMenus();
    settings_.autocadVersion = "14";
    writeFile("Suite/Tmp/KolbinIniFile.ini", "[RunAcad]\r\nACAD=AutoCAD.Application.16\r\nOwn=kept\r\n");
    ASSERT_TRUE(prepare().ready);
    const std::string ini = readFile("Suite/Tmp/KolbinIniFile.ini");
    // Keys are updated in place: ACAD keeps its position, the unknown key Own stays where it was,
    // and missing keys such as ACADUsed are appended after it.
    EXPECT_EQ(ini.find("[RunAcad]\r\nACAD=\r\nOwn=kept\r\nACADUsed=\r\n"), 0u) << ini;
    EXPECT_NE(ini.find("[RunIcad]\r\nICAD=\r\n"), std::string::npos);
}

TEST_F(CadStartFixture, SecondOpeningKeepsCompiledMenusAndRewritesTheRest) {
    installMenus();
    ASSERT_TRUE(prepare().ready);
    const std::string firstMenu = readFile("Suite/Tmp/Ut15.mnu");
    for (const char *name : {"Ut14.mns", "Ut15.mns", "Ut16.mns", "Ut16_1.mns"})
        writeFile("Suite/Tmp/" + std::string(name), "compiled");

    // Another job: had the menus been rebuilt they would name its tables.
    context.jobCode = "XYZ";
    // Creates the new job's working folder, where acad.pgp is expected to be copied afterwards.
    std::filesystem::create_directories(root_ / "Suite/Working/XYZ");
    context.documentRecord = record(layouts.document, {"E1", "E2"});
    // Emptying the INI proves it is written again and not kept as it was.
    writeFile("Suite/Tmp/KolbinIniFile.ini", "");
    const auto second = prepare();
    ASSERT_TRUE(second.ready);
    EXPECT_EQ(readFile("Suite/Tmp/Ut15.mnu"), firstMenu);
    // writtenFiles lists what the second preparation wrote, and no menu may be among them.
    for (const std::string &written : second.writtenFiles)
        EXPECT_EQ(written.find(".mnu"), std::string::npos) << written;
    EXPECT_EQ(readFile("Suite/Tmp/AcadAcad.lsp").substr(0, 17), "(setq job \"XYZ\")\r");
    // The new document record has only two values, so the file holds an empty line, E2 and then
    // three empty lines in place of D3 to D5.
    EXPECT_EQ(readFile("Suite/Tmp/eqn_pr3.ini"), "\r\nE2\r\n\r\n\r\n\r\n");
    EXPECT_EQ(readFile("Suite/Working/XYZ/acad.pgp"), "L, *LINE\r\n");
    EXPECT_NE(readFile("Suite/Tmp/KolbinIniFile.ini").find("[RunAcad]"), std::string::npos);
}

TEST_F(CadStartFixture, AilsMenuOnlyForKindFourWhenItsSourceExists) {
    installMenus();
    // Kind four asks for the Ails menu, but a missing Suite/Ails/Ails.mnu is not an error and no
    // Ails.mnu is built.
    kind.kind = 4;
    ASSERT_TRUE(prepare().ready); // no Ails source: opens normally
    EXPECT_FALSE(exists("Suite/Tmp/Ails.mnu"));

    writeFile("Suite/Ails/Ails.mnu", "[Ails]%&cisloproj%\n");
    ASSERT_TRUE(prepare().ready);
    // The built menu gets the common ALL header and %&cisloproj% becomes the project number 7. The
    // source's bare \n line end comes out as \r\n.
    EXPECT_EQ(readFile("Suite/Tmp/Ails.mnu"), "***MENUGROUP=ALL\r\n[Ails]7\r\n");

    // A compiled Ails.mns freezes Ails.mnu, so the changed source is ignored on the next
    // preparation.
    writeFile("Suite/Tmp/Ails.mns", "compiled");
    writeFile("Suite/Ails/Ails.mnu", "[Changed]\n");
    ASSERT_TRUE(prepare().ready);
    EXPECT_EQ(readFile("Suite/Tmp/Ails.mnu"), "***MENUGROUP=ALL\r\n[Ails]7\r\n");
}

// Each case first recreates Tmp and the templates so that cases cannot see each other's output,
// then breaks one input. A failure must show exactly the listed messages, all under the same
// title, and must write neither the launcher INI nor the first record file.
TEST_F(CadStartFixture, FailuresStopBeforeAnythingStarts) {
    struct Case {
        const char *what;
        std::function<void()> breakIt;
        std::vector<std::string> messages;
    };
    const std::string t = path("Suite/Tmp");
    // The missing-template message names the source and tmp.mnu, so menus pass through tmp.mnu. An
    // undefined keyword gives two messages: one naming the keyword nic and tmp.mnu, then one
    // naming Ut14.mnu.
    const Case cases[] = {
        {"missing common menu",
         [this] { std::filesystem::remove(root_ / "Suite/all/aall14.mnu"); },
         {"Nelze kop\xedrovat " + path("Suite/all/aall14.mnu") + " do " + t + "/tmp.mnu !"}},
        {"undefined keyword in a menu",
         [this] { writeFile("Suite/EQN/Ut15_16.mnu", "%#nic%\n"); },
         {"Kl\xed\xe8ov\xe9 slovo nic v souboru " + t + "/tmp.mnu nedefinov\xe1no !",
          "Nelze zkompilovat soubor " + t + "/Ut14.mnu !"}},
        {"LISP template missing",
         [this] { std::filesystem::remove(root_ / "Suite/EQN/AcadIcad.lsp"); },
         {"Nelze zkop\xedrovat soubor acad.lsp !"}},
    };
    for (const Case &c : cases) {
        std::filesystem::remove_all(root_ / "Suite/Tmp");
        std::filesystem::create_directories(root_ / "Suite/Tmp");
        installMenus();
        c.breakIt();
        ui_.clearRecords();
        const auto result = prepare();
        EXPECT_FALSE(result.ready) << c.what;
        EXPECT_FALSE(exists("Suite/Tmp/KolbinIniFile.ini")) << c.what;
        EXPECT_FALSE(exists("Suite/Tmp/eqn_pr1.ini")) << c.what;
        ASSERT_EQ(ui_.messages().size(), c.messages.size()) << c.what;
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(ui_.messages()[i].text, c.messages[i]) << c.what;
            EXPECT_EQ(ui_.messages()[i].title, "DBF_UTIL chyba:") << c.what;
        }
    }
}

// A record hand-off file or the launcher's INI file that cannot be written
// would leave the add-on reading the previous document's: told with the
// reason, and nothing starts.
TEST_F(CadStartFixture, AHandOffFileThatCannotBeWrittenStopsTheStart) {
    installMenus();
    // The last four files put in place (renamed over their old ones) are
    // eqn_pr1.ini, eqn_pr2.ini, eqn_pr3.ini and KolbinIniFile.ini.
    const std::string t = path("Suite/Tmp");
    const char *names[] = {"eqn_pr1.ini", "eqn_pr2.ini", "eqn_pr3.ini", "KolbinIniFile.ini"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        ui_.clearRecords();
        // A FaultPlan built without a fault only counts filesystem calls, so this clean run
        // measures how many renames a full preparation makes.
        platform::FaultPlan counting;
        ASSERT_TRUE(prepare().ready);
        // The last four renames place the four files in names, and the plan counts from 1, so
        // count minus 3 plus i picks file i. For example, with 20 renames, i = 0 fails rename 17
        // (eqn_pr1.ini) and i = 3 fails rename 20 (the INI).
        const int rename = counting.calls(platform::FsCall::Rename) - 3 + i;
        manager::CadStartPreparation result;
        {
            // The fault applies only while plan is in scope, so the next iteration's counting run
            // succeeds.
            platform::FaultPlan plan(platform::FsCall::Rename, rename);
            result = prepare();
        }
        EXPECT_FALSE(result.ready);
        ASSERT_EQ(ui_.messages().size(), 1u);
        EXPECT_EQ(ui_.messages()[0].text,
                  "\nSoubor " + t + "/" + names[i] +
                      " nelze otev\xf8\xedt v re\x9eimu w !\nZ\xe1pis se nezda\xf8il: "
                      "p\xf8\xedstup byl odep\xf8\x65n.");
    }
}

TEST_F(CadStartFixture, CadFlavourChoosesTheProgramExactly) {
    installMenus();
    // icadCfg is split into arguments that follow the document. acadCfg is empty, so the Acad
    // request carries the document alone.
    settings_.icadCfg = "/p \"Tressla Ruvane\"";
    settings_.acadCfg = "";
    struct Case {
        const char *flavour;
        std::optional<std::string> program;
        const char *lisp;
    };
    // Only the exact upper-case flavours start a program. Any other spelling, or an empty flavour,
    // still prepares the files with the Acad script, but startCad returns false, shows one error
    // and launches nothing.
    const Case cases[] = {
        {"INTELLICAD", "RunIcad.exe", "IcadIcad.lsp"},
        {"AUTOCAD", "Acad.exe", "AcadAcad.lsp"},
        {"IntelliCad", std::nullopt, "AcadAcad.lsp"},
        {"autocad", std::nullopt, "AcadAcad.lsp"},
        {"", std::nullopt, "AcadAcad.lsp"},
    };
    for (const Case &c : cases) {
        settings_.cadFlavour = c.flavour;
        // Removing the expected script first proves that each run wrote it anew.
        std::filesystem::remove(root_ / "Suite/Tmp" / c.lisp);
        ui_.clearRecords();
        launcher_.clear();
        const auto result = prepare();
        ASSERT_TRUE(result.ready) << c.flavour;
        EXPECT_TRUE(exists("Suite/Tmp/" + std::string(c.lisp))) << c.flavour;
        EXPECT_EQ(manager::startCad(context_, result.request), c.program.has_value()) << c.flavour;
        if (c.program) {
            ASSERT_EQ(launcher_.requests().size(), 1u);
            EXPECT_EQ(launcher_.requests()[0].program, *c.program);
            EXPECT_TRUE(ui_.messages().empty());
        } else {
            EXPECT_TRUE(launcher_.requests().empty()) << c.flavour;
            ASSERT_EQ(ui_.messages().size(), 1u) << c.flavour;
            EXPECT_EQ(ui_.messages()[0].text, "Chyba spu\x9at\xecn\xed AutoCADu");
        }
    }
    // The quoted profile in icadCfg stays one argument, with its quotes removed.
    settings_.cadFlavour = "INTELLICAD";
    EXPECT_EQ(manager::cadLaunchRequest(settings_, "d")->arguments,
              (std::vector<std::string>{"d", "/p", "Tressla Ruvane"}));
}

// A launcher failure makes startCad return false and show one exclamation message.
TEST_F(CadStartFixture, ALauncherThatFailsShowsTheStartError) {
    launcher_.setSucceeds(false);
    EXPECT_FALSE(manager::startCad(context_, manager::cadLaunchRequest(settings_, "x.dwg")));
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].icon, platform::MessageIcon::Exclamation);
}

// The document path stays a single argument despite its blanks, quotes and semicolon. The
// configuration's double blank yields no empty argument, and the working folder comes from
// pathWorking.
TEST(CadLaunchRequest, DocumentPathStaysOneArgument) {
    manager::Settings settings;
    settings.cadFlavour = "AUTOCAD";
    settings.pathAcad = "/opt/cad/acad";
    settings.acadCfg = "/nologo  /p \"My Profile\" C:\\x\\y.cfg";
    settings.pathWorking = "/w";
    const std::string document = "/w/_A1/a \"quoted\" b; rm -rf x.dwg";
    platform::RecordingLauncher launcher;
    const auto request = manager::cadLaunchRequest(settings, document);
    ASSERT_TRUE(request);
    launcher.start(*request);
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(launcher.requests()[0].arguments,
              (std::vector<std::string>{document, "/nologo", "/p", "My Profile", "C:\\x\\y.cfg"}));
    EXPECT_EQ(launcher.requests()[0].workingFolder, "/w");
}

// Blanks and tabs separate arguments, and quotes group text and join it with adjacent characters.
// An empty quote pair gives an empty argument, backslashes are ordinary, and an unclosed quote
// runs to the end of the text.
TEST(CommandArguments, SplitsAtBlanksAndGroupsQuotes) {
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"/p Tressla", {"/p", "Tressla"}},
        {"\"a b\"c d", {"a bc", "d"}},
        {"\"\" x", {"", "x"}},
        {"C:\\Program Files\\x", {"C:\\Program", "Files\\x"}},
        {"\"unclosed quote", {"unclosed quote"}},
    };
    for (const auto &[text, arguments] : cases)
        EXPECT_EQ(manager::splitCommandArguments(text), arguments) << text;
}

// Reruns the fixture in the English language, which adds a suffix to the menu names.
class EnglishCadStart : public CadStartFixture {
protected:
    EnglishCadStart() : CadStartFixture(manager::Language::En) {}
};

TEST_F(EnglishCadStart, MenuFilesCarryTheEnglishSuffix) {
    installMenus("_En");
    ASSERT_TRUE(prepare().ready) << (ui_.messages().empty() ? "" : ui_.messages()[0].text);
    // Ut14 has no suffix, matching aall14.mnu, while the later versions' menus carry _En and no
    // unsuffixed Ut15.mnu appears.
    EXPECT_EQ(readFile("Suite/Tmp/Ut14.mnu").substr(0, 19), "***MENUGROUP=ALL14\r");
    EXPECT_EQ(readFile("Suite/Tmp/Ut15_En.mnu").substr(0, 19), "***MENUGROUP=ALL15\r");
    EXPECT_TRUE(exists("Suite/Tmp/Ut16_En.mnu"));
    EXPECT_TRUE(exists("Suite/Tmp/Ut16_1_En.mnu"));
    EXPECT_FALSE(exists("Suite/Tmp/Ut15.mnu"));

    // A compiled English menu keeps its source from being rebuilt.
    writeFile("Suite/Tmp/Ut15_En.mns", "compiled");
    // With Ut15_En.mns present, the deleted Ut15_En.mnu is not rebuilt, so the compiled-menu check
    // uses the suffixed name.
    std::filesystem::remove(root_ / "Suite/Tmp/Ut15_En.mnu");
    ASSERT_TRUE(prepare().ready);
    EXPECT_FALSE(exists("Suite/Tmp/Ut15_En.mnu"));
    EXPECT_TRUE(exists("Suite/Tmp/Ut16_En.mnu"));
}

} // namespace
