#pragma once

#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <vector>

namespace editor {

class TableModel;

// The print column dialog's state: one check per field (all off at first),
// the widest line the page takes and the width of the checked columns.
class PrintColumns {
public:
    PrintColumns(const TableModel &model, int maximumWidth);

    // The code page of the names: the table's.
    platform::CodePage codePage() const { return codePage_; }
    int count() const { return static_cast<int>(checks_.size()); }
    const std::string &name(int column) const { return names_.at(static_cast<std::size_t>(column - 1)); }
    bool isChecked(int column) const { return checks_.at(static_cast<std::size_t>(column - 1)); }
    void setChecked(int column, bool checked);
    // "Vyber vše": every check turns over.
    void invertAll();

    int maximumWidth() const { return maximumWidth_; }
    // Field length + 1 per checked field; nullopt until a check changed.
    std::optional<int> currentWidth() const;
    // The checked fields in field order.
    std::vector<int> checkedColumns() const;

private:
    platform::CodePage codePage_;
    std::vector<std::string> names_;
    std::vector<int> lengths_;
    std::vector<bool> checks_;
    int maximumWidth_;
    bool changed_ = false;
};

} // namespace editor
