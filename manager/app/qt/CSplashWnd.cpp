/*
 * Paints the start-up picture once into a pixmap and shows it in a frameless, always-on-top window
 * centred on a screen. showSplash builds the pixmap through picture, creates the window and
 * records it in currentSplash. hideSplash takes the window down; it is called either by the
 * single-shot timer or by the application-wide event filter at the first press. splashShown stays
 * set after the window is gone, so a later showSplash returns null until resetForTesting clears
 * it.
 */
#include "CSplashWnd.h"

#include "CatalogueImages.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace manager {
namespace {

// A QPointer becomes null when its window is destroyed, so current() never hands out a deleted
// window.
QPointer<CSplashWnd> currentSplash;
bool splashShown = false;

void drawPipes(QPainter &p) {
    // Supply and return runs with three radiators: a heating plan in outline.
    p.setPen(QPen(QColor(255, 120, 90), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(40, 360), QPointF(40, 250), QPointF(490, 250)}));
    p.setPen(QPen(QColor(120, 180, 255), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(60, 360), QPointF(60, 330), QPointF(490, 330)}));
    // Radiators sit at x = 120, 250 and 380. Six 9 px fins, 12 px apart, span x to x + 69, so the
    // last radiator ends at 449, short of the runs' end at 490.
    for (int r = 0; r < 3; ++r) {
        const qreal x = 120 + r * 130;
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.setBrush(QColor(255, 255, 255, 40));
        for (int fin = 0; fin < 6; ++fin)
            p.drawRoundedRect(QRectF(x + fin * 12, 265, 9, 50), 3, 3);
        p.setPen(QPen(QColor(255, 120, 90), 2));
        p.drawLine(QPointF(x + 4, 250), QPointF(x + 4, 265));
        p.setPen(QPen(QColor(120, 180, 255), 2));
        p.drawLine(QPointF(x + 64, 315), QPointF(x + 64, 330));
    }
}

} // namespace

QPixmap CSplashWnd::picture(const QString &tagline, const QString &versionText) {
    QPixmap pixmap(527, 410);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 410);
    sky.setColorAt(0, QColor(22, 58, 120));
    sky.setColorAt(1, QColor(8, 24, 60));
    p.fillRect(pixmap.rect(), sky);
    p.drawPixmap(40, 40, managerIconPixmap(72));

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(130, 40, 380, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TresslaRuvane"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(15);
    p.setFont(subtitle);
    p.setPen(QColor(200, 220, 255));
    // Below the title, across the picture, so a long tagline is never cut.
    p.drawText(QRectF(40, 130, 450, 48), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tagline);
    p.drawText(QRectF(130, 90, 380, 24), Qt::AlignLeft | Qt::AlignVCenter, versionText);
    drawPipes(p);
    p.setPen(QColor(170, 190, 230));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.drawText(QRectF(20, 380, 487, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("AutoCAD 2000, 2000i, 2002, 2004 \u00b7 BricsCad V 5"));
    return pixmap;
}

CSplashWnd *CSplashWnd::showSplash(QWidget *owner, const QString &tagline, const QString &versionText) {
    // Both a live window and an earlier one in this process block a new one.
    if (splashShown || currentSplash) return nullptr;
    splashShown = true;
    auto *splash = new CSplashWnd(owner, picture(tagline, versionText));
    currentSplash = splash;
    splash->show();
    splash->raise();
    // repaint paints at once rather than queuing, so the picture shows before any event loop runs.
    splash->repaint();
    return splash;
}

CSplashWnd *CSplashWnd::current() {
    return currentSplash.data();
}

void CSplashWnd::resetForTesting() {
    delete currentSplash.data();
    splashShown = false;
}

CSplashWnd::CSplashWnd(QWidget *owner, QPixmap picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(std::move(picture)), owner_(owner) {
    // close() in hideSplash then deletes the window, which also nulls currentSplash.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(picture_.size());
    setCursor(Qt::ArrowCursor);
    // Example: an available area at (0,0) sized 1920 x 1040 has its centre at (959, 519).
    // Subtracting the picture's centre (263, 204) puts the top-left at (696, 315). With no screen
    // the window is not moved.
    if (QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Counted from the window's creation, however long the main window takes.
    QTimer::singleShot(kShowMilliseconds, this, &CSplashWnd::hideSplash);
    qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() = default;

void CSplashWnd::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

bool CSplashWnd::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        // The first press only hides the picture; it does nothing else.
        hideSplash();
        // Returning true swallows the press, so nothing under it reacts.
        return true;
    default:
        return false;
    }
}

void CSplashWnd::hideSplash() {
    qApp->removeEventFilter(this);
    close();
    // owner_ may be gone already; if it is not, it is repainted.
    if (owner_) owner_->update();
}

} // namespace manager
