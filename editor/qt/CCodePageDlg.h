#pragma once

#include "platform/CodePage.h"

#include <QDialog>

class QListWidget;

namespace editor {

// "Grido - Kódová stránka": the code page to read the open table in again,
// as spreadsheet programs ask when they import a dBASE file. The current
// code page is preselected; a double-click or OK takes the chosen one.
class CCodePageDlg : public QDialog {
    Q_OBJECT
public:
    CCodePageDlg(platform::CodePage current, QWidget *parent = nullptr);

    QListWidget *list() const { return list_; }
    platform::CodePage chosen() const;

private:
    QListWidget *list_ = nullptr;
};

} // namespace editor
