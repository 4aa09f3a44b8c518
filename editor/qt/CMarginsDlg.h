#pragma once

#include "editor/core/MarginsForm.h"

#include <QDialog>

#include <array>

class QComboBox;

namespace editor {

// "Grido - Nastavení tisku": the four page margins in printer pixels, each a
// box that offers common values and takes a typed number, placed around a
// frame that stands for the page.
class CMarginsDlg : public QDialog {
    Q_OBJECT
public:
    // The boxes show the form's texts; OK stores the typed ones back.
    explicit CMarginsDlg(MarginsForm &form, QWidget *parent = nullptr);

    QComboBox *box(MarginsForm::Box which) const { return boxes_[which]; }
    void accept() override;

private:
    MarginsForm &form_;
    std::array<QComboBox *, 4> boxes_{};
};

} // namespace editor
