/*
 * Checks the catalogue's command rules: which main-menu commands isCommandEnabled allows for the
 * selected tree node and the level on the clipboard, the dialog modes and object kinds used by the
 * New commands, and the entries, texts and greying that buildContextMenu gives each node. Nodes
 * come from the ClipboardFixture helpers (jobsRoot, job, project, node) and are looked up when
 * each case runs. Context menus are compared as one flag string per menu, so a mismatch shows the
 * whole pattern at once. The archive group of a context menu depends on folders and files written
 * under the fixture root and on settings_.arProfese, which the tests set before building a menu.
 */
#include "ClipboardFixture.h"

#include "manager/catalogue/CommandRules.h"
#include "manager/catalogue/ContextMenu.h"

using namespace manager;
using namespace catalogue_test;
using L = NodeLevel;

namespace {

// Adds to ClipboardFixture a lookup of prototype legends by label and the flag string used to
// compare context menus.
class CommandRules : public ClipboardFixture {
protected:
    // Searches only the direct children of the prototype-legends root and compares each label with
    // the language's text for the id; the first match wins, and kNoNode comes back when nothing
    // matches.
    NodeId legend(TextId text) {
        for (NodeId node : tree().children(tree().root(RootKind::PrototypeLegends)))
            if (tree().label(node) == language_.text(text)) return node;
        return kNoNode;
    }

