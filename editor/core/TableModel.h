#pragma once

#include "RowStore.h"
#include "TableObserver.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

class ChangeRecorder;
class PackedTexts;

// The open table of the editor: its layout, every row's cell texts, the
// current cell, the cell editor's text and the row block.
//
// Rows and columns are counted from 1. The layout's record count always
// equals the number of rows. A cell holds the value as loaded (trailing
// blanks removed, leading kept) or as stored by commitCell / formatCell.
//
// The cell editor is modelled by its text: a view shows editorText() in its
// edit box and hands typing back through typeText(), so every key command can
// run (and be tested) without a window.
class TableModel {
public:
    static constexpr int kMaxEditorText = 255; // the cell editor hands out at most this many bytes
    static constexpr int kHelpColumns = 63;    // columns that can carry a help text
    static constexpr int kMaxHelpText = 128;

    TableModel();
    TableModel(const TableModel &) = delete;
    TableModel &operator=(const TableModel &) = delete;

    void setObserver(TableObserver *observer) { observer_ = observer ? observer : &silentObserver_; }
    // The undo history that hears of every change (none: nothing is recorded).
    void setRecorder(ChangeRecorder *recorder) { recorder_ = recorder; }
    ChangeRecorder *recorder() const { return recorder_; }

    // Replaces layout and rows (a newly loaded table) and names the code page
    // of its texts. The current cell stays where it was, kept inside the new
    // table; the block is hidden, its start and end stay.
    void replaceTable(dbf::DbfTable layout, RowStore rows,
                      platform::CodePage cp = platform::CodePage::Windows1250);
    bool hasTable() const { return hasTable_; }
    // The code page of the cell texts and field names: where they meet the
    // screen, the keyboard and the printer, they are letters of this code page.
    platform::CodePage codePage() const { return codePage_; }

    const dbf::DbfTable &table() const { return table_; }
    // The memory the rows take (for measurements).
    std::size_t rowBytes() const { return rows_.memoryBytes(); }
    int fieldCount() const { return table_.fieldCount(); }
    int rowCount() const { return static_cast<int>(rows_.rowCount()); }
    const dbf::DbfField &field(int column) const {
        return table_.fields.at(static_cast<std::size_t>(column - 1));
    }

    // Cells; out of range gives an empty text and changes nothing.
    std::string_view cellText(int row, int column) const;
    void setCellText(int row, int column, std::string_view text);

    // Inserts empty rows so that the first becomes row `row` (1 … rows + 1).
    void insertEmptyRow(int row) { insertEmptyRows(row, 1); }
    void insertEmptyRows(int row, int count);
    // Inserts filled rows so that the first becomes row `row`; one notification.
    void insertRows(int row, const std::vector<std::vector<std::string>> &rows);
    void deleteRows(int first, int count);
    // Reorders rows first … first + order.size() - 1: afterwards the row at
    // first + i is the one that was at first + order[i]. The rows move whole.
    void permuteRows(int first, const std::vector<std::uint32_t> &order);

    // Structure: insert an empty column before `column` (1 … fields + 1),
    // remove one, or change one field's description. The layout's offsets
    // and record length follow the fields; the current cell stays inside
    // the table.
    void insertColumn(int column, const dbf::DbfField &field);
    void removeColumn(int column);
    void changeField(int column, const dbf::DbfField &field);

    // The undo history's way back: these change the table without telling
    // the recorder. Rows move as the store keeps them; a column comes back
    // with its texts; a layout replaces the one with the same field count.
    std::vector<std::string> takeRowBuffers(int first, int count);
    void putRowBuffers(int first, std::vector<std::string> rows);
    void insertColumnTexts(int column, const dbf::DbfField &field, const PackedTexts *texts);
    void removeColumnTexts(int column, PackedTexts *texts);
    void setLayout(const dbf::DbfTable &layout);
    // Sets a cell's text without telling the recorder or the observer; the
    // caller tells the observer once for many cells with rowsChanged().
    void storeCellText(int row, int column, std::string_view text);
    void rowsChanged(int first, int count) { observer_->rowsChanged(first, count); }

    // Row texts to and from the layout's values (an empty cell gives an empty value).
    void readRowValues(int row, dbf::DbfTable &into) const;
    void writeRowValues(int row, const dbf::DbfTable &from);

    // The text a cell of `field` holds after storing `text`: numbers (every
    // type the library writes as a number) right-aligned with the field's
    // decimals, the whole number kept when it is wider than the field; every
    // other type left-aligned, padded and cut to the field length.
    static std::string formatCell(std::string_view text, const dbf::DbfField &field);
    static bool isNumeric(const dbf::DbfField &field);

    // Current cell.
    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    bool hasCurrentCell() const;
    // Moves the current cell without storing or showing anything.
    void setCurrentCell(int row, int column);

    // Cell editor.
    const std::string &editorText() const { return editorText_; }
    // What the user typed: the edit box takes no more than the field length.
    void typeText(std::string_view text);
    // Whether the editor holds text typed since the cell was shown that
    // differs from what the cell holds: an edit not stored yet.
    bool editorChangesCell() const;
    bool editorVisible() const { return editorVisible_; }
    void setEditorVisible(bool visible) { editorVisible_ = visible; }
    bool editorModified() const { return editorModified_; }
    void clearEditorModified() { editorModified_ = false; }
    // The field length of the current column (the edit box's text limit); 0 without a cell.
    int editorLimit() const;

    // Stores the editor text into the current cell through formatCell,
    // unless a block is shown. Only typed text is stored: a cell the user
    // merely passed keeps its text exactly, so passing it changes nothing.
    void commitCell();
    // Puts the current cell's text into the editor and tells the view to
    // show the cell.
    void showCell();

    // Row block.
    int blockStart() const { return blockStart_; }
    int blockEnd() const { return blockEnd_; }
    bool blockShown() const { return blockShown_; }
    void setBlockStart(int row) { blockStart_ = row; }
    void setBlockEnd(int row);
    void showBlock();
    void hideBlock();
    bool isRowSelected(int row) const { return blockShown_ && row >= blockStart_ && row <= blockEnd_; }
    // The block's rows that exist: first and last, last < first when none.
    std::pair<int, int> blockRows() const;

    // Status bar.
    std::string rowPaneText() const;     // "row/count"
    std::string messagePaneText() const; // help text of the current column, or the ready text
    // The help text of a column (empty when it has none), in the code page of
    // the auxiliary menu file it came from.
    std::string_view columnHelp(int column) const;
    void setColumnHelp(int column, std::string text);
    void clearColumnHelp();

    // Grid layout: column 0 is an invisible empty column.
    int columnWidth(int column, int characterUnit) const;
    std::vector<int> columnWidths(int characterUnit) const;
    bool isRightAligned(int column) const;

    TableObserver &observer() { return *observer_; }

private:
    void clampCurrentCell();
    void layoutChanged();
    dbf::DbfTable layoutOnly() const;

    dbf::DbfTable table_;
    RowStore rows_;
    bool hasTable_ = false;
    platform::CodePage codePage_ = platform::CodePage::Windows1250;

    int currentRow_ = 1;
    int currentColumn_ = 1;
    std::string editorText_;
    bool cellTyped_ = false; // the editor text was typed since the cell was shown
    bool editorVisible_ = false;
    bool editorModified_ = false;

    int blockStart_ = 1;
    int blockEnd_ = 0;
    bool blockShown_ = false;

    std::array<std::string, kHelpColumns + 1> columnHelp_;

    TableObserver silentObserver_;
    TableObserver *observer_ = &silentObserver_;
    ChangeRecorder *recorder_ = nullptr;
};

} // namespace editor
