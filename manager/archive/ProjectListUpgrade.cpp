#include "ProjectListUpgrade.h"

#include "platform/SafeFile.h"

#include <cerrno>
#include <cstdio>

namespace manager {
namespace {

constexpr const char *kKindField = "DRUH";
constexpr int kKindLength = 2;
constexpr const char *kKindValue = " 0";

// The header and the records of a table, read whole; nullopt when the file
// cannot be opened, its header is refused or it holds fewer records than it says.
struct WholeTable {
    dbf::DbfTable header;
    std::string records; // recordCount records of header.recordLength bytes
};

std::optional<WholeTable> readWholeTable(Catalogue &catalogue, const std::string &path) {
    const auto file = catalogue.context().fs().openForReading(path);
    if (!file) return std::nullopt;
    WholeTable table;
    if (!catalogue.context().dbf().readHeader(path, file.get(), table.header)) return std::nullopt;
    const std::size_t size = static_cast<std::size_t>(table.header.recordCount) *
                             static_cast<std::size_t>(table.header.recordLength);
    if (std::fseek(file.get(), table.header.headerLength, SEEK_SET) != 0) return std::nullopt;
    if (dbf::Dbf::readBlock(table.records, size, file.get()) != size) return std::nullopt;
    return table;
}

} // namespace

ProjectListUpgrade addProjectKindField(Catalogue &catalogue, const std::string &path) {
    auto table = readWholeTable(catalogue, path);
    if (!table) return ProjectListUpgrade::Unreadable;
    const dbf::DbfTable &old = table->header;
    if (old.fieldNumber(kKindField) != 0) return ProjectListUpgrade::AlreadyHasIt;

    // The new field goes right after the last field; bytes a record may have
    // beyond its fields belong to none of them and are dropped.
    dbf::DbfTable upgraded = old;
    const auto fieldsLength = static_cast<std::size_t>(old.computedRecordLength());
    upgraded.fields.push_back(dbf::DbfField{kKindField, 'N', kKindLength, 0, 0});
    upgraded.updateOffsets();
    upgraded.recordLength = upgraded.computedRecordLength();
    const dbf::DbfDialect &dialect = catalogue.context().dbf().dialect();
    if (upgraded.fieldCount() > dialect.maxFields || upgraded.recordLength > dialect.maxRecordLength)
        return ProjectListUpgrade::Unreadable;

    platform::SafeFile file(path, catalogue.context().codePage());
    bool written = file.isOpen() && dbf::Dbf::writeHeader(file.file(), upgraded);
    const auto oldLength = static_cast<std::size_t>(old.recordLength);
    for (std::uint32_t i = 0; written && i < old.recordCount; ++i) {
        std::string record = table->records.substr(i * oldLength, oldLength);
        record.resize(fieldsLength, ' ');
        written = file.write(record + kKindValue);
    }
    if (written && file.commit()) return ProjectListUpgrade::Upgraded;
    const int error = file.error();
    file.discard();
    errno = error;
    return ProjectListUpgrade::WriteFailed;
}

} // namespace manager
