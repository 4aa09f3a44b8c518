// Pasting a block clipboard file ("gridoclip.tmp") of any bytes into a table.

#include "FuzzSupport.h"

#include "editor/core/BlockClipboard.h"
#include "editor/core/TableModel.h"
#include "platform/testing/ScriptedUi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The paste reads this file from the scratch folder given to the clipboard below.
    fuzzing::writeScratchFile(editor::BlockClipboard::kFileName,
                              {reinterpret_cast<const char *>(data), size});

    // A three-field table holding one row, so a paste has existing cells to land among.
    dbf::DbfTable layout;
    layout.fields = {{"KOD", 'C', 6, 0, 0}, {"CENA", 'N', 9, 2, 0}, {"POZN", 'C', 20, 0, 0}};
    layout.updateOffsets();
    layout.recordLength = layout.computedRecordLength();
    editor::RowStore rows(layout.fieldCount());
    rows.appendRow({"A1", "   1.00", "prvni"});
    editor::TableModel model;
    model.replaceTable(layout, std::move(rows));

    platform::ScriptedUi ui;
    editor::BlockClipboard clipboard(model, ui, fuzzing::scratchFolder(), platform::CodePage::Windows1250);
    const int before = model.rowCount();
    // A failed paste must not change the row count.
    if (!clipboard.paste() && model.rowCount() != before) std::abort();
    // Rows and columns are counted from 1 here, and no cell may ever hold more than 255 bytes.
    for (int row = 1; row <= model.rowCount(); ++row)
        for (int column = 1; column <= model.fieldCount(); ++column)
            if (model.cellText(row, column).size() > 255) std::abort();
    return 0;
}
