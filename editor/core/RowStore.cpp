/*
 * Stores each row as one arena buffer: 2 × columnCount bytes of little-endian cell end positions,
 * counted from the start of the texts, followed by the texts back to back. A read finds a cell
 * from the end of the previous cell and its own end. A write decodes the row into views, encodes a
 * new buffer and hands it to the arena; compactWhenWasteful() may then copy the live rows into a
 * fresh arena. Adding or removing a column re-encodes every row into a fresh arena, because every
 * offset table changes size.
 */
#include "RowStore.h"

#include "PackedTexts.h"

#include <algorithm>

namespace editor {

namespace {

// Arenas smaller than this are never compacted: too little to win.
constexpr std::size_t kCompactionFloor = std::size_t(1) << 20;

// Reads the two-byte end of the column's text from its slot at byte 2 × column, low byte first.
std::size_t cellEnd(std::string_view buffer, int column) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());
    return bytes[2 * column] | (static_cast<std::size_t>(bytes[2 * column + 1]) << 8);
}

} // namespace

std::string_view RowStore::cell(std::size_t row, int column) const {
    if (row >= rows_.size() || column < 0 || column >= columnCount_) return {};
    const std::string_view buffer = arena_.bytes(rows_[row]);
    if (buffer.empty()) return {};
    const std::size_t textStart = 2 * static_cast<std::size_t>(columnCount_);
    // Example: three columns holding AB, empty and XYZ give ends 2, 2 and 5, with the texts from
    // byte 6; column 2 is then the 3 bytes from byte 8, XYZ.
    const std::size_t begin = column == 0 ? 0 : cellEnd(buffer, column - 1);
    const std::size_t end = cellEnd(buffer, column);
    return buffer.substr(textStart + begin, end - begin);
}

std::vector<std::string_view> RowStore::decode(std::size_t row) const {
    std::vector<std::string_view> texts(static_cast<std::size_t>(columnCount_));
    for (int column = 0; column < columnCount_; ++column)
        texts[static_cast<std::size_t>(column)] = cell(row, column);
    return texts;
}

std::string RowStore::encode(const std::vector<std::string_view> &texts) const {
    return encode(texts, columnCount_);
}

std::string RowStore::encode(const std::vector<std::string_view> &texts, int columnCount) {
    std::size_t total = 0;
    for (int column = 0; column < columnCount && static_cast<std::size_t>(column) < texts.size(); ++column)
        total += std::min(texts[static_cast<std::size_t>(column)].size(), kMaxCellBytes);
    // A row with no bytes in any cell encodes to an empty buffer, which the arena names by handle
    // 0.
    if (total == 0) return {};

    std::string buffer;
    buffer.reserve(2 * static_cast<std::size_t>(columnCount) + total);
    std::size_t end = 0;
    for (int column = 0; column < columnCount; ++column) {
        // Columns past the end of texts repeat the previous end, so they read as empty; texts past
        // columnCount are dropped.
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

void RowStore::store(std::size_t row, std::string_view buffer) {
    // The arena writes over the old bytes when the new buffer is not longer; otherwise it gives
    // them up, which is where waste grows.
    rows_[row] = arena_.replace(rows_[row], buffer);
    compactWhenWasteful();
}

void RowStore::compactWhenWasteful() {
    // Compacts only when at least 1 MiB is wasted and the waste is at least half of all bytes
    // handed out: 1.5 MiB wasted of 3 MiB compacts, 1.4 MiB does not.
    if (arena_.wastedBytes() < kCompactionFloor || arena_.wastedBytes() * 2 < arena_.usedBytes()) return;
    RowArena fresh;
    for (RowArena::Handle &handle : rows_)
        handle = fresh.add(arena_.bytes(handle));
    arena_ = std::move(fresh);
}

void RowStore::setCell(std::size_t row, int column, std::string_view text) {
    if (row >= rows_.size() || column < 0 || column >= columnCount_) return;
    std::vector<std::string_view> texts = decode(row);
    texts[static_cast<std::size_t>(column)] = text;
    // Encoded from the views before the old buffer is written over.
    const std::string buffer = encode(texts);
    store(row, buffer);
}

void RowStore::setRow(std::size_t row, const std::vector<std::string> &texts) {
    if (row >= rows_.size()) return;
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    store(row, encode(views));
}

void RowStore::appendRow(const std::vector<std::string> &texts) {
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    appendRowViews(views);
}

void RowStore::appendRowViews(const std::vector<std::string_view> &texts) {
    rows_.push_back(arena_.add(encode(texts)));
}

void RowStore::insertEmptyRows(std::size_t at, std::size_t count) {
    at = std::min(at, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), count, RowArena::Handle(0));
}

void RowStore::eraseRows(std::size_t first, std::size_t count) {
    if (first >= rows_.size()) return;
    count = std::min(count, rows_.size() - first);
    const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto row = begin; row != begin + static_cast<std::ptrdiff_t>(count); ++row)
        arena_.release(*row);
    rows_.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
    compactWhenWasteful();
}

std::vector<std::string> RowStore::takeRows(std::size_t first, std::size_t count) {
    first = std::min(first, rows_.size());
    count = std::min(count, rows_.size() - first);
    std::vector<std::string> taken;
    taken.reserve(count);
    // Buffers are copied out before eraseRows(), whose compaction may replace the arena they lie
    // in.
    for (std::size_t row = first; row < first + count; ++row)
        taken.emplace_back(arena_.bytes(rows_[row]));
    eraseRows(first, count);
    return taken;
}

void RowStore::putRows(std::size_t at, std::vector<std::string> rows) {
    at = std::min(at, rows_.size());
    std::vector<RowArena::Handle> handles;
    handles.reserve(rows.size());
    for (const std::string &row : rows)
        handles.push_back(arena_.add(row));
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), handles.begin(), handles.end());
}

void RowStore::permuteRows(std::size_t first, const std::vector<std::uint32_t> &order) {
    if (first >= rows_.size() || order.size() > rows_.size() - first) return;
    // Only the handles move: eight bytes a row.
    std::vector<RowArena::Handle> moved(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        moved[i] = rows_[first + order[i]];
    std::copy(moved.begin(), moved.end(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
}

void RowStore::insertColumn(int column, const PackedTexts *texts) {
    column = std::clamp(column, 0, columnCount_);
    RowArena fresh;
    // The cells vector is reused across rows. Its views point into the old arena, which must
    // outlive the loop and is replaced only after every row is re-encoded.
    std::vector<std::string_view> cells;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        cells = decode(row);
        cells.insert(cells.begin() + column,
                     texts && row < texts->size() ? texts->at(row) : std::string_view());
        // columnCount_ still holds the old count here, because decode() reads with it, so the new
        // buffer is encoded for one column more.
        rows_[row] = fresh.add(encode(cells, columnCount_ + 1));
    }
    arena_ = std::move(fresh);
    ++columnCount_;
}

void RowStore::eraseColumn(int column, PackedTexts *texts) {
    if (column < 0 || column >= columnCount_) return;
    if (texts) {
        texts->clear();
        texts->reserve(rows_.size());
    }
    RowArena fresh;
    std::vector<std::string_view> cells;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        cells = decode(row);
        if (texts) texts->append(cells[static_cast<std::size_t>(column)]);
        cells.erase(cells.begin() + column);
        // Encoded for one column fewer, for the same reason as in insertColumn().
        rows_[row] = fresh.add(encode(cells, columnCount_ - 1));
    }
    arena_ = std::move(fresh);
    --columnCount_;
}

} // namespace editor
