#pragma once

#include <cstddef>
#include <string_view>

namespace editor {

class TableModel;

// One change of the table that can be taken back and made again. A change
// keeps only what it needs for that (the old texts of the cells it changed,
// the rows it removed, a permutation), never a copy of the table. undo() and
// redo() alternate, starting with undo(); the model does not record them.
class TableChange {
public:
    virtual ~TableChange() = default;

    virtual void undo(TableModel &model) = 0;
    virtual void redo(TableModel &model) = 0;
    // The memory the change holds, for the history's budget.
    virtual std::size_t bytes() const = 0;
    // The name of a step made of this change alone (a catalogue text).
    virtual std::string_view name() const = 0;
};

} // namespace editor
