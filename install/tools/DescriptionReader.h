#pragma once

#include "TableDescription.h"

#include <string>
#include <string_view>

namespace install {

// Reads the text description of a table (see install/README.md for the format)
// and checks everything that would make the table wrong: unknown or repeated
// field names, values longer than their field or outside the code page,
// numbers that are not numbers, malformed lines. The first fault stops the
// reading; error() then names the file and line.
class DescriptionReader {
public:
    bool read(const std::string &path, TableDescription &table);

    const std::string &error() const { return error_; }

private:
    bool readFile(const std::string &path, TableDescription &table, int depth);
    bool readLine(std::string_view line, const SourceLocation &where, TableDescription &table, int depth);
    bool readEncoding(std::string_view rest, const SourceLocation &where, TableDescription &table);
    bool readField(std::string_view rest, const SourceLocation &where, TableDescription &table);
    bool readRow(std::string_view rest, const SourceLocation &where, TableDescription &table);
    bool readAssignment(std::string_view line, const SourceLocation &where, TableDescription &table);
    bool storeValue(std::string_view utf8, int fieldIndex, const SourceLocation &where,
                    const TableDescription &table, std::string &bytes);
    bool fail(const SourceLocation &where, const std::string &message);

    std::string error_;
    bool inRecord_ = false;      // after "record": NAME = value lines belong to it
    std::vector<bool> assigned_; // fields given a value in the open record
};

} // namespace install
