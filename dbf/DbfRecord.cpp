#include "dbf_table.h"

#include "LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace dbf {

namespace {

// Character data, dates ("YYYYMMDD" or blank) and logicals ("T", "F", "?", ...)
// are stored as the text itself. Writing a date or a logical through the
// number conversion would turn a blank date or a letter into a zero.
bool isTextType(char type) {
    return type == 'C' || type == 'D' || type == 'L';
}

void appendText(std::string &out, std::string_view value, int length) {
    const std::size_t width = static_cast<std::size_t>(length);
    const std::size_t kept = std::min(value.size(), width);
    out.append(value.data(), kept);
    out.append(width - kept, ' ');
}

// Writes the number right-aligned with exactly `decimals` digits after the
// point. Returns false, writing the field full of '*', when it does not fit:
// a longer text would move every field after it.
bool appendNumber(std::string &out, std::string_view value, int length, int decimals) {
    const std::size_t width = static_cast<std::size_t>(length);
    const double number = leadingNumber(value);

    // Room for the largest double in fixed notation with 255 decimals.
    char digits[640];
    std::to_chars_result written{digits, std::errc::value_too_large};
    if (std::isfinite(number))
        written = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, decimals);

    const std::size_t size = static_cast<std::size_t>(written.ptr - digits);
    if (written.ec != std::errc{} || size > width) {
        out.append(width, '*');
        return false;
    }
    out.append(width - size, ' ');
    out.append(digits, size);
    return true;
}

} // namespace

std::size_t Dbf::readBlock(std::string &record, std::size_t count, std::FILE *file) {
    record.resize(count);
    const std::size_t read = std::fread(record.data(), 1, count, file);
    record.resize(read);
    return read;
}

void Dbf::splitRecord(std::string_view record, DbfTable &table) const {
    table.values.resize(table.fields.size());
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const DbfField &field = table.fields[i];
        std::string &value = table.values[i];
        const std::size_t start = 1 + static_cast<std::size_t>(field.offset); // after the deletion flag
        if (start >= record.size()) {
            value.clear();
            continue;
        }
        std::string_view bytes = record.substr(start, static_cast<std::size_t>(field.length));
        // A value is text: some writers pad with zero bytes instead of spaces,
        // so a zero byte ends the value of its own field (not the record).
        bytes = bytes.substr(0, bytes.find('\0'));
        value.assign(bytes.data(), bytes.size());
        trimRight(value);
    }
}

FormattedRecord Dbf::formatRecord(const DbfTable &table) {
    FormattedRecord result;
    result.text.reserve(static_cast<std::size_t>(table.computedRecordLength()));
    result.text += ' '; // the deletion flag: a live record

    static const std::string empty;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const DbfField &field = table.fields[i];
        const std::string &value = i < table.values.size() ? table.values[i] : empty;
        const int length = std::max(field.length, 0);
        if (isTextType(field.type)) {
            appendText(result.text, value, length);
        } else if (!appendNumber(result.text, value, length, std::max(field.decimals, 0))) {
            result.overflowFields.push_back(static_cast<int>(i) + 1);
        }
    }
    return result;
}

void Dbf::trimRight(std::string &text) const {
    std::size_t size = text.size();
    while (size > 0 && (text[size - 1] == ' ' || (dialect_.trimLineFeeds && text[size - 1] == '\n')))
        --size;
    text.resize(size);
}

} // namespace dbf
