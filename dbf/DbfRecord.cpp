#include "dbf_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace dbf {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Character data, dates ("YYYYMMDD" or blank) and logicals ("T", "F", "?", ...)
// are stored as the text itself. Writing a date or a logical through the
// number conversion would turn a blank date or a letter into a zero.
bool isTextType(char type) {
    return type == 'C' || type == 'D' || type == 'L';
}

// The number at the start of a value: optional blanks, a sign, digits with an
// optional decimal point, an optional exponent. Anything else, the empty text
// included, is 0. Parsed without the C locale so that a program running under
// a locale with a decimal comma still reads "12.50" as twelve and a half.
double leadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Require a digit, or a point followed by a digit, so that "inf", "nan" and
    // hexadecimal forms are not taken as numbers.
    const bool startsNumber =
        at < text.size() &&
        (isDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && isDigit(text[at + 1])));
    if (!startsNumber) return 0.0;

    const char *first = text.data() + at;
    const char *last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity, which no field can hold; too small gives 0.
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        const std::size_t e = digits.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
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
