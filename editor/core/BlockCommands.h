#pragma once

namespace editor {

class TableModel;

// The keys that mark a block of rows. The block's start and end are row
// numbers kept in the model; they stay when the block is hidden, so showing
// it again selects the same rows.
class BlockCommands {
public:
    explicit BlockCommands(TableModel &model) : model_(model) {}

    void markStart();                 // Alt+Z
    void markEnd();                   // Alt+C
    void toggle();                    // Alt+B
    void extendDown();                // Shift+Down: a new block is the current row and the next
    void shrinkUp();                  // Shift+Up
    void extendPageDown(int perPage); // Shift+PageDown
    void shrinkPageUp(int perPage);   // Shift+PageUp

private:
    void startAtCurrentRow(int end);

    TableModel &model_;
};

} // namespace editor
