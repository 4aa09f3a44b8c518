#include "QtPickDialogs.h"

#include "CMenuChoiceDlg.h"
#include "CRowListDlg.h"

namespace editor {

std::optional<PickedRow> QtPickDialogs::pickRow(const std::string &path)
{
    // A table that cannot be read gives its message and an empty list.
    RowList list;
    list.load(path, ui_);
    CRowListDlg dialog(list, cp_, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    list.pickRow(dialog.pickedRow());
    return list.picked();
}

std::optional<std::size_t> QtPickDialogs::chooseEntry(const std::vector<AuxiliaryMenu::Entry> &entries)
{
    CMenuChoiceDlg dialog(entries, cp_, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace editor
