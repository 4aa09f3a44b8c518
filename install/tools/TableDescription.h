#pragma once

#include "dbf/DbfField.h"
#include "platform/CodePage.h"

#include <string>
#include <vector>

namespace install {

// Where a line of a description came from, for messages of the form "file:line".
struct SourceLocation {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// One record of a description: a value per field (code-page bytes, in field
// order; empty where the description left the field out).
struct DescribedRecord {
    std::vector<std::string> values;
    SourceLocation location;
};

// A table as a readable description defines it: code page, fields and records.
struct TableDescription {
    platform::CodePage codePage = platform::CodePage::Windows1250;
    std::vector<dbf::DbfField> fields;
    std::vector<SourceLocation> fieldLocations; // one per field
    std::vector<DescribedRecord> records;
};

} // namespace install
