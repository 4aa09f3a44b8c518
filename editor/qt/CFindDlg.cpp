#include "CFindDlg.h"

#include "CodePageValidator.h"

#include "editor/core/FindTextModel.h"
#include "platform/qt/QtCodePage.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

CFindDlg::CFindDlg(FindTextModel &model, platform::CodePage cp, QWidget *parent)
    : QDialog(parent), model_(model), cp_(cp)
{
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("Najít"));
    setModal(false);

    textBox_ = new QLineEdit(this);
    textBox_->setObjectName(QStringLiteral("findTextBox"));
    validator_ = new CodePageValidator(cp_, textBox_);
    textBox_->setValidator(validator_);
    textBox_->setMinimumWidth(220);
    auto *label = new QLabel(QStringLiteral("&Najít co:"), this);
    label->setBuddy(textBox_);

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    findNextButton_ = buttons->addButton(QStringLiteral("Najít &další"), QDialogButtonBox::ActionRole);
    findNextButton_->setObjectName(QStringLiteral("findNextButton"));
    findNextButton_->setDefault(true);
    QPushButton *close = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    connect(findNextButton_, &QPushButton::clicked, this, &CFindDlg::findNext);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Find Next needs a text, as in the system's find dialog.
    connect(textBox_, &QLineEdit::textChanged, this,
            [this](const QString &text) { findNextButton_->setEnabled(!text.isEmpty()); });

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignTop);
    layout->addWidget(textBox_, 1, Qt::AlignTop);
    layout->addWidget(buttons);
    findNextButton_->setEnabled(false);
}

void CFindDlg::openWithLastText()
{
    textBox_->setText(platform::toQString(model_.lastText(), cp_));
    textBox_->selectAll();
    show();
    raise();
    activateWindow();
    textBox_->setFocus();
}

void CFindDlg::findNext()
{
    if (model_.findNext(platform::fromQString(textBox_->text(), cp_)))
        emit found();
}

void CFindDlg::setCodePage(platform::CodePage cp) {
    cp_ = cp;
    validator_->setCodePage(cp);
}

} // namespace editor
