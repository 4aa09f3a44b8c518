/*
 * Appends each field to the caller's string, quoting it and doubling its quotes when needsQuotes
 * asks for it. endRecord closes the record with CR LF and resets the field count, and that count
 * decides whether the next field gets a comma before it.
 */
#include "CsvWriter.h"

namespace editor {

bool CsvWriter::needsQuotes(std::string_view text) {
    if (text.find_first_of(",\"\r\n") != std::string_view::npos) return true;
    return !text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t');
}

void CsvWriter::addField(std::string_view text) {
    if (fieldsInRecord_ > 0) out_ += ',';
    ++fieldsInRecord_;
    lastFieldEmpty_ = text.empty();
    if (!needsQuotes(text)) {
        out_.append(text);
        return;
    }
    out_ += '"';
    for (std::size_t at = 0;;) {
        const std::size_t quote = text.find('"', at);
        if (quote == std::string_view::npos) {
            out_.append(text.substr(at));
            break;
        }
        // Copies up to and including the quote, then adds a second quote: the field a"b is written
        // as "a""b".
        out_.append(text.substr(at, quote + 1 - at));
        out_ += '"';
        at = quote + 1;
    }
    out_ += '"';
}

void CsvWriter::endRecord() {
    // A lone empty field would otherwise leave a bare CR LF, so "" marks it.
    if (fieldsInRecord_ == 1 && lastFieldEmpty_) out_ += "\"\"";
    out_ += "\r\n";
    fieldsInRecord_ = 0;
    lastFieldEmpty_ = false;
}

} // namespace editor
