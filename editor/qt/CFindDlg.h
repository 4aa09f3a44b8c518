#pragma once

#include "platform/CodePage.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace editor {

class CodePageValidator;
class FindTextModel;

// The modeless find dialog: searching down only, from the cell right of the
// current one. It stays open until the user closes it; each Find Next goes
// on from the last match.
class CFindDlg : public QDialog {
    Q_OBJECT
public:
    CFindDlg(FindTextModel &model, platform::CodePage cp, QWidget *parent = nullptr);

    QLineEdit *textBox() const { return textBox_; }
    QPushButton *findNextButton() const { return findNextButton_; }
    // Shows the dialog with the last text searched, selected.
    void openWithLastText();
    // The open table's code page, which the searched text is typed in.
    void setCodePage(platform::CodePage cp);

signals:
    // A match became the current cell.
    void found();

private:
    void findNext();

    FindTextModel &model_;
    platform::CodePage cp_;
    QLineEdit *textBox_ = nullptr;
    CodePageValidator *validator_ = nullptr;
    QPushButton *findNextButton_ = nullptr;
};

} // namespace editor
