/*
 * Maps text identifiers and Windows command numbers to UTF-8 strings. utf8Text checks the
 * identifier's range and then picks the Czech or English table. menuTextId and promptTextId look a
 * command number up in two fixed lists. statusPrompt and toolTip split a command's text at its
 * first line break.
 */
#include "manager/lang/Texts.h"

#include "manager/lang/TextTable.h"

#include <algorithm>
#include <iterator>

namespace manager {
namespace {

// Pairs a command number with the identifier of its text; one number can appear in both lists
// below with different identifiers, as 32771 does.
struct CommandText {
    int commandId;
    TextId id;
};

// Not sorted by number, so lookups scan the whole list and the first row with a matching number
// wins.
constexpr CommandText kMenuItems[] = {
    {32771, TextId::MenuJob_32771},
    {32772, TextId::MenuProjectPart_32772},
    {32774, TextId::MenuTextReport_32774},
    {32775, TextId::MenuBudget_32775},
    {32773, TextId::MenuDrawing_32773},
    {32777, TextId::MenuEdit_32777},
    {32776, TextId::MenuOpen_32776},
    {32784, TextId::MenuArchive_32784},
    {32792, TextId::MenuImport_32792},
    {57665, TextId::MenuExit_57665},
    {57635, TextId::MenuCut_57635},
    {57634, TextId::MenuCopy_57634},
    {57637, TextId::MenuPaste_57637},
    {59392, TextId::MenuToolbar_59392},
    {59393, TextId::MenuStatusBar_59393},
    {32779, TextId::MenuDatabase_32779},
    {32780, TextId::MenuSystemSettings_32780},
    {57670, TextId::MenuHelp_57670},
    {57664, TextId::MenuAbout_57664},
};

// The prompt list holds numbers the menu list lacks (32783) and misses some it has (57665), so
// each lookup can fail on its own.
constexpr CommandText kPrompts[] = {
    {32771, TextId::PromptNewJob_32771},
    {32772, TextId::PromptNewProject_32772},
    {32773, TextId::PromptNewDrawing_32773},
    {32774, TextId::PromptNewTextReport_32774},
    {32775, TextId::PromptNewBudget_32775},
    {32776, TextId::PromptOpen_32776},
    {32777, TextId::PromptProperties_32777},
    {32779, TextId::PromptDatabaseEditor_32779},
    {32780, TextId::PromptSystemSettings_32780},
    {32783, TextId::PromptEdit_32783},
    {32784, TextId::PromptCopyToArchive_32784},
    {32785, TextId::PromptMoveToArchive_32785},
    {32786, TextId::PromptRestoreFromArchive_32786},
    {32787, TextId::PromptClipboardCopy_32787},
    {32788, TextId::PromptClipboardCut_32788},
    {32789, TextId::PromptClipboardPaste_32789},
    {32790, TextId::PromptNew_32790},
    {57600, TextId::PromptFileNew_57600},
    {57601, TextId::PromptFileOpen_57601},
    {57603, TextId::PromptFileSave_57603},
    {57634, TextId::PromptEditCopy_57634},
    {57635, TextId::PromptEditCut_57635},
    {57637, TextId::PromptEditPaste_57637},
    {57664, TextId::PromptAbout_57664},
    {59392, TextId::PromptToolbar_59392},
    {59393, TextId::PromptStatusBar_59393},
};

// Linear search; nullopt when no row has the number.
template <std::size_t N> std::optional<TextId> findCommand(const CommandText (&table)[N], int commandId) {
    const auto found = std::find_if(std::begin(table), std::end(table), [commandId](const CommandText &row) {
        return row.commandId == commandId;
    });
    if (found == std::end(table)) return std::nullopt;
    return found->id;
}

} // namespace

std::string_view utf8Text(Language language, TextId id) {
    // An identifier outside the table range gives an empty view instead of reaching the table
    // functions.
    if (indexOf(id) >= kTextCount) return {};
    // Every language other than Cz falls back to the English table.
    return language == Language::Cz ? czechText(id) : englishText(id);
}

std::string_view statusPrompt(std::string_view commandText) {
    // find returns npos without a line break, and substr(0, npos) keeps the whole text:
    // "Open\nOpen file" gives "Open", and "Open" gives "Open".
    return commandText.substr(0, commandText.find('\n'));
}

std::string_view toolTip(std::string_view commandText) {
    // Only the first line break splits: "a\nb\nc" gives the tool tip "b\nc".
    const std::size_t lineBreak = commandText.find('\n');
    if (lineBreak == std::string_view::npos) return {};
    return commandText.substr(lineBreak + 1);
}

std::optional<TextId> menuTextId(int commandId) {
    return findCommand(kMenuItems, commandId);
}

std::optional<TextId> promptTextId(int commandId) {
    return findCommand(kPrompts, commandId);
}

} // namespace manager
