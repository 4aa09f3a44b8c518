#include "DbfTable.h"

namespace dbf {

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Field names are compared byte by byte with only A-Z folded: the result must
// not depend on the process locale, and names are plain ASCII in practice.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

} // namespace

int DbfTable::fieldNumber(std::string_view name) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (equalIgnoringCase(fields[i].name, name)) return static_cast<int>(i) + 1;
    }
    return 0;
}

const std::string &DbfTable::value(int number) const {
    static const std::string empty;
    if (number < 1 || number > static_cast<int>(values.size())) return empty;
    return values[static_cast<std::size_t>(number - 1)];
}

void DbfTable::setValue(int number, std::string text) {
    if (number < 1 || number > fieldCount()) return;
    if (values.size() < fields.size()) values.resize(fields.size());
    values[static_cast<std::size_t>(number - 1)] = std::move(text);
}

int DbfTable::computedRecordLength() const {
    int length = 1; // the deletion flag
    for (const DbfField &field : fields)
        length += field.length;
    return length;
}

int DbfTable::computedHeaderLength() const {
    // The 32-byte header, one 32-byte descriptor per field and the terminator byte.
    return 32 * (fieldCount() + 1) + 1;
}

void DbfTable::updateOffsets() {
    int offset = 0;
    for (DbfField &field : fields) {
        field.offset = offset;
        offset += field.length;
    }
    values.resize(fields.size());
}

} // namespace dbf
