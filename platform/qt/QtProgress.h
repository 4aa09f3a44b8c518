#pragma once

#include "platform/Progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace platform {

// Progress of long work in the real programs: after half a second a modal
// progress window with a cancel button appears over the window the work
// was started from (`parent` when none is active). Until then, and
// afterwards, the work keeps the windows painted by letting Qt handle its
// events now and then; keys and clicks reach only the progress window, so
// nothing else can start in the middle of the work, not even from a
// modeless window such as a find window.
class QtProgress : public Progress {
public:
    static constexpr int kShowAfterMs = 500;

    QtProgress(const QString &text, const QString &cancelText, QWidget *parent);
    ~QtProgress() override;

    // Whether long work is running: its events are being handled from
    // inside the work, and whatever they start must wait (or not start)
    // until it ends.
    static bool isWorkRunning() { return running_ > 0; }
    QtProgress(const QtProgress &) = delete;
    QtProgress &operator=(const QtProgress &) = delete;

    bool advance(std::uint64_t done, std::uint64_t total) override;

private:
    void show();

    QString text_;
    QString cancelText_;
    QPointer<QWidget> parent_;
    // Goes with the window it is shown over, should that window go first.
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer started_;
    qint64 lastEvents_ = 0;
    bool cancelled_ = false;
    static int running_;
};

} // namespace platform
