#pragma once

#include "editor/core/EditorDialogs.h"
#include "editor/core/MarginsForm.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

// The editor's dialogs for tests: each opened dialog takes its user's
// actions from a queue of steps, and every opening is recorded with what it
// showed.
//
// A step acts like a user: it chooses in the dialog's list, types into its
// boxes, searches, presses the dialog's extra buttons, then presses OK or
// Cancel. OK asks the model as the real dialog does: a column dialog whose
// model gives a message shows the message as an error box and stays open,
// taking the next step; a value dialog without a column, like a row list
// without a picked row, takes no OK (the value dialog stays open, the row
// list closes as cancelled, as Enter does). A dialog that finds no step left
// is cancelled and counted in unscriptedDialogs().
class ScriptedEditorDialogs : public EditorDialogs {
public:
    enum class Kind { Value, Column, PrintColumns, Margins, RowList, MenuChoice, Find, CodePage };

    struct Step {
        // Value dialog: the column list's index and the value typed.
        std::optional<int> selectColumn;
        std::optional<std::string> value;
        // Column dialog: the boxes typed, then the type list closed on an entry.
        std::optional<std::string> name;
        std::optional<std::string> length;
        std::optional<std::string> decimals;
        std::optional<int> chooseType;
        // Print column dialog: checks set (field number, checked), then
        // "Vyber vše", then "Nastav stránku" (which opens the margins dialog,
        // taking the next step).
        std::vector<std::pair<int, bool>> checks;
        bool invertAll = false;
        bool pageSetup = false;
        // Margins dialog: the texts typed into its boxes.
        std::map<MarginsForm::Box, std::string> margins;
        // Row list and find dialog: each text searched ("Najít další").
        std::vector<std::string> find;
        // Row list: the row picked (from 1) after the searches.
        std::optional<int> pickRow;
        // Menu choice: the entry chosen.
        std::optional<std::size_t> chooseEntry;
        // Code-page dialog: the code page chosen.
        std::optional<platform::CodePage> codePage;
        bool ok = true; // OK, else Cancel (or the close box)
    };

    // One opening of a dialog as it first showed.
    struct Opened {
        Kind kind = Kind::Value;
        // The list: column names (value, print columns), type entries
        // (column), entry texts (menu choice), column titles (row list).
        std::vector<std::string> items;
        std::optional<int> selected;    // the list's selected index
        std::vector<std::string> texts; // the boxes (value; name, length, decimals; four margins; widths)
        bool secondBoxEnabled = true;   // the value box, the decimals box
        int rows = 0;                   // row list: its rows and table
        std::string path;
        platform::CodePage codePage = platform::CodePage::Windows1250; // the texts' code page
    };

    explicit ScriptedEditorDialogs(platform::Ui &ui) : ui_(ui) {}

    void queue(Step step) { steps_.push_back(std::move(step)); }
    void queueCancel() { queue(Step{.ok = false}); }
    // The openings of one kind of dialog.
    std::vector<Opened> openedOf(Kind kind) const;

    const std::vector<Opened> &opened() const { return opened_; }
    std::size_t pendingSteps() const { return steps_.size(); }
    int unscriptedDialogs() const { return unscripted_; }

    bool runValueDialog(ValueDialogModel &model) override;
    bool runColumnDialog(ColumnDialogModel &model) override;
    void runPrintColumnsDialog(PrintColumns &columns, const std::function<void()> &pageSetup) override;
    bool runMarginsDialog(MarginsForm &form) override;
    bool runRowList(RowList &list) override;
    std::optional<std::size_t> runMenuChoice(const std::vector<AuxiliaryMenu::Entry> &entries,
                                             platform::CodePage codePage) override;
    void showFindDialog(FindTextModel &model) override;
    std::optional<platform::CodePage> runCodePageDialog(platform::CodePage current) override;

private:
    std::optional<Step> nextStep();

    platform::Ui &ui_;
    std::deque<Step> steps_;
    std::vector<Opened> opened_;
    int unscripted_ = 0;
};

} // namespace editor
