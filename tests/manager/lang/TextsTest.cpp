/*
 * Tests the text table. utf8Text gives each TextId's UTF-8 text in Czech or English. statusPrompt
 * and toolTip split a command text at its first newline, and menuTextId and promptTextId map a
 * command number to the ids of its menu item and prompt. The checks cover completeness, that
 * English differs from Czech except for a fixed list, that both languages use the same
 * placeholders in the same order, and a set of exact samples.
 */
#include "manager/lang/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace manager;

namespace {

// Assumes the ids run from zero to kTextCount - 1 with no gaps.
std::vector<TextId> allIds() {
    std::vector<TextId> ids;
    for (std::size_t i = 0; i < kTextCount; ++i)
        ids.push_back(static_cast<TextId>(i));
    return ids;
}

// The placeholders of a text in order ("%s", "%d", ...), "%%" left out.
std::string placeholders(std::string_view text) {
    std::string found;
    // The loop stops one short of the end so that text[i + 1] exists; a '%' at the very end is
    // ignored.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (text[i + 1] == '%') {
            ++i;
            continue;
        }
        // Only the character right after '%' is kept, so "%-5s" is recorded as "%-" and "%3.3s" as
        // "%3"; flags and widths are only partly compared.
        found += text.substr(i, 2);
        ++i;
    }
    return found;
}

// Texts that both builds show alike.
const std::vector<TextId> kSameInBothBuilds = {
    TextId::ErrorTitle,
    TextId::MenuToolbar_59392,
    TextId::MenuStatusBar_59393,
    TextId::PromptToolbar_59392,
    TextId::PromptStatusBar_59393,
    TextId::FileOpenFailed,
    TextId::FileOpenFailedInMode,
    TextId::AutoCadStartFailed,
    TextId::ProjectFolderNotFound,
    TextId::DrawingNumberUsedUseExisting,
    TextId::BrowseTmpFolderTitle,
    TextId::DocumentFileFilter,
    TextId::OldConfigurationMissing,
    TextId::OldProgramFileFilter,
    TextId::DatabaseFileFilter,
    TextId::LabelOk,
    TextId::LabelProgram,
    TextId::LabelParameters,
    TextId::IdleStatusText,
    // Quoted by the frame's own descriptions, absent from the English texts.
    TextId::ProgramFileFilter,
    TextId::AboutCaption,
    TextId::AboutVersionLine,
};

// A linear search; the list is short.
bool isSameInBothBuilds(TextId id) {
    return std::find(kSameInBothBuilds.begin(), kSameInBothBuilds.end(), id) != kSameInBothBuilds.end();
}

} // namespace

// Every id must have a non-empty text in both languages, while Count, which lies past the last id,
// has none.
TEST(Texts, EveryIdHasATextInBothLanguages) {
    for (TextId id : allIds()) {
        EXPECT_FALSE(utf8Text(Language::Cz, id).empty()) << "Czech text missing for id " << indexOf(id);
        EXPECT_FALSE(utf8Text(Language::En, id).empty()) << "English text missing for id " << indexOf(id);
    }
    EXPECT_TRUE(utf8Text(Language::Cz, TextId::Count).empty());
}

// Any id not on the shared list must differ, which catches English texts left in Czech.
TEST(Texts, OnlyTheSharedTextsAreEqualInBothBuilds) {
    for (TextId id : allIds()) {
        if (isSameInBothBuilds(id)) {
            EXPECT_EQ(utf8Text(Language::Cz, id), utf8Text(Language::En, id)) << "id " << indexOf(id);
        } else {
            EXPECT_NE(utf8Text(Language::Cz, id), utf8Text(Language::En, id))
                << "untranslated English text: " << utf8Text(Language::En, id);
        }
    }
}

// Code fills a text with the same values whichever build it runs in.
TEST(Texts, BothBuildsTakeTheSamePlaceholders) {
    // Comparing the ordered placeholder strings catches a translation that swaps or drops a %s or
    // %d.
    for (TextId id : allIds()) {
        EXPECT_EQ(placeholders(utf8Text(Language::Cz, id)), placeholders(utf8Text(Language::En, id)))
            << utf8Text(Language::Cz, id) << " / " << utf8Text(Language::En, id);
    }
}

