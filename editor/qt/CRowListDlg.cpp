/*
 * Shows a RowList as a read-only table from which the user picks one row. The RowList numbers its
 * rows and columns from 1, the table from 0, and the pick is stored in the RowList, where 0 means
 * none. A selection change records the pick. Enter or a double click accepts only when a row is
 * picked, and Enter with no pick rejects. Ctrl+F opens a small find window, built once and reused,
 * which searches through the RowList and selects each match.
 */
#include "CRowListDlg.h"

#include "QtTexts.h"

#include "editor/core/RowList.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace editor {

CRowListDlg::CRowListDlg(RowList &list, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), list_(list), ui_(ui) {
    setObjectName(QStringLiteral("rowListDialog"));
    setWindowTitle(qtText(texts::kRowListTitle));
    setSizeGripEnabled(true);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("rowList"));
    // Whole-row, single selection means selectedRows gives at most one row.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    fill();
    resize(660, 370);

    // The list's current row alone is no pick: the list gets one as soon as
    // it has the focus, before the user chose anything.
    connect(table_, &QTableWidget::itemSelectionChanged, this, &CRowListDlg::rememberSelectedRow);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        // The row is recorded first, so the double-clicked row is the pick even without a prior
        // selection change.
        rememberSelectedRow();
        if (list_.pickedRow() > 0) accept();
    });
    auto *find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, &CRowListDlg::openFind);
}

void CRowListDlg::fill() {
    // Column 0 holds the row number and stays hidden.
    table_->setColumnCount(list_.columnCount() + 1);
    table_->setRowCount(list_.rowCount());
    QStringList titles{qtText(texts::kRowNumberHeading)};
    const int unit = fontMetrics().height();
    for (int column = 1; column <= list_.columnCount(); ++column) {
        titles << platform::toQString(list_.columnTitle(column), list_.codePage());
        // Widths come from the list's character count times the font's line height. For example,
        // 10 characters with a 16-pixel line height give 160 pixels.
        table_->setColumnWidth(column, list_.columnChars(column) * unit);
    }
    table_->setHorizontalHeaderLabels(titles);
    table_->setColumnHidden(0, true);
    for (int row = 1; row <= list_.rowCount(); ++row) {
        // The hidden item holds the row number, counting from 1.
        table_->setItem(row - 1, 0, new QTableWidgetItem(QString::number(row)));
        for (int column = 1; column <= list_.columnCount(); ++column) {
            auto *item = new QTableWidgetItem(platform::toQString(list_.cell(row, column), list_.codePage()));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (list_.isRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
            table_->setItem(row - 1, column, item);
        }
    }
}

int CRowListDlg::pickedRow() const {
    return list_.pickedRow();
}

void CRowListDlg::rememberSelectedRow() {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    // An empty selection clears the pick to 0; otherwise the table row is shifted up by one, so
    // table row 0 becomes pick 1.
    list_.pickRow(rows.isEmpty() ? 0 : rows.first().row() + 1);
}

void CRowListDlg::keyPressEvent(QKeyEvent *event) {
    // Return and Enter are handled here and never reach QDialog: with a pick they accept, and
    // without one they close the dialog as rejected.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (list_.pickedRow() > 0)
            accept();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CRowListDlg::openFind() {
    // The find window is a child of this dialog and is built only on first use. Later openings
    // just show it again, keeping the last text.
    if (!findDialog_) {
        findDialog_ = new QDialog(this);
        findDialog_->setObjectName(QStringLiteral("findDialog"));
        findDialog_->setWindowTitle(qtText(texts::kFindTitle));
        findText_ = new QLineEdit(findDialog_);
        findText_->setObjectName(QStringLiteral("findText"));
        auto *next = new QPushButton(qtText(texts::kFindNextButton), findDialog_);
        next->setDefault(true);
        auto *close = new QPushButton(qtText(texts::kCancelButton), findDialog_);
        auto *layout = new QHBoxLayout(findDialog_);
        // The label's letter (Alt+N) goes to the text box.
        auto *label = new QLabel(qtText(texts::kRowListFindLabel), findDialog_);
        label->setBuddy(findText_);
        layout->addWidget(label);
        layout->addWidget(findText_);
        layout->addWidget(next);
        layout->addWidget(close);
        connect(next, &QPushButton::clicked, this, [this] { findNext(findText_->text()); });
        connect(close, &QPushButton::clicked, findDialog_, &QDialog::close);
    }
    // Each opening restarts the list's search, so the first Next begins a new search.
    list_.restartFind();
    findDialog_->show();
    findDialog_->raise();
    findText_->setFocus();
}

bool CRowListDlg::findNext(const QString &text) {
    // The text is converted into the list's code page. A result of 0 means no match, in which case
    // the table and the pick stay as they were.
    const int row = list_.findNext(platform::fromQString(text, list_.codePage()), ui_);
    if (row == 0) return false;
    // Selecting the row fires itemSelectionChanged, so the match also becomes the pick. The
    // current cell is set in column 1 because column 0 is hidden.
    table_->selectRow(row - 1);
    table_->setCurrentCell(row - 1, 1);
    table_->scrollToItem(table_->item(row - 1, 1));
    table_->setFocus();
    return true;
}

} // namespace editor
