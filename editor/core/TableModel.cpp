/*
 * Keeps the open table: the layout in table_, every cell's text in rows_, and the current cell,
 * cell-editor and row-block state beside them. Each method that adds or removes rows or columns
 * sets table_.recordCount back to rows_.rowCount() and then tells the observer. Public edits also
 * hand a change object to the recorder when one is set, while the *Texts, *Buffers, setLayout and
 * storeCellText methods leave the recorder out so that the undo history can replay them without
 * recording them again. Editing runs showCell (cell into editorText_), then typeText (marks the
 * text as typed), then commitCell, which stores through formatCell only when editorChangesCell
 * says the file's value would differ.
 */
#include "TableModel.h"

#include "ChangeRecorder.h"
#include "ColumnChanges.h"
#include "PackedTexts.h"
#include "RowChanges.h"
#include "editor/lang/GridoTexts.h"

#include "platform/TextTrim.h"

#include <algorithm>

namespace editor {

namespace {

// Wide enough for any double in fixed notation with up to 255 decimals.
constexpr int kNumberScratchWidth = 640;

// The number the library would write for `text`, without its padding: the
// library formats it into a field wide enough for every number, so the cell
// and the saved record always agree on the value. Empty when the value is
// not finite (the library writes asterisks then).
std::string formattedNumber(std::string_view text, int decimals) {
    // A one-field numeric table, with decimals raised to at least 0, lets the library's own record
    // formatting produce the text.
    dbf::DbfTable scratch;
    scratch.fields.push_back(dbf::DbfField{"N", 'N', kNumberScratchWidth, std::max(decimals, 0), 0});
    scratch.values.emplace_back(text);
    const dbf::FormattedRecord record = dbf::Dbf::formatRecord(scratch);
    // The library reports the value as an overflow, and formatCell turns the empty result into a
    // cell of asterisks.
    if (!record.overflowFields.empty()) return {};
    // substr(1) drops the record's one leading byte ahead of the field text, and trimming the left
    // side removes the blanks that right-align the number in the 640-byte field.
    return std::string(platform::trimLeft(std::string_view(record.text).substr(1), " "));
}

} // namespace

TableModel::TableModel() = default;

// The layout's offsets are recomputed before it is kept. The recorder hears of the replacement
// before the observer resets its view.
void TableModel::replaceTable(dbf::DbfTable layout, RowStore rows, platform::CodePage cp) {
    codePage_ = cp;
    table_ = std::move(layout);
    table_.updateOffsets();
    rows_ = std::move(rows);
    // The count comes from the rows, not from the loaded layout, so the two agree even when the
    // layout said otherwise.
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    hasTable_ = true;
    blockShown_ = false;
    editorVisible_ = true;
    cellTyped_ = false;
    clampCurrentCell();
    if (recorder_) recorder_->tableReplaced();
    observer_->tableReset();
}

void TableModel::clampCurrentCell() {
    // The upper bound of at least 1 keeps std::clamp's bounds ordered on an empty table. With 0
    // rows the current row becomes 1, and hasCurrentCell then reports false.
    currentRow_ = std::clamp(currentRow_, 1, std::max(rowCount(), 1));
    currentColumn_ = std::clamp(currentColumn_, 1, std::max(fieldCount(), 1));
}

std::string_view TableModel::cellText(int row, int column) const {
    if (row < 1 || column < 1) return {};
    return rows_.cell(static_cast<std::size_t>(row - 1), column - 1);
}

void TableModel::setCellText(int row, int column, std::string_view text) {
    if (row < 1 || row > rowCount() || column < 1 || column > fieldCount()) return;
    const std::string_view old = rows_.cell(static_cast<std::size_t>(row - 1), column - 1);
    // The text is cut to RowStore::kMaxCellBytes before comparing, so a text that differs only
    // beyond that length counts as unchanged: no undo entry and no notification.
    if (old == text.substr(0, RowStore::kMaxCellBytes)) return;
    // `old` is a view into the store, so the recorder must take it before setCell overwrites the
    // cell.
    if (recorder_) recorder_->cellChanging(row, column, old);
    rows_.setCell(static_cast<std::size_t>(row - 1), column - 1, text);
    observer_->cellChanged(row, column);
}

// Writes the cell only: nothing is recorded and no view is told.
void TableModel::storeCellText(int row, int column, std::string_view text) {
    if (row < 1 || row > rowCount() || column < 1 || column > fieldCount()) return;
    rows_.setCell(static_cast<std::size_t>(row - 1), column - 1, text);
}

void TableModel::insertEmptyRows(int row, int count) {
    if (count <= 0) return;
    row = std::clamp(row, 1, rowCount() + 1);
    rows_.insertEmptyRows(static_cast<std::size_t>(row - 1), static_cast<std::size_t>(count));
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    if (recorder_) {
        // rowCount already includes the new rows. With 10 rows, inserting 2 at row 11 gives 12 - 2
        // + 1 = 11, which is labelled a new row; inserting at row 5 is labelled an insert.
        const bool appended = row == rowCount() - count + 1;
        recorder_->changed(std::make_unique<RowsInserted>(
            row, count, appended ? texts::kChangeNewRow : texts::kChangeInsertRow));
    }
    observer_->rowsInserted(row, count);
}

void TableModel::insertRows(int row, const std::vector<std::vector<std::string>> &rows) {
    if (rows.empty()) return;
    row = std::clamp(row, 1, rowCount() + 1);
    // Empty rows are made first and then filled one by one, so the paste makes a single undo entry
    // and sends a single notification.
    rows_.insertEmptyRows(static_cast<std::size_t>(row - 1), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows_.setRow(static_cast<std::size_t>(row - 1) + k, rows[k]);
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    if (recorder_)
        recorder_->changed(
            std::make_unique<RowsInserted>(row, static_cast<int>(rows.size()), texts::kChangePaste));
    observer_->rowsInserted(row, static_cast<int>(rows.size()));
}

void TableModel::deleteRows(int first, int count) {
    if (first < 1 || first > rowCount() || count <= 0) return;
    // The count is cut to the rows that exist: with 10 rows, first 8 and count 5 remove 3.
    count = std::min(count, rowCount() - first + 1);
    if (recorder_) {
        std::vector<std::string> removed =
            rows_.takeRows(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
        recorder_->changed(std::make_unique<RowsRemoved>(first, std::move(removed)));
    } else {
        rows_.eraseRows(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
    }
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    observer_->rowsRemoved(first, count);
}

void TableModel::permuteRows(int first, const std::vector<std::uint32_t> &order) {
    // The order may cover at most the rows from `first` to the end: with 10 rows and first 9, at
    // most 2 entries are accepted.
    if (first < 1 || order.empty() || order.size() > static_cast<std::size_t>(rowCount() - first + 1)) return;
    rows_.permuteRows(static_cast<std::size_t>(first - 1), order);
    if (recorder_) recorder_->changed(std::make_unique<RowsPermuted>(first, order));
    observer_->rowsChanged(first, static_cast<int>(order.size()));
}

// Hands the store's row buffers to the undo history, which later gives them back through
// putRowBuffers.
std::vector<std::string> TableModel::takeRowBuffers(int first, int count) {
    if (first < 1 || first > rowCount() || count <= 0) return {};
    count = std::min(count, rowCount() - first + 1);
    std::vector<std::string> rows =
        rows_.takeRows(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    observer_->rowsRemoved(first, count);
    return rows;
}

void TableModel::putRowBuffers(int first, std::vector<std::string> rows) {
    if (rows.empty()) return;
    first = std::clamp(first, 1, rowCount() + 1);
    const int count = static_cast<int>(rows.size());
    rows_.putRows(static_cast<std::size_t>(first - 1), std::move(rows));
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    observer_->rowsInserted(first, count);
}

// A copy of the layout without its row values, used as the before and after snapshots of undo
// entries.
dbf::DbfTable TableModel::layoutOnly() const {
    dbf::DbfTable layout = table_;
    layout.values.clear();
    return layout;
}

// Offsets come first because the record length is computed from the fields after them; the current
// cell is then clamped into the new bounds before views reset.
void TableModel::layoutChanged() {
    table_.updateOffsets();
    table_.recordLength = table_.computedRecordLength();
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    clampCurrentCell();
    observer_->tableReset();
}

void TableModel::insertColumn(int column, const dbf::DbfField &field) {
    if (!hasTable_) return;
    column = std::clamp(column, 1, fieldCount() + 1);
    // The snapshot is taken before any change so that undo can restore the old layout.
    dbf::DbfTable before = layoutOnly();
    insertColumnTexts(column, field, nullptr);
    layoutChanged();
    if (recorder_)
        recorder_->changed(std::make_unique<ColumnInserted>(column, std::move(before), layoutOnly()));
}

void TableModel::removeColumn(int column) {
    if (!hasTable_ || column < 1 || column > fieldCount()) return;
    dbf::DbfTable before = layoutOnly();
    PackedTexts texts;
    // Texts of the removed column are collected only when a recorder can keep them for undo.
    removeColumnTexts(column, recorder_ ? &texts : nullptr);
    layoutChanged();
    if (recorder_)
        recorder_->changed(
            std::make_unique<ColumnRemoved>(column, std::move(before), layoutOnly(), std::move(texts)));
}

void TableModel::changeField(int column, const dbf::DbfField &field) {
    if (!hasTable_ || column < 1 || column > fieldCount()) return;
    dbf::DbfTable before = layoutOnly();
    dbf::DbfField &changed = table_.fields[static_cast<std::size_t>(column - 1)];
    // An identical description returns early only when the record length is already the computed
    // one, so re-applying an unchanged field still repairs a stale record length.
    if (changed.name == field.name && changed.type == field.type && changed.length == field.length &&
        changed.decimals == field.decimals && table_.recordLength == table_.computedRecordLength())
        return;
    changed = field;
    layoutChanged();
    if (recorder_) recorder_->changed(std::make_unique<LayoutChanged>(std::move(before), layoutOnly()));
}

void TableModel::insertColumnTexts(int column, const dbf::DbfField &field, const PackedTexts *texts) {
    column = std::clamp(column, 1, fieldCount() + 1);
    table_.fields.insert(table_.fields.begin() + (column - 1), field);
    // Values are resized so that the layout keeps one value per field.
    table_.values.resize(table_.fields.size());
    rows_.insertColumn(column - 1, texts);
}

void TableModel::removeColumnTexts(int column, PackedTexts *texts) {
    if (column < 1 || column > fieldCount()) return;
    table_.fields.erase(table_.fields.begin() + (column - 1));
    table_.values.resize(table_.fields.size());
    rows_.eraseColumn(column - 1, texts);
}

void TableModel::setLayout(const dbf::DbfTable &layout) {
    // A layout is taken only when its field count matches the store's columns.
    if (layout.fieldCount() != rows_.columnCount()) return;
    // The record count is kept from the current layout, because the one handed in may carry
    // another count.
    const std::uint32_t records = table_.recordCount;
    table_ = layout;
    table_.recordCount = records;
    table_.values.resize(table_.fields.size());
    clampCurrentCell();
    observer_->tableReset();
}

void TableModel::readRowValues(int row, dbf::DbfTable &into) const {
    into.values.resize(into.fields.size());
    // Loops over the fields of `into`, not of the model; a column the model lacks gives an empty
    // value.
    for (int column = 1; column <= static_cast<int>(into.values.size()); ++column)
        into.values[static_cast<std::size_t>(column - 1)].assign(cellText(row, column));
}

void TableModel::writeRowValues(int row, const dbf::DbfTable &from) {
    if (row < 1 || row > rowCount()) return;
    if (recorder_) {
        // One old text is recorded for each cell whose new value, cut to the store's limit,
        // differs; a missing value counts as empty.
        for (int column = 1; column <= fieldCount(); ++column) {
            const std::size_t i = static_cast<std::size_t>(column - 1);
            const std::string_view now =
                from.values.size() > i ? std::string_view(from.values[i]) : std::string_view();
            const std::string_view old = cellText(row, column);
            if (old != now.substr(0, RowStore::kMaxCellBytes)) recorder_->cellChanging(row, column, old);
        }
    }
    rows_.setRow(static_cast<std::size_t>(row - 1), from.values);
    // Every column of the row is reported, changed or not.
    for (int column = 1; column <= fieldCount(); ++column)
        observer_->cellChanged(row, column);
}

bool TableModel::isNumeric(const dbf::DbfField &field) {
    // The library writes character, date and logical fields as text and every
    // other type as a number; a cell follows the same rule.
    return field.type != 'C' && field.type != 'D' && field.type != 'L';
}

std::string TableModel::formatCell(std::string_view text, const dbf::DbfField &field) {
    // A negative field length counts as 0.
    const std::size_t length = static_cast<std::size_t>(std::max(field.length, 0));
    if (!isNumeric(field)) {
        std::string cell(text.substr(0, length));
        // Character-type example, length 5: "abcdefg" becomes "abcde" and "ab" becomes "ab   ".
        cell.resize(length, ' ');
        return cell;
    }
    std::string number = formattedNumber(text, field.decimals);
    if (number.empty()) return std::string(length, '*');
    // Padding happens only when the number is shorter than the field: a 4-byte number in a 6-byte
    // field gets 2 leading blanks, and a wider one is kept whole.
    if (number.size() < length) number.insert(0, length - number.size(), ' ');
    return number;
}

// Reports false on an empty table even though clampCurrentCell leaves 1 and 1.
bool TableModel::hasCurrentCell() const {
    return currentRow_ >= 1 && currentRow_ <= rowCount() && currentColumn_ >= 1 &&
           currentColumn_ <= fieldCount();
}

void TableModel::setCurrentCell(int row, int column) {
    currentRow_ = row;
    currentColumn_ = column;
}

int TableModel::editorLimit() const {
    if (currentColumn_ < 1 || currentColumn_ > fieldCount()) return 0;
    return field(currentColumn_).length;
}

void TableModel::typeText(std::string_view text) {
    const int limit = editorLimit();
    // With no current column the limit is 0, so the editor text becomes empty. editorModified_ is
    // cleared only by clearEditorModified, while showCell, commitCell and replaceTable clear
    // cellTyped_.
    editorText_.assign(text.substr(0, static_cast<std::size_t>(std::max(limit, 0))));
    editorModified_ = true;
    cellTyped_ = true;
}

bool TableModel::editorChangesCell() const {
    if (!cellTyped_ || blockShown_ || !hasCurrentCell()) return false;
    const dbf::DbfField &f = field(currentColumn_);
    // The typed text is capped at kMaxEditorText bytes, as much as the editor hands out.
    const std::string_view typed = std::string_view(editorText_).substr(0, kMaxEditorText);
    // Typing what the cell holds changes nothing the file would hold.
    return formatCell(typed, f) != formatCell(cellText(currentRow_, currentColumn_), f);
}

void TableModel::commitCell() {
    if (!editorChangesCell()) {
        // While a block is shown nothing is stored and the typing stays.
        if (!blockShown_) cellTyped_ = false;
        return;
    }
    const std::string_view typed = std::string_view(editorText_).substr(0, kMaxEditorText);
    // Going through setCellText lets the recorder and the observer hear of the stored cell.
    setCellText(currentRow_, currentColumn_, formatCell(typed, field(currentColumn_)));
    cellTyped_ = false;
}

void TableModel::showCell() {
    if (!blockShown_) {
        std::string_view text = cellText(currentRow_, currentColumn_).substr(0, kMaxEditorText);
        // Numeric cells lose their aligning blanks on both sides, while character cells keep
        // leading blanks: "  12.50" is shown as "12.50".
        if (currentColumn_ >= 1 && currentColumn_ <= fieldCount() && isNumeric(field(currentColumn_)))
            text = platform::trimLeft(text, " ");
        // Assigning the text is not typing: the modified flag stays as it was.
        editorText_.assign(platform::trimRight(text, " "));
        cellTyped_ = false;
    }
    // The observer is told even while a block is shown; the editor text is then left as it was.
    observer_->cellShown(currentRow_, currentColumn_);
}

void TableModel::setBlockEnd(int row) {
    blockEnd_ = row;
}

void TableModel::showBlock() {
    editorVisible_ = false;
    blockShown_ = true;
    observer_->blockChanged();
}

void TableModel::hideBlock() {
    blockShown_ = false;
    // The editor comes back only when a table is loaded, and the grid scrolls to the current row
    // before the block is redrawn.
    editorVisible_ = hasTable_;
    observer_->makeRowVisible(currentRow_);
    observer_->blockChanged();
}

std::pair<int, int> TableModel::blockRows() const {
    // With start 3, end 20 and 10 rows this gives 3 and 10. The initial end of 0 gives last <
    // first, meaning no rows.
    const int first = std::max(blockStart_, 1);
    const int last = std::min(blockEnd_, rowCount());
    return {first, last};
}

std::string TableModel::rowPaneText() const {
    // For example "3/10"; an empty table shows "1/0".
    return std::to_string(currentRow_) + "/" + std::to_string(rowCount());
}

std::string TableModel::messagePaneText() const {
    // columnHelp_ is indexed by the column number itself, so slot 0 is unused; columns above
    // kHelpColumns always show the ready text.
    if (currentColumn_ >= 1 && currentColumn_ <= kHelpColumns &&
        !columnHelp_[static_cast<std::size_t>(currentColumn_)].empty())
        return columnHelp_[static_cast<std::size_t>(currentColumn_)];
    return texts::text(texts::kReady);
}

std::string_view TableModel::columnHelp(int column) const {
    if (column < 1 || column > kHelpColumns) return {};
    return columnHelp_[static_cast<std::size_t>(column)];
}

void TableModel::setColumnHelp(int column, std::string text) {
    if (column < 1 || column > kHelpColumns) return;
    // Help texts are cut to kMaxHelpText bytes.
    text.resize(std::min<std::size_t>(text.size(), kMaxHelpText));
    columnHelp_[static_cast<std::size_t>(column)] = std::move(text);
}

void TableModel::clearColumnHelp() {
    for (std::string &help : columnHelp_)
        help.clear();
}

int TableModel::columnWidth(int column, int characterUnit) const {
    if (column < 1 || column > fieldCount()) return 0;
    const dbf::DbfField &f = field(column);
    // A field of length 8 named "NAME" takes max(10, 4) = 10 characters. The +2 leaves room around
    // the value, and a longer name widens the column.
    const int characters = std::max(f.length + 2, static_cast<int>(f.name.size()));
    return characters * characterUnit;
}

std::vector<int> TableModel::columnWidths(int characterUnit) const {
    std::vector<int> widths;
    // Starts at column 0, which columnWidth gives 0 as out of range, so the vector has fieldCount
    // + 1 entries matching the grid's invisible first column.
    for (int column = 0; column <= fieldCount(); ++column)
        widths.push_back(columnWidth(column, characterUnit));
    return widths;
}

bool TableModel::isRightAligned(int column) const {
    return column >= 1 && column <= fieldCount() && isNumeric(field(column));
}

} // namespace editor
