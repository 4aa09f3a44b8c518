#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace platform {
class Ui;
}

namespace editor {

class ColumnDialogModel;

// "Grido - Vlastnosti sloupce": name, length, type and decimals of a column.
// OK asks the model; its message is shown through the Ui and keeps the
// dialog open.
class CColumnDlg : public QDialog {
    Q_OBJECT
public:
    // The name is in the model's code page.
    CColumnDlg(ColumnDialogModel &model, platform::Ui &ui, QWidget *parent = nullptr);

    QLineEdit *nameBox() const { return nameBox_; }
    QLineEdit *lengthBox() const { return lengthBox_; }
    QComboBox *typeBox() const { return typeBox_; }
    QLineEdit *decimalsBox() const { return decimalsBox_; }

    void accept() override;

private:
    void storeBoxes();
    void showModel();
    void onTypeChosen(int index);

    ColumnDialogModel &model_;
    platform::Ui &ui_;
    QLineEdit *nameBox_ = nullptr;
    QLineEdit *lengthBox_ = nullptr;
    QComboBox *typeBox_ = nullptr;
    QLineEdit *decimalsBox_ = nullptr;
};

} // namespace editor