    // The menu's enabled flags as text: '1' enabled, '0' greyed, '-' a separator.
    static std::string flags(const std::vector<ContextMenuEntry> &menu) {
        std::string text;
        // The separator test comes first, so a separator's enabled flag never shows: two enabled
        // entries, one greyed entry and then a separator give "110-".
        for (const auto &entry : menu)
            text += entry.isSeparator() ? '-' : entry.enabled ? '1' : '0';
        return text;
    }
};

// The selection is the input: isCommandEnabled takes no node, so each case selects its node first
// and passes only the clipboard level. Commands named in neither list are not checked for that
// case.
TEST_F(CommandRules, MainMenuFollowsTheSelectedLevelAndTheClipboard) {
    using C = CommandId;
    struct Case {
        const char *selection;
        std::function<NodeId()> node;
        NodeLevel clipboard;
        std::vector<CommandId> enabled;
        std::vector<CommandId> greyed;
    };
    // Expected enabled with nothing selected and on the system database root; the other cases
    // leave these commands unchecked.
    const std::vector<C> always = {C::NewJob,    C::EditProperties, C::Database,    C::SystemSettings,
                                   C::ImportJob, C::FileOpen,       C::FileSave,    C::AppExit,
                                   C::Help,      C::AppAbout,       C::ViewToolbar, C::ViewStatusBar};
    // In these cases Paste is enabled only where the clipboard holds the level just below the
    // selection (jobs root with a job, job with a project, project with a document); the same
    // level, or a document on a document, greys it.
    const std::vector<Case> cases = {
        {"nothing",
         [] { return kNoNode; },
         L::Job,
         always,
         {C::NewProject, C::NewDrawing, C::NewReport, C::NewBudget, C::Open, C::Archive, C::Cut, C::Copy,
          C::Paste, C::FileNew, C::Undo}},
        {"jobs root, job copied",
         [&] { return jobsRoot(); },
         L::Job,
         {C::NewJob, C::Paste},
         {C::NewProject, C::NewDrawing, C::NewReport, C::NewBudget, C::Open, C::Archive, C::Cut, C::Copy}},
        {"jobs root, project copied", [&] { return jobsRoot(); }, L::Project, {C::NewJob}, {C::Paste}},
        {"job, project copied",
         [&] { return job("A12"); },
         L::Project,
         {C::NewProject, C::Archive, C::Cut, C::Copy, C::Paste},
         {C::NewDrawing, C::NewReport, C::NewBudget, C::Open}},
        {"job, job copied", [&] { return job("A12"); }, L::Job, {}, {C::Paste}},
        {"project, document copied",
         [&] { return project("A12", 3); },
         L::Document,
         {C::NewDrawing, C::NewReport, C::NewBudget, C::Cut, C::Copy, C::Paste},
         {C::NewProject, C::Open, C::Archive}},
        {"document, document copied",
         [&] { return node("A12", 3, "A12I101.Dwg"); },
         L::Document,
         {C::NewDrawing, C::NewReport, C::NewBudget, C::Open, C::Archive, C::Cut, C::Copy},
         {C::NewProject, C::Paste, C::FileNew}},
        {"data table",
         [&] { return node("A12", 3, "A12_a003.dbf"); },
         L::None,
         {C::Open, C::Archive},
         {C::Paste}},
        {"system database root",
         [&] { return tree().root(RootKind::SystemDatabase); },
         L::Job,
         always,
         {C::NewProject, C::NewDrawing, C::Open, C::Archive, C::Cut, C::Copy, C::Paste}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selection);
        tree().select(c.node());
        for (CommandId id : c.enabled)
            EXPECT_TRUE(isCommandEnabled(*catalogue_, c.clipboard, id)) << int(id);
        for (CommandId id : c.greyed)
            EXPECT_FALSE(isCommandEnabled(*catalogue_, c.clipboard, id)) << int(id);
    }
}

// Pins the numeric modes the New commands pass on, such as NewReport 11, NewBudget 12 and Paste 0,
// and the object kind each level offers: the levels 0 to 4 give in order Nothing, Job, Project,
// Drawing, Nothing.
TEST_F(CommandRules, NewObjectModesAndLevels) {
    // The modes keep the numbers the commands have always set.
    const std::pair<CommandId, int> modes[] = {{CommandId::NewJob, 1},     {CommandId::NewProject, 1},
                                               {CommandId::NewDrawing, 1}, {CommandId::ContextNew, 1},
                                               {CommandId::NewReport, 11}, {CommandId::NewBudget, 12},
                                               {CommandId::Paste, 0}};
    for (const auto &[command, mode] : modes)
        EXPECT_EQ(static_cast<int>(newObjectDialogMode(command)), mode) << int(command);
    // Ties the number 11 to the enumerator DialogMode::NewReport itself, not only to an integer.
    EXPECT_EQ(newObjectDialogMode(CommandId::NewReport), DialogMode::NewReport);
    const std::vector<NewObjectKind> byLevel = {NewObjectKind::Nothing, NewObjectKind::Job,
                                                NewObjectKind::Project, NewObjectKind::Drawing,
                                                NewObjectKind::Nothing};
    // The levels are made by casting 0 to 4, so byLevel must keep five entries in level order;
    // LegendTemplate is checked by name after the loop.
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(newObjectForLevel(static_cast<NodeLevel>(level)), byLevel[level]) << level;
    EXPECT_EQ(newObjectForLevel(L::LegendTemplate), NewObjectKind::Nothing);
}

// The flag groups follow the entry order pinned in ContextMenuEntriesAndLevelTexts: three entries,
// a separator, two, a separator, the three archive entries (ids 32784 to 32786), a separator and
// Refresh.
TEST_F(CommandRules, ContextMenuTextsAndGreyingByNode) {
    settings_.arProfese = 1;
    writeBytes(path("Archiv/B07/I/B07_proj.dbf"), "x");
    writeBytes(path("Archiv/A12/I/A12I201.Dwg"), "x");
    // With arProfese 1 the archive is looked up in the profession folder I, so A12I201.Dwg under
    // Archiv/A12/I counts as archived while A12I101.Dwg directly in Archiv/A12 does not; that
    // document ends "110-1", and with arProfese 0 it ends "111-1".
    writeBytes(path("Archiv/A12/A12I101.Dwg"), "not in the profession folder");
    struct Case {
        const char *what;
        std::function<NodeId()> node;
        NodeLevel clipboard;
        std::string flags;
        // Defaults to 1; the loop writes it for every case, so the single case with 0 does not
        // carry over to the next one.
        int arProfese = 1;
    };
    // For jobs the archive group follows the job's folders: C01 has none and gets "000", while B07
    // and A12 have archive folders written above and get "111".
    const std::vector<Case> cases = {
        {"jobs root", [&] { return jobsRoot(); }, L::None, "000-10-000-1"},
        {"jobs root, job copied", [&] { return jobsRoot(); }, L::Job, "001-10-000-1"},
        {"jobs root, project copied", [&] { return jobsRoot(); }, L::Project, "000-10-000-1"},
        {"job with folders and an archive", [&] { return job("A12"); }, L::Project, "111-11-111-1"},
        {"job with an archive", [&] { return job("B07"); }, L::None, "110-11-111-1"},
        {"job without folders", [&] { return job("C01"); }, L::Job, "110-11-000-1"},
        {"project", [&] { return project("A12", 3); }, L::Document, "111-11-000-1"},
        {"project, project copied", [&] { return project("A12", 3); }, L::Project, "110-11-000-1"},
        {"document with a file", [&] { return node("A12", 3, "A12I101.Dwg"); }, L::Document, "110-01-110-1"},
        {"document archived", [&] { return node("A12", 4, "A12I201.Dwg"); }, L::None, "110-01-111-1"},
        {"document archived without profession folders", [&] { return node("A12", 3, "A12I101.Dwg"); },
         L::None, "110-01-111-1", 0},
        {"document without a file", [&] { return node("A12", 3, "A12IR1.Doc"); }, L::None, "110-01-000-1"},
        {"data table", [&] { return node("A12", 3, "A12_a003.dbf"); }, L::None, "110-00-110-1"},
        {"insulation legend", [&] { return legend(TextId::LegendInsulation); }, L::None, "111-11-111-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        settings_.arProfese = c.arProfese;
        // Nodes without a menu get an empty result (see NodesWithoutAContextMenu); the assert ends
        // the case before flags dereferences it.
        const auto menu = buildContextMenu(*catalogue_, c.node(), c.clipboard);
        ASSERT_TRUE(menu);
        EXPECT_EQ(flags(*menu), c.flags);
    }
}

// The search that decides the greying finds "." and ".." in an empty folder:
// an existing empty archive or working folder counts as existing.
TEST_F(CommandRules, AnExistingEmptyFolderEnablesTheArchiveCommands) {
    settings_.arProfese = 0;
    // Rebuilt on every call, so each check sees the folders created just before it; C01 starts
    // with neither folder.
    const auto menu = [&] { return flags(*buildContextMenu(*catalogue_, job("C01"), L::None)); };
    EXPECT_EQ(menu(), "110-11-000-1");
    // A Working folder alone enables the first two archive entries; the archive folder then
    // enables the third.
    fs::create_directories(path("Working/C01"));
    EXPECT_EQ(menu(), "110-11-110-1");
    fs::create_directories(path("Archiv/C01"));
    EXPECT_EQ(menu(), "110-11-111-1");
}

// Pins the command ids of a document's menu, where 0 marks a separator, and the text of each
// entry; the texts with non-ASCII letters go through cp.
TEST_F(CommandRules, ContextMenuEntriesAndLevelTexts) {
    const auto texts = [&](NodeId node) {
        std::vector<std::string> result;
        const auto menu = buildContextMenu(*catalogue_, node, L::None);
        for (const auto &entry : *menu)
            result.push_back(entry.text);
        return result;
    };
    const auto menu = *buildContextMenu(*catalogue_, node("A12", 3, "A12I101.Dwg"), L::None);
    std::vector<int> ids;
    for (const auto &entry : menu)
        ids.push_back(static_cast<int>(entry.command));
    // Refresh (32801) follows the entries of old, after a separator.
    EXPECT_EQ(ids,
              (std::vector<int>{32787, 32788, 32789, 0, 32790, 32783, 0, 32784, 32785, 32786, 0, 32801}));
    EXPECT_EQ(texts(node("A12", 3, "A12I101.Dwg")),
              (std::vector<std::string>{cp("Kopírovat"), "Vyjmout", cp("Vložit"), "", cp("Nový"),
                                        "Vlastnosti", "", "Archivovat", cp("Přesunout do archivu"),
                                        cp("Přesunou z archivu"), "", "Obnovit"}));
    // By the id order above, indexes 1 and 4 are the Cut and New entries. On the jobs root Cut
    // keeps the document text while New changes; on a job or a project both texts change.
    const auto cutAndNew = [&](NodeId node) {
        const auto all = texts(node);
        return std::vector<std::string>{all[1], all[4]};
    };
    EXPECT_EQ(cutAndNew(jobsRoot()), (std::vector<std::string>{"Vyjmout", cp("Nová akce")}));
    EXPECT_EQ(cutAndNew(job("A12")), (std::vector<std::string>{"Smazat akci", cp("Nový projekt")}));
    EXPECT_EQ(cutAndNew(project("A12", 3)), (std::vector<std::string>{"Smazat projekt", cp("Nový výkres")}));
}

// None of these nodes gets a context menu or ContextCopy, even with a job on the clipboard: no
// selection, the system database and legends roots, a FixedNode table under the system root, and
// two legends. The insulation legend, by contrast, gets a full menu in
// ContextMenuTextsAndGreyingByNode.
TEST_F(CommandRules, NodesWithoutAContextMenu) {
    const NodeId system = tree().root(RootKind::SystemDatabase);
    const NodeId legends = tree().root(RootKind::PrototypeLegends);
    const NodeId systemTable =
        tree().insert(system, "Iqn_1 - x", Image::Drawing, CatalogueTree::Position::Last,
                      ItemData::marker(ItemCode::FixedNode));
    for (NodeId node : {kNoNode, system, legends, systemTable, legend(TextId::LegendEquipmentHeating),
                        legend(TextId::LegendPipePlumbing)}) {
        EXPECT_FALSE(buildContextMenu(*catalogue_, node, L::Job)) << node;
        tree().select(node);
        EXPECT_FALSE(isCommandEnabled(*catalogue_, L::Job, CommandId::ContextCopy)) << node;
    }
}

} // namespace
