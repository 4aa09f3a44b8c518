#pragma once

namespace manager {

// How the job, project and document dialogs start. The numbers are the modes
// the new-object commands have always set.
enum class DialogMode : int {
    None = 0,       // no new-object command
    New = 1,        // empty controls: a new job, project or drawing
    Filled = 2,     // the layout's current values: properties and paste
    NewReport = 11, // a new report: empty controls, default kind Doc
    NewBudget = 12, // a new budget: empty controls, default kind Dbf
};

// Whether the dialog starts with empty controls.
constexpr bool isNewObjectMode(DialogMode mode) {
    return mode == DialogMode::New || mode == DialogMode::NewReport || mode == DialogMode::NewBudget;
}

} // namespace manager
