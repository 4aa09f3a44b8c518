#include "EditorTestSupport.h"

#include "editor/core/PickCommands.h"
#include "editor/core/PickedFileName.h"
#include "editor/core/TableModel.h"
#include "editor/core/testing/ScriptedEditorDialogs.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::PickCommands;
using editor::PickedRow;
using editortest::layoutOf;
using editortest::TempDir;

namespace {

using Dialogs = editor::ScriptedEditorDialogs;

// The editor's dialogs from a script: a row list picks the scripted row
// (0: Cancel), a menu choice takes the scripted entry.
class PickDialogs : public Dialogs {
public:
    using Dialogs::Dialogs;

    void pickRows(std::initializer_list<int> rows) {
        for (const int row : rows)
            row > 0 ? queue(Step{.pickRow = row}) : queueCancel();
    }
    void chooseEntries(std::initializer_list<std::optional<std::size_t>> entries) {
        for (const std::optional<std::size_t> entry : entries)
            queue(Step{.chooseEntry = entry});
    }
    std::vector<std::string> shownTables() const {
        std::vector<std::string> paths;
        for (const Opened &opened : openedOf(Kind::RowList))
            paths.push_back(opened.path);
        return paths;
    }
    std::vector<Opened> shownMenus() const { return openedOf(Kind::MenuChoice); }
};

// An open table VETA, NAZEV, KOD with two rows, the current cell on row 2.
class PickCommandsTest : public ::testing::Test {
protected:
    PickCommandsTest() : dialogs(ui), commands(model, ui, dialogs) {
        const dbf::DbfTable layout = layoutOf({"VETA:N:6:0", "NAZEV:C:10", "KOD:C:4"});
        model.replaceTable(layout, editortest::rowsOf(layout, {{"1", "prvni", "K1"}, {"2", "druhy", "K2"}}));
        model.setCurrentCell(2, 2);
        model.showCell();
    }

    std::string writeReference(const std::string &name, const std::string &veta) {
        const std::string path = dir.file(name);
        editortest::writeTable(path, layoutOf({"nazev:C:12", "veta:N:5:0", "JINE:C:3"}),
                               {{"jiny", "7", "x"}, {"vybrany", veta, "y"}});
        return path;
    }

    std::vector<std::string> row2() const {
        return {std::string(model.cellText(2, 1)), std::string(model.cellText(2, 2)),
                std::string(model.cellText(2, 3))};
    }

    TempDir dir;
    platform::ScriptedUi ui;
    editor::TableModel model;
    PickDialogs dialogs;
    PickCommands commands;
};

} // namespace

