#pragma once

#include "NumberOverflows.h"
#include "RowStore.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// Reads a table file into a layout and rows, and writes the model's rows
// back as a table file. Failures are shown through the Ui where they happen.
class TableFile {
public:
    // A number that did not fit its field when the table was written.
    using Overflow = NumberOverflows::Cell;

    TableFile(platform::Ui &ui, platform::CodePage cp);

    // Reads the whole table. Records are read in large runs, so the file is
    // read once from start to end. A file that ends before the record count
    // is reached gives the records present (a cut last record included).
    bool read(const std::string &path, dbf::DbfTable &layout, RowStore &rows);
    // Reads the header into `layout`, then hands each record (deletion flag
    // first, cut when the file ends inside it) to `record` in file order,
    // holding no more than a run of records in memory; `record` returns
    // false to stop (the result is then false, without a message).
    bool readRecords(const std::string &path, dbf::DbfTable &layout,
                     const std::function<bool(std::string_view)> &record);

    // How an empty cell of a numeric field is written: as the number 0 with
    // the field's decimals (the editor's Save), or as blanks (the CSV import,
    // so that a table with empty numbers comes back byte for byte).
    enum class EmptyNumbers { Zero, Blank };

    // Writes every row through the safe-write helper: the table on disk is
    // replaced only when the new file is complete. Numbers too wide for their
    // field are written as asterisks and listed to the user in one message.
    // Each record keeps the layout's record length.
    bool write(const std::string &path, const TableModel &model,
               EmptyNumbers emptyNumbers = EmptyNumbers::Zero);

    // The overflowing cells of the last write.
    const std::vector<Overflow> &overflows() const { return overflows_.cells(); }

    // A large table shows its progress while it is read or written; the user
    // may cancel. A cancelled read or write returns false without a message
    // and changes nothing (a write leaves the file as it was).
    bool cancelled() const { return cancelled_; }

    // The library's open-failure message for `path`; a failure that came
    // after the file was opened (errno `errorAfterOpening`, 0 for none) adds
    // its reason. The CSV import, which writes tables itself, tells its
    // failures with it too.
    void reportOpenFailure(const std::string &path, const char *mode, int errorAfterOpening);

private:
    platform::Ui &ui_;
    platform::CodePage cp_;
    NumberOverflows overflows_;
    bool cancelled_ = false;
};

} // namespace editor