// One id with its exact Czech and English UTF-8 texts.
struct SampleText {
    TextId id;
    const char *czech;
    const char *english;
};

TEST(Texts, SamplesReadExactlyAsGiven) {
    const SampleText samples[] = {
        {TextId::QuestionTitle, "Tressla dotaz !", "Tressla"},
        {TextId::ErrorTitle, "DBF_UTIL chyba:", "DBF_UTIL chyba:"},
        {TextId::PlaceholderProjectList, "Seznam projektů", "Project List"},
        {TextId::RootJobList, "Seznam akcí", "Project List"},
        {TextId::CodeAlreadyUsed, "Kód %s je již použit !", "Code %s is already used."},
        {TextId::JobCodeRequired, "Kod akce je nutno zadat !", "You have to insert project index"},
        {TextId::ReallyDeleteJob, "Opravdu zrušit zakázku ?", "Really delete project?"},
        {TextId::ReallyDeleteProject, "Opravdu zrušit projekt ?", "Really delete project?"},
        {TextId::CreateProjectAndDocumentLists, "Seznam projektů a výkresů neexistuje,\nvytvořit je nové ?",
         "List of projects and drawings doesn\u2019t exist. Create new?"},
        {TextId::DrawingNumberUsedCreateNew,
         "Výkres číslo %s už je v projektu použit,\n opravdu vytvořit nový výkres tohoto čísla ?",
         "Drawing number %s is already used"},
        {TextId::KeywordUndefined, "Klíčové slovo %s v souboru %s nedefinováno !",
         "Key word %s in file %s isn\u2019t definied"},
        {TextId::DbfRecordTooLong, "DBF_UTIL: Prilis dlouha veta souboru !", "DBF_UTIL: Error of file - 3!"},
        {TextId::DbfHeaderReadFailed, "DBF_UTIL: Chyba pri cteni hlavicky DBF souboru %s !",
         "DBF_UTIL: Error of file reading - %s !"},
        {TextId::DataTableConnectionPoints, "%s  Seznam napojovaných míst (okruhů)",
         "%s  List of connected points (circuits by floors)"},
        {TextId::LegendEquipmentHeating, "_zu_stru - Legenda zařízení ÚV",
         "_zu_stru - Prototype legend of equipment ÚV"},
        {TextId::JobListStructureInvalid, "Chybná struktura seznamu akcí", "Failed database structure"},
        {TextId::JobListStructureInvalidTree, "Chybná struktura seznamu akcí !",
         "Failed structure of project list"},
        {TextId::ContextRestoreFromArchive, "Přesunou z archivu", "Restore from archive"},
        {TextId::MenuJob_32771, "&Akce, zakázka", "&Project,Job"},
        {TextId::MenuProjectPart_32772, "&Projekt, část akce", "&Project, project item "},
        {TextId::MenuPaste_57637, "V&ložit\tCtrl+V", "Paste\tCtrl+V"},
        {TextId::MenuHelpPopup, "Nápo&věda", "Help"},
        {TextId::PromptNewProject_32772, "Nový projekt  (část akce, SO, PS)\nNový projekt (část akce)",
         "New project  (project item)\nNew project  (project item)"},
        {TextId::PromptClipboardCopy_32787, "Kopírovat do schánky\nKopírovat do schánky", "Copy\nCopy"},
        {TextId::CaptionSystemSettingsDialog, ",k ", "Setting "},
        {TextId::CaptionProjectDialog, "Projekt, část akce, PS, SO, ...",
         "Design, project item, mechan. set, civil unit ..."},
        {TextId::LabelCancel, "Storno", "&Cancel"},
        {TextId::LabelJobNumber, "Čí&slo akce", "Project number"},
        {TextId::LabelDatabaseEditor, "&Databázový editor", "&Databse editor"},
        {TextId::LabelLumraProgram, "Program Lumr&a", "Lumr&a program"},
        {TextId::LabelTarvikProgram, "Program &Tarvik", "&Tarvik program"},
        {TextId::TagIcad, "ICAD", "BricsCad IntelliCAD"},
        {TextId::FileOpenFailedInMode, "\nSoubor %s nelze otevřít v režimu %s !",
         "\nSoubor %s nelze otevřít v režimu %s !"},
        {TextId::BrowseSystemFolderTitle, "Vyberte hlavní složku systému",
         "Select Master Directory for TresslaRuvane"},
        {TextId::JobListFileFilter, "Seznam akcí (*.dbf) |*.dbf||", "Project List (*.dbf) |*.dbf||"},
        {TextId::DocumentFileFilter,
         "Výkresy AutoCADu (*.dwg) |*.dwg|Soubory rozpočtů (*.dbf) |*.dbf|Dokument Rtf (*.rtf) |*.rtf|"
         "Dokumenty Wordu (*.doc) |*.doc||",
         "Výkresy AutoCADu (*.dwg) |*.dwg|Soubory rozpočtů (*.dbf) |*.dbf|Dokument Rtf (*.rtf) |*.rtf|"
         "Dokumenty Wordu (*.doc) |*.doc||"},
    };
    for (const SampleText &s : samples) {
        EXPECT_EQ(utf8Text(Language::Cz, s.id), s.czech);
        EXPECT_EQ(utf8Text(Language::En, s.id), s.english);
    }
}

