#pragma once

#include "CatalogueFieldEdits.h"
#include "manager/catalogue/JobDialogModel.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace platform {
class Ui;
}

namespace manager {

class CatalogueDialogs;
class LanguageBuild;

// The job dialog over a JobDialogModel: the job's edits, the stage combo box
// and "Vybrat", which fills the edits from a row of the company job list. OK
// asks the model; while it answers with a message the message is shown and
// the dialog stays open.
class CJobDlg : public QDialog {
    Q_OBJECT
public:
    CJobDlg(JobDialogModel &model, CatalogueDialogs &dialogs, const LanguageBuild &language, platform::Ui &ui,
            QWidget *parent = nullptr);

    QLineEdit *edit(CatalogueField field) const { return edits_.edit(field); }
    QComboBox *stageCombo() const { return stage_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *selectButton() const { return selectButton_; }

    void accept() override;

private:
    void addRow(QGridLayout *grid, int row, int column, TextId label, QWidget *field, int span = 1);
    QComboBox *createStageCombo();
    void selectFromCompanyList();
    void showModel();

    JobDialogModel &model_;
    CatalogueDialogs &dialogs_;
    const LanguageBuild &language_;
    platform::Ui &ui_;
    CatalogueFieldEdits edits_;
    QComboBox *stage_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *selectButton_ = nullptr;
};

} // namespace manager
