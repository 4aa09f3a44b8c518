#pragma once

#include "RowStore.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class ProgressSteps;

// The row a pick list handed back: the layout of the table picked from and
// the picked row's values (trailing blanks removed), one per field.
struct PickedRow {
    dbf::DbfTable layout;
    std::vector<std::string> values;
    // The code page of the values: the picked table's.
    platform::CodePage codePage = platform::CodePage::Windows1250;

    // The value of the field with this name (A to Z without regard to
    // letter case); nullopt without such a field.
    std::optional<std::string> value(std::string_view fieldName) const;
};

// The row list dialog's model: a whole table read for picking one of its
// rows, and the search of Ctrl+F. Rows are counted from 1.
class RowList {
public:
    // Reads the table. On failure the library's and the list's messages are
    // shown and the list stays empty (the dialog still opens). Its texts are
    // in the code page its header names, otherwise in `codePage` (the open
    // table's: the tables of one office share theirs).
    bool load(const std::string &path, platform::Ui &ui,
              platform::CodePage codePage = platform::CodePage::Windows1250);

    // The table the rows were read from.
    const std::string &path() const { return path_; }
    const dbf::DbfTable &layout() const { return layout_; }
    platform::CodePage codePage() const { return codePage_; }
    int columnCount() const { return layout_.fieldCount(); }
    int rowCount() const { return static_cast<int>(rows_.rowCount()); }
    std::string_view cell(int row, int column) const;
    std::string columnTitle(int column) const;
    bool isRightAligned(int column) const;
    // The larger of field length and name length, in characters.
    int columnChars(int column) const;

    // Remembers the selected row; the row picked last is what OK takes. A
    // row outside the list (0 for none) picks none.
    void pickRow(int row);
    int pickedRow() const { return picked_; }
    std::optional<PickedRow> picked() const;

    // The first row from `fromRow` on with a cell containing `text`, with
    // A to Z compared without regard to letter case; 0 without a hit.
    int find(std::string_view text, int fromRow) const;

    // Ctrl+F's "Najít další": the next row with the text, searching down
    // from the row after the last hit; the hit becomes the picked row.
    // Without one the user is told and the pick stays; 0 then. A long
    // search shows its progress; cancelled, it tells nothing and keeps the
    // pick and the place the next search starts from.
    int findNext(std::string_view text, platform::Ui &ui);
    // The find window opened again: the next search starts at the first row.
    void restartFind() { searchFrom_ = 1; }

private:
    // find() counting the rows it looks at; 0 also when the user cancels.
    int sweep(std::string_view text, int fromRow, ProgressSteps &steps) const;

    std::string path_;
    dbf::DbfTable layout_;
    RowStore rows_;
    platform::CodePage codePage_ = platform::CodePage::Windows1250;
    int picked_ = 0;
    int searchFrom_ = 1;
};

} // namespace editor
