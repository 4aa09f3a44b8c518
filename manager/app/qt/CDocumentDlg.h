#pragma once

#include "CatalogueFieldEdits.h"
#include "manager/catalogue/DocumentDialogModel.h"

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

// The document dialog over a DocumentDialogModel: the kind list, the name,
// the drawing number, the floor and the note. Choosing a kind lets the model
// fill an empty name, which then gets the focus. OK asks the model; while it
// answers with a message the message is shown and the dialog stays open.
class CDocumentDlg : public QDialog {
    Q_OBJECT
public:
    CDocumentDlg(DocumentDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                 QWidget *parent = nullptr);

    QLineEdit *edit(CatalogueField field) const { return edits_.edit(field); }
    QComboBox *kindCombo() const { return kind_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    void accept() override;

private:
    void addLabel(QGridLayout *grid, int row, int column, TextId label, QWidget *field);
    QComboBox *createKindCombo();
    void chooseKind(int item);

    DocumentDialogModel &model_;
    const LanguageBuild &language_;
    platform::Ui &ui_;
    CatalogueFieldEdits edits_;
    QComboBox *kind_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace manager
