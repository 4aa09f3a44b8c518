// The auxiliary menu file (help texts, auxiliary tables, F4 pick lists) of
// any bytes, read from the file as Grido reads it, and every column asked.

#include "FuzzSupport.h"

#include "editor/core/AuxiliaryMenu.h"
#include "editor/core/TableModel.h"
#include "platform/testing/ScriptedUi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string path =
        fuzzing::writeScratchFile("menu.mnu", {reinterpret_cast<const char *>(data), size});
    platform::ScriptedUi ui;
    editor::AuxiliaryMenu menu;
    menu.read(path, ui);
    if (static_cast<int>(menu.menuLines().size()) > editor::AuxiliaryMenu::kMaxMenuLines) std::abort();
    for (int column = 0; column <= editor::AuxiliaryMenu::kColumns + 1; ++column) {
        if (menu.helpText(column).size() > editor::AuxiliaryMenu::kMaxHelpBytes) std::abort();
        for (const auto &entry : menu.entries(column))
            if (entry.shown.size() > editor::AuxiliaryMenu::kMaxMenuLineBytes) std::abort();
        (void)menu.auxiliaryTable(column);
    }
    editor::TableModel model;
    menu.applyHelp(model);
    return 0;
}
