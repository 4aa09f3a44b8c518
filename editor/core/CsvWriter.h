#pragma once

#include <string>
#include <string_view>

namespace editor {

// Builds CSV text: fields separated by commas, records ended by CR LF.
//
// A field is put in double quotes (with its quotes doubled) when it holds a
// comma, a quote, a carriage return or a line feed. A field that begins or
// ends with a blank is quoted too, so that readers which trim unquoted fields
// still keep the blanks; and a record of one empty field is written as "" so
// that it cannot be mistaken for a blank line.
class CsvWriter {
public:
    // Appends to `out`; the caller empties it whenever it likes between fields.
    explicit CsvWriter(std::string &out) : out_(out) {}

    void addField(std::string_view text);
    void endRecord();

    static bool needsQuotes(std::string_view text);

private:
    std::string &out_;
    int fieldsInRecord_ = 0;
    bool lastFieldEmpty_ = false;
};

} // namespace editor
