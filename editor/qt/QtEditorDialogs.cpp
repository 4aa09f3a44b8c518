/*
 * Puts each editor dialog request into a concrete Qt dialog parented to the stored window. Modal
 * runs build the dialog on the stack, exec it, and turn the result into a bool or an optional. The
 * find dialog is modeless and is kept on the heap through a guarded pointer.
 */
#include "QtEditorDialogs.h"

#include "CCodePageDlg.h"
#include "CColumnDlg.h"
#include "CFindDlg.h"
#include "CMarginsDlg.h"
#include "CMenuChoiceDlg.h"
#include "CPrintColumnsDlg.h"
#include "CRowListDlg.h"
#include "CValueDlg.h"

namespace editor {

QtEditorDialogs::QtEditorDialogs(platform::Ui &ui, QWidget *parent) : ui_(ui), parent_(parent) {}

QtEditorDialogs::~QtEditorDialogs() = default;

CFindDlg *QtEditorDialogs::findDialog() const {
    return findDialog_;
}

bool QtEditorDialogs::runValueDialog(ValueDialogModel &model) {
    CValueDlg dialog(model, parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtEditorDialogs::runColumnDialog(ColumnDialogModel &model) {
    CColumnDlg dialog(model, ui_, parent_);
    return dialog.exec() == QDialog::Accepted;
}

void QtEditorDialogs::runPrintColumnsDialog(PrintColumns &columns, const std::function<void()> &pageSetup) {
    CPrintColumnsDlg dialog(columns, pageSetup, parent_);
    dialog.exec();
}

bool QtEditorDialogs::runMarginsDialog(MarginsForm &form) {
    CMarginsDlg dialog(form, parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtEditorDialogs::runRowList(RowList &list) {
    CRowListDlg dialog(list, ui_, parent_);
    // An accepted list still counts as a cancel when no row is picked.
    return dialog.exec() == QDialog::Accepted && dialog.pickedRow() > 0;
}

std::optional<std::size_t> QtEditorDialogs::runMenuChoice(const std::vector<AuxiliaryMenu::Entry> &entries,
                                                          platform::CodePage codePage) {
    CMenuChoiceDlg dialog(entries, codePage, parent_);
    // Cancel or close gives nullopt; only an accepted dialog reports its chosen entry.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

void QtEditorDialogs::showFindDialog(FindTextModel &model) {
    // One dialog for the window's life, which keeps its place between finds.
    if (!findDialog_ || findModel_ != &model) {
        delete findDialog_;
        findModel_ = &model;
        findDialog_ = new CFindDlg(model, parent_);
        // The dialog is the connection's context, so the connection goes away with it. afterFind_
        // is read at each find, so a callback set later still takes effect.
        QObject::connect(findDialog_, &CFindDlg::found, findDialog_, [this] {
            if (afterFind_) afterFind_();
        });
    }
    findDialog_->openWithLastText();
}

std::optional<platform::CodePage> QtEditorDialogs::runCodePageDialog(platform::CodePage current) {
    CCodePageDlg dialog(current, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

} // namespace editor
