#pragma once

#include "dbf/dbf_table.h"

#include <string>
#include <vector>

// Reads a whole table through the DBF library, as the project manager does,
// and keeps the library's error messages instead of showing them.
struct ReadTable {
    bool ok = false;
    dbf::DbfTable layout;
    std::vector<std::vector<std::string>> rows; // values per record, code-page bytes
    std::vector<std::string> errors;

    // Value of field `name` in row `row`; empty when the field is missing.
    std::string value(std::size_t row, const std::string &name) const;
    std::vector<std::string> fieldNames() const;
};

ReadTable readTable(const std::string &path);
