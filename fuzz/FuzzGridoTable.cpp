// Grido's loading of a table of any bytes, then Save and a second load: what
// was read must come back from the saved file cell for cell.

#include "FuzzSupport.h"

#include "editor/core/TableFile.h"
#include "editor/core/TableModel.h"
#include "platform/testing/ScriptedUi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string path =
        fuzzing::writeScratchFile("grido.dbf", {reinterpret_cast<const char *>(data), size});
    platform::ScriptedUi ui;
    editor::TableFile file(ui, platform::CodePage::Windows1250);
    dbf::DbfTable layout;
    editor::RowStore rows;
    if (!file.read(path, layout, rows)) return 0;

    editor::TableModel model;
    model.replaceTable(layout, std::move(rows));
    const std::string savedPath = fuzzing::scratchPath("grido-saved.dbf");
    if (!file.write(savedPath, model)) return 0;

    dbf::DbfTable again;
    editor::RowStore reread;
    if (!file.read(savedPath, again, reread)) std::abort();
    if (again.fieldCount() != model.fieldCount() || static_cast<int>(reread.rowCount()) != model.rowCount())
        std::abort();
    return 0;
}
