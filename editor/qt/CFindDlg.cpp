/*
 * Modeless find dialog over a FindTextModel, built once and shown again on each opening.
 * openWithLastText rebinds the validator to the model's current code page, fills in the last text
 * and brings the window forward. findNext converts the typed text into that code page's bytes and
 * asks the model, emitting found only when a match became current. Find Next is the default button
 * and is enabled only while the text box holds text.
 */
#include "CFindDlg.h"

#include "QtTexts.h"

#include "editor/core/FindTextModel.h"
#include "editor/lang/GridoTexts.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

CFindDlg::CFindDlg(FindTextModel &model, QWidget *parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(qtText(texts::kFindTitle));
    setModal(false);

    textBox_ = new QLineEdit(this);
    textBox_->setObjectName(QStringLiteral("findTextBox"));
    // Kept in validator_ so openWithLastText can switch it to another code page later.
    validator_ = new platform::CodePageValidator(model_.codePage(), textBox_);
    textBox_->setValidator(validator_);
    textBox_->setMinimumWidth(220);
    auto *label = new QLabel(qtText(texts::kFindWhatLabel), this);
    label->setBuddy(textBox_);

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    findNextButton_ = buttons->addButton(qtText(texts::kFindNextButton), QDialogButtonBox::ActionRole);
    findNextButton_->setObjectName(QStringLiteral("findNextButton"));
    // As the default button, Find Next is pressed when Enter is hit in the text box.
    findNextButton_->setDefault(true);
    QPushButton *close = buttons->addButton(qtText(texts::kCancelButton), QDialogButtonBox::RejectRole);
    connect(findNextButton_, &QPushButton::clicked, this, &CFindDlg::findNext);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Find Next needs a text, as in the system's find dialog.
    connect(textBox_, &QLineEdit::textChanged, this,
            [this](const QString &text) { findNextButton_->setEnabled(!text.isEmpty()); });

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignTop);
    layout->addWidget(textBox_, 1, Qt::AlignTop);
    layout->addWidget(buttons);
    // textChanged fires only on changes, so the empty box at construction needs this explicit
    // start state.
    findNextButton_->setEnabled(false);
}

void CFindDlg::openWithLastText() {
    // The open table may be of another code page than when the dialog was last open.
    validator_->setCodePage(model_.codePage());
    // setText emits textChanged when the text differs, which updates the enabled state of Find
    // Next.
    textBox_->setText(platform::toQString(model_.lastText(), model_.codePage()));
    textBox_->selectAll();
    show();
    // raise and activateWindow bring forward a dialog that is already open behind the main window.
    raise();
    activateWindow();
    textBox_->setFocus();
}

void CFindDlg::findNext() {
    // No signal on a miss; whatever the model does on a miss is left to it.
    if (model_.findNext(platform::fromQString(textBox_->text(), model_.codePage()))) emit found();
}

} // namespace editor
