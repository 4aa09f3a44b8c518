#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueDialogs.h"
#include "manager/catalogue/DialogMode.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace manager {

// Catalogue dialogs for tests: each opened dialog takes its user's actions
// from a queue of steps, and every opening is recorded with what it showed.
//
// A step acts like a user: it chooses a kind (project and document dialogs),
// types texts into controls, may press "Vybrat" in the job dialog (which
// opens the row picker, taking the next step), selects a row in the row
// picker, then presses OK or Cancel. OK calls the model's accept(); while it
// returns a message the message is shown as an error box and the dialog
// stays open, taking the next step. A dialog that finds no step left is
// cancelled and counted in unscriptedDialogs().
class ScriptedCatalogueDialogs : public CatalogueDialogs {
public:
    enum class Kind { Job, Project, Document, RowPicker };

    struct Step {
        std::optional<int> chooseKind;                            // kind list item
        std::vector<std::pair<CatalogueField, std::string>> type; // texts typed, in order
        bool pressSelect = false;                                 // job dialog: "Vybrat"
        std::optional<int> selectRow;                             // row picker: nullopt = no selection
        bool ok = true;                                           // OK, else Cancel
    };

    // One opening of a dialog as it first showed.
    struct Opened {
        Kind kind = Kind::Job;
        DialogMode mode = DialogMode::None;          // None for the row picker
        std::map<CatalogueField, std::string> shown; // control texts
        std::map<CatalogueField, bool> enabled;
        std::vector<std::string> kindItems;
        std::optional<int> selectedKind;
        std::vector<std::string> columns;           // row picker headings
        std::vector<std::vector<std::string>> rows; // row picker cells
    };

    explicit ScriptedCatalogueDialogs(Catalogue &catalogue) : catalogue_(catalogue) {}

    void queue(Step step) { steps_.push_back(std::move(step)); }
    void queueOk(std::vector<std::pair<CatalogueField, std::string>> typed, std::optional<int> kind = {}) {
        queue(Step{kind, std::move(typed), false, std::nullopt, true});
    }
    void queueCancel() { queue(Step{std::nullopt, {}, false, std::nullopt, false}); }

    const std::vector<Opened> &opened() const { return opened_; }
    std::size_t pendingSteps() const { return steps_.size(); }
    int unscriptedDialogs() const { return unscripted_; }

    bool runJobDialog(JobDialogModel &model) override;
    bool runProjectDialog(ProjectDialogModel &model) override;
    bool runDocumentDialog(DocumentDialogModel &model) override;
    bool runRowPicker(RowPickerModel &model) override;

private:
    std::optional<Step> nextStep();
    // Runs steps until one confirms a model that accepts, or one cancels.
    template <typename Model, typename Act> bool runUntilClosed(Model &model, Act act);

    Catalogue &catalogue_;
    std::deque<Step> steps_;
    std::vector<Opened> opened_;
    int unscripted_ = 0;
};

} // namespace manager
