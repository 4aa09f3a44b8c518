#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// The commands of the column menu that recalculate or fill one column of the
// table. The column is a field number; `value` is the value dialog's text.
//
// The block commands (recalculation, constant, numbering) work on the rows
// of the shown block and keep it shown; call requireBlock() before asking
// for the column.
class ColumnOperations {
public:
    enum class Arithmetic { Add, Subtract, Multiply, Divide };

    ColumnOperations(TableModel &model, platform::Ui &ui) : model_(model), ui_(ui) {}

    // Whether a block is shown; tells the user when not.
    bool requireBlock();

    // Cell op value over the block's cells, each printed with six decimals and
    // stored through formatCell. A division by 0 (or by a text that is no
    // number) changes nothing and tells the user; false then.
    bool recalculate(Arithmetic operation, int column, std::string_view value);
    // The value formatted once for the column, stored in every block cell.
    void fillConstant(int column, std::string_view value);
    // Consecutive whole numbers from the value's integer value.
    void number(int column, std::string_view value);
    // Removes the Czech diacritics from the column's cells in every row;
    // the texts are not reformatted.
    void removeDiacritics(int column);
    // The total of the column's numbers over the block's rows, or every row
    // when no block is shown.
    double sum(int column) const;
    // "Součet: 12.50" in the editor's code page.
    static std::string sumText(double total);

private:
    bool validColumn(int column) const;

    TableModel &model_;
    platform::Ui &ui_;
};

} // namespace editor