TEST(PickCommandsValue, VetaTakesTheModuleNumberFromTheFileName) {
    const struct {
        const char *field;
        const char *picked;
        const char *path;
        const char *stored;
    } cases[] = {
        {"VETA", "15", "/d/EQN_3.dbf", "3015"},
        {"veta", "15", "/d/iqn_12.DBF", "12015"},
        {"VETA", "999", "/d/VQN_1.dbf", "1999"},
        {"VETA", "1500", "/d/EQN_3.dbf", "1500"}, // not a record number of a module
        {"VETA", "15", "/d/DATA.dbf", "15"},
        {"VETA", "15", "/d/EQN_x.dbf", "15"}, // no module number
        {"VETA", "15", "/d/EQN_0.dbf", "15"},
        {"VETA2", "15", "/d/EQN_3.dbf", "15"},
        {"NAZEV", "15", "/d/EQN_3.dbf", "15"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PickCommands::pickedValue(c.field, c.picked, c.path), c.stored) << c.field << " " << c.path;
}

TEST_F(PickCommandsTest, ReferenceFileFillsNamesakesAndIsAskedForOnce) {
    const std::string reference = writeReference("EQN_3.dbf", "15");
    ui.queueOpenFileName(reference);
    model.typeText("typed");
    dialogs.pickRows({2});
    commands.referenceFile();
    // Namesakes are matched without regard to case; KOD has none and keeps its cell.
    EXPECT_EQ(row2(), (std::vector<std::string>{"3015", "vybrany", "K2"}));
    EXPECT_EQ(model.editorText(), "vybrany"); // the cell is shown again
    ASSERT_EQ(ui.openFileRequests().size(), 1u);
    EXPECT_EQ(ui.openFileRequests()[0].defaultSuffix, "dbf");
    EXPECT_TRUE(commands.referenceChosen());

    // The second F3 goes straight to the row list; cancelling it makes the next F3 ask again.
    dialogs.pickRows({0});
    commands.referenceFile();
    EXPECT_EQ(ui.openFileRequests().size(), 1u);
    EXPECT_FALSE(commands.referenceChosen());
    ui.queueOpenFileName(std::nullopt);
    commands.referenceFile();
    EXPECT_EQ(ui.openFileRequests().size(), 2u);
    EXPECT_EQ(dialogs.shownTables().size(), 2u);
}

// A reference table whose header names windows-1252 is read in it, and its
// values reach the open windows-1250 table as the same letters where 1250
// has them (ü), replaced visibly where it has not (ø, which has no base
// letter either) instead of as the bytes of other letters (ř).
TEST_F(PickCommandsTest, PickedValuesTakeTheOpenTablesCodePage) {
    const std::string reference = dir.file("western.dbf");
    std::string bytes = editortest::tableBytes(
        layoutOf({"NAZEV:C:14"}), {{platform::toCodePage("Müller Søren", platform::CodePage::Windows1252)}});
    bytes[29] = 0x03;
    editortest::writeFile(reference, bytes);
    ui.queueOpenFileName(reference);
    dialogs.pickRows({1});
    commands.referenceFile();
    EXPECT_EQ(model.cellText(2, 2), platform::toCodePage("Müller S?ren", platform::CodePage::Windows1250));
}

TEST_F(PickCommandsTest, AuxiliaryMenuPutsTheCodeIntoTheCellEditor) {
    editortest::writeFile(dir.file("menu.mnu"), "2 -1 Nazev\n2 10 ocel\n2 20 med\n2 0 nic\n3 1 #ABC popis\n");
    commands.setFiles(dir.file("menu.mnu"), "");
    EXPECT_TRUE(commands.canAuxiliaryMenu());
    EXPECT_FALSE(commands.canDatabaseList());
    EXPECT_EQ(model.messagePaneText(), "Nazev");

    dialogs.chooseEntries({1});
    commands.auxiliaryMenu();
    EXPECT_TRUE(commands.editorFilled());
    EXPECT_EQ(model.editorText(), "20");
    EXPECT_EQ(model.cellText(2, 2).substr(0, 5), "druhy"); // the cell takes it when the user leaves the cell
    ASSERT_EQ(dialogs.shownMenus().size(), 1u);
    EXPECT_EQ(dialogs.shownMenus()[0].items.size(), 2u);

    model.setCurrentCell(2, 3);
    model.showCell();
    dialogs.chooseEntries({0});
    commands.auxiliaryMenu();
    EXPECT_EQ(model.editorText(), "ABC");

    dialogs.chooseEntries({std::nullopt}); // OK without a choice just closes
    model.showCell();
    commands.auxiliaryMenu();
    EXPECT_FALSE(commands.editorFilled());
    EXPECT_EQ(model.editorText(), "K2");

    model.setCurrentCell(2, 1); // no entries: no dialog
    commands.auxiliaryMenu();
    EXPECT_EQ(dialogs.shownMenus().size(), 3u);
}

TEST_F(PickCommandsTest, AuxiliaryTableStoresTheFirstFieldAsANumber) {
    editortest::writeTable(dir.file("druhy.dbf"), layoutOf({"CISLO:C:4", "POPIS:C:10"}),
                           {{"0042", "radiator"}, {"0007", "kotel"}});
    editortest::writeFile(dir.file("menu.mnu"), "3 -2 druhy.dbf\n1 -2 chybi.dbf\n2 -2 ../druhy.dbf\n");
    commands.setFiles(dir.file("menu.mnu"), "");
    model.setCurrentCell(2, 3);
    EXPECT_TRUE(commands.canAuxiliaryTable());
    dialogs.pickRows({1});
    commands.auxiliaryTable();
    EXPECT_EQ(model.cellText(2, 3), "42");
    EXPECT_EQ(commands.referencePath(), dir.file("druhy.dbf"));

    model.setCurrentCell(2, 1); // a table that does not exist: nothing happens
    commands.auxiliaryTable();
    EXPECT_EQ(dialogs.shownTables().size(), 1u);
    EXPECT_TRUE(ui.messages().empty());

    model.setCurrentCell(2, 2); // a name leading out of the menu's folder is refused
    commands.auxiliaryTable();
    EXPECT_EQ(dialogs.shownTables().size(), 1u);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].text.find("../druhy.dbf"), std::string::npos);

    commands.setFiles("", "");
    model.setCurrentCell(2, 3);
    EXPECT_FALSE(commands.canAuxiliaryTable());
}

