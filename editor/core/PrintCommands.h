#pragma once

#include <optional>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class EditorDialogs;
class PageLayout;
class TableModel;
struct EditorSettings;

// The steps of printing that are the editor's own: the print column dialog
// of a print job, the margins dialog and the messages. The printer, its
// dialogs and the painting belong to the window.
class PrintCommands {
public:
    PrintCommands(TableModel &model, EditorSettings &settings, platform::Ui &ui, EditorDialogs &dialogs);

    // Before a print or a preview: the typed text goes into its cell.
    void begin();
    // The columns to print on the pages of `layout`: the print column dialog
    // opens with every check off, and closing it in any way prints the
    // checked columns. Nothing, after the message, when the margins leave no
    // room for a heading and a row.
    std::optional<std::vector<int>> chooseColumns(const PageLayout &layout);
    // The margins dialog; OK stores the four margins in the settings (the
    // program writes them back at exit).
    void editMargins();
    // The printer could not be painted on.
    void reportFailure();

private:
    TableModel &model_;
    EditorSettings &settings_;
    platform::Ui &ui_;
    EditorDialogs &dialogs_;
};

} // namespace editor
