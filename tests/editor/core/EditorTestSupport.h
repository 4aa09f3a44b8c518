#pragma once

// Helpers for the editor core tests: temporary folders, small tables written
// through the DBF library, and a key-sequence runner.

#include "dbf/dbf_table.h"
#include "editor/core/RowStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace editor {
class TableModel;
class GridCommands;
class BlockCommands;
} // namespace editor

namespace editortest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// "NAME:C:10", "CENA:N:6:2": a field per text.
dbf::DbfTable layoutOf(const std::vector<std::string> &fields);

// The rows as a RowStore.
editor::RowStore rowsOf(const dbf::DbfTable &layout, const std::vector<std::vector<std::string>> &rows);

// Writes a table file with these values (through formatRecord), returns its bytes.
std::string writeTable(const std::string &path, const dbf::DbfTable &layout,
                       const std::vector<std::vector<std::string>> &rows);

// The bytes the library writes for a table: header, descriptors, terminator and records.
std::string tableBytes(const dbf::DbfTable &layout, const std::vector<std::vector<std::string>> &rows);

std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &bytes);
bool fileExists(const std::string &path);

// A model holding a table of `rowCount` rows and the fields "A:C:4", "B:C:4",
// "N:N:6:2"; cell (r, A) = "a<r>", (r, B) = "b<r>", (r, N) = "<r>".
void fillNumberedTable(editor::TableModel &model, int rowCount);

// Runs keys separated by blanks: Enter Tab S-Tab Down Up PgDn PgUp C-End C-Home
// Esc C-I C-Y Left (caret at 0) A-Z A-C A-B S-Down S-Up S-PgDn S-PgUp, and
// "=text" to type text (a '~' types a blank). The page holds `perPage` rows.
void pressKeys(editor::TableModel &model, const std::string &keys, int perPage = 5);

// The texts of one column, top to bottom.
std::vector<std::string> columnTexts(const editor::TableModel &model, int column);

} // namespace editortest
