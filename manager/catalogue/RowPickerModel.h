#pragma once

#include "manager/catalogue/Catalogue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace manager {

// One column of the row picker's list.
struct RowPickerColumn {
    std::string heading;
    bool rightAligned = false;
    // In characters; the view multiplies it by its font's character height.
    int width = 0;
};

// A field name with a value, in the table's field order.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

// The row picker: the rows of a DBF table in a list, one of which the user
// picks. The first column ("Řádek", width 0) stays empty; then one column per
// field, headed by the field's name.
class RowPickerModel {
public:
    RowPickerModel(Catalogue &catalogue, std::string path);

    const std::string &path() const { return path_; }

    // The dialog's initialisation: reads the table's header and records. An
    // open failure is reported by the DBF library; a header that cannot be
    // read by the library and then by a box of its own. The list stays empty
    // then; false.
    bool load();

    const std::vector<RowPickerColumn> &columns() const { return columns_; }
    // Each row has one cell per column: an empty first cell, then the
    // values without trailing blanks.
    const std::vector<std::vector<std::string>> &rows() const { return rows_; }

    std::optional<int> selectedRow() const { return selected_; }
    // nullopt (or a row out of range): nothing selected.
    void select(std::optional<int> row);

    // What OK gives: every field of the table with the selected row's value;
    // with nothing selected, every field with an empty value.
    NamedValues pickedValues() const;

private:
    Catalogue &catalogue_;
    std::string path_;
    std::vector<std::string> fieldNames_;
    std::vector<RowPickerColumn> columns_;
    std::vector<std::vector<std::string>> rows_;
    std::optional<int> selected_;
};

} // namespace manager
