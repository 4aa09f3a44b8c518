/*
 * Shows a pick menu's entries in a list, each converted from the given code page. The list keeps
 * the order of the vector, so a row number maps straight back to an entry index. OK or a double
 * click accepts, and chosen reports the selected row, if there is one.
 */
#include "CMenuChoiceDlg.h"

#include "QtTexts.h"

#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

CMenuChoiceDlg::CMenuChoiceDlg(const std::vector<AuxiliaryMenu::Entry> &entries, platform::CodePage cp,
                               QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("menuChoiceDialog"));
    setWindowTitle(qtText(texts::kMenuChoiceTitle));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("menuList"));
    for (const AuxiliaryMenu::Entry &entry : entries)
        list_->addItem(platform::toQString(entry.shown, cp));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(qtText(texts::kCancelButton));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(320, 260);
}

std::optional<std::size_t> CMenuChoiceDlg::chosen() const {
    // A list can have a current row while nothing is selected; that counts as no choice, and so
    // does an empty list, where currentRow is -1.
    if (list_->currentRow() < 0 || list_->selectedItems().isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(list_->currentRow());
}

} // namespace editor
