/*
 * Plays the editor's dialogs from queued steps for tests. Each run method first records an Opened
 * entry with what the dialog showed, then takes steps through nextStep() and applies them to the
 * dialog's model the way a user would. The value and column dialogs loop, taking further steps
 * while OK is refused; every other dialog takes exactly one step. When the queue is empty,
 * nextStep() counts the dialog as unscripted and the dialog ends as cancelled.
 */
#include "ScriptedEditorDialogs.h"

#include "editor/core/ColumnDialogModel.h"
#include "editor/core/FindTextModel.h"
#include "editor/core/PrintColumns.h"
#include "editor/core/RowList.h"
#include "editor/core/ValueDialogModel.h"
#include "editor/lang/GridoTexts.h"
#include "platform/Ui.h"

namespace editor {

// Each call with an empty queue counts one dialog: a looping dialog stops at its first missing
// step.
std::optional<ScriptedEditorDialogs::Step> ScriptedEditorDialogs::nextStep() {
    if (steps_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

// Copies of the matching entries, in opening order.
std::vector<ScriptedEditorDialogs::Opened> ScriptedEditorDialogs::openedOf(Kind kind) const {
    std::vector<Opened> found;
    for (const Opened &opened : opened_)
        if (opened.kind == kind) found.push_back(opened);
    return found;
}

bool ScriptedEditorDialogs::runValueDialog(ValueDialogModel &model) {
    Opened opened{Kind::Value};
    opened.items = model.columnNames();
    opened.selected = model.selectedIndex();
    // The value box's text when the dialog opened, which can be non-empty from an earlier run.
    opened.texts = {model.value()};
    opened.secondBoxEnabled = !model.columnOnly();
    opened.codePage = model.codePage();
    opened_.push_back(std::move(opened));
    while (const std::optional<Step> step = nextStep()) {
        if (step->selectColumn) model.select(*step->selectColumn);
        // A column-only dialog has its value box disabled, so a typed value is dropped.
        if (step->value && !model.columnOnly()) model.setValue(*step->value);
        if (!step->ok) return false;
        // Without a chosen column OK is refused and the dialog stays open for the next step.
        if (model.canAccept()) return true;
    }
    // The queue ran out before an accepted OK: the dialog counts as cancelled.
    return false;
}

bool ScriptedEditorDialogs::runColumnDialog(ColumnDialogModel &model) {
    Opened opened{Kind::Column};
    opened.items = ColumnDialogModel::typeEntries();
    opened.selected = model.typeIndex();
    opened.texts = {model.name(), model.lengthText(), model.decimalsText()};
    opened.secondBoxEnabled = model.decimalsEnabled();
    opened.codePage = model.codePage();
    opened_.push_back(std::move(opened));
    while (const std::optional<Step> step = nextStep()) {
        if (step->name) model.setName(*step->name);
        if (step->length) model.setLengthText(*step->length);
        if (step->decimals) model.setDecimalsText(*step->decimals);
        // The type is chosen after the boxes are typed, so a type change can still act on what was
        // typed.
        if (step->chooseType) model.chooseType(*step->chooseType);
        if (!step->ok) return false;
        const std::optional<std::string> message = model.validate();
        if (!message) return true;
        // The message is shown as an exclamation box and the dialog stays open for the next step,
        // as a user would retype.
        ui_.showMessage(texts::text(texts::kErrorTitle), *message, platform::MessageIcon::Exclamation);
    }
    return false;
}

void ScriptedEditorDialogs::runPrintColumnsDialog(PrintColumns &columns,
                                                  const std::function<void()> &pageSetup) {
    Opened opened{Kind::PrintColumns};
    for (int column = 1; column <= columns.count(); ++column)
        opened.items.push_back(columns.name(column));
    // Only the maximum width goes into texts.
    opened.texts = {std::to_string(columns.maximumWidth())};
    opened.codePage = columns.codePage();
    opened_.push_back(std::move(opened));
    // One step only: the dialog has no result, and pageSetup runs last, so a margins dialog it
    // opens takes the following step.
    const std::optional<Step> step = nextStep();
    if (!step) return;
    for (const auto &[column, checked] : step->checks)
        columns.setChecked(column, checked);
    if (step->invertAll) columns.invertAll();
    if (step->pageSetup && pageSetup) pageSetup();
}

bool ScriptedEditorDialogs::runMarginsDialog(MarginsForm &form) {
    Opened opened{Kind::Margins};
    // Top, Left, Bottom, Right: tests read Opened.texts in this order.
    for (const MarginsForm::Box box :
         {MarginsForm::Top, MarginsForm::Left, MarginsForm::Bottom, MarginsForm::Right})
        opened.texts.push_back(form.text(box));
    opened_.push_back(std::move(opened));
    const std::optional<Step> step = nextStep();
    if (!step) return false;
    for (const auto &[box, text] : step->margins)
        form.setText(box, text);
    // The typed texts stay in the form even on Cancel; only the result says whether to use them.
    return step->ok;
}

bool ScriptedEditorDialogs::runRowList(RowList &list) {
    Opened opened{Kind::RowList};
    for (int column = 1; column <= list.columnCount(); ++column)
        opened.items.push_back(list.columnTitle(column));
    opened.rows = list.rowCount();
    opened.path = list.path();
    opened.codePage = list.codePage();
    opened_.push_back(std::move(opened));
    const std::optional<Step> step = nextStep();
    if (!step) return false;
    // restartFind() runs before each step's searches, which then go in the step's order.
    list.restartFind();
    for (const std::string &text : step->find)
        list.findNext(text, ui_);
    if (step->pickRow) list.pickRow(*step->pickRow);
    // OK with no row picked counts as cancelled, as Enter does in the list.
    return step->ok && list.pickedRow() > 0;
}

std::optional<std::size_t>
ScriptedEditorDialogs::runMenuChoice(const std::vector<AuxiliaryMenu::Entry> &entries,
                                     platform::CodePage codePage) {
    Opened opened{Kind::MenuChoice};
    for (const AuxiliaryMenu::Entry &entry : entries)
        opened.items.push_back(entry.shown);
    opened.codePage = codePage;
    opened_.push_back(std::move(opened));
    const std::optional<Step> step = nextStep();
    // An entry past the end is treated like Cancel: entries.size() 3 with chooseEntry 3 gives
    // nullopt.
    if (!step || !step->ok || !step->chooseEntry || *step->chooseEntry >= entries.size()) return std::nullopt;
    return step->chooseEntry;
}

void ScriptedEditorDialogs::showFindDialog(FindTextModel &model) {
    Opened opened{Kind::Find};
    opened.texts = {model.lastText()};
    opened.codePage = model.codePage();
    opened_.push_back(std::move(opened));
    const std::optional<Step> step = nextStep();
    if (!step) return;
    for (const std::string &text : step->find)
        model.findNext(text);
}

std::optional<platform::CodePage> ScriptedEditorDialogs::runCodePageDialog(platform::CodePage current) {
    Opened opened{Kind::CodePage};
    opened.codePage = current;
    opened_.push_back(std::move(opened));
    const std::optional<Step> step = nextStep();
    if (!step || !step->ok) return std::nullopt;
    // OK without a chosen code page keeps the current one.
    return step->codePage.value_or(current);
}

} // namespace editor
