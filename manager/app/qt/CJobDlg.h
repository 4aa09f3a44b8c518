#pragma once

#include "CCatalogueDlg.h"
#include "manager/catalogue/JobDialogModel.h"

class QComboBox;

namespace manager {

class CatalogueDialogs;

// The job dialog over a JobDialogModel: the job's edits, the stage combo box
// and "Vybrat", which fills the edits from a row of the company job list. A
// refused code takes the focus back to the code's edit.
class CJobDlg : public CCatalogueDlg {
    Q_OBJECT
public:
    CJobDlg(JobDialogModel &model, CatalogueDialogs &dialogs, const LanguageBuild &language, platform::Ui &ui,
            QWidget *parent = nullptr);

    QComboBox *stageCombo() const { return stage_; }
    QPushButton *selectButton() const { return selectButton_; }

protected:
    std::optional<std::string> acceptModel() override { return model_.accept(); }
    void refused() override;

private:
    QComboBox *createStageCombo();
    void selectFromCompanyList();
    void showModel();

    JobDialogModel &model_;
    CatalogueDialogs &dialogs_;
    QComboBox *stage_ = nullptr;
    QPushButton *selectButton_ = nullptr;
};

} // namespace manager
