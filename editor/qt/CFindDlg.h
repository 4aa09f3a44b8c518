#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform {
class CodePageValidator;
}

namespace editor {

class FindTextModel;

// The modeless find dialog: searching down only, from the cell right of the
// current one. It stays open until the user closes it; each Find Next goes
// on from the last match.
class CFindDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFindDlg(FindTextModel &model, QWidget *parent = nullptr);

    QLineEdit *textBox() const { return textBox_; }
    QPushButton *findNextButton() const { return findNextButton_; }
    // Shows the dialog with the last text searched, selected, typed in the
    // open table's code page.
    void openWithLastText();

signals:
    // A match became the current cell.
    void found();

private:
    void findNext();

    FindTextModel &model_;
    QLineEdit *textBox_ = nullptr;
    platform::CodePageValidator *validator_ = nullptr;
    QPushButton *findNextButton_ = nullptr;
};

} // namespace editor
