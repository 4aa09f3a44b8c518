/*
 * A dialog over a PrintColumns model. It shows one checkable list item per column, plus read-only
 * boxes for the maximum width and the width of the checked columns. Each check change goes into
 * the model at once, not on OK, and the current width is read back afterwards. There is no Cancel
 * button, so closing the dialog in any way keeps the changes already made.
 */
#include "CPrintColumnsDlg.h"

#include "QtTexts.h"

#include "editor/lang/GridoTexts.h"
#include "platform/qt/QtCodePage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

CPrintColumnsDlg::CPrintColumnsDlg(PrintColumns &columns, std::function<void()> openMargins, QWidget *parent)
    : QDialog(parent), columns_(columns) {
    setObjectName(QStringLiteral("printColumnsDialog"));
    setWindowTitle(qtText(texts::kPrintColumnsTitle));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("columnList"));
    // Model columns count from 1 and list rows from 0: row i holds column i + 1, a mapping that
    // onItemChanged relies on.
    for (int column = 1; column <= columns_.count(); ++column) {
        auto *item =
            new QListWidgetItem(platform::toQString(columns_.name(column), columns_.codePage()), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    maximum_ = new QLineEdit(this);
    maximum_->setObjectName(QStringLiteral("maximumWidth"));
    maximum_->setReadOnly(true);
    maximum_->setText(QString::number(columns_.maximumWidth()));
    current_ = new QLineEdit(this);
    current_->setObjectName(QStringLiteral("currentWidth"));
    current_->setReadOnly(true);

    auto *all = new QPushButton(qtText(texts::kInvertAllButton), this);
    all->setObjectName(QStringLiteral("invertAll"));
    auto *page = new QPushButton(qtText(texts::kPageSetupButton), this);
    page->setObjectName(QStringLiteral("pageSetup"));
    auto *ok = new QPushButton(qtText(texts::kOkButton), this);
    ok->setDefault(true);

    auto *widths = new QFormLayout;
    widths->addRow(qtText(texts::kMaximumWidthLabel), maximum_);
    widths->addRow(qtText(texts::kCurrentWidthLabel), current_);
    auto *side = new QVBoxLayout;
    side->addLayout(widths);
    side->addWidget(all);
    side->addWidget(page);
    side->addStretch();
    side->addWidget(ok);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(side);

    // The checks are shown before itemChanged is connected, so filling them in does not write back
    // into the model.
    showChecks();
    connect(list_, &QListWidget::itemChanged, this, &CPrintColumnsDlg::onItemChanged);
    connect(all, &QPushButton::clicked, this, &CPrintColumnsDlg::invertAll);
    // The function is copied into the lambda, and an empty function makes the button do nothing.
    connect(page, &QPushButton::clicked, this, [openMargins] {
        if (openMargins) openMargins();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 360);
}

void CPrintColumnsDlg::showChecks() {
    // While updating_ is set, onItemChanged ignores the changes. Without it, each setCheckState
    // would write back into the model and recompute the width once per item.
    updating_ = true;
    for (int column = 1; column <= columns_.count(); ++column)
        list_->item(column - 1)->setCheckState(columns_.isChecked(column) ? Qt::Checked : Qt::Unchecked);
    updating_ = false;
    showCurrentWidth();
}

void CPrintColumnsDlg::showCurrentWidth() {
    const std::optional<int> width = columns_.currentWidth();
    // When the model gives no width, the box is left empty instead of showing a number.
    current_->setText(width ? QString::number(*width) : QString());
}

void CPrintColumnsDlg::onItemChanged(QListWidgetItem *item) {
    if (updating_) return;
    columns_.setChecked(list_->row(item) + 1, item->checkState() == Qt::Checked);
    showCurrentWidth();
}

void CPrintColumnsDlg::invertAll() {
    // The model flips every check itself, and showChecks then reloads all of them and the width.
    columns_.invertAll();
    showChecks();
}

} // namespace editor
