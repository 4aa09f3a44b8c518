/*
 * Helpers shared by the DBF tests build tables from raw bytes. The byte builders put little-endian
 * integers into a 32-byte header and 32-byte field descriptors. writeFile, readFile and TempDir
 * hold the files in a folder that is removed at the end. readHeaderFrom writes such bytes to a
 * file and runs Dbf::readHeader on it. It then reports the result, where the reader left the file,
 * and every byte after that point, so tests can check both the refusal and how far the header
 * reading went.
 */
#include "DbfTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace dbftest {

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so a collision just draws
    // another random number; after 100 such draws the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("dbf-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string le16(unsigned value) {
    // Low byte first, and only the low 16 bits are kept: 0x1234 gives the bytes 34 12.
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string le32(std::uint32_t value) {
    // Low half then high half: 0x00010002 gives 02 00 01 00.
    return le16(value & 0xFFFF) + le16(value >> 16);
}

std::string headerBytes(std::uint32_t recordCount, unsigned headerLength, unsigned recordLength,
                        unsigned char mark) {
    std::string bytes(1, static_cast<char>(mark));
    // The layout is byte 0 mark, bytes 1 to 3 zero, 4 to 7 record count, 8 and 9 header length,
    // and 10 and 11 record length; the 20 zeros after it make 32 bytes.
    bytes += std::string(3, '\0') + le32(recordCount) + le16(headerLength) + le16(recordLength);
    bytes += std::string(20, '\0');
    return bytes;
}

std::string descriptorBytes(const std::string &name, char type, int length, int decimals) {
    std::string bytes(32, '\0');
    // A name longer than 11 bytes is cut to 11; a shorter one leaves zeros after it. The type goes
    // at byte 11, the length at byte 16 and the decimals at byte 17.
    bytes.replace(0, std::min<std::size_t>(name.size(), 11), name, 0, 11);
    bytes[11] = type;
    bytes[16] = static_cast<char>(length);
    bytes[17] = static_cast<char>(decimals);
    return bytes;
}

std::string testSourcePath(const std::string &name) {
    // CTest sets TEST_SOURCE_DIR to the source tree; a test run by hand falls
    // back to the folder compiled in.
    if (const char *root = std::getenv("TEST_SOURCE_DIR"); root && *root)
        return std::string(root) + "/tests/dbf/" + name;
    return std::string(DBF_TEST_SOURCE_DIR) + "/" + name;
}

std::string fixturePath(const std::string &name) {
    return testSourcePath("fixtures/" + name);
}

HeaderRead readHeaderFrom(const dbf::Dbf &dbf, const TempDir &dir, const std::string &bytes,
                          dbf::DbfTable &table, const std::string &name) {
    const std::string path = dir.file(name);
    writeFile(path, bytes);
    HeaderRead result;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    // When the file cannot be opened, the result keeps ok false, position -1 and an empty
    // remainder.
    if (!file) return result;
    result.ok = dbf.readHeader(path, file, table);
    // The position shows whether readHeader stopped exactly at the first record or ran short or
    // past it.
    result.position = std::ftell(file);
    std::string rest;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        rest += static_cast<char>(c);
    result.remainder = rest;
    std::fclose(file);
    return result;
}

} // namespace dbftest
