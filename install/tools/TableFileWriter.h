#pragma once

#include "TableDescription.h"

#include <string>

namespace install {

// Writes a described table as a dBASE III file through the DBF library. The
// table goes to a temporary file in the target's folder first and is renamed
// over the target only when it is complete, so an interrupted or failed build
// never leaves half a table behind (and a failed one keeps the old table).
class TableFileWriter {
public:
    bool write(const TableDescription &description, const std::string &path);

    const std::string &error() const { return error_; }

private:
    bool formatRecords(const TableDescription &description, std::string &bytes);
    bool writeTemporary(const TableDescription &description, const std::string &temporaryPath, int fd,
                        const std::string &records);

    std::string error_;
};

} // namespace install
