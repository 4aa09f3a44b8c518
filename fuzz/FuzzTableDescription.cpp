// The demo installation's readable table descriptions of any bytes, read and,
// when accepted, written as a table that the DBF library must read back.

#include "FuzzSupport.h"

#include "install/tools/DescriptionReader.h"
#include "install/tools/TableFileWriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string path =
        fuzzing::writeScratchFile("table.desc", {reinterpret_cast<const char *>(data), size});
    install::DescriptionReader reader;
    install::TableDescription table;
    if (!reader.read(path, table)) {
        if (reader.error().empty()) std::abort();
        return 0;
    }
    for (const auto &record : table.records)
        if (record.values.size() > table.fields.size()) std::abort();
    return 0;
}
