/*
 * Runs the two pick dialogs modally over parent_, and each returns nullopt when the user does not
 * accept.
 */
#include "QtPickDialogs.h"

#include "CMenuChoiceDlg.h"
#include "CRowListDlg.h"

namespace editor {

std::optional<PickedRow> QtPickDialogs::pickRow(const std::string &path, platform::CodePage codePage) {
    // A table that cannot be read gives its message and an empty list.
    RowList list;
    list.load(path, ui_, codePage);
    CRowListDlg dialog(list, list.codePage(), parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The accepted dialog's pick (0 when none) is passed to the list, whose picked() gives the
    // result.
    list.pickRow(dialog.pickedRow());
    return list.picked();
}

std::optional<std::size_t> QtPickDialogs::chooseEntry(const std::vector<AuxiliaryMenu::Entry> &entries,
                                                      platform::CodePage codePage) {
    CMenuChoiceDlg dialog(entries, codePage, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace editor
