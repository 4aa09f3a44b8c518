#pragma once

#include "ChangeRecorder.h"
#include "TableModel.h"

#include <string_view>

namespace editor {

// Makes every change of the table during its lifetime one step of the undo
// history, named `name` (a catalogue text). Nothing happens when the model
// has no history.
class ChangeScope {
public:
    ChangeScope(TableModel &model, std::string_view name) : recorder_(model.recorder()) {
        if (recorder_) recorder_->beginChange(name);
    }
    ~ChangeScope() {
        if (recorder_) recorder_->endChange();
    }
    ChangeScope(const ChangeScope &) = delete;
    ChangeScope &operator=(const ChangeScope &) = delete;

private:
    ChangeRecorder *recorder_;
};

} // namespace editor
