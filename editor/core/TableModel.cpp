#include "TableModel.h"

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
std::string formattedNumber(std::string_view text, int decimals)
{
    dbf::DbfTable scratch;
    scratch.fields.push_back(dbf::DbfField{"N", 'N', kNumberScratchWidth, std::max(decimals, 0), 0});
    scratch.values.emplace_back(text);
    const dbf::FormattedRecord record = dbf::Dbf::formatRecord(scratch);
    if (!record.overflowFields.empty())
        return {};
    return std::string(platform::trimLeft(std::string_view(record.text).substr(1), " "));
}

} // namespace

TableModel::TableModel() = default;

void TableModel::replaceTable(dbf::DbfTable layout, RowStore rows, platform::CodePage cp) {
    codePage_ = cp;
    table_ = std::move(layout);
    table_.updateOffsets();
    rows_ = std::move(rows);
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    hasTable_ = true;
    blockShown_ = false;
    editorVisible_ = true;
    clampCurrentCell();
    observer_->tableReset();
}

void TableModel::clampCurrentCell()
{
    currentRow_ = std::clamp(currentRow_, 1, std::max(rowCount(), 1));
    currentColumn_ = std::clamp(currentColumn_, 1, std::max(fieldCount(), 1));
}

std::string_view TableModel::cellText(int row, int column) const
{
    if (row < 1 || column < 1)
        return {};
    return rows_.cell(static_cast<std::size_t>(row - 1), column - 1);
}

void TableModel::setCellText(int row, int column, std::string_view text)
{
    if (row < 1 || row > rowCount() || column < 1 || column > fieldCount())
        return;
    rows_.setCell(static_cast<std::size_t>(row - 1), column - 1, text);
    observer_->cellChanged(row, column);
}

void TableModel::insertEmptyRows(int row, int count)
{
    if (count <= 0)
        return;
    row = std::clamp(row, 1, rowCount() + 1);
    rows_.insertEmptyRows(static_cast<std::size_t>(row - 1), static_cast<std::size_t>(count));
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    observer_->rowsInserted(row, count);
}

