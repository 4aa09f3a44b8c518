#pragma once

#include "ChangeRecorder.h"
#include "TableChange.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace editor {

class CellsChange;
class TableModel;

// The history of the table's changes, in the manner of an undo stack: each
// step is one command (a named group of changes) that can be taken back
// (undo) and made again (redo). A new step after undos drops the steps that
// could have been made again.
//
// The history also decides whether the table differs from the file: it
// remembers the step at which the table was last loaded or saved, and the
// table is clean exactly when the history stands there again.
//
// The steps hold what they need to go back (old texts of the changed cells,
// removed rows, a permutation), never a copy of the table; when they hold
// more than the budget, the oldest steps are forgotten. The history watches
// the model from construction to destruction.
class UndoHistory : public ChangeRecorder {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t(256) << 20;

    explicit UndoHistory(TableModel &model, std::size_t budget = kDefaultBudget);
    ~UndoHistory() override;
    UndoHistory(const UndoHistory &) = delete;
    UndoHistory &operator=(const UndoHistory &) = delete;

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The catalogue names (UTF-8) of the step undo() and redo() would take.
    std::string_view undoName() const;
    std::string_view redoName() const;

    // Takes back the last step, or makes the last undone one again; the
    // current cell and the block go back to where they were before (after)
    // it. False when there is nothing to take back (make again).
    bool undo();
    bool redo();

    // Forgets every step; the table as it is now is clean.
    void clear();
    // The table as it is now is the one on disk (it was saved).
    void markClean();
    bool isClean() const { return clean_ && *clean_ == done_ && open_ == nullptr; }

    std::size_t stepCount() const { return steps_.size(); }
    std::size_t bytes() const { return bytes_; }

    // ChangeRecorder
    void beginChange(std::string_view name) override;
    void endChange() override;
    void cellChanging(int row, int column, std::string_view oldText) override;
    void changed(std::unique_ptr<TableChange> change) override;
    void tableReplaced() override;

private:
    // Where the user was: the current cell and the block.
    struct Place {
        int row = 1;
        int column = 1;
        int blockStart = 1;
        int blockEnd = 0;
        bool blockShown = false;
    };
    struct Step {
        std::string_view name;
        std::vector<std::unique_ptr<TableChange>> changes;
        Place before;
        Place after;
        std::size_t bytes = 0;
    };

    Place place() const;
    void restore(const Place &place);
    void add(std::unique_ptr<TableChange> change);
    void closeStep();
    void keepWithinBudget();

    TableModel &model_;
    std::size_t budget_;
    std::deque<Step> steps_;
    std::size_t done_ = 0;                 // steps_[0 … done_) are made
    std::optional<std::size_t> clean_ = 0; // done_ of the file's state; none when out of reach
    std::unique_ptr<Step> open_;           // the step being recorded
    CellsChange *openCells_ = nullptr;     // its last change, when that takes cells
    int depth_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace editor
