#pragma once

#include "platform/CodePage.h"

#include <string>
#include <vector>

namespace editor {

class TableModel;

// The value dialog: a column of the open table and a value text. In
// column-only mode the value box is disabled and the focus starts in the
// column list.
class ValueDialogModel {
public:
    static constexpr std::size_t kMaxValue = 255;

    // Lists the open table's field names in field order; the first is selected.
    explicit ValueDialogModel(const TableModel &table, bool columnOnly = false);

    // The code page of the names and the value: the table's.
    platform::CodePage codePage() const { return codePage_; }
    const std::vector<std::string> &columnNames() const { return columnNames_; }
    bool columnOnly() const { return columnOnly_; }

    // The list index of the chosen column; -1 when none is chosen.
    int selectedIndex() const { return selectedIndex_; }
    void select(int index);
    // Field number of the chosen column (list index + 1); 0 when none.
    int column() const { return selectedIndex_ + 1; }

    const std::string &value() const { return value_; }
    // Longer texts are cut to kMaxValue bytes.
    void setValue(std::string value);

    // OK is accepted only while a column is chosen.
    bool canAccept() const { return selectedIndex_ >= 0; }

private:
    platform::CodePage codePage_;
    std::vector<std::string> columnNames_;
    bool columnOnly_ = false;
    int selectedIndex_ = -1;
    std::string value_;
};

} // namespace editor
