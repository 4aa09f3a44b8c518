#pragma once

#include "AuxiliaryMenu.h"
#include "RowList.h"

#include <string>

namespace platform {
class Ui;
}

namespace editor {

class EditorDialogs;
class TableModel;

// The pick commands F3 to F6, which fill the current row or cell from other
// files: a reference table (F3), the column's pick list of the auxiliary menu
// (F4), the column's auxiliary table (F5) and a table chosen from the
// database list (F6).
//
// F3, F5 and F6 share one reference path. Two flags save questions: after
// F3's file dialog succeeded F3 goes straight to the row list; after F6 has
// completed a pick F6 goes straight to the row list of the reference path.
class PickCommands {
public:
    PickCommands(TableModel &model, platform::Ui &ui, EditorDialogs &dialogs);

    // Reads the auxiliary menu file and gives the model its help texts.
    // `databaseList` is the table of tables for F6. Either may be empty.
    // The menu file's texts are in `menuCodePage` (the installation's).
    void setFiles(const std::string &menuPath, const std::string &databaseList,
                  platform::CodePage menuCodePage = platform::CodePage::Windows1250);
    platform::CodePage menuCodePage() const { return menuCodePage_; }
    const AuxiliaryMenu &menu() const { return menu_; }

    // When each command is enabled.
    bool canAuxiliaryMenu() const { return !menuPath_.empty(); }
    bool canAuxiliaryTable() const;
    bool canDatabaseList() const { return !databaseList_.empty(); }

    void referenceFile();  // F3
    void auxiliaryMenu();  // F4
    void auxiliaryTable(); // F5
    void databaseList();   // F6

    // True after the last F4 put a code into the cell editor (the view then
    // shows the editor text and gives it the focus).
    bool editorFilled() const { return editorFilled_; }

    const std::string &referencePath() const { return referencePath_; }
    bool referenceChosen() const { return referenceChosen_; }
    bool databaseChosen() const { return databaseChosen_; }

    // The value a picked field gets in the open table: the record numbers of
    // the module tables ("EQN_3.dbf" and the like) get the module number in
    // their thousands.
    static std::string pickedValue(const std::string &fieldName, const std::string &picked,
                                   const std::string &referencePath);
    // Fills the current row's fields from their namesakes in the picked row,
    // the values in the open table's code page.
    void copyPickedRow(const PickedRow &row);

    // The integer at the start of a text after leading blanks ("0042" -> 42).
    static long integerValue(std::string_view text);

private:
    // The row list of the table at `path`; nullopt on Cancel. A table that
    // cannot be read gives its message and an empty list, and the list still
    // opens. Its texts are in the code page its header names, otherwise in
    // the open table's.
    std::optional<PickedRow> pickRow(const std::string &path);
    bool pickFromReference(PickedRow &row);
    bool checkedName(std::string_view name);
    std::string auxiliaryTablePath(int column);

    TableModel &model_;
    platform::Ui &ui_;
    EditorDialogs &dialogs_;
    AuxiliaryMenu menu_;
    std::string menuPath_;
    std::string databaseList_;
    platform::CodePage menuCodePage_ = platform::CodePage::Windows1250;
    std::string referencePath_;
    bool referenceChosen_ = false;
    bool databaseChosen_ = false;
    bool editorFilled_ = false;
};

} // namespace editor
