#pragma once

#include "CCatalogueDlg.h"
#include "manager/catalogue/ProjectDialogModel.h"

class QComboBox;

namespace manager {

// The project dialog over a ProjectDialogModel: the project's edits and the
// kind list. Choosing a kind lets the model fill an empty name, which then
// gets the focus.
class CProjectDlg : public CCatalogueDlg {
    Q_OBJECT
public:
    CProjectDlg(ProjectDialogModel &model, const LanguageBuild &language, platform::Ui &ui,
                QWidget *parent = nullptr);

    QComboBox *kindCombo() const { return kind_; }

protected:
    std::optional<std::string> acceptModel() override { return model_.accept(); }

private:
    void chooseKind(int item);

    ProjectDialogModel &model_;
    QComboBox *kind_ = nullptr;
};

} // namespace manager
