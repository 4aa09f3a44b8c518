#pragma once

#include "dbf/DbfTable.h"

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// Changes the open table's field list: change, insert or delete the current
// column. The fields' offsets and the record length follow; the rows keep
// their texts (a changed column's cells take the new format when they are
// saved or a command stores a value).
class ColumnStructure {
public:
    ColumnStructure(TableModel &model, platform::Ui &ui) : model_(model), ui_(ui) {}

    // Whether another column may be inserted (at most 64); tells the user when not.
    bool canInsert();
    // Replaces the current column's name, type, length and decimals.
    void changeCurrent(const dbf::DbfField &field);
    // Inserts an empty column before the current one; the new column becomes current.
    void insertBeforeCurrent(const dbf::DbfField &field);
    // Asks "Opravdu zrušit sloupec ?" and deletes the current column on Yes.
    // The only column of a table is never deleted: a table needs a field.
    bool deleteCurrent();

private:
    TableModel &model_;
    platform::Ui &ui_;
};

} // namespace editor
