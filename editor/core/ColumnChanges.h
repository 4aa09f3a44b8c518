#pragma once

#include "PackedTexts.h"
#include "TableChange.h"

#include "dbf/DbfTable.h"

namespace editor {

// The changes of the table's structure. Each keeps the field list before and
// after it (at most 64 fields), so the record length and offsets come back
// exactly as they were.

// An empty column inserted before `column`.
class ColumnInserted : public TableChange {
public:
    ColumnInserted(int column, dbf::DbfTable before, dbf::DbfTable after)
        : column_(column), before_(std::move(before)), after_(std::move(after)) {}
    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override { return sizeof(*this); }
    std::string_view name() const override;

private:
    int column_;
    dbf::DbfTable before_;
    dbf::DbfTable after_;
};

// A column removed, with its texts (four bytes a row beyond the texts).
class ColumnRemoved : public TableChange {
public:
    ColumnRemoved(int column, dbf::DbfTable before, dbf::DbfTable after, PackedTexts texts)
        : column_(column), before_(std::move(before)), after_(std::move(after)), texts_(std::move(texts)) {}
    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override { return sizeof(*this) + texts_.bytes(); }
    std::string_view name() const override;

private:
    int column_;
    dbf::DbfTable before_;
    dbf::DbfTable after_;
    PackedTexts texts_;
};

// A field's name, type, length or decimals changed; the cells keep their texts.
class LayoutChanged : public TableChange {
public:
    LayoutChanged(dbf::DbfTable before, dbf::DbfTable after)
        : before_(std::move(before)), after_(std::move(after)) {}
    void undo(TableModel &model) override;
    void redo(TableModel &model) override;
    std::size_t bytes() const override { return sizeof(*this); }
    std::string_view name() const override;

private:
    dbf::DbfTable before_;
    dbf::DbfTable after_;
};

} // namespace editor
