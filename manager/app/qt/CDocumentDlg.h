#pragma once

#include "CCatalogueDlg.h"
#include "manager/catalogue/DocumentDialogModel.h"

class QComboBox;

namespace manager {

// The document dialog over a DocumentDialogModel: the kind list, the name,
// the drawing number, the floor and the note. Choosing a kind lets the model
// fill an empty name, which then gets the focus.
class CDocumentDlg : public CCatalogueDlg {
    Q_OBJECT
public:
    CDocumentDlg(DocumentDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                 QWidget *parent = nullptr);

    QComboBox *kindCombo() const { return kind_; }

protected:
    std::optional<std::string> acceptModel() override { return model_.accept(); }

private:
    void chooseKind(int item);

    DocumentDialogModel &model_;
    QComboBox *kind_ = nullptr;
};

} // namespace manager
