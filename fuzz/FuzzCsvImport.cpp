// `--from-csv` on a CSV of any bytes into a small table with a field of each
// kind. A refused import must leave the table byte for byte as it was.

#include "FuzzSupport.h"

#include "editor/core/TableCsvImport.h"
#include "platform/testing/ScriptedUi.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Builds the template table: a DBF header for five fields of different types, followed by the text
// of one record, read back as raw bytes.
std::string tableBytes() {
    dbf::DbfTable table;
    table.fields = {{"NAZEV", 'C', 12, 0, 0},
                    {"CENA", 'N', 8, 2, 0},
                    {"POCET", 'N', 4, 0, 0},
                    {"DATUM", 'D', 8, 0, 0},
                    {"PLATI", 'L', 1, 0, 0}};
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    table.recordCount = 1;
    std::string path = fuzzing::scratchPath("csv-template.dbf");
    std::FILE *file = std::fopen(path.c_str(), "wb");
    // Stops the whole run if the template cannot be written, since every comparison depends on it.
    if (!file || !dbf::Dbf::writeHeader(file, table)) std::abort();
    std::fputs(" Roura DN 20   12.50  10 20240131T", file);
    std::fclose(file);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the whole file as bytes. A missing file yields an empty string, which then differs from
// the template.
std::string readAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Static, so the template is built once per process and reused as the reference for every
    // input.
    static const std::string original = tableBytes();
    // Rewritten for each input so an import accepted earlier cannot carry its changes into the
    // next run.
    const std::string tablePath = fuzzing::writeScratchFile("csv-table.dbf", original);
    const std::string csvPath =
        fuzzing::writeScratchFile("input.csv", {reinterpret_cast<const char *>(data), size});

    platform::ScriptedUi ui;
    editor::TableCsvImport import(ui, platform::CodePage::Windows1250);
    // An accepted import may change the table. A refused one must leave every byte as it was.
    if (!import.run(csvPath, tablePath) && readAll(tablePath) != original) std::abort();
    return 0;
}
