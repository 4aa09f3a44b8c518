#pragma once

#include "AuxiliaryMenu.h"

#include "platform/CodePage.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace editor {

class ColumnDialogModel;
class FindTextModel;
class MarginsForm;
class PrintColumns;
class RowList;
class ValueDialogModel;

// The dialogs the editor's commands open. Each run shows the dialog over its
// model and answers whether the user closed it with OK; the model holds what
// the user chose. The Qt program shows real dialogs; tests fill them from a
// script (testing/ScriptedEditorDialogs).
//
// A dialog whose model validates asks the model on OK and, while it gives a
// message, shows the message through the Ui and stays open.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // "Grido - Zadání hodnoty": a column and a value. OK is taken only while
    // a column is chosen (ValueDialogModel::canAccept).
    virtual bool runValueDialog(ValueDialogModel &model) = 0;
    // "Grido - Vlastnosti sloupce": OK asks ColumnDialogModel::validate.
    virtual bool runColumnDialog(ColumnDialogModel &model) = 0;
    // "Grido - Výběr tisknutých sloupců". It has no Cancel: closing it in
    // any way prints the checked columns. "Nastav stránku" calls `pageSetup`.
    virtual void runPrintColumnsDialog(PrintColumns &columns, const std::function<void()> &pageSetup) = 0;
    // "Grido - Nastavení tisku": the four margin boxes.
    virtual bool runMarginsDialog(MarginsForm &form) = 0;
    // "Grido - Kopírování ze souboru": the rows of a table. OK (Enter, a
    // double click) takes the picked row (RowList::pickedRow) and is taken
    // only with one; Ctrl+F searches with RowList::findNext.
    virtual bool runRowList(RowList &list) = 0;
    // "Grido - Vyberte ze seznamu": the entries of an F4 pick list, whose
    // texts are in `codePage`. The chosen entry's index; nullopt on Cancel
    // or OK without a choice.
    virtual std::optional<std::size_t> runMenuChoice(const std::vector<AuxiliaryMenu::Entry> &entries,
                                                     platform::CodePage codePage) = 0;
    // The modeless find dialog: it opens with the model's last text and
    // stays open; each "Najít další" calls FindTextModel::findNext.
    virtual void showFindDialog(FindTextModel &model) = 0;
    // "Grido - Kódová stránka": the code page to read the open table in,
    // `current` preselected; nullopt on Cancel.
    virtual std::optional<platform::CodePage> runCodePageDialog(platform::CodePage current) = 0;
};

} // namespace editor
