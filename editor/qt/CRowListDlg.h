#pragma once

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace platform {
class Ui;
}

namespace editor {

class RowList;

// "Grido - Kopírování ze souboru": the rows of a table to pick one from.
// A row is picked when the user selects it (click, arrow keys, a find hit);
// the list keeps the pick. Enter or a double-click takes the picked row;
// Enter with no row picked, Esc and the close box cancel. Ctrl+F opens a
// small find window that searches down from the row after the last hit.
class CRowListDlg : public QDialog {
    Q_OBJECT
public:
    // The texts are in the list's code page; messages go through `ui`.
    CRowListDlg(RowList &list, platform::Ui &ui, QWidget *parent = nullptr);

    QTableWidget *table() const { return table_; }
    // The picked row (from 1), 0 when none.
    int pickedRow() const;
    // Finds the next row with the text; false (and the message) without a hit.
    bool findNext(const QString &text);
    QDialog *findDialog() const { return findDialog_; }

public slots:
    void openFind();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void rememberSelectedRow();

    RowList &list_;
    platform::Ui &ui_;
    QTableWidget *table_ = nullptr;
    QDialog *findDialog_ = nullptr;
    QLineEdit *findText_ = nullptr;
};

} // namespace editor