TEST_F(PickCommandsTest, DatabaseListOpensThePickedTableFromTheListsFolder) {
    editortest::writeTable(dir.file("seznam.dbf"), layoutOf({"POPIS:C:20", "SOUBOR:C:8"}),
                           {{"Parametry", "PARAM"}, {"Zlo", "..\\x"}});
    editortest::writeTable(dir.file("PARAM.dbf"), layoutOf({"NAZEV:C:10", "KOD:C:4"}), {{"param", "P1"}});
    commands.setFiles("", dir.file("seznam.dbf"));
    EXPECT_TRUE(commands.canDatabaseList());

    dialogs.pickRows({1, 1});
    commands.databaseList();
    EXPECT_EQ(row2(), (std::vector<std::string>{"2", "param", "P1"}));
    EXPECT_TRUE(commands.databaseChosen());
    EXPECT_EQ(dialogs.shownTables(),
              (std::vector<std::string>{dir.file("seznam.dbf"), dir.file("PARAM.dbf")}));

    // Once chosen, F6 starts at the table's rows; cancelling them offers the list again.
    dialogs.pickRows({0, 0});
    commands.databaseList();
    EXPECT_EQ(dialogs.shownTables().size(), 4u);
    EXPECT_EQ(dialogs.shownTables()[2], dir.file("PARAM.dbf"));
    EXPECT_EQ(dialogs.shownTables()[3], dir.file("seznam.dbf"));
    EXPECT_FALSE(commands.databaseChosen());

    // A listed name with a folder in it is refused.
    dialogs.pickRows({2});
    commands.databaseList();
    EXPECT_EQ(dialogs.shownTables().size(), 5u);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "GRIDO chyba !");
}

TEST_F(PickCommandsTest, DatabaseListThatDoesNotExistDoesNothing) {
    commands.setFiles("", dir.file("chybi.dbf"));
    commands.databaseList();
    EXPECT_TRUE(dialogs.shownTables().empty());
    EXPECT_TRUE(ui.messages().empty());
}

TEST(PickedFileName, RefusesNamesThatLeaveTheFolder) {
    const std::pair<const char *, bool> cases[] = {
        {"PARAM", true},   {"iqn_2.dbf", true}, {"a b.dbf", true}, {"", false},
        {".", false},      {"..", false},       {"a..b", false},   {"sub/x", false},
        {"sub\\x", false}, {"C:x", false},      {"a\tb", false},   {"/etc/passwd", false},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(editor::PickedFileName::isSafe(name), safe) << name;
}

TEST(RowList, FindsTextInAnyCellIgnoringCase) {
    TempDir dir;
    editortest::writeTable(dir.file("t.dbf"), layoutOf({"NAZEV:C:10", "CENA:N:5:0"}),
                           {{"Ocel", "10"}, {"med", "20"}, {"ocelova", "30"}});
    platform::ScriptedUi ui;
    editor::RowList list;
    ASSERT_TRUE(list.load(dir.file("t.dbf"), ui));
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_TRUE(list.isRightAligned(2));
    EXPECT_EQ(list.columnChars(2), 5);
    EXPECT_EQ(list.find("OCEL", 1), 1);
    EXPECT_EQ(list.find("ocel", 2), 3);
    EXPECT_EQ(list.find("20", 1), 2);
    EXPECT_EQ(list.find("zinek", 1), 0);
    EXPECT_FALSE(list.picked());
    list.pickRow(2);
    ASSERT_TRUE(list.picked());
    EXPECT_EQ(list.picked()->values, (std::vector<std::string>{"med", "   20"}));
}

TEST(RowList, UnreadableTableGivesAnEmptyListWithAMessage) {
    platform::ScriptedUi ui;
    editor::RowList list;
    EXPECT_FALSE(list.load("/nonexistent/t.dbf", ui));
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.waitDepth(), 0);
}
