/*
 * Adapts ProgressSink to a window-modal QProgressDialog. The dialog is created in begin(),
 * advanced once per file and deleted in end(), which the destructor also calls.
 */
#include "ProgressDialog.h"

#include "platform/qt/QtCodePage.h"

#include <QProgressDialog>

namespace manager {

ProgressDialog::ProgressDialog(QWidget *parent, QString title, platform::CodePage codePage)
    : parent_(parent), title_(std::move(title)), codePage_(codePage) {}

ProgressDialog::~ProgressDialog() {
    end();
}

QProgressDialog *ProgressDialog::dialog() const {
    return dialog_;
}

void ProgressDialog::begin(std::size_t total) {
    // A run begun while another is still open closes the old dialog first.
    end();
    done_ = 0;
    dialog_ = new QProgressDialog(parent_);
    dialog_->setWindowTitle(title_);
    dialog_->setCancelButton(nullptr);
    dialog_->setWindowModality(Qt::WindowModal);
    // With auto close and auto reset off, reaching the total keeps the dialog up until end().
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(kShowAfterMilliseconds);
    dialog_->setRange(0, int(total));
    dialog_->setValue(0);
}

void ProgressDialog::advance(const std::string &fileName) {
    if (!dialog_) return;
    dialog_->setLabelText(platform::toQString(fileName, codePage_));
    // A modal progress dialog keeps the window painted while it is set.
    dialog_->setValue(++done_);
}

void ProgressDialog::end() {
    if (!dialog_) return;
    dialog_->hide();
    // Deleting the dialog nulls the QPointer, so dialog() returns null and advance() does nothing
    // until the next begin().
    delete dialog_.data();
}

} // namespace manager
