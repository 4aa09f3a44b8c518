#pragma once

#include <string>

namespace dbf {

// One field descriptor of a dBASE III table.
struct DbfField {
    std::string name; // at most 10 characters
    char type = 'C';  // 'C' character, 'N' numeric, 'F' float, 'D' date, 'L' logical, ...
    int length = 0;   // width in bytes
    int decimals = 0; // digits after the decimal point (numeric types)
    int offset = 0;   // position in the record counted from the byte after the deletion flag
};

} // namespace dbf
