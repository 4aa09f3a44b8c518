#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Reads CSV text strictly: fields separated by commas, records ended by
// CR LF or LF, fields optionally in double quotes (a doubled quote inside
// stands for one quote; commas and line breaks inside quotes are data).
//
// Anything a lenient reader would have to guess at is an error instead, so
// that no value is ever cut or merged unnoticed: a quote inside an unquoted
// field, text after a closing quote, a quote left open at the end, a carriage
// return outside quotes without its line feed, and bytes that are not UTF-8.
// A byte order mark at the very start is skipped. Every field keeps its
// blanks.
class CsvReader {
public:
    struct Record {
        std::vector<std::string> fields;
        std::vector<long> lines; // the line on which each field begins, from 1
    };

    struct Error {
        long line = 0;  // from 1
        int column = 0; // the field's number in its record, from 1
        std::string what;
    };

    explicit CsvReader(std::string_view text);

    // Reads the next record into `record`. False at the end of the text and
    // on an error; hasError() tells which.
    bool next(Record &record);

    bool hasError() const { return failed_; }
    const Error &error() const { return error_; }

private:
    enum class FieldEnd { Comma, RecordEnd, Failed };

    FieldEnd readQuoted(std::string &field, int column);
    FieldEnd readUnquoted(std::string &field, int column);
    FieldEnd afterField(int column);
    bool fail(long line, int column, std::string what);

    std::string_view text_;
    std::size_t at_ = 0;
    long line_ = 1;
    bool failed_ = false;
    Error error_;
};

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

} // namespace editor
