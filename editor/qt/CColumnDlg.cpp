/*
 * Edits one column through a ColumnDialogModel, which alone decides the allowed types, the enabled
 * boxes and validity. showModel copies the model into the four boxes and storeBoxes copies them
 * back, so every step that asks the model stores first and, where the model may change, shows it
 * again afterwards. The name is converted in the model's code page, and a validator limits what
 * can be typed into it. Length and decimals pass as plain text. OK stores and validates; a message
 * from the model is shown through the Ui and the dialog stays open.
 */
#include "CColumnDlg.h"

#include "QtTexts.h"

#include "editor/core/ColumnDialogModel.h"
#include "editor/lang/GridoTexts.h"
#include "platform/Ui.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

// Creates a label owned by `parent`; its mnemonic moves focus to `buddy`.
QLabel *labelFor(const QString &text, QWidget *buddy, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

CColumnDlg::CColumnDlg(ColumnDialogModel &model, platform::Ui &ui, QWidget *parent)
    : QDialog(parent), model_(model), ui_(ui) {
    setObjectName(QStringLiteral("columnDialog"));
    setWindowTitle(qtText(texts::kColumnDialogTitle));

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("nameBox"));
    nameBox_->setMaxLength(static_cast<int>(ColumnDialogModel::kMaxNameBox));
    // The validator is owned by nameBox_ and bound to the model's code page as it is now; nothing
    // here changes it later.
    nameBox_->setValidator(new platform::CodePageValidator(model_.codePage(), nameBox_));
    lengthBox_ = new QLineEdit(this);
    lengthBox_->setObjectName(QStringLiteral("lengthBox"));
    typeBox_ = new QComboBox(this);
    typeBox_->setObjectName(QStringLiteral("typeBox"));
    for (const std::string &entry : ColumnDialogModel::typeEntries())
        typeBox_->addItem(qtText(entry));
    decimalsBox_ = new QLineEdit(this);
    decimalsBox_->setObjectName(QStringLiteral("decimalsBox"));

    auto *form = new QFormLayout;
    form->addRow(labelFor(qtText(texts::kColumnNameLabel), nameBox_, this), nameBox_);
    form->addRow(labelFor(qtText(texts::kColumnLengthLabel), lengthBox_, this), lengthBox_);
    form->addRow(labelFor(qtText(texts::kColumnTypeLabel), typeBox_, this), typeBox_);
    form->addRow(labelFor(qtText(texts::kColumnDecimalsLabel), decimalsBox_, this), decimalsBox_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(qtText(texts::kCancelButton));
    // OK goes to the override of accept and not to QDialog::accept, so the model validates before
    // the dialog can close.
    connect(buttons, &QDialogButtonBox::accepted, this, &CColumnDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // activated fires only on a choice by the user, not on the setCurrentIndex in showModel, so
    // showing the model never re-enters onTypeChosen.
    connect(typeBox_, &QComboBox::activated, this, &CColumnDlg::onTypeChosen);
    // The boxes are filled before selectAll, so the model's name is selected and typing replaces
    // it.
    showModel();
    nameBox_->setFocus();
    nameBox_->selectAll();
}

void CColumnDlg::showModel() {
    nameBox_->setText(platform::toQString(model_.name(), model_.codePage()));
    lengthBox_->setText(QString::fromStdString(model_.lengthText()));
    typeBox_->setCurrentIndex(model_.typeIndex());
    decimalsBox_->setText(QString::fromStdString(model_.decimalsText()));
    decimalsBox_->setEnabled(model_.decimalsEnabled());
}

void CColumnDlg::storeBoxes() {
    // The reverse of showModel's conversion: QString back into bytes of the model's code page.
    model_.setName(platform::fromQString(nameBox_->text(), model_.codePage()));
    model_.setLengthText(lengthBox_->text().toStdString());
    model_.setDecimalsText(decimalsBox_->text().toStdString());
}

void CColumnDlg::onTypeChosen(int index) {
    // Stores what was typed so far, so chooseType works on the current boxes rather than on the
    // values shown last.
    storeBoxes();
    model_.chooseType(index);
    // Shows the model again because the chosen type can change the length, the decimals and
    // whether decimals are enabled.
    showModel();
}

void CColumnDlg::accept() {
    storeBoxes();
    const std::optional<std::string> message = model_.validate();
    if (!message) {
        QDialog::accept();
        return;
    }
    // QDialog::accept is not called, so the dialog stays open with the user's entries for
    // correction.
    ui_.showMessage(texts::text(texts::kErrorTitle), *message, platform::MessageIcon::Exclamation);
}

} // namespace editor
