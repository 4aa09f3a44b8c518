#pragma once

namespace manager {

class JobDialogModel;
class ProjectDialogModel;
class DocumentDialogModel;
class RowPickerModel;

// The dialogs the catalogue operations open. Each call shows the dialog over
// its model and returns true when the user closed it with OK. An
// implementation calls model.accept() on OK and, while it returns a message,
// shows that message through the Ui and keeps the dialog open.
class CatalogueDialogs {
public:
    virtual ~CatalogueDialogs() = default;
    virtual bool runJobDialog(JobDialogModel &model) = 0;
    virtual bool runProjectDialog(ProjectDialogModel &model) = 0;
    virtual bool runDocumentDialog(DocumentDialogModel &model) = 0;
    // The row picker of the job dialog's "Vybrat" button.
    virtual bool runRowPicker(RowPickerModel &model) = 0;
};

} // namespace manager
