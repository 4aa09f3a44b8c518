// The editor's own steps of printing: the print column dialog of a job, the
// margins dialog it offers and the messages.

#include "EditorTestSupport.h"

#include "editor/core/EditorSettings.h"
#include "editor/core/PageLayout.h"
#include "editor/core/PrintCommands.h"
#include "editor/core/TableModel.h"
#include "editor/core/testing/ScriptedEditorDialogs.h"
#include "platform/CodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

using editor::MarginsForm;
using editor::PageLayout;
using Dialogs = editor::ScriptedEditorDialogs;
using Kind = Dialogs::Kind;
using Step = Dialogs::Step;

namespace {

// A page of A4 at 300 dpi with a 25 x 50 pixel character: with margins of 50,
// 68 lines of 95 characters.
PageLayout pageFor(const editor::EditorSettings &settings, int bottomMargin) {
    return PageLayout(2480, 3508, 25, 50,
                      {settings.pointsLeft, settings.pointsUp, settings.pointsRight, bottomMargin}, 3);
}

struct Printing {
    Printing() : dialogs(ui), commands(model, settings, ui, dialogs) {
        const dbf::DbfTable layout = editortest::layoutOf({"NAZEV:C:8", "CENA:N:7:2", "POZNAMKA:C:30"});
        model.replaceTable(layout,
                           editortest::rowsOf(layout, {{"Trubka", "1.50", "a"}, {"Koleno", "2", "b"}}));
        model.setCurrentCell(1, 1);
        model.showCell();
    }

    platform::ScriptedUi ui;
    editor::TableModel model;
    editor::EditorSettings settings;
    Dialogs dialogs;
    editor::PrintCommands commands;
};

} // namespace

TEST(PrintCommands, TheCheckedColumnsArePrinted) {
    Printing p;
    p.dialogs.queue(Step{.checks = {{2, true}, {3, true}}});
    EXPECT_EQ(p.commands.chooseColumns(pageFor(p.settings, 50)), (std::vector<int>{2, 3}));
    ASSERT_EQ(p.dialogs.opened().size(), 1u);
    const Dialogs::Opened &opened = p.dialogs.opened()[0];
    EXPECT_EQ(opened.kind, Kind::PrintColumns);
    EXPECT_EQ(opened.items, (std::vector<std::string>{"NAZEV", "CENA", "POZNAMKA"}));
    EXPECT_EQ(opened.texts, std::vector<std::string>{"95"}); // (2480 - 100) / 25

    // "Vyber vše" turns every check over; a dialog closed without a word prints nothing.
    p.dialogs.queue(Step{.checks = {{1, true}}, .invertAll = true});
    EXPECT_EQ(p.commands.chooseColumns(pageFor(p.settings, 50)), (std::vector<int>{2, 3}));
    EXPECT_EQ(p.commands.chooseColumns(pageFor(p.settings, 50)), std::vector<int>{});
    EXPECT_EQ(p.dialogs.unscriptedDialogs(), 1);
}

// "Nastav stránku" opens the margins dialog over the print column dialog;
// its OK stores the margins, which the program writes back at exit.
TEST(PrintCommands, ThePageSetupButtonChangesTheMargins) {
    Printing p;
    p.settings.pointsLeft = 120;
    p.dialogs.queue(Step{.checks = {{1, true}}, .pageSetup = true});
    p.dialogs.queue(Step{.margins = {{MarginsForm::Top, "300"}, {MarginsForm::Right, "75 px"}}});
    EXPECT_EQ(p.commands.chooseColumns(pageFor(p.settings, 50)), std::vector<int>{1});
    ASSERT_EQ(p.dialogs.opened().size(), 2u);
    EXPECT_EQ(p.dialogs.opened()[1].kind, Kind::Margins);
    EXPECT_EQ(p.dialogs.opened()[1].texts, (std::vector<std::string>{"50", "120", "50", "50"}));
    EXPECT_EQ(
        std::tie(p.settings.pointsUp, p.settings.pointsLeft, p.settings.pointsRight, p.settings.pointsBottom),
        std::tuple(300, 120, 75, 50));

    // Cancel keeps them.
    p.dialogs.queue(Step{.margins = {{MarginsForm::Top, "10"}}, .ok = false});
    p.commands.editMargins();
    EXPECT_EQ(p.settings.pointsUp, 300);
}

TEST(PrintCommands, APageWithoutRoomForARowIsRefused) {
    Printing p;
    EXPECT_EQ(p.commands.chooseColumns(pageFor(p.settings, 3400)), std::nullopt);
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(p.ui.messages()[0].title, "GRIDO chyba !");
    EXPECT_EQ(
        p.ui.messages()[0].text,
        platform::toCodePage("Na stránku se s těmito okraji nevejdou ani dva řádky, tisk nelze provést !",
                             platform::CodePage::Windows1250));
    EXPECT_TRUE(p.dialogs.opened().empty());

    p.commands.reportFailure();
    EXPECT_EQ(p.ui.messages()[1].text, platform::toCodePage("Tisk se nezdařil: na tiskárnu nelze kreslit !",
                                                            platform::CodePage::Windows1250));
}

TEST(PrintCommands, TheTypedTextIsPrinted) {
    Printing p;
    p.model.typeText("Ventil");
    p.commands.begin();
    EXPECT_EQ(p.model.cellText(1, 1), "Ventil  ");
}
