#pragma once

#include "CatalogueFieldEdits.h"
#include "manager/catalogue/ProjectDialogModel.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace platform {
class Ui;
}

namespace manager {

class LanguageBuild;

// The project dialog over a ProjectDialogModel: the project's edits and the
// kind list. Choosing a kind lets the model fill an empty name, which then
// gets the focus. OK asks the model; while it answers with a message the
// message is shown and the dialog stays open.
class CProjectDlg : public QDialog {
    Q_OBJECT
public:
    CProjectDlg(ProjectDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                QWidget *parent = nullptr);

    QLineEdit *edit(CatalogueField field) const { return edits_.edit(field); }
    QComboBox *kindCombo() const { return kind_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    void accept() override;

private:
    void addRow(QGridLayout *grid, int row, TextId label, QWidget *field);
    QComboBox *createKindCombo();
    void chooseKind(int item);

    ProjectDialogModel &model_;
    const LanguageBuild &language_;
    platform::Ui &ui_;
    CatalogueFieldEdits edits_;
    QComboBox *kind_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace manager
