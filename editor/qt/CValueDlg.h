#pragma once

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
    // The names and the value are in the model's code page.
    explicit CValueDlg(ValueDialogModel &model, QWidget *parent = nullptr);

    QComboBox *columnBox() const { return columnBox_; }
    QLineEdit *valueBox() const { return valueBox_; }

    void accept() override;

private:
    ValueDialogModel &model_;
    QComboBox *columnBox_ = nullptr;
    QLineEdit *valueBox_ = nullptr;
};

} // namespace editor
