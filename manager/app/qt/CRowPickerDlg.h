#pragma once

#include "manager/catalogue/RowPickerModel.h"

#include <QDialog>

class QTreeWidget;

namespace manager {

class LanguageBuild;

// The row picker over a RowPickerModel: a resizable dialog whose whole client
// area is a list of the table's rows, one column per field. OK, or a double
// click on a row, tells the model which row is selected and closes the dialog.
class CRowPickerDlg : public QDialog {
    Q_OBJECT
public:
    // Reads the table through the model; a table that cannot be read leaves
    // the list empty (the model has reported why).
    CRowPickerDlg(RowPickerModel &model, const LanguageBuild &language, QWidget *parent = nullptr);

    QTreeWidget *list() const { return list_; }

    void accept() override;

private:
    void fillList();

    RowPickerModel &model_;
    const LanguageBuild &language_;
    QTreeWidget *list_ = nullptr;
};

} // namespace manager
