/*
 * Reads CSV text record by record and checks that every field is UTF-8. CsvReader walks the text
 * with one position, at_, and a line counter, line_. next reads fields until one ends its record,
 * choosing readQuoted or readUnquoted by the field's first character; both hand over to afterField
 * for the separator. The first error is stored through fail and sets failed_, after which next
 * always returns false.
 */
#include "CsvReader.h"

namespace editor {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Rejects truncated sequences, bad continuation bytes, overlong forms, surrogates and values above
// 0x10FFFF: C3 A9 decodes to 0xE9, which is at least 0x80 and accepted, while C0 80 decodes to 0
// and is refused as overlong.
bool isValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        if (at + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
    // A leading UTF-8 byte order mark is skipped, so it never ends up in the first field.
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
}

bool CsvReader::fail(long line, int column, std::string what) {
    failed_ = true;
    error_ = Error{line, column, std::move(what)};
    return false;
}

bool CsvReader::next(Record &record) {
    // The record's strings are reused from one record to the next, so a
    // million records need no allocation per field.
    std::size_t count = 0;
    record.lines.clear();
    if (failed_ || at_ >= text_.size()) {
        record.fields.clear();
        return false;
    }

    for (int column = 1;; ++column) {
        // The line where the field starts is kept, so a quoted field spanning several lines is
        // reported on its first line.
        const long line = line_;
        // Slots beyond those the previous record had are added; existing ones are reused and cut
        // back by resize at the record's end.
        if (count == record.fields.size()) record.fields.emplace_back();
        std::string &field = record.fields[count++];
        field.clear();
        const bool quoted = at_ < text_.size() && text_[at_] == '"';
        FieldEnd end = quoted ? readQuoted(field, column) : readUnquoted(field, column);
        if (end == FieldEnd::Failed) return false;
        if (!isValidUtf8(field)) return fail(line, column, "the text is not UTF-8");
        record.lines.push_back(line);
        if (end == FieldEnd::RecordEnd) {
            record.fields.resize(count);
            return true;
        }
    }
}

CsvReader::FieldEnd CsvReader::readQuoted(std::string &field, int column) {
    const long openedOn = line_;
    ++at_; // the opening quote
    for (;;) {
        const std::size_t stop = text_.find_first_of("\"\n", at_);
        if (stop == std::string_view::npos) {
            fail(openedOn, column, "a quote is opened and never closed");
            return FieldEnd::Failed;
        }
        field.append(text_.substr(at_, stop - at_));
        at_ = stop + 1;
        // A line feed inside quotes is kept and counted; a carriage return before it is already in
        // the appended text, so CR LF stays whole.
        if (text_[stop] == '\n') {
            field += '\n';
            ++line_;
        } else if (at_ < text_.size() && text_[at_] == '"') {
            field += '"';
            ++at_;
        } else {
            return afterField(column);
        }
    }
}

CsvReader::FieldEnd CsvReader::readUnquoted(std::string &field, int column) {
    std::size_t end = at_;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '"' && text_[end] != '\r' &&
           text_[end] != '\n')
        ++end;
    field.assign(text_.substr(at_, end - at_));
    at_ = end;
    if (at_ < text_.size() && text_[at_] == '"') {
        fail(line_, column, "a quote inside a value that does not begin with a quote");
        return FieldEnd::Failed;
    }
    return afterField(column);
}

// Consumes what follows a field: a comma, a line end, or the end of the text.
CsvReader::FieldEnd CsvReader::afterField(int column) {
    // End of text closes the last record, so a final line without a line break still counts, and
    // a, yields the field a and an empty one.
    if (at_ >= text_.size()) return FieldEnd::RecordEnd;
    const char c = text_[at_];
    if (c == ',') {
        ++at_;
        return FieldEnd::Comma;
    }
    if (c == '\n' || (c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')) {
        at_ += c == '\r' ? 2 : 1;
        ++line_;
        return FieldEnd::RecordEnd;
    }
    if (c == '\r')
        fail(line_, column, "a carriage return outside quotes without a line feed");
    else
        fail(line_, column, "text after the closing quote");
    return FieldEnd::Failed;
}

} // namespace editor
