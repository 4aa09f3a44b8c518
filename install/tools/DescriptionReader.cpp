/*
 * Reads a table description line by line into a TableDescription, stopping at the first fault and
 * leaving its "file:line" message in error_. read() resets the reader and hands the top file to
 * readFile, which feeds each line to readLine; readLine dispatches to the encoding, field, row,
 * record, include and assignment handlers, and include recurses into readFile one level deeper.
 * Fields must come before the first record, and the encoding before the first field, so every
 * value is checked and converted against a complete, fixed layout. inRecord_ and assigned_ carry
 * the open "record" block across lines, and storeValue converts and checks values from both row
 * and assignment lines.
 */
#include "DescriptionReader.h"

#include "dbf/DbfDialect.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace install {

namespace {

// Bounds include recursion, so a file that includes itself, directly or in a cycle, fails after
// eight nested levels instead of recursing without end.
constexpr int kMaxIncludeDepth = 8;

// Only blank and tab count as space; getline and readFile have already removed the line end.
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits off the first blank-separated word of `text`; `text` keeps the rest.
std::string_view takeWord(std::string_view &text) {
    // Leading blanks are skipped first, so a run of blanks separates words like a single one: on "
    // N  C 10" the word is "N" and text becomes "C 10".
    text = trim(text);
    std::size_t end = 0;
    while (end < text.size() && !isSpace(text[end]))
        ++end;
    const std::string_view word = text.substr(0, end);
    // The rest is trimmed, so an empty rest means no words are left, which callers test with
    // rest.empty().
    text = trim(text.substr(end));
    return word;
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares ASCII letters without regard to case, so "row" and "ROW" name the same field.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

// Returns the index of the first field with that name regardless of case, or -1 when there is
// none.
int findField(const TableDescription &table, std::string_view name) {
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        if (sameName(table.fields[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

// Succeeds only when the whole text is a number that fits an int; "12x", an empty text or a
// leading '+' fail, since from_chars takes no plus sign.
bool parseInt(std::string_view text, int &value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Walks the text a sequence at a time: the lead byte gives the length, each following byte of the
// sequence must have the form 10xxxxxx, and a sequence cut short by the end of the text is
// refused. Lead bytes from 0x80 to 0xC1 are refused at once.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0x80)
            return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// A plain decimal number as a person writes it: optional sign, digits, and an
// optional point followed by digits. Exponents and blanks inside are refused
// because the table would silently store something else.
bool parseDecimal(std::string_view text, int &fractionDigits) {
    // Traced on "-12.50": the sign is skipped, digits counts 2, the point is passed,
    // fractionDigits counts 2 and at reaches the end, so it succeeds. "12." fails for its empty
    // fraction and ".5" for having no digit before the point.
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
        ++digits;
    }
    fractionDigits = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
            ++fractionDigits;
        }
        if (fractionDigits == 0) return false;
    }
    // at must reach the end, so any trailing character, such as an exponent or a blank, makes the
    // text fail.
    return digits > 0 && at == text.size();
}

// Width of the number as the table writes it: right-aligned with exactly
// `decimals` digits after the point.
std::size_t formattedWidth(std::string_view text, int decimals) {
    // The text has already passed parseDecimal; from_chars for double takes no leading '+', so it
    // is stripped here.
    double number = 0.0;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    char buffer[400];
    // snprintf returns the length the whole number needs even when the buffer is too small, so the
    // width stays right for long values; "12.5" with 2 decimals prints "12.50", width 5.
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    // A negative result, an encoding error, is reported as the buffer's size.
    return n < 0 ? sizeof buffer : static_cast<std::size_t>(n);
}

} // namespace

// The table and the reader's state are reset first, so one reader can read several descriptions in
// turn.
bool DescriptionReader::read(const std::string &path, TableDescription &table) {
    table = TableDescription{};
    error_.clear();
    inRecord_ = false;
    assigned_.clear();
    if (!readFile(path, table, 0)) return false;
    if (table.fields.empty()) return fail({path, 0}, "the description defines no fields");
    return true;
}

bool DescriptionReader::readFile(const std::string &path, TableDescription &table, int depth) {
    // Opened in binary so the bytes reach the UTF-8 and code-page checks unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail({path, 0}, "cannot read the description");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Files with Windows line ends work because the '\r' that getline leaves behind is
        // dropped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Line numbers start at 1; the first failing line ends the whole read, including the
        // reading of every file that included this one.
        if (!readLine(line, {path, number}, table, depth)) return false;
    }
    return true;
}

bool DescriptionReader::readLine(std::string_view line, const SourceLocation &where, TableDescription &table,
                                 int depth) {
    // Lines are trimmed, so indentation is allowed and a '#' comment may be indented too.
    const std::string_view text = trim(line);
    if (text.empty() || text.front() == '#') return true;

    // "NAME = value" is tested first, so that a field called ROW or RECORD
    // can still be given a value.
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && isNameChar(text[nameEnd]))
        ++nameEnd;
    // Name characters include lower case here. With a field ROW, "ROW = 5" has '=' after the name
    // and becomes an assignment, while "row 5 | x" has '5' after the name and falls through to the
    // row keyword.
    if (nameEnd > 0 && trim(text.substr(nameEnd)).starts_with('=')) return readAssignment(text, where, table);

    // "encoding:" is nine characters long; no blank is needed after the colon because readEncoding
    // trims the name.
    if (text.starts_with("encoding:")) return readEncoding(text.substr(9), where, table);

    std::string_view rest = text;
    const std::string_view keyword = takeWord(rest);
    if (keyword == "field") return readField(rest, where, table);
    if (keyword == "row") return readRow(rest, where, table);
    if (keyword == "record") {
        if (!rest.empty()) return fail(where, "malformed line: \"record\" stands alone on its line");
        if (table.fields.empty()) return fail(where, "a record before any field");
        // The record starts with an empty value per field; fields it never names stay empty.
        table.records.push_back({std::vector<std::string>(table.fields.size()), where});
        // assigned_ is sized here so readAssignment can index it by field.
        assigned_.assign(table.fields.size(), false);
        inRecord_ = true;
        return true;
    }
    if (keyword == "include") {
        if (rest.empty()) return fail(where, "malformed line: \"include\" needs a file name");
        if (depth >= kMaxIncludeDepth)
            return fail(where, "includes nested too deeply (a file includes itself?)");
        // An included name is resolved against the folder of the file that names it, not the
        // working directory.
        const std::filesystem::path base = std::filesystem::path(where.file).parent_path();
        return readFile((base / std::string(rest)).string(), table, depth + 1);
    }
    return fail(where, "malformed line: expected a comment, \"encoding:\", \"field\", \"record\", "
                       "\"row\", \"include\" or NAME = value");
}

bool DescriptionReader::readEncoding(std::string_view rest, const SourceLocation &where,
                                     TableDescription &table) {
    if (!table.fields.empty()) return fail(where, "the encoding must be given before the first field");
    // Only the two code pages are accepted, matched exactly as codePageName spells them; without
    // this line the table keeps the Windows1250 default.
    const std::string_view name = trim(rest);
    if (name == platform::codePageName(platform::CodePage::Windows1250))
        table.codePage = platform::CodePage::Windows1250;
    else if (name == platform::codePageName(platform::CodePage::Windows1252))
        table.codePage = platform::CodePage::Windows1252;
    else
        return fail(where, "unknown encoding \"" + std::string(name) + "\" (windows-1250 or windows-1252)");
    return true;
}

bool DescriptionReader::readField(std::string_view rest, const SourceLocation &where,
                                  TableDescription &table) {
    // Each record holds one value per field, sized when it is created, so a field added after a
    // record would leave the earlier records short.
    if (!table.records.empty()) return fail(where, "fields must be defined before the first record");

    const std::string_view name = takeWord(rest);
    const std::string_view type = takeWord(rest);
    const std::string_view lengthText = takeWord(rest);
    const std::string_view decimalsText = takeWord(rest);
    // Three words are required and a fourth is optional; anything left after DECIMALS is refused.
    // "field PRICE N 10 2" gives name PRICE, type N, length 10 and decimals 2.
    if (name.empty() || type.empty() || lengthText.empty() || !rest.empty())
        return fail(where, "malformed line: expected field NAME TYPE LENGTH [DECIMALS]");

    // name.front() exists because name was checked non-empty; lower case is refused, so "price"
    // fails here although lookups ignore case.
    const bool nameIsValid = name.size() <= 10 && name.front() >= 'A' && name.front() <= 'Z' &&
                             std::all_of(name.begin(), name.end(), [](char c) {
                                 return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                             });
    if (!nameIsValid)
        return fail(where,
                    "field name \"" + std::string(name) +
                        "\" must be 1 to 10 capital letters, digits or underscores, beginning with a letter");
    if (findField(table, name) >= 0) return fail(where, "field " + std::string(name) + " is defined twice");

    if (type.size() != 1 || std::string_view("CNFDL").find(type.front()) == std::string_view::npos)
        return fail(where, "field " + std::string(name) + ": type must be one of C, N, F, D, L");

    // Length, field count and record length are checked against the limits of
    // dbf::DbfDialect::manager().
    const dbf::DbfDialect limits = dbf::DbfDialect::manager();
    dbf::DbfField field;
    field.name = std::string(name);
    field.type = type.front();
    if (!parseInt(lengthText, field.length) || field.length < 1 || field.length > limits.maxFieldLength)
        return fail(where, "field " + field.name + ": length must be a number from 1 to " +
                               std::to_string(limits.maxFieldLength));
    // Without a DECIMALS word, field.decimals keeps the value it was constructed with.
    if (!decimalsText.empty() && (!parseInt(decimalsText, field.decimals) || field.decimals < 0))
        return fail(where, "field " + field.name + ": decimals must be a number of 0 or more");

    const bool numeric = field.type == 'N' || field.type == 'F';
    if (!numeric && field.decimals != 0)
        return fail(where, "field " + field.name + ": only N and F fields have decimals");
    // One place is kept for the point and one for a digit: length 5 allows up to 3 decimals
    // ("9.999"), and 4 is refused because 4 > 5 - 2.
    if (numeric && field.decimals > 0 && field.decimals > field.length - 2)
        return fail(where, "field " + field.name + ": " + std::to_string(field.decimals) +
                               " decimals leave no room for the point and a digit");
    if (field.type == 'D' && field.length != 8)
        return fail(where, "field " + field.name + ": a date field is 8 long");
    if (field.type == 'L' && field.length != 1)
        return fail(where, "field " + field.name + ": a logical field is 1 long");

    // The leading 1 is the byte each dBASE record gives to its deletion flag; earlier fields of 10
    // and 8 plus a new one of 5 make 24.
    int recordLength = 1 + field.length;
    for (const dbf::DbfField &other : table.fields)
        recordLength += other.length;
    if (static_cast<int>(table.fields.size()) + 1 > limits.maxFields)
        return fail(where, "more than " + std::to_string(limits.maxFields) + " fields");
    if (recordLength > limits.maxRecordLength)
        return fail(where, "the record becomes " + std::to_string(recordLength) + " bytes long, more than " +
                               std::to_string(limits.maxRecordLength));

    // fields and fieldLocations grow together, keeping one location per field.
    table.fields.push_back(field);
    table.fieldLocations.push_back(where);
    return true;
}

bool DescriptionReader::readRow(std::string_view rest, const SourceLocation &where, TableDescription &table) {
    // A row closes any open record block, so NAME = value lines after it are refused until the
    // next "record".
    inRecord_ = false;
    if (table.fields.empty()) return fail(where, "a row before any field");

    std::vector<std::string_view> pieces;
    // Splitting on every '|' gives one more piece than there are bars, with no way to escape a
    // bar: "1 | x |" yields "1", "x" and an empty last value, which needs three fields.
    for (;;) {
        const std::size_t bar = rest.find('|');
        pieces.push_back(trim(rest.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    if (pieces.size() != table.fields.size())
        return fail(where, "malformed line: the row has " + std::to_string(pieces.size()) +
                               " values, the table has " + std::to_string(table.fields.size()) + " fields");

    // The record is filled completely before it is added, so a bad value leaves table.records
    // unchanged.
    DescribedRecord record{std::vector<std::string>(table.fields.size()), where};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!storeValue(pieces[i], static_cast<int>(i), where, table, record.values[i])) return false;
    }
    table.records.push_back(std::move(record));
    return true;
}

bool DescriptionReader::readAssignment(std::string_view line, const SourceLocation &where,
                                       TableDescription &table) {
    // readLine only sends lines with '=' after the name here, so equals is never npos; the value
    // is everything after the first '=', so it may contain '=' itself.
    const std::size_t equals = line.find('=');
    const std::string_view name = trim(line.substr(0, equals));
    const std::string_view value = trim(line.substr(equals + 1));
    if (!inRecord_) return fail(where, "a value outside a record: begin the record with a line \"record\"");
    const int index = findField(table, name);
    if (index < 0) return fail(where, "unknown field " + std::string(name));
    // assigned_ refuses a second value for the same field within one record; each "record" line
    // resets it.
    if (assigned_[static_cast<std::size_t>(index)])
        return fail(where, "field " + table.fields[static_cast<std::size_t>(index)].name +
                               " is given twice in one record");
    assigned_[static_cast<std::size_t>(index)] = true;
    // The value goes straight into the last record, the one the latest "record" line opened.
    return storeValue(value, index, where, table,
                      table.records.back().values[static_cast<std::size_t>(index)]);
}

bool DescriptionReader::storeValue(std::string_view utf8, int fieldIndex, const SourceLocation &where,
                                   const TableDescription &table, std::string &bytes) {
    // The checks run in order: UTF-8, code page, length of the converted bytes, then the rules of
    // the type; each step relies on the ones before.
    const dbf::DbfField &field = table.fields[static_cast<std::size_t>(fieldIndex)];
    const std::string quoted = "\"" + std::string(utf8) + "\"";
    if (!isValidUtf8(utf8)) return fail(where, "the value of " + field.name + " is not valid UTF-8");
    if (!platform::isRepresentable(utf8, table.codePage))
        return fail(where, "the value " + quoted + " of " + field.name + " has characters that " +
                               platform::codePageName(table.codePage) + " cannot hold");
    bytes = platform::toCodePage(utf8, table.codePage);
    // The length is measured after conversion, so "č", two bytes in UTF-8, counts as one when the
    // single-byte code page holds it.
    if (bytes.size() > static_cast<std::size_t>(field.length))
        return fail(where, "the value " + quoted + " of " + field.name + " is " +
                               std::to_string(bytes.size()) + " characters long; the field holds " +
                               std::to_string(field.length));
    // An empty value is accepted for every type and leaves the field blank.
    if (bytes.empty()) return true;

    switch (field.type) {
    case 'N':
    case 'F': {
        int fractionDigits = 0;
        if (!parseDecimal(bytes, fractionDigits))
            return fail(where, "the value " + quoted + " of " + field.name + " is not a number");
        // For a field N 5 2, "123.4" passes parseDecimal with one fraction digit, but it is
        // written as "123.40", six characters, so the width check refuses it although the text
        // itself is five long.
        if (fractionDigits > field.decimals)
            return fail(where, "the value " + quoted + " of " + field.name + " has more than " +
                                   std::to_string(field.decimals) + " decimals");
        if (formattedWidth(bytes, field.decimals) > static_cast<std::size_t>(field.length))
            return fail(where, "the value " + quoted + " of " + field.name + " does not fit " +
                                   std::to_string(field.length) + " characters");
        return true;
    }
    case 'D':
        // Only the shape is checked: exactly eight digits.
        if (bytes.size() != 8 ||
            !std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fail(where, "the value " + quoted + " of " + field.name + " is not a date YYYYMMDD");
        return true;
    case 'L':
        // bytes.front() exists because empty values returned earlier, and a logical field is one
        // long, so this byte is the whole value.
        if (std::string_view("TtFfYyNn?").find(bytes.front()) == std::string_view::npos)
            return fail(where, "the value " + quoted + " of " + field.name + " is not T, F, Y, N or ?");
        return true;
    // C fields accept any text that passed the code-page and length checks.
    default:
        return true;
    }
}

// Always returns false so callers can write return fail(...); text() gives "file:line", or only
// the file when the line is 0.
bool DescriptionReader::fail(const SourceLocation &where, const std::string &message) {
    error_ = where.text() + ": " + message;
    return false;
}

} // namespace install
