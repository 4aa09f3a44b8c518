#pragma once

#include "DbfField.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbf {

// The description of one dBASE III table together with the values of one
// current record. A plain value: callers copy it to keep several layouts.
struct DbfTable {
    std::vector<DbfField> fields; // numbered from 1 by the API (fields[0] is field 1)
    std::uint32_t recordCount = 0;
    int recordLength = 0; // bytes per record including the deletion flag
    int headerLength = 0; // as stored in the file; where the records begin
    // Header byte 29, the language driver some writers set to name the code
    // page of the text (0 when unknown; this library's own tables leave it 0).
    std::uint8_t languageDriver = 0;
    std::vector<std::string> values; // one per field: the current record's values

    int fieldCount() const { return static_cast<int>(fields.size()); }

    // Number (1-based) of the first field called `name`, letter case ignored; 0 when none.
    int fieldNumber(std::string_view name) const;

    // Value of field `number` (1-based) of the current record; empty for 0 or out of range.
    const std::string &value(int number) const;
    void setValue(int number, std::string text);

    // Sum of the field lengths plus the deletion flag.
    int computedRecordLength() const;
    // 32 * (field count + 1) + 1: the header length this library writes.
    int computedHeaderLength() const;

    // Recomputes the offsets from the lengths and sizes `values` to the field count.
    void updateOffsets();
};

} // namespace dbf
