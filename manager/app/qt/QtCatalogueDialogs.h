#pragma once

#include "manager/catalogue/CatalogueDialogs.h"

#include <QPointer>
#include <QWidget>

class QDialog;

namespace platform {
class Ui;
}

namespace manager {

class LanguageBuild;

// The catalogue operations' dialogs as Qt windows over their models: each
// run shows its dialog modally over the parent window and answers whether
// the user closed it with OK.
class QtCatalogueDialogs : public CatalogueDialogs {
public:
    QtCatalogueDialogs(const LanguageBuild &language, platform::Ui &ui, QWidget *parent = nullptr);

    void setParent(QWidget *parent) { parent_ = parent; }

    bool runJobDialog(JobDialogModel &model) override;
    bool runProjectDialog(ProjectDialogModel &model) override;
    bool runDocumentDialog(DocumentDialogModel &model) override;
    bool runRowPicker(RowPickerModel &model) override;

private:
    bool run(QDialog &dialog);

    const LanguageBuild &language_;
    platform::Ui &ui_;
    QPointer<QWidget> parent_;
};

} // namespace manager
