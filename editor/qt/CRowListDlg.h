#pragma once

#include "editor/core/RowList.h"
#include "platform/CodePage.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace editor {

// "Grido - Kopírování ze souboru": the rows of a table to pick one from.
// A row is picked when the user selects it (click, arrow keys, a find hit).
// Enter or a double-click takes the picked row; Enter with no row picked,
// Esc and the close box cancel. Ctrl+F opens a small find window that
// searches down from the row after the last hit.
class CRowListDlg : public QDialog {
    Q_OBJECT
public:
    CRowListDlg(const RowList &list, platform::CodePage cp, QWidget *parent = nullptr);

    QTableWidget *table() const { return table_; }
    // The row taken on OK (1-based), 0 when none.
    int pickedRow() const { return picked_; }
    // Finds the next row with the text from the search row on; false (and
    // the message) without a hit.
    bool findNext(const QString &text);
    QDialog *findDialog() const { return findDialog_; }

public slots:
    void openFind();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void rememberSelectedRow();

    const RowList &list_;
    platform::CodePage cp_;
    QTableWidget *table_ = nullptr;
    QDialog *findDialog_ = nullptr;
    QLineEdit *findText_ = nullptr;
    int searchFrom_ = 1;
    int picked_ = 0;
};

} // namespace editor