// The prompt is the text before the first '\n' and the tip is everything after it, so "a\nb\nc"
// gives "a" and "b\nc". Text without a newline is all prompt with an empty tip.
TEST(Texts, CommandTextSplitsIntoPromptAndToolTip) {
    struct Case {
        std::string_view text, prompt, tip;
    };
    const Case cases[] = {
        {"Nový projekt  (část akce, SO, PS)\nNový projekt (část akce)", "Nový projekt  (část akce, SO, PS)",
         "Nový projekt (část akce)"},
        {"Prompt only", "Prompt only", ""},
        {"\nTip only", "", "Tip only"},
        {"a\nb\nc", "a", "b\nc"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(statusPrompt(c.text), c.prompt) << c.text;
        EXPECT_EQ(toolTip(c.text), c.tip) << c.text;
    }
}

// A command may have a menu item, a prompt, both, or neither; an unknown number gives nullopt for
// both.
TEST(Texts, CommandsFindTheirMenuItemAndPrompt) {
    struct Case {
        int command;
        std::optional<TextId> menu;
        std::optional<TextId> prompt;
    };
    const Case cases[] = {
        {32771, TextId::MenuJob_32771, TextId::PromptNewJob_32771},
        {32773, TextId::MenuDrawing_32773, TextId::PromptNewDrawing_32773},
        {57634, TextId::MenuCopy_57634, TextId::PromptEditCopy_57634},
        {57665, TextId::MenuExit_57665, std::nullopt},
        {57670, TextId::MenuHelp_57670, std::nullopt},
        {32787, std::nullopt, TextId::PromptClipboardCopy_32787},
        {57603, std::nullopt, TextId::PromptFileSave_57603},
        {12345, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(menuTextId(c.command), c.menu) << c.command;
        EXPECT_EQ(promptTextId(c.command), c.prompt) << c.command;
    }
}

// Each listed command must have a prompt id, and that text must have a non-empty prompt half and
// tool-tip half in both languages.
TEST(Texts, EveryCommandPromptHasAToolTipInBothBuilds) {
    const int commands[] = {32771, 32772, 32773, 32774, 32775, 32776, 32777, 32779, 32780,
                            32783, 32784, 32785, 32786, 32787, 32788, 32789, 32790, 57600,
                            57601, 57603, 57634, 57635, 57637, 57664, 59392, 59393};
    for (int command : commands) {
        const std::optional<TextId> id = promptTextId(command);
        ASSERT_TRUE(id) << command;
        for (Language language : {Language::Cz, Language::En}) {
            EXPECT_FALSE(statusPrompt(utf8Text(language, *id)).empty()) << command;
            EXPECT_FALSE(toolTip(utf8Text(language, *id)).empty()) << command;
        }
    }
}
