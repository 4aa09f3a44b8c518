#include "dbf_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace dbf {

namespace {

constexpr std::size_t headerSize = 32;
constexpr std::size_t descriptorSize = 32;
constexpr std::size_t nameSlotSize = 11;
constexpr unsigned char dbaseIIIMark = 0x03;
constexpr unsigned char headerTerminator = 0x0D;
constexpr unsigned char endOfFileMark = 0x1A;
constexpr std::size_t languageDriverOffset = 29;

using Block = std::array<unsigned char, 32>;

unsigned readUint16(const Block &b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

std::uint32_t readUint32(const Block &b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void putUint16(std::string &out, std::size_t at, unsigned value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putUint32(std::string &out, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool readBytes(unsigned char *into, std::size_t count, std::FILE *file) {
    return std::fread(into, 1, count, file) == count;
}

// The name slot has 11 bytes; the format wants a zero after at most 10
// characters, but some writers fill all 11. Take what is there up to the
// first zero and never read past the slot.
std::string nameFromSlot(const Block &descriptor) {
    std::size_t length = 0;
    while (length < nameSlotSize && descriptor[length] != 0)
        ++length;
    return std::string(reinterpret_cast<const char *>(descriptor.data()), length);
}

// The number of records the file really holds from `recordStart` on, at most
// `declared`. A last record cut short still counts (its missing fields read
// empty), but a lone end-of-file mark after the last record does not.
std::uint32_t recordsInFile(std::FILE *file, long recordStart, std::size_t recordLength,
                            std::uint32_t declared) {
    if (std::fseek(file, 0, SEEK_END) != 0) return declared;
    const long end = std::ftell(file);
    std::uint64_t available = end > recordStart ? static_cast<std::uint64_t>(end - recordStart) : 0;
    if (available % recordLength == 1 && std::fseek(file, end - 1, SEEK_SET) == 0 &&
        std::fgetc(file) == endOfFileMark)
        --available;
    std::fseek(file, recordStart, SEEK_SET);
    const std::uint64_t held = (available + recordLength - 1) / recordLength;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(held, declared));
}

} // namespace

Dbf::Dbf(DbfDialect dialect, DbfHost &host) : dialect_(std::move(dialect)), host_(host) {}

void Dbf::fail(const std::string &text) const {
    host_.showError(dialect_.errorTitle, text);
}

std::FILE *Dbf::openFile(const std::string &path, const char *mode) const {
    std::FILE *file = host_.open(path, mode);
    if (!file) fail(formatMessage(dialect_.openFailed, {path, mode}));
    return file;
}

bool Dbf::readHeader(const std::string &path, std::FILE *file, DbfTable &table) const {
    table = DbfTable{};
    const std::string readFailed = formatMessage(dialect_.headerReadFailed, {path});

    Block header{};
    if (!readBytes(header.data(), headerSize, file)) {
        fail(readFailed);
        return false;
    }
    if (header[0] != dbaseIIIMark) {
        fail(dialect_.notADatabase);
        return false;
    }

    table.recordCount = readUint32(header, 4);
    table.languageDriver = header[languageDriverOffset];
    table.headerLength = static_cast<int>(readUint16(header, 8));
    table.recordLength = static_cast<int>(readUint16(header, 10));
    if (table.recordLength > dialect_.maxRecordLength) {
        fail(dialect_.recordTooLong);
        return false;
    }

    // Integer division truncates toward zero: header lengths below 64 give no fields.
    const int declaredFields = (table.headerLength - 32) / 32;
    if (declaredFields > dialect_.maxFields) {
        fail(dialect_.tooManyFields);
        return false;
    }

    std::size_t consumed = headerSize;
    bool terminatorSeen = false;
    for (int i = 0; i < declaredFields; ++i) {
        // A descriptor that starts with the terminator ends the list early: the
        // header length of some writers counts padding after the descriptors.
        const int first = std::fgetc(file);
        if (first == headerTerminator) {
            ++consumed;
            terminatorSeen = true;
            break;
        }
        Block descriptor{};
        descriptor[0] = static_cast<unsigned char>(first);
        if (first == EOF || !readBytes(descriptor.data() + 1, descriptorSize - 1, file)) {
            fail(readFailed);
            return false;
        }
        consumed += descriptorSize;

        DbfField field;
        field.name = nameFromSlot(descriptor);
        field.type = static_cast<char>(descriptor[11]);
        field.length = descriptor[16];
        field.decimals = descriptor[17];
        if (field.length > dialect_.maxFieldLength) {
            fail(dialect_.fieldTooLong);
            return false;
        }
        table.fields.push_back(std::move(field));
    }

    if (!terminatorSeen) {
        // The terminator's value is not checked when the header declares fields:
        // one byte always follows the descriptors. A header that declares none
        // while descriptors follow it is damaged; read as a table without
        // fields, a later save would throw its data away.
        const int terminator = std::fgetc(file);
        ++consumed;
        if (declaredFields <= 0 && terminator != headerTerminator) {
            fail(readFailed);
            return false;
        }
    }

    // Records shorter than their fields, or empty while the header counts
    // records, cannot be cut into the fields: refused rather than read as garbage.
    // A longer record than the fields need is what some writers produce.
    if (table.recordLength < table.computedRecordLength()) {
        fail(readFailed);
        return false;
    }

    // Records begin at the header length. Tables this library writes end their
    // header exactly here; others may have padding to skip, and must not be
    // read shifted by it.
    if (table.headerLength > static_cast<int>(consumed) &&
        std::fseek(file, table.headerLength, SEEK_SET) != 0) {
        fail(readFailed);
        return false;
    }

    const long recordStart = std::ftell(file);
    if (recordStart >= 0)
        table.recordCount =
            recordsInFile(file, recordStart, static_cast<std::size_t>(table.recordLength), table.recordCount);

    table.updateOffsets();
    return true;
}

bool Dbf::writeHeader(std::FILE *file, const DbfTable &table) {
    const std::size_t fieldCount = table.fields.size();
    std::string bytes(headerSize + descriptorSize * fieldCount + 1, '\0');

    bytes[0] = static_cast<char>(dbaseIIIMark);
    putUint32(bytes, 4, table.recordCount);
    putUint16(bytes, 8, static_cast<unsigned>(table.computedHeaderLength()));
    putUint16(bytes, 10, static_cast<unsigned>(table.recordLength));
    bytes[languageDriverOffset] = static_cast<char>(table.languageDriver);

    for (std::size_t i = 0; i < fieldCount; ++i) {
        const DbfField &field = table.fields[i];
        const std::size_t at = headerSize + descriptorSize * i;
        // The whole slot may be used so that a name read from another program's
        // table is written back unchanged.
        bytes.replace(at, std::min(field.name.size(), nameSlotSize), field.name, 0, nameSlotSize);
        bytes[at + 11] = field.type;
        bytes[at + 16] = static_cast<char>(field.length & 0xFF);
        bytes[at + 17] = static_cast<char>(field.decimals & 0xFF);
    }
    bytes.back() = static_cast<char>(headerTerminator);

    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

} // namespace dbf
