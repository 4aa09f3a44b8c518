#pragma once

// The DBF table access library: reading, writing and creating dBASE III tables.

#include "DbfDialect.h"
#include "DbfField.h"
#include "DbfHost.h"
#include "DbfTable.h"
#include "LeadingNumber.h"

#include <cstdio>
#include <string>
#include <vector>

namespace dbf {

// The result of building a record: the text and the fields whose numbers did
// not fit their width (written as asterisks so that no other field moves).
struct FormattedRecord {
    std::string text;                // exactly 1 + sum of field lengths bytes
    std::vector<int> overflowFields; // 1-based field numbers; empty when everything fitted
};

class Dbf {
public:
    Dbf(DbfDialect dialect, DbfHost &host);

    const DbfDialect &dialect() const { return dialect_; }

    // Opens a file; on failure shows the open-failure message and returns nullptr.
    std::FILE *openFile(const std::string &path, const char *mode) const;

    // Reads header, descriptors and terminator; leaves the file at the first record.
    // On failure shows the message and returns false (the file stays open).
    // A header is refused when its descriptors do not match its header length
    // (none declared while some follow) or its record length is shorter than
    // the fields. The record count is bounded by the records the file really
    // holds, so no caller allocates or loops for records that are not there.
    bool readHeader(const std::string &path, std::FILE *file, DbfTable &table) const;

    // Reads up to `count` bytes into `record` (resized to what was read). Returns the byte count.
    static std::size_t readBlock(std::string &record, std::size_t count, std::FILE *file);

    // Cuts a raw record (deletion flag first) into the table's values. A record
    // shorter than expected gives empty values for the fields beyond its end.
    // The record is taken by its length; a zero byte ends only the value of
    // the field it is in (some writers pad with zeros instead of spaces).
    void splitRecord(std::string_view record, DbfTable &table) const;

    // Builds a record text from the table's values: "C", "D" and "L" fields as
    // text cut or padded to the field length, every other type as a number.
    static FormattedRecord formatRecord(const DbfTable &table);

    // Writes the 32-byte header, the descriptors and the 0x0D terminator. The
    // language driver byte is written back as read, so a table keeps naming its code page.
    static bool writeHeader(std::FILE *file, const DbfTable &table);

    // Removes trailing spaces (and line feeds in the manager's dialect).
    void trimRight(std::string &text) const;

private:
    void fail(const std::string &text) const;

    DbfDialect dialect_;
    DbfHost &host_;
};

// printf-style "%s" substitution for message texts, in order.
std::string formatMessage(const std::string &pattern, const std::vector<std::string> &args);

} // namespace dbf
