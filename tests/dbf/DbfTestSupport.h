#pragma once

// Helpers for the DBF library tests: a host that records error boxes, a
// temporary folder, and byte builders for hand-made tables.

#include "dbf/dbf_table.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dbftest {

struct ShownError {
    std::string title;
    std::string text;
    bool operator==(const ShownError &) const = default;
};

// Records every error box instead of showing it; opens files as the default host does.
class RecordingHost : public dbf::DbfHost {
public:
    void showError(const std::string &title, const std::string &text) override {
        errors.push_back({title, text});
    }
    std::vector<ShownError> errors;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    std::string file(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void writeFile(const std::string &path, const std::string &bytes);
std::string readFile(const std::string &path);

// Little-endian integers as bytes.
std::string le16(unsigned value);
std::string le32(std::uint32_t value);

// A 32-byte table header: `mark` at byte 0, record count, header length and record length.
std::string headerBytes(std::uint32_t recordCount, unsigned headerLength, unsigned recordLength,
                        unsigned char mark = 0x03);
// A 32-byte field descriptor; `name` is placed as given (up to 11 bytes).
std::string descriptorBytes(const std::string &name, char type, int length, int decimals = 0);

// A file of this test folder in the source tree, and a committed fixture file.
std::string testSourcePath(const std::string &name);
std::string fixturePath(const std::string &name);

// Writes `bytes` to a file, opens it and reads its header. `position` receives
// the file position after readHeader.
struct HeaderRead {
    bool ok = false;
    long position = -1;
    std::string remainder; // the bytes from that position to the end of the file
};
HeaderRead readHeaderFrom(const dbf::Dbf &dbf, const TempDir &dir, const std::string &bytes,
                          dbf::DbfTable &table, const std::string &name = "table.dbf");

} // namespace dbftest
