// The DBF library on a table file of any bytes, in both programs' variants:
// header, descriptors and every record the header claims, cut into values
// and built back into records that must keep the record length.

#include "FuzzSupport.h"

#include "dbf/dbf_table.h"

#include <cstdlib>

namespace {

class SilentHost : public dbf::DbfHost {
public:
    void showError(const std::string &, const std::string &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzing::InputCursor input(data, size);
    const bool editor = input.takeByte() & 1;
    const std::string path = fuzzing::writeScratchFile("table.dbf", input.rest());

    SilentHost host;
    const dbf::Dbf dbf(editor ? dbf::DbfDialect::editor() : dbf::DbfDialect::manager(), host);
    std::FILE *file = dbf.openFile(path, "rb");
    if (!file) std::abort();
    dbf::DbfTable table;
    if (dbf.readHeader(path, file, table)) {
        if (table.recordLength < table.computedRecordLength()) std::abort();
        std::string record;
        for (std::uint32_t i = 0; i < table.recordCount; ++i) {
            if (dbf::Dbf::readBlock(record, static_cast<std::size_t>(table.recordLength), file) == 0)
                std::abort();
            dbf.splitRecord(record, table);
            const dbf::FormattedRecord built = dbf::Dbf::formatRecord(table);
            if (static_cast<int>(built.text.size()) != table.computedRecordLength()) std::abort();
        }
    }
    std::fclose(file);
    return 0;
}
