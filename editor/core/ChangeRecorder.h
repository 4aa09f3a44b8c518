#pragma once

#include <memory>
#include <string_view>

namespace editor {

class TableChange;

// What the table model tells the undo history. The model reports every
// change of the table's contents and structure as it makes it; commands
// bracket their changes with beginChange/endChange (see ChangeScope) so that
// one command becomes one step of the history. A change reported outside a
// bracket is a step of its own.
class ChangeRecorder {
public:
    virtual ~ChangeRecorder() = default;

    // `name` is a catalogue text (UTF-8) that lives as long as the program.
    // Brackets nest; only the outermost one makes a step.
    virtual void beginChange(std::string_view name) = 0;
    virtual void endChange() = 0;

    // A cell is about to take another text; `oldText` is the text it has.
    virtual void cellChanging(int row, int column, std::string_view oldText) = 0;
    // Any other change, already made.
    virtual void changed(std::unique_ptr<TableChange> change) = 0;
    // The whole table was replaced (another table loaded): no earlier change
    // applies to it any more.
    virtual void tableReplaced() = 0;
};

} // namespace editor
