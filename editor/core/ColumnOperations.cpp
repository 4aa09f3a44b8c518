/*
 * Carries out the column menu's commands on the TableModel: arithmetic with a dialog value,
 * filling a constant, numbering, stripping diacritics and summing. Each editing command first
 * checks the field number with validColumn. It then shows a wait cursor and opens a ChangeScope
 * named for the command before touching any cell, so all of its cell writes fall inside that
 * scope. Block commands take their rows from blockRows, and values pass through
 * TableModel::formatCell against the column's DbfField, except in removeDiacritics.
 */
#include "ColumnOperations.h"

#include "ChangeScope.h"
#include "Diacritics.h"
#include "NumericPrefix.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "dbf/LeadingNumber.h"
#include "platform/Ui.h"

#include <charconv>
#include <cmath>
#include <tuple>

namespace editor {

namespace {

// printf's "%.Nf" without the C locale, so a decimal-comma locale cannot
// put a comma into a cell. Non-finite numbers print as "inf"/"nan", which
// formatCell turns into asterisks for numeric fields.
std::string fixed(double number, int decimals) {
    char digits[400];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return std::isnan(number) ? "nan" : (number < 0 ? "-inf" : "inf");
    return std::string(digits, end);
}

// Maps each operation to the name of its change scope; the fallback after the switch is reached
// only for a value outside the enum.
std::string_view changeName(ColumnOperations::Arithmetic operation) {
    switch (operation) {
    case ColumnOperations::Arithmetic::Add:
        return texts::kChangeAdd;
    case ColumnOperations::Arithmetic::Subtract:
        return texts::kChangeSubtract;
    case ColumnOperations::Arithmetic::Multiply:
        return texts::kChangeMultiply;
    case ColumnOperations::Arithmetic::Divide:
        return texts::kChangeDivide;
    }
    return texts::kChangeCell;
}

double apply(ColumnOperations::Arithmetic operation, double cell, double value) {
    switch (operation) {
    case ColumnOperations::Arithmetic::Add:
        return cell + value;
    case ColumnOperations::Arithmetic::Subtract:
        return cell - value;
    case ColumnOperations::Arithmetic::Multiply:
        return cell * value;
    case ColumnOperations::Arithmetic::Divide:
        return cell / value;
    }
    return cell;
}

} // namespace

bool ColumnOperations::requireBlock() {
    if (model_.blockShown()) return true;
    ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kNeedsBlock),
                    platform::MessageIcon::Exclamation);
    return false;
}

// Columns are field numbers counted from 1, so with 5 fields the valid range is 1 to 5; without an
// open table every column is refused.
bool ColumnOperations::validColumn(int column) const {
    return model_.hasTable() && column >= 1 && column <= model_.fieldCount();
}

bool ColumnOperations::recalculate(Arithmetic operation, int column, std::string_view value) {
    if (!validColumn(column)) return false;
    const double operand = dbf::leadingNumber(value);
    // The check runs before the wait cursor and the change scope are created, so a refused
    // division leaves no change behind.
    if (operation == Arithmetic::Divide && operand == 0.0) {
        ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kDivisionByZero),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    platform::WaitCursor wait(ui_);
    ChangeScope change(model_, changeName(operation));
    const dbf::DbfField &field = model_.field(column);
    const auto [first, last] = model_.blockRows();
    for (int row = first; row <= last; ++row) {
        // Each cell's leading number is combined with the operand: 12.5 in the cell, multiplied by
        // 2, gives 25, which fixed prints as 25.000000 before formatCell shapes it for the field.
        const double result = apply(operation, dbf::leadingNumber(model_.cellText(row, column)), operand);
        model_.setCellText(row, column, TableModel::formatCell(fixed(result, 6), field));
    }
    model_.showCell();
    return true;
}

void ColumnOperations::fillConstant(int column, std::string_view value) {
    if (!validColumn(column)) return;
    platform::WaitCursor wait(ui_);
    ChangeScope change(model_, texts::kChangeConstant);
    // Formatted once outside the loop, because every block row gets the same text.
    const std::string cell = TableModel::formatCell(value, model_.field(column));
    const auto [first, last] = model_.blockRows();
    for (int row = first; row <= last; ++row)
        model_.setCellText(row, column, cell);
    model_.showCell();
}

void ColumnOperations::number(int column, std::string_view value) {
    if (!validColumn(column)) return;
    platform::WaitCursor wait(ui_);
    ChangeScope change(model_, texts::kChangeNumbering);
    const dbf::DbfField &field = model_.field(column);
    // Numbering starts at the value's integer and rises by one per row: a value of 10 over rows 3
    // to 5 writes 10, 11 and 12.
    long long next = NumericPrefix::integer(value);
    const auto [first, last] = model_.blockRows();
    for (int row = first; row <= last; ++row, ++next)
        model_.setCellText(row, column, TableModel::formatCell(std::to_string(next), field));
}

void ColumnOperations::removeDiacritics(int column) {
    if (!validColumn(column)) return;
    platform::WaitCursor wait(ui_);
    ChangeScope change(model_, texts::kChangeDiacritics);
    // Runs over every row rather than the block, and writes a cell only when stripping actually
    // changed its text.
    for (int row = 1; row <= model_.rowCount(); ++row) {
        const std::string_view text = model_.cellText(row, column);
        std::string plain = Diacritics::removed(text);
        if (plain != text) model_.setCellText(row, column, plain);
    }
}

double ColumnOperations::sum(int column) const {
    if (!validColumn(column)) return 0.0;
    int first = 1;
    int last = model_.rowCount();
    // Without a shown block the range stays 1 to rowCount, so the whole column is summed.
    if (model_.blockShown()) std::tie(first, last) = model_.blockRows();
    double total = 0.0;
    for (int row = first; row <= last; ++row)
        total += dbf::leadingNumber(model_.cellText(row, column));
    return total;
}

std::string ColumnOperations::sumText(double total) {
    return texts::text(texts::kSum, {fixed(total, 2)});
}

} // namespace editor
