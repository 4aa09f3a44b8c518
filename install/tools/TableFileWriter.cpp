/*
 * Writes a described table to disk without touching the target until the new file is complete.
 * write first formats every record into one byte string, then creates a unique temporary file
 * beside the target with mkstemp, lets writeTemporary put the header and records into it and flush
 * them to disk, and finally renames it over the target. On any failure after the temporary exists,
 * it is unlinked and error_ holds the reason.
 */
#include "TableFileWriter.h"

#include "dbf/dbf_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace install {

namespace {

std::string systemError() {
    return std::strerror(errno);
}

// The permissions an ordinary new file would get: mkstemp creates 0600.
mode_t defaultFileMode() {
    // umask can only be read by setting it, so it is set to 0 and put back at once; with umask 022
    // the result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// formatRecords and writeTemporary both build the layout here, so the header and the records
// agree.
dbf::DbfTable layoutOf(const TableDescription &description) {
    dbf::DbfTable table;
    table.fields = description.fields;
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    table.headerLength = table.computedHeaderLength();
    table.recordCount = static_cast<std::uint32_t>(description.records.size());
    return table;
}

} // namespace

bool TableFileWriter::write(const TableDescription &description, const std::string &path) {
    error_.clear();
    std::string records;
    if (!formatRecords(description, records)) return false;

    std::string temporaryPath = path + ".XXXXXX";
    // mkstemp replaces the trailing XXXXXX inside temporaryPath, which therefore needs writable
    // storage and afterwards holds the real name.
    const int fd = ::mkstemp(temporaryPath.data());
    if (fd < 0) {
        error_ = path + ": cannot create a temporary file beside it: " + systemError();
        return false;
    }
    if (!writeTemporary(description, temporaryPath, fd, records)) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    // The temporary lies in the target's folder, on the same file system, so rename replaces the
    // target in one step.
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        error_ = path + ": cannot replace it: " + systemError();
        ::unlink(temporaryPath.c_str());
        return false;
    }
    return true;
}

// Builds every record text before anything is written: a value that does not
// fit is a fault of the description, and it must not cost the old table.
bool TableFileWriter::formatRecords(const TableDescription &description, std::string &bytes) {
    dbf::DbfTable table = layoutOf(description);
    for (const DescribedRecord &record : description.records) {
        table.values = record.values;
        const dbf::FormattedRecord formatted = dbf::Dbf::formatRecord(table);
        if (!formatted.overflowFields.empty()) {
            // The code treats overflowFields as 1-based field numbers, hence the -1.
            const dbf::DbfField &field =
                table.fields[static_cast<std::size_t>(formatted.overflowFields.front() - 1)];
            error_ = record.location.text() + ": the value of " + field.name + " does not fit its field";
            return false;
        }
        if (formatted.text.size() != static_cast<std::size_t>(table.recordLength)) {
            error_ = record.location.text() + ": the record came out " +
                     std::to_string(formatted.text.size()) + " bytes long instead of " +
                     std::to_string(table.recordLength);
            return false;
        }
        bytes += formatted.text;
    }
    return true;
}

bool TableFileWriter::writeTemporary(const TableDescription &description, const std::string &temporaryPath,
                                     int fd, const std::string &records) {
    ::fchmod(fd, defaultFileMode());
    // On success the FILE owns fd and fclose closes it; on failure fd is closed here.
    std::FILE *file = ::fdopen(fd, "wb");
    if (!file) {
        error_ = temporaryPath + ": " + systemError();
        ::close(fd);
        return false;
    }
    const bool written = dbf::Dbf::writeHeader(file, layoutOf(description)) &&
                         std::fwrite(records.data(), 1, records.size(), file) == records.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // errno is captured before fclose, which could change it.
    const std::string reason = systemError();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error_ = temporaryPath + ": cannot write the table: " + reason;
        return false;
    }
    return true;
}

} // namespace install
