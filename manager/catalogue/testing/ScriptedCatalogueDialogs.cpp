/*
 * Drives dialog models from queued steps for tests. Each run method first records an Opened entry
 * with what the dialog showed, then takes steps. Job, project and document dialogs loop through
 * runUntilClosed: a step acts on the model, Cancel ends the dialog, and OK calls accept(), which
 * either closes it or shows an error and takes another step. The row picker takes exactly one
 * step. All dialogs draw from the same queue in order.
 */
#include "ScriptedCatalogueDialogs.h"

#include "manager/catalogue/DocumentDialogModel.h"
#include "manager/catalogue/JobDialogModel.h"
#include "manager/catalogue/ProjectDialogModel.h"
#include "manager/catalogue/RowPickerModel.h"

namespace manager {

namespace {

void recordFields(const DialogFields &fields, ScriptedCatalogueDialogs::Opened &opened) {
    for (CatalogueField field : fields.order()) {
        opened.shown[field] = fields.text(field);
        opened.enabled[field] = fields.isEnabled(field);
    }
}

template <typename Model> void typeInto(Model &model, const ScriptedCatalogueDialogs::Step &step) {
    // Texts are set in the step's order, so a field typed twice ends with the later text.
    for (const auto &[field, text] : step.type)
        model.setText(field, text);
}

} // namespace

std::optional<ScriptedCatalogueDialogs::Step> ScriptedCatalogueDialogs::nextStep() {
    if (steps_.empty()) {
        // Every request that finds the queue empty is counted, including a dialog that runs out
        // after accept() showed an error.
        ++unscripted_;
        return std::nullopt;
    }
    // Steps are taken first in, first out across all dialogs, so a row picker opened from the job
    // dialog gets the step after the one that pressed select.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

template <typename Model, typename Act> bool ScriptedCatalogueDialogs::runUntilClosed(Model &model, Act act) {
    while (true) {
        const auto step = nextStep();
        if (!step) return false;
        act(*step);
        // Cancel ends the dialog with false without calling accept().
        if (!step->ok) return false;
        const auto message = model.accept();
        if (!message) return true;
        // The dialog stays open, and the next step acts on the model as the previous step left it.
        catalogue_.context().showError(*message);
    }
}

bool ScriptedCatalogueDialogs::runJobDialog(JobDialogModel &model) {
    Opened opened;
    opened.kind = Kind::Job;
    opened.mode = model.mode();
    recordFields(model.fields(), opened);
    opened_.push_back(std::move(opened));
    return runUntilClosed(model, [&](const Step &step) {
        // The selection happens before the typing, so texts typed in the same step are set after
        // whatever the picker's step did.
        if (step.pressSelect) model.selectFromCompanyList(*this);
        typeInto(model, step);
    });
}

bool ScriptedCatalogueDialogs::runProjectDialog(ProjectDialogModel &model) {
    Opened opened;
    opened.kind = Kind::Project;
    opened.mode = model.mode();
    recordFields(model.fields(), opened);
    opened.kindItems = model.kindItems();
    opened.selectedKind = model.selectedKind();
    opened_.push_back(std::move(opened));
    return runUntilClosed(model, [&](const Step &step) {
        // The kind is chosen before typing, so typed texts are set after the choice.
        if (step.chooseKind) model.chooseKind(*step.chooseKind);
        typeInto(model, step);
    });
}

bool ScriptedCatalogueDialogs::runDocumentDialog(DocumentDialogModel &model) {
    Opened opened;
    opened.kind = Kind::Document;
    opened.mode = model.mode();
    recordFields(model.fields(), opened);
    // Only the items' texts are recorded.
    for (const auto &item : model.kindItems())
        opened.kindItems.push_back(item.text);
    opened.selectedKind = model.selectedKind();
    opened_.push_back(std::move(opened));
    return runUntilClosed(model, [&](const Step &step) {
        if (step.chooseKind) model.chooseKind(*step.chooseKind);
        typeInto(model, step);
    });
}

bool ScriptedCatalogueDialogs::runRowPicker(RowPickerModel &model) {
    // The model is loaded first, so the recorded columns and rows are the loaded ones.
    model.load();
    Opened opened;
    opened.kind = Kind::RowPicker;
    opened.mode = DialogMode::None;
    for (const auto &column : model.columns())
        opened.columns.push_back(column.heading);
    opened.rows = model.rows();
    opened_.push_back(std::move(opened));
    const auto step = nextStep();
    if (!step) return false;
    // The step's selection, or nullopt for none, is applied even when the step cancels; the result
    // is only its ok flag.
    model.select(step->selectRow);
    return step->ok;
}

} // namespace manager
