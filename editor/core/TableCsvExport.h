#pragma once

#include "TableCodePage.h"

#include "platform/CodePage.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Ui;
}

namespace dbf {
struct DbfTable;
}

namespace editor {

class CsvWriter;
class RecordSplitter;

// Writes a table as CSV text in UTF-8: first a line of the field names, then
// one line per record in file order. Each value is the cell text the grid
// shows after loading (trailing blanks removed, leading blanks kept),
// converted from the code page; a number (types N and F) goes without the
// blanks that right-align it in its field, unquoted, so that spreadsheets
// read it as a number. Lines end with CR LF.
class TableCsvExport {
public:
    // `cp` is the code page of paths and messages.
    TableCsvExport(platform::Ui &ui, platform::CodePage cp) : ui_(ui), cp_(cp) {}

    // How the code page of the table's texts is chosen (windows-1250 unless
    // its header names another).
    void setCodePages(const TableCodePage &codePages) { codePages_ = codePages; }

    // False when the table cannot be read (told through the Ui) or the
    // stream fails.
    bool write(const std::string &tablePath, std::ostream &out);
    // Writes the CSV file through the safe-write helper: an existing file is
    // replaced only by a complete new one. Paths are in the code page.
    bool writeFile(const std::string &tablePath, const std::string &csvPath);

private:
    using Sink = std::function<bool(std::string_view)>;
    bool writeTo(const std::string &tablePath, const Sink &sink);
    // The line of names; the code page and the numeric fields for the records.
    void start(const dbf::DbfTable &layout, CsvWriter &csv, std::unique_ptr<RecordSplitter> &splitter,
               std::vector<bool> &numeric, platform::CodePage &textCp) const;

    platform::Ui &ui_;
    platform::CodePage cp_;
    TableCodePage codePages_;
};

} // namespace editor
