/*
 * Shows a modal list with one row for each code page that TableCodePage::all() returns, labelled
 * with its description, and preselects the row of the given code page. chosen() turns the selected
 * row back into a code page by calling all() again, so rows and code pages match only while all()
 * keeps the same order. OK and a double-click accept the dialog; Cancel rejects it.
 */
#include "CCodePageDlg.h"

#include "QtTexts.h"

#include "editor/core/TableCodePage.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

// The editor's own texts are windows-1250 bytes.
constexpr platform::CodePage kTextsCp = platform::CodePage::Windows1250;

} // namespace

CCodePageDlg::CCodePageDlg(platform::CodePage current, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("codePageDialog"));
    setWindowTitle(qtText(texts::kCodePageTitle));
    auto *label = new QLabel(qtText(texts::kCodePageLabel), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("codePageList"));
    label->setBuddy(list_);
    const std::vector<platform::CodePage> codePages = TableCodePage::all();
    // Row i stands for codePages[i]; when `current` is not in the list, this loop preselects no
    // row.
    for (std::size_t i = 0; i < codePages.size(); ++i) {
        // The descriptions are windows-1250 bytes like the editor's other texts, so they are
        // converted with kTextsCp and not with the table's code page.
        list_->addItem(platform::toQString(TableCodePage::description(codePages[i]), kTextsCp));
        if (codePages[i] == current) list_->setCurrentRow(static_cast<int>(i));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(qtText(texts::kCancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // As tall as its few lines, so the dialog stays small.
    list_->setFixedHeight(list_->sizeHintForRow(0) * list_->count() + 2 * list_->frameWidth() + 4);
    list_->setFocus();
    // The width is fixed at 340 px; the height comes from the layout's hint, which already holds
    // the list's fixed height.
    resize(340, sizeHint().height());
}

platform::CodePage CCodePageDlg::chosen() const {
    const std::vector<platform::CodePage> codePages = TableCodePage::all();
    const int row = list_->currentRow();
    // A row outside the list, such as -1 when nothing is selected, yields the first code page;
    // front() needs all() to return at least one entry.
    return row >= 0 && row < static_cast<int>(codePages.size()) ? codePages[static_cast<std::size_t>(row)]
                                                                : codePages.front();
}

} // namespace editor