void TableModel::insertRows(int row, const std::vector<std::vector<std::string>> &rows)
{
    if (rows.empty())
        return;
    row = std::clamp(row, 1, rowCount() + 1);
    rows_.insertEmptyRows(static_cast<std::size_t>(row - 1), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows_.setRow(static_cast<std::size_t>(row - 1) + k, rows[k]);
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    observer_->rowsInserted(row, static_cast<int>(rows.size()));
}

void TableModel::deleteRows(int first, int count)
{
    if (first < 1 || first > rowCount() || count <= 0)
        return;
    count = std::min(count, rowCount() - first + 1);
    rows_.eraseRows(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
    table_.recordCount = static_cast<std::uint32_t>(rows_.rowCount());
    observer_->rowsRemoved(first, count);
}

void TableModel::readRowValues(int row, dbf::DbfTable &into) const
{
    into.values.resize(into.fields.size());
    for (int column = 1; column <= static_cast<int>(into.values.size()); ++column)
        into.values[static_cast<std::size_t>(column - 1)].assign(cellText(row, column));
}

void TableModel::writeRowValues(int row, const dbf::DbfTable &from)
{
    if (row < 1 || row > rowCount())
        return;
    rows_.setRow(static_cast<std::size_t>(row - 1), from.values);
    for (int column = 1; column <= fieldCount(); ++column)
        observer_->cellChanged(row, column);
}

bool TableModel::isNumeric(const dbf::DbfField &field)
{
    // The library writes character, date and logical fields as text and every
    // other type as a number; a cell follows the same rule.
    return field.type != 'C' && field.type != 'D' && field.type != 'L';
}

std::string TableModel::formatCell(std::string_view text, const dbf::DbfField &field)
{
    const std::size_t length = static_cast<std::size_t>(std::max(field.length, 0));
    if (!isNumeric(field)) {
        std::string cell(text.substr(0, length));
        cell.resize(length, ' ');
        return cell;
    }
    std::string number = formattedNumber(text, field.decimals);
    if (number.empty())
        return std::string(length, '*');
    if (number.size() < length)
        number.insert(0, length - number.size(), ' ');
    return number;
}

bool TableModel::hasCurrentCell() const
{
    return currentRow_ >= 1 && currentRow_ <= rowCount() && currentColumn_ >= 1 && currentColumn_ <= fieldCount();
}

void TableModel::setCurrentCell(int row, int column)
{
    currentRow_ = row;
    currentColumn_ = column;
}

int TableModel::editorLimit() const
{
    if (currentColumn_ < 1 || currentColumn_ > fieldCount())
        return 0;
    return field(currentColumn_).length;
}

void TableModel::typeText(std::string_view text)
{
    const int limit = editorLimit();
    editorText_.assign(text.substr(0, static_cast<std::size_t>(std::max(limit, 0))));
    editorModified_ = true;
}

void TableModel::commitCell()
{
    if (blockShown_ || !hasCurrentCell())
        return;
    const std::string_view typed = std::string_view(editorText_).substr(0, kMaxEditorText);
    setCellText(currentRow_, currentColumn_, formatCell(typed, field(currentColumn_)));
}

void TableModel::showCell()
{
    if (!blockShown_) {
        std::string_view text = cellText(currentRow_, currentColumn_).substr(0, kMaxEditorText);
        if (currentColumn_ >= 1 && currentColumn_ <= fieldCount() && isNumeric(field(currentColumn_)))
            text = platform::trimLeft(text, " ");
        // Assigning the text is not typing: the modified flag stays as it was.
        editorText_.assign(platform::trimRight(text, " "));
    }
    observer_->cellShown(currentRow_, currentColumn_);
}

void TableModel::setBlockEnd(int row)
{
    blockEnd_ = row;
}

void TableModel::showBlock()
{
    editorVisible_ = false;
    blockShown_ = true;
    observer_->blockChanged();
}

void TableModel::hideBlock()
{
    blockShown_ = false;
    editorVisible_ = hasTable_;
    observer_->makeRowVisible(currentRow_);
    observer_->blockChanged();
}

std::pair<int, int> TableModel::blockRows() const
{
    const int first = std::max(blockStart_, 1);
    const int last = std::min(blockEnd_, rowCount());
    return {first, last};
}

std::string TableModel::rowPaneText() const
{
    return std::to_string(currentRow_) + "/" + std::to_string(rowCount());
}

std::string TableModel::messagePaneText() const
{
    if (currentColumn_ >= 1 && currentColumn_ <= kHelpColumns && !columnHelp_[static_cast<std::size_t>(currentColumn_)].empty())
        return columnHelp_[static_cast<std::size_t>(currentColumn_)];
    return texts::text(texts::kReady);
}

std::string_view TableModel::columnHelp(int column) const {
    if (column < 1 || column > kHelpColumns) return {};
    return columnHelp_[static_cast<std::size_t>(column)];
}

void TableModel::setColumnHelp(int column, std::string text)
{
    if (column < 1 || column > kHelpColumns)
        return;
    text.resize(std::min<std::size_t>(text.size(), kMaxHelpText));
    columnHelp_[static_cast<std::size_t>(column)] = std::move(text);
}

void TableModel::clearColumnHelp()
{
    for (std::string &help : columnHelp_)
        help.clear();
}

int TableModel::columnWidth(int column, int characterUnit) const
{
    if (column < 1 || column > fieldCount())
        return 0;
    const dbf::DbfField &f = field(column);
    const int characters = std::max(f.length + 2, static_cast<int>(f.name.size()));
    return characters * characterUnit;
}

std::vector<int> TableModel::columnWidths(int characterUnit) const
{
    std::vector<int> widths;
    for (int column = 0; column <= fieldCount(); ++column)
        widths.push_back(columnWidth(column, characterUnit));
    return widths;
}

bool TableModel::isRightAligned(int column) const
{
    return column >= 1 && column <= fieldCount() && isNumeric(field(column));
}

} // namespace editor
