#pragma once

#include "RowStore.h"
#include "TableCodePage.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <string>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class CsvReader;

// Replaces the records of a table by the rows of a CSV file (UTF-8, a first
// line of column names), keeping the table's structure.
//
// Columns are matched to fields by name without regard to letter case;
// fields without a column get empty values. Every value is checked before
// anything is written, and the import is refused as a whole when one value
// would be changed on the way into the table other than by the formatting
// the editor's Save applies: a character the code page lacks, a text longer
// than its field, a numeric value that is not a number or does not fit its
// field. Numbers are rounded to the field's decimals. The table is written
// through the safe-write helper, so a refused or failed import leaves it
// byte for byte as it was.
//
// While it works the import holds the table's lock file, created in one
// exclusive step as the editor does; a table whose lock file exists (open in
// an editor) is refused.
class TableCsvImport {
public:
    // `cp` is the code page of paths and messages.
    TableCsvImport(platform::Ui &ui, platform::CodePage cp) : ui_(ui), cp_(cp) {}

    // How the code page of the table's texts is chosen (windows-1250 unless
    // its header names another): the CSV's letters are stored in it.
    void setCodePages(const TableCodePage &codePages) { codePages_ = codePages; }

    // Paths are in the code page. False when refused or failed; the reason is
    // in message() (UTF-8), or was told through the Ui when the table itself
    // could not be read or written (message() then says so briefly).
    bool run(const std::string &csvPath, const std::string &tablePath);

    const std::string &message() const { return message_; }
    // Whether the last run replaced the table (it may still have failed
    // afterwards: a lock file that could not be removed).
    bool tableWritten() const { return tableWritten_; }
    // Rows written by the last successful run.
    std::size_t rowCount() const { return rowCount_; }

private:
    bool importLocked(const std::string &csvPath, const std::string &tablePath);
    bool readLayout(const std::string &tablePath, dbf::DbfTable &layout);
    bool mapColumns(const std::vector<std::string> &names, const std::vector<long> &lines,
                    const dbf::DbfTable &layout);
    bool writeRows(CsvReader &reader, const dbf::DbfTable &layout, const std::string &tablePath);
    static void appendRecord(const dbf::DbfTable &layout, const std::vector<std::string> &cells,
                             std::size_t recordLength, std::string &run);
    bool convertValue(const std::string &utf8, const dbf::DbfField &field, std::string &cell,
                      std::string &why) const;
    bool refuse(long line, int column, const std::string &columnName, const std::string &why);
    bool refuse(const std::string &why);

    platform::Ui &ui_;
    platform::CodePage cp_;
    TableCodePage codePages_;
    platform::CodePage textCp_ = platform::CodePage::Windows1250; // the table's texts
    std::vector<int> fieldOfColumn_;                              // 0-based field index for each CSV column
    std::vector<std::string> columnNames_;
    std::string message_;
    mutable std::string converted_; // a value in the code page, reused
    std::size_t rowCount_ = 0;
    bool tableWritten_ = false;
};

} // namespace editor
