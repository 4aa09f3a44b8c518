#pragma once

#include "editor/core/PrintColumns.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace editor {

// "Grido - Výběr tisknutých sloupců": a check per field, the widest line
// the page takes and the width of the checked columns, so the user can keep
// the lines within the page.
class CPrintColumnsDlg : public QDialog {
    Q_OBJECT
public:
    // `openMargins` runs the margins dialog ("Nastav stránku"). The names
    // are in the model's code page.
    CPrintColumnsDlg(PrintColumns &columns, std::function<void()> openMargins, QWidget *parent = nullptr);

    QListWidget *list() const { return list_; }
    QLineEdit *maximumWidthBox() const { return maximum_; }
    QLineEdit *currentWidthBox() const { return current_; }
    void invertAll();

private:
    void onItemChanged(QListWidgetItem *item);
    void showChecks();
    void showCurrentWidth();

    PrintColumns &columns_;
    QListWidget *list_ = nullptr;
    QLineEdit *maximum_ = nullptr;
    QLineEdit *current_ = nullptr;
    bool updating_ = false;
};

} // namespace editor
