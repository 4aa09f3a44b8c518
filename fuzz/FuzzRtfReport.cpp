// Filling a report from an RTF prototype of any bytes with a document list of
// any bytes (the input holds both, cut at a "----" line).

#include "FuzzSupport.h"
#include "ManagerFuzzSupport.h"

#include "manager/handoff/RtfTemplate.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Makes only character fields, each with the given length, and derives their offsets and the
// record length from them.
dbf::DbfTable layout(const std::vector<std::pair<std::string, int>> &fields) {
    dbf::DbfTable table;
    for (const auto &[name, length] : fields)
        table.fields.push_back({name, 'C', length, 0, 0});
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    return table;
}

dbf::DbfTable filled(dbf::DbfTable table, std::vector<std::string> values) {
    // The resize pads missing values with empty strings or drops extra ones, so there is exactly
    // one value per field.
    table.values = std::move(values);
    table.values.resize(table.fields.size());
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static fuzzing::ManagerWorld world;
    // Built once and shared by every input, like the world above.
    static const manager::RtfRecords records{
        filled(layout({{"KOD", 3},
                       {"NAZEV_1", 30},
                       {"NAZEV_2", 30},
                       {"INVESTOR", 20},
                       {"ZAK_CISLO", 10},
                       {"ARCH_CISLO", 10}}),
               {"_A1", "Skola", "Brno", "Mesto", "Z-12", "A-34"}),
        filled(layout({{"CISLO", 3}, {"NAZEV_1", 30}, {"NAZEV_2", 30}, {"PROJEKTANT", 20}, {"KONTROLA", 20}}),
               {"  7", "Vytapeni", "Stavba 1", "Novak", "Dvorak"}),
        filled(layout({{"CISLO", 3}, {"PROJEKT", 3}, {"NAZEV", 20}, {"VYKRES_C", 8}, {"DRUH_VYKR", 2}}),
               {"3", "7", "Zprava", "T01", "2"})};

    fuzzing::InputCursor input(data, size);
    // The text before the first separator is the prototype, and everything after it is the
    // document list; its file name begins with the same "_A1" as the first record's KOD.
    const std::string prototype = fuzzing::writeScratchFile("zprava.rtf", input.takePart());
    const std::string list = fuzzing::writeScratchFile("_A1_doc.dbf", input.rest());
    const std::string target = fuzzing::scratchPath("report.rtf");
    // Removed first so that, afterwards, the file exists only if this run wrote it.
    std::filesystem::remove(target);

    // The shared Ui is cleared so records from earlier inputs do not pile up.
    world.ui.clearRecords();
    const bool filledOk = manager::fillRtfTemplate(world.context, prototype, target, list, records);
    // Success and the presence of the output file must agree in both directions.
    if (filledOk != std::filesystem::exists(target)) std::abort();
    return 0;
}
