/*
 * Records the table's changes as named undo steps and replays them backwards or forwards. The
 * model reports each change through the ChangeRecorder calls: beginChange and endChange nest, only
 * the outermost pair opens and closes a step, and a change reported outside any pair gets a step
 * of its own. A closed step drops any redoable steps, joins the deque, and the oldest steps are
 * dropped until the byte budget holds. Undo and redo switch recording off while they replay, so
 * the replay is not recorded as a new step that would wipe the redo steps. clean_ counts steps, so
 * every push, pop or trim keeps it in step with done_.
 */
#include "UndoHistory.h"

#include "CellsChange.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include <algorithm>

namespace editor {

namespace {

// Keeps the model from recording while the history replays its changes.
class RecorderOff {
public:
    // Saves the model's recorder so the destructor can put back exactly that one, which need not
    // be this history.
    explicit RecorderOff(TableModel &model) : model_(model), recorder_(model.recorder()) {
        model_.setRecorder(nullptr);
    }
    // The destructor restores the recorder even when a change throws during replay, so recording
    // never stays off.
    ~RecorderOff() { model_.setRecorder(recorder_); }
    RecorderOff(const RecorderOff &) = delete;
    RecorderOff &operator=(const RecorderOff &) = delete;

private:
    TableModel &model_;
    ChangeRecorder *recorder_;
};

} // namespace

// From here on every model change reaches this history until the destructor.
UndoHistory::UndoHistory(TableModel &model, std::size_t budget) : model_(model), budget_(budget) {
    model_.setRecorder(this);
}

// Unregisters only while still the model's recorder, so a recorder set later by other code stays
// in place.
UndoHistory::~UndoHistory() {
    if (model_.recorder() == this) model_.setRecorder(nullptr);
}

std::string_view UndoHistory::undoName() const {
    // steps_[done_ - 1] is the last step made; steps_[done_] (below) is the first undone one.
    return canUndo() ? steps_[done_ - 1].name : std::string_view();
}

std::string_view UndoHistory::redoName() const {
    return canRedo() ? steps_[done_].name : std::string_view();
}

UndoHistory::Place UndoHistory::place() const {
    return Place{model_.currentRow(), model_.currentColumn(), model_.blockStart(), model_.blockEnd(),
                 model_.blockShown()};
}

void UndoHistory::restore(const Place &place) {
    if (model_.blockShown()) model_.hideBlock();
    // std::max(…, 1) keeps clamp's upper bound at least 1: with no rows, clamp(row, 1, 1) gives
    // row 1, and a lower bound above the upper one would be invalid.
    model_.setCurrentCell(std::clamp(place.row, 1, std::max(model_.rowCount(), 1)),
                          std::clamp(place.column, 1, std::max(model_.fieldCount(), 1)));
    model_.setBlockStart(place.blockStart);
    model_.setBlockEnd(place.blockEnd);
    if (place.blockShown) model_.showBlock();
    model_.observer().makeRowVisible(model_.currentRow());
    model_.showCell();
}

bool UndoHistory::undo() {
    // Refused while a step is being recorded, so a replay never mixes into the open step.
    if (open_ || !canUndo()) return false;
    Step &step = steps_[done_ - 1];
    {
        RecorderOff off(model_);
        // Reverse order: a later change may rest on an earlier one, so it must be taken back
        // first.
        for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change)
            (*change)->undo(model_);
        --done_;
        restore(step.before);
    }
    return true;
}

bool UndoHistory::redo() {
    if (open_ || !canRedo()) return false;
    Step &step = steps_[done_];
    {
        RecorderOff off(model_);
        for (const std::unique_ptr<TableChange> &change : step.changes)
            change->redo(model_);
        ++done_;
        restore(step.after);
    }
    return true;
}

void UndoHistory::clear() {
    steps_.clear();
    done_ = 0;
    clean_ = 0;
    bytes_ = 0;
    if (open_) {
        // A table loaded in the middle of a command: what the command does
        // after it belongs to the new table.
        open_->changes.clear();
        openCells_ = nullptr;
    }
}

void UndoHistory::markClean() {
    clean_ = done_;
}

void UndoHistory::beginChange(std::string_view name) {
    if (depth_++ > 0) return;
    open_ = std::make_unique<Step>();
    open_->name = name;
    open_->before = place();
    openCells_ = nullptr;
}

void UndoHistory::endChange() {
    if (depth_ == 0 || --depth_ > 0) return;
    closeStep();
}

void UndoHistory::closeStep() {
    std::unique_ptr<Step> step = std::move(open_);
    openCells_ = nullptr;
    // A command that changed nothing leaves no step, and the redoable steps stay.
    if (!step || step->changes.empty()) return;
    step->after = place();
    for (const std::unique_ptr<TableChange> &change : step->changes)
        step->bytes += change->bytes();
    // The steps that could have been made again are gone, and with them the
    // file's state when it lay among them.
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    // Example: saved at done_ 3, two undos give done_ 1; the new step drops steps 2 and 3, so
    // clean_ 3 can never be reached again and the table stays unclean.
    if (clean_ && *clean_ > done_) clean_.reset();
    bytes_ += step->bytes;
    steps_.push_back(std::move(*step));
    ++done_;
    keepWithinBudget();
}

void UndoHistory::keepWithinBudget() {
    // The newest step stays whatever it costs: the last command can always
    // be taken back.
    while (bytes_ > budget_ && steps_.size() > 1) {
        bytes_ -= steps_.front().bytes;
        steps_.pop_front();
        --done_;
        if (clean_) {
            // clean_ 0 means the file's state lay before the dropped step, which can no longer be
            // reached.
            if (*clean_ == 0)
                clean_.reset();
            else
                --*clean_;
        }
    }
}

void UndoHistory::add(std::unique_ptr<TableChange> change) {
    // open_ must exist; both callers open a step first when none is open.
    open_->changes.push_back(std::move(change));
}

void UndoHistory::cellChanging(int row, int column, std::string_view oldText) {
    const bool alone = depth_ == 0;
    if (alone) beginChange(texts::kChangeCell);
    // Cell edits in a row share one CellsChange; openCells_ is null at each step's start and after
    // any other change.
    if (!openCells_) {
        auto cells = std::make_unique<CellsChange>();
        openCells_ = cells.get();
        add(std::move(cells));
    }
    openCells_->add(row, column, oldText);
    if (alone) endChange();
}

void UndoHistory::changed(std::unique_ptr<TableChange> change) {
    const bool alone = depth_ == 0;
    if (alone) beginChange(change->name());
    // Any other change ends the run of cell edits, so later edits get a new CellsChange after it
    // and reverse-order undo stays right.
    openCells_ = nullptr;
    add(std::move(change));
    if (alone) endChange();
}

void UndoHistory::tableReplaced() {
    // A new or reloaded table makes every step meaningless, and the table as loaded counts as
    // clean.
    clear();
}

} // namespace editor
