/*
 * Holds the column dialog's state as the texts the boxes show. The constructor copies the current
 * column and gathers the names and summed lengths of every other column, and these feed the
 * duplicate-name and record-length checks on OK. chooseType keeps the length and decimals boxes
 * consistent with the type. validate checks length, decimals and type, then checkLimits checks the
 * file format's limits; field() turns the accepted texts into a field.
 */
#include "ColumnDialogModel.h"

#include "AsciiFold.h"
#include "NumericPrefix.h"
#include "TableDialect.h"
#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

namespace editor {

namespace {

const dbf::DbfDialect &limits() {
    return tableDialect();
}

} // namespace

const std::vector<std::string> &ColumnDialogModel::typeEntries() {
    static const std::vector<std::string> entries = {
        std::string(texts::kTypeText), std::string(texts::kTypeNumber), std::string(texts::kTypeDate)};
    return entries;
}

ColumnDialogModel::ColumnDialogModel(const TableModel &table, Purpose purpose)
    : purpose_(purpose), codePage_(table.codePage()) {
    const int current = table.currentColumn();
    // The record length starts at 1, the byte a dBASE record holds before its fields.
    otherRecordLength_ = 1;
    for (int column = 1; column <= table.fieldCount(); ++column) {
        // When changing a column, that column is left out, so its own name is not a duplicate and
        // its old length is not counted. For example, with lengths 10 and 5 and the second column
        // being changed, otherRecordLength_ is 1 + 10 = 11.
        if (purpose == Purpose::Change && column == current) continue;
        otherNames_.push_back(table.field(column).name);
        otherRecordLength_ += table.field(column).length;
    }
    // With no valid current column the boxes start empty and no type is chosen.
    if (current < 1 || current > table.fieldCount()) return;
    const dbf::DbfField &field = table.field(current);
    name_ = field.name;
    lengthText_ = std::to_string(field.length);
    switch (field.type) {
    case 'C':
        typeIndex_ = 0;
        decimalsEnabled_ = false;
        break;
    case 'N':
        typeIndex_ = 1;
        decimalsText_ = std::to_string(field.decimals);
        break;
    case 'D':
        typeIndex_ = 2;
        decimalsEnabled_ = false;
        break;
    // Any other type leaves typeIndex_ at -1, so validate rejects the column until the user
    // chooses a type.
    default:
        break;
    }
}

void ColumnDialogModel::setName(std::string name) {
    // The box holds up to 63 bytes; the 10-byte name limit is checked only on OK.
    if (name.size() > kMaxNameBox) name.resize(kMaxNameBox);
    name_ = std::move(name);
}

void ColumnDialogModel::chooseType(int index) {
    // An index outside the list leaves everything unchanged.
    if (index < 0 || index >= static_cast<int>(typeEntries().size())) return;
    typeIndex_ = index;
    decimalsEnabled_ = index == 1;
    if (index == 2) {
        // A dBASE date is "YYYYMMDD": eight characters, no decimals.
        lengthText_ = std::to_string(kDateLength);
        decimalsText_ = "0";
    }
}

int ColumnDialogModel::length() const {
    return static_cast<int>(NumericPrefix::integer(lengthText_));
}

int ColumnDialogModel::decimals() const {
    return static_cast<int>(NumericPrefix::integer(decimalsText_));
}

char ColumnDialogModel::typeLetter() const {
    if (typeIndex_ < 0) return '\0';
    // The type letter is the entry's first character, upper-cased; validate accepts only C, D and
    // N.
    return AsciiFold::upper(typeEntries()[static_cast<std::size_t>(typeIndex_)].front());
}

std::optional<std::string> ColumnDialogModel::validate() const {
    // Decimals must stay below the length: length 2 with decimals 2 is rejected, while length 5
    // with decimals 2 passes.
    if (length() < 1) return texts::text(texts::kLengthTooSmall);
    if (decimals() >= length()) return texts::text(texts::kDecimalsTooLarge);
    const char type = typeLetter();
    if (type != 'C' && type != 'D' && type != 'N') return texts::text(texts::kBadType);
    return checkLimits();
}

std::optional<std::string> ColumnDialogModel::checkLimits() const {
    // A negative decimals count gets the same message as one that is too large.
    if (decimals() < 0) return texts::text(texts::kDecimalsTooLarge);
    if (length() > limits().maxFieldLength)
        return texts::text(texts::kLengthTooLarge, {std::to_string(limits().maxFieldLength)});
    // A name must be 1 to 10 bytes with no blank or tab.
    if (name_.empty() || name_.size() > static_cast<std::size_t>(kMaxName) ||
        name_.find_first_of(" \t") != std::string::npos)
        return texts::text(texts::kBadName, {std::to_string(kMaxName)});
    for (const std::string &other : otherNames_) {
        // The comparison folds case, so "Name" and "NAME" count as the same name.
        if (AsciiFold::compare(other, name_) == 0) return texts::text(texts::kDuplicateName, {name_});
    }
    // For example, with otherRecordLength_ at 11, a length of 20 makes a record of 31 bytes, which
    // is checked against the format's maximum.
    if (otherRecordLength_ + length() > limits().maxRecordLength)
        return texts::text(texts::kRecordTooLong, {std::to_string(limits().maxRecordLength)});
    return std::nullopt;
}

dbf::DbfField ColumnDialogModel::field() const {
    dbf::DbfField field;
    field.name = name_;
    field.type = typeLetter();
    field.length = length();
    // Text and date columns carry no decimals, whatever the disabled box holds.
    field.decimals = field.type == 'N' ? decimals() : 0;
    field.offset = 0;
    return field;
}

} // namespace editor
