#include "QtProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace platform {

namespace {

// Qt handles its events at most this often while the work runs.
constexpr qint64 kEventsEveryMs = 50;
// The bar counts in these steps, whatever the work's units.
constexpr int kScale = 1000;

} // namespace

int QtProgress::running_ = 0;

QtProgress::QtProgress(const QString &text, const QString &cancelText, QWidget *parent)
    : text_(text), cancelText_(cancelText), parent_(parent) {
    // The window the command came from: a dialog's or a find window's
    // work shows its progress over that window.
    if (QWidget *active = QApplication::activeWindow()) parent_ = active;
    ++running_;
    started_.start();
}

QtProgress::~QtProgress() {
    delete dialog_;
    --running_;
}

void QtProgress::show() {
    dialog_ = new QProgressDialog(text_, cancelText_, 0, kScale, parent_);
    dialog_->setObjectName(QStringLiteral("progressDialog"));
    dialog_->setWindowTitle(QApplication::applicationName());
    // Modal to the whole program: a modeless window beside the main window
    // (the find window) must not start a second search inside the first.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
}

bool QtProgress::advance(std::uint64_t done, std::uint64_t total) {
    if (cancelled_) return false;
    const qint64 elapsed = started_.elapsed();
    if (elapsed - lastEvents_ < kEventsEveryMs) return true;
    lastEvents_ = elapsed;
    if (!dialog_ && elapsed >= kShowAfterMs) show();
    if (dialog_) {
        dialog_->setValue(
            total == 0 ? 0 : static_cast<int>(std::min<std::uint64_t>(done, total) * kScale / total));
        // The modal progress window takes the keys and clicks; the other
        // windows are only painted.
        QApplication::processEvents();
        cancelled_ = dialog_->wasCanceled();
    } else {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return !cancelled_;
}

} // namespace platform
