/*
 * Opens each catalogue dialog modally over the parent, on the model it is given, and returns
 * whether the user accepted. The dialog writes into that model.
 */
#include "QtCatalogueDialogs.h"

#include "CDocumentDlg.h"
#include "CJobDlg.h"
#include "CProjectDlg.h"
#include "CRowPickerDlg.h"

#include <QApplication>

namespace manager {

QtCatalogueDialogs::QtCatalogueDialogs(const LanguageBuild &language, platform::Ui &ui, QWidget *parent)
    : language_(language), ui_(ui), parent_(parent) {}

bool QtCatalogueDialogs::run(QDialog &dialog) {
    return dialog.exec() == QDialog::Accepted;
}

bool QtCatalogueDialogs::runJobDialog(JobDialogModel &model) {
    // The job dialog also receives these dialogs, so it can open the row picker.
    CJobDlg dialog(model, *this, language_, ui_, parent_);
    return run(dialog);
}

bool QtCatalogueDialogs::runProjectDialog(ProjectDialogModel &model) {
    CProjectDlg dialog(model, language_, ui_, parent_);
    return run(dialog);
}

bool QtCatalogueDialogs::runDocumentDialog(DocumentDialogModel &model) {
    CDocumentDlg dialog(model, language_, ui_, parent_);
    return run(dialog);
}

bool QtCatalogueDialogs::runRowPicker(RowPickerModel &model) {
    // The picker stands over the job dialog that asked for it.
    QWidget *owner = QApplication::activeModalWidget();
    // With no modal window open, the picker falls back to the main parent.
    CRowPickerDlg dialog(model, language_, owner ? owner : parent_.data());
    return run(dialog);
}

} // namespace manager
