#pragma once

#include "platform/CodePage.h"

#include <string>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// Copies, cuts and pastes the block's rows through the text file
// "gridoclip.tmp" in a given folder. The file carries the field descriptions
// with the rows, so rows can be pasted into another table by field name:
//
//   line 1            "R F"                  rows, fields
//   next F lines      "NAME T LEN DEC OFF"    one per field, in field order
//   next R lines      the record image of each block row (a space, then every
//                     field at its length, as the DBF library builds it)
//
// Lines end with CR LF; reading accepts LF alone too.
class BlockClipboard {
public:
    static constexpr const char *kFileName = "gridoclip.tmp";
    static constexpr int kMaxFields = 64;
    static constexpr std::size_t kMaxHeaderLine = 4095;

    BlockClipboard(TableModel &model, platform::Ui &ui, std::string folder, platform::CodePage cp);

    std::string filePath() const;
    // Paste is offered only while the file exists.
    bool fileExists() const;

    // Writes the block's rows; the block stays shown. A number too wide for
    // its field goes into the file as asterisks, as a save writes it, and the
    // user is told which cells those were.
    bool copy();
    // Copy, then deletes the block's rows (never the table's last row). When
    // the file could not be written, or a number did not fit its field, the
    // rows are kept (and the block stays shown): only a complete copy may
    // take them from the table.
    bool cut();
    // Inserts the file's rows before the current row.
    bool paste();

private:
    // False when the file was not written or a number did not fit its field.
    bool writeFile();

    TableModel &model_;
    platform::Ui &ui_;
    std::string folder_;
    platform::CodePage cp_;
};

} // namespace editor
