#include "RowStore.h"

#include "PackedTexts.h"

#include <algorithm>

namespace editor {

std::size_t RowStore::cellEnd(const std::string &buffer, int column) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());
    return bytes[2 * column] | (static_cast<std::size_t>(bytes[2 * column + 1]) << 8);
}

std::string_view RowStore::cell(std::size_t row, int column) const
{
    if (row >= rows_.size() || column < 0 || column >= columnCount_)
        return {};
    const std::string &buffer = rows_[row];
    if (buffer.empty())
        return {};
    const std::size_t textStart = 2 * static_cast<std::size_t>(columnCount_);
    const std::size_t begin = column == 0 ? 0 : cellEnd(buffer, column - 1);
    const std::size_t end = cellEnd(buffer, column);
    return std::string_view(buffer).substr(textStart + begin, end - begin);
}

std::vector<std::string_view> RowStore::decode(std::size_t row) const
{
    std::vector<std::string_view> texts(static_cast<std::size_t>(columnCount_));
    for (int column = 0; column < columnCount_; ++column)
        texts[static_cast<std::size_t>(column)] = cell(row, column);
    return texts;
}

std::string RowStore::encode(const std::vector<std::string_view> &texts) const
{
    return encode(texts, columnCount_);
}

std::string RowStore::encode(const std::vector<std::string_view> &texts, int columnCount)
{
    std::size_t total = 0;
    for (std::string_view text : texts)
        total += std::min(text.size(), kMaxCellBytes);
    if (total == 0)
        return {};

    std::string buffer;
    buffer.reserve(2 * static_cast<std::size_t>(columnCount) + total);
    std::size_t end = 0;
    for (int column = 0; column < columnCount; ++column) {
        if (static_cast<std::size_t>(column) < texts.size())
            end += std::min(texts[static_cast<std::size_t>(column)].size(), kMaxCellBytes);
        buffer += static_cast<char>(end & 0xFF);
        buffer += static_cast<char>(end >> 8);
    }
    for (int column = 0; column < columnCount && static_cast<std::size_t>(column) < texts.size(); ++column) {
        const std::string_view text = texts[static_cast<std::size_t>(column)];
        buffer.append(text.data(), std::min(text.size(), kMaxCellBytes));
    }
    return buffer;
}

void RowStore::setCell(std::size_t row, int column, std::string_view text)
{
    if (row >= rows_.size() || column < 0 || column >= columnCount_)
        return;
    std::vector<std::string_view> texts = decode(row);
    texts[static_cast<std::size_t>(column)] = text;
    // Encode from views into the old buffer before replacing it.
    std::string buffer = encode(texts);
    rows_[row] = std::move(buffer);
}

void RowStore::setRow(std::size_t row, const std::vector<std::string> &texts)
{
    if (row >= rows_.size())
        return;
    std::vector<std::string_view> views(texts.begin(), texts.end());
    rows_[row] = encode(views);
}

void RowStore::appendRow(const std::vector<std::string> &texts)
{
    std::vector<std::string_view> views(texts.begin(), texts.end());
    rows_.push_back(encode(views));
}

void RowStore::appendRowViews(const std::vector<std::string_view> &texts)
{
    rows_.push_back(encode(texts));
}

void RowStore::insertEmptyRows(std::size_t at, std::size_t count)
{
    at = std::min(at, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), count, std::string());
}

void RowStore::eraseRows(std::size_t first, std::size_t count)
{
    if (first >= rows_.size())
        return;
    count = std::min(count, rows_.size() - first);
    const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(first);
    rows_.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
}

std::vector<std::string> RowStore::takeRows(std::size_t first, std::size_t count)
{
    first = std::min(first, rows_.size());
    count = std::min(count, rows_.size() - first);
    const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = begin + static_cast<std::ptrdiff_t>(count);
    std::vector<std::string> taken(std::make_move_iterator(begin), std::make_move_iterator(end));
    rows_.erase(begin, end);
    return taken;
}

void RowStore::putRows(std::size_t at, std::vector<std::string> rows)
{
    at = std::min(at, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
}

void RowStore::permuteRows(std::size_t first, const std::vector<std::uint32_t> &order)
{
    if (first >= rows_.size() || order.size() > rows_.size() - first)
        return;
    // Moving the buffers moves no text: each row costs a few pointer copies.
    std::vector<std::string> moved(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        moved[i] = std::move(rows_[first + order[i]]);
    std::move(moved.begin(), moved.end(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
}

void RowStore::insertColumn(int column, const PackedTexts *texts)
{
    column = std::clamp(column, 0, columnCount_);
    std::vector<std::string_view> cells;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        cells = decode(row);
        cells.insert(cells.begin() + column, texts && row < texts->size() ? texts->at(row) : std::string_view());
        std::string buffer = encode(cells, columnCount_ + 1);
        rows_[row] = std::move(buffer);
    }
    ++columnCount_;
}

void RowStore::eraseColumn(int column, PackedTexts *texts)
{
    if (column < 0 || column >= columnCount_)
        return;
    if (texts) {
        texts->clear();
        texts->reserve(rows_.size());
    }
    std::vector<std::string_view> cells;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        cells = decode(row);
        if (texts)
            texts->append(cells[static_cast<std::size_t>(column)]);
        cells.erase(cells.begin() + column);
        std::string buffer = encode(cells, columnCount_ - 1);
        rows_[row] = std::move(buffer);
    }
    --columnCount_;
}

} // namespace editor
