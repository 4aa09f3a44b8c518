#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// Types a text into a widget key by key, as QTest::keyClicks does, for any
// letters (keyClicks takes only Latin-1 ones).
inline void typeText(QWidget *widget, const QString &text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Answers the modal windows a command opens, one after the other: each step
// waits for a modal window of a class and acts on it. Actions run from the
// event loop, so an action that opens a further modal window (OK answered
// by a message box) does not hold up the next step.
class ModalScript : public QObject {
public:
    using Action = std::function<void(QWidget *)>;

    explicit ModalScript(int timeoutMs = 15000) : deadline_(timeoutMs) {
        connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
        timer_.start(10);
    }

    // The next modal window inheriting `className` gets `action`.
    void expect(const char *className, Action action) { steps_.push_back({className, std::move(action)}); }

    // The next modal window is a message box: its text is kept and `button` pressed.
    void answerMessage(QMessageBox::StandardButton button) {
        expect("QMessageBox", [this, button](QWidget *widget) {
            auto *box = static_cast<QMessageBox *>(widget);
            messages_ << box->text();
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
    }

    bool finished() const { return steps_.empty(); }
    std::size_t stepsLeft() const { return steps_.size(); }
    const QStringList &messages() const { return messages_; }

    // Presses a dialog's button from a step.
    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private:
    struct Step {
        const char *className;
        Action action;
    };

    void poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (steps_.empty()) {
            if (deadline_.hasExpired() && modal) modal->close();
            return;
        }
        if (!modal || modal == handled_ || !modal->inherits(steps_.front().className)) {
            // Nobody answers a window that never comes: close whatever is
            // open so the command returns and the test fails instead of hanging.
            if (deadline_.hasExpired() && modal) modal->close();
            return;
        }
        handled_ = modal;
        Action action = std::move(steps_.front().action);
        steps_.pop_front();
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, this, [target, action] {
            if (target) action(target);
        });
    }

    QTimer timer_;
    QDeadlineTimer deadline_;
    std::deque<Step> steps_;
    QPointer<QWidget> handled_;
    QStringList messages_;
};
