#pragma once

#include "manager/archive/ProgressSink.h"
#include "platform/CodePage.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace manager {

// Shows how far a run of file copies has got in a progress dialog over the
// main window. The dialog appears only when the copies take longer than a
// moment, so a short run flashes nothing. It has no cancel button: the
// operations copy every file they begin.
class ProgressDialog : public ProgressSink {
public:
    ProgressDialog(QWidget *parent, QString title, platform::CodePage codePage);
    ~ProgressDialog() override;

    void begin(std::size_t total) override;
    void advance(const std::string &fileName) override;
    void end() override;

    // The dialog of the current run; null outside begin() ... end().
    QProgressDialog *dialog() const;
    // How long a run goes on before the dialog shows.
    static constexpr int kShowAfterMilliseconds = 700;

private:
    QPointer<QWidget> parent_;
    QString title_;
    platform::CodePage codePage_;
    QPointer<QProgressDialog> dialog_;
    int done_ = 0;
};

} // namespace manager
