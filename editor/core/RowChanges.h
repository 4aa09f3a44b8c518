#pragma once

#include "TableChange.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Rows inserted at `first`: taking them back keeps them (they may hold
// texts by then), making them again puts them back.
class RowsInserted : public TableChange {
public:
    RowsInserted(int first, int count, std::string_view name) : first_(first), count_(count), name_(name) {}
    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override;
    std::string_view name() const override { return name_; }

private:
    int first_;
    int count_;
    std::string_view name_;
    std::vector<std::string> rows_;
};

// Rows removed from `first`, kept as the table kept them.
class RowsRemoved : public TableChange {
public:
    RowsRemoved(int first, std::vector<std::string> rows)
        : first_(first), count_(static_cast<int>(rows.size())), rows_(std::move(rows)) {}
    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override;
    std::string_view name() const override;

private:
    int first_;
    int count_;
    std::vector<std::string> rows_;
};

// Rows reordered: the permutation alone (four bytes a row).
class RowsPermuted : public TableChange {
public:
    RowsPermuted(int first, std::vector<std::uint32_t> order) : first_(first), order_(std::move(order)) {}
    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override { return order_.capacity() * sizeof(std::uint32_t); }
    std::string_view name() const override;

private:
    int first_;
    std::vector<std::uint32_t> order_;
};

} // namespace editor
