#pragma once

#include "dbf/DbfField.h"
#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

class TableModel;

// The column properties dialog: name, length, type and decimals of a column
// to change or insert, with the checks made on OK.
//
// Besides the length, decimals and type checks the dialog keeps the table
// within the limits of the file format: field length, record length, name
// length (no blanks, no name twice in the table).
class ColumnDialogModel {
public:
    enum class Purpose { Change, Insert };

    static constexpr std::size_t kMaxNameBox = 63;
    static constexpr int kMaxName = 10;
    static constexpr int kDateLength = 8;
    // The type list's entries, in this order (UTF-8).
    static const std::vector<std::string> &typeEntries();

    // Starts as a copy of the current column of `table`: changing it, or a
    // new column inserted before it.
    ColumnDialogModel(const TableModel &table, Purpose purpose);

    // The code page of the name: the table's.
    platform::CodePage codePage() const { return codePage_; }
    const std::string &name() const { return name_; }
    const std::string &lengthText() const { return lengthText_; }
    const std::string &decimalsText() const { return decimalsText_; }
    int typeIndex() const { return typeIndex_; } // -1: no entry chosen
    bool decimalsEnabled() const { return decimalsEnabled_; }

    void setName(std::string name);
    void setLengthText(std::string text) { lengthText_ = std::move(text); }
    void setDecimalsText(std::string text) { decimalsText_ = std::move(text); }
    // The user closed the type list on this entry.
    void chooseType(int index);

    // The message (in the editor's code page) that keeps the dialog open, or
    // nothing when the values are accepted.
    std::optional<std::string> validate() const;
    // The accepted field (offset 0); call after validate() gave nothing.
    dbf::DbfField field() const;

private:
    int length() const;
    int decimals() const;
    char typeLetter() const;
    std::optional<std::string> checkLimits() const;

    Purpose purpose_;
    platform::CodePage codePage_;
    std::vector<std::string> otherNames_; // the table's names but the changed one
    int otherRecordLength_ = 0;           // the record length without the changed column

    std::string name_;
    std::string lengthText_;
    std::string decimalsText_;
    int typeIndex_ = -1;
    bool decimalsEnabled_ = true;
};

} // namespace editor
