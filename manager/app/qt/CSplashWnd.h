#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace manager {

// The start-up picture: a borderless window the size of its picture,
// centred on the screen. It hides itself 2000 ms after it appeared, or at
// the first key or mouse button press anywhere in the program, which it
// swallows. Shown at most once per process.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 2000;

    // Shows the splash window over `owner` unless one was shown already;
    // returns it (null when none was shown).
    static CSplashWnd *showSplash(QWidget *owner, const QString &tagline, const QString &versionText);
    // The splash window on screen now, or null.
    static CSplashWnd *current();
    // Lets a later test show the splash window again.
    static void resetForTesting();

    // The picture: painted once, 527 x 410 pixels.
    static QPixmap picture(const QString &tagline, const QString &versionText);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CSplashWnd(QWidget *owner, QPixmap picture);
    ~CSplashWnd() override;
    void hideSplash();

    QPixmap picture_;
    QPointer<QWidget> owner_; // the main window may go before the picture
};

} // namespace manager
