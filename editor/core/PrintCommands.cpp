/*
 * Runs the editor's side of a print job: the columns dialog, which can open the margins dialog
 * through a callback, and the error messages. The settings change only through an accepted margins
 * form.
 */
#include "PrintCommands.h"

#include "EditorDialogs.h"
#include "MarginsForm.h"
#include "PageLayout.h"
#include "PrintColumns.h"
#include "TableModel.h"

#include "editor/lang/GridoTexts.h"
#include "platform/Ui.h"

namespace editor {

PrintCommands::PrintCommands(TableModel &model, EditorSettings &settings, platform::Ui &ui,
                             EditorDialogs &dialogs)
    : model_(model), settings_(settings), ui_(ui), dialogs_(dialogs) {}

void PrintCommands::begin() {
    model_.commitCell();
}

std::optional<std::vector<int>> PrintCommands::chooseColumns(const PageLayout &layout) {
    if (!layout.isPrintable()) {
        ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kPageTooSmall));
        return std::nullopt;
    }
    PrintColumns columns(model_, layout.maximumWidth());
    // The dialog's answer is not looked at; the checks are returned as the dialog left them.
    dialogs_.runPrintColumnsDialog(columns, [this] { editMargins(); });
    return columns.checkedColumns();
}

void PrintCommands::editMargins() {
    MarginsForm form(settings_);
    // The form starts from the settings and writes back to them only on OK.
    if (dialogs_.runMarginsDialog(form)) form.apply(settings_);
}

void PrintCommands::reportFailure() {
    ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kPrintFailed));
}

} // namespace editor
