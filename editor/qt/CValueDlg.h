#pragma once

#include "platform/CodePage.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace editor {

class ValueDialogModel;

// "Grido - Zadání hodnoty": the column and the value for the column, sort and
// search commands. The model holds the choice; OK is taken only with a column.
class CValueDlg : public QDialog {
    Q_OBJECT
public:
    CValueDlg(ValueDialogModel &model, platform::CodePage cp, QWidget *parent = nullptr);

    QComboBox *columnBox() const { return columnBox_; }
    QLineEdit *valueBox() const { return valueBox_; }

    void accept() override;

private:
    ValueDialogModel &model_;
    platform::CodePage cp_;
    QComboBox *columnBox_ = nullptr;
    QLineEdit *valueBox_ = nullptr;
};

} // namespace editor
