#include "CatalogueImages.h"

#include "manager/catalogue/CatalogueImage.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace manager {
namespace {

using Painter = std::function<void(QPainter &)>;

const QColor kOutline(80, 80, 80);
const QColor kPaper(255, 255, 255);
const QColor kFolder(240, 196, 72);
const QColor kFolderDark(190, 140, 30);

QPixmap draw(const Painter &paint, int size = 16) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 16.0, size / 16.0);
    paint(p);
    return pixmap;
}

// A sheet with a folded top right corner, 11 x 14 at (x, y).
void page(QPainter &p, qreal x = 2.5, qreal y = 0.5, const QColor &fill = kPaper, Qt::PenStyle style = Qt::SolidLine) {
    QPainterPath sheet;
    sheet.moveTo(x, y);
    sheet.lineTo(x + 8, y);
    sheet.lineTo(x + 11, y + 3);
    sheet.lineTo(x + 11, y + 15);
    sheet.lineTo(x, y + 15);
    sheet.closeSubpath();
    p.setPen(QPen(kOutline, 1, style));
    p.setBrush(fill);
    p.drawPath(sheet);
    p.drawLine(QPointF(x + 8, y), QPointF(x + 8, y + 3));
    p.drawLine(QPointF(x + 8, y + 3), QPointF(x + 11, y + 3));
}

void textLines(QPainter &p, qreal fromY, int count) {
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(4.5, fromY + 2 * i), QPointF(11.5, fromY + 2 * i));
}

void letter(QPainter &p, const QString &text, const QColor &colour, const QRectF &box, int pixelSize, bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void giftBox(QPainter &p) {
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(210, 40, 40));
    p.drawRect(QRectF(1.5, 5.5, 13, 10));
    p.setBrush(QColor(230, 60, 60));
    p.drawRect(QRectF(0.5, 3.5, 15, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 40));
    p.drawRect(QRectF(7, 3.5, 2, 12));
    p.setPen(QPen(QColor(250, 210, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 0.5, 4, 3));
    p.drawEllipse(QRectF(8, 0.5, 4, 3));
}

void pageStack(QPainter &p) {
    page(p, 0.5, 0.5);
    page(p, 2.5, 0.5);
    page(p, 4.5, 0.5);
    textLines(p, 6.5, 0);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(6.5, 6.5 + 2 * i), QPointF(13.5, 6.5 + 2 * i));
}

void plainPage(QPainter &p) {
    page(p);
    textLines(p, 5.5, 5);
}

void stripedTable(QPainter &p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(0.5, 2.5, 15, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 200));
    p.drawRect(QRectF(1, 3, 14, 2.5));
    p.setBrush(QColor(200, 220, 250));
    p.drawRect(QRectF(1, 8, 14, 2));
    p.drawRect(QRectF(1, 12, 14, 2));
    p.setPen(QPen(kOutline, 1));
    p.drawLine(QPointF(5.5, 5.5), QPointF(5.5, 14.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(10.5, 14.5));
}

void closedFolder(QPainter &p) {
    p.setPen(QPen(kFolderDark, 1));
    p.setBrush(kFolder);
    QPainterPath folder;
    folder.moveTo(0.5, 3.5);
    folder.lineTo(5.5, 3.5);
    folder.lineTo(7, 5);
    folder.lineTo(15.5, 5);
    folder.lineTo(15.5, 13.5);
    folder.lineTo(0.5, 13.5);
    folder.closeSubpath();
    p.drawPath(folder);
    p.setBrush(QColor(250, 220, 120));
    p.drawRect(QRectF(0.5, 6.5, 15, 7));
}

void openFolder(QPainter &p) {
    p.setPen(QPen(kFolderDark, 1));
    p.setBrush(kFolder);
    QPainterPath back;
    back.moveTo(0.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7, 5);
    back.lineTo(13.5, 5);
    back.lineTo(13.5, 13.5);
    back.lineTo(0.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 225, 140));
    QPainterPath front;
    front.moveTo(3, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13, 13.5);
    front.lineTo(0.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

void dottedPage(QPainter &p) { page(p, 2.5, 0.5, QColor(255, 255, 255, 0), Qt::DotLine); }

void reportPage(QPainter &p) {
    page(p);
    letter(p, QStringLiteral("A"), QColor(30, 70, 190), QRectF(2.5, 3, 11, 12), 11);
}

void budgetPage(QPainter &p) {
    page(p);
    letter(p, QString(QChar(0x03A3)), QColor(20, 130, 40), QRectF(2.5, 3, 11, 12), 11);
}

void drawingPage(QPainter &p) {
    page(p, 2.5, 0.5, QColor(235, 245, 255));
    p.setPen(QPen(QColor(30, 80, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 5.5, 7, 7));
    p.drawLine(QPointF(4.5, 9.5), QPointF(8.5, 9.5));
    p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 12.5));
}

void pipeSign(QPainter &p) {
    // A pipe run with an elbow and a flange: supply red, return blue.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(1, 5), QPointF(11, 5), QPointF(11, 15)}));
    p.setPen(QPen(QColor(40, 80, 200), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(1, 10), QPointF(6, 10), QPointF(6, 15)}));
    p.setPen(QPen(kOutline, 1.5));
    p.drawLine(QPointF(4, 3), QPointF(4, 7));
}

void deviceSign(QPainter &p) {
    // A pump: a circle with a triangle pointing in the flow direction.
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(4.5, 4), QPointF(12.5, 8), QPointF(4.5, 12)}));
}

void numberTable(QPainter &p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(1, 1, 14, 4));
    p.setPen(QPen(kOutline, 1));
    p.drawLine(QPointF(0.5, 5.5), QPointF(15.5, 5.5));
    p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(6);
    p.setFont(font);
    p.setPen(QColor(20, 20, 140));
    p.drawText(QRectF(0.5, 5.5, 7.5, 5), Qt::AlignCenter, QStringLiteral("12"));
    p.drawText(QRectF(8, 5.5, 7.5, 5), Qt::AlignCenter, QStringLiteral("34"));
    p.drawText(QRectF(0.5, 10.5, 7.5, 5), Qt::AlignCenter, QStringLiteral("56"));
    p.drawText(QRectF(8, 10.5, 7.5, 5), Qt::AlignCenter, QStringLiteral("78"));
}

void radiator(QPainter &p) {
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.setBrush(QColor(225, 228, 235));
    for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(1.5 + 2.6 * i, 3.5, 2.2, 10), 1, 1);
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    p.drawLine(QPointF(0.5, 5), QPointF(15.5, 5));
    p.setPen(QPen(QColor(40, 80, 200), 1.5));
    p.drawLine(QPointF(0.5, 12), QPointF(15.5, 12));
}

// A round badge with the first letter of a profession.
Painter professionSign(QString letterText, QColor colour) {
    return [letterText, colour](QPainter &p) {
        p.setPen(QPen(colour.darker(140), 1));
        p.setBrush(colour);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        letter(p, letterText, Qt::white, QRectF(0, 0.5, 16, 15), 10);
    };
}

} // namespace

QVector<QPixmap> catalogueImages() {
    // Index order of CatalogueImage.h; profession badges: heating, plumbing,
    // electrical, gas, air conditioning, measurement and control, cooling,
    // building, technology.
    const Painter painters[kImageCount] = {
        giftBox,
        pageStack,
        plainPage,
        stripedTable,
        closedFolder,
        openFolder,
        dottedPage,
        reportPage,
        budgetPage,
        drawingPage,
        professionSign(QStringLiteral("V"), QColor(200, 60, 40)),
        professionSign(QStringLiteral("Z"), QColor(40, 110, 200)),
        pipeSign,
        deviceSign,
        professionSign(QStringLiteral("E"), QColor(220, 170, 0)),
        professionSign(QStringLiteral("P"), QColor(230, 120, 20)),
        professionSign(QStringLiteral("K"), QColor(0, 150, 160)),
        professionSign(QStringLiteral("M"), QColor(120, 70, 170)),
        professionSign(QStringLiteral("C"), QColor(60, 160, 220)),
        professionSign(QStringLiteral("S"), QColor(130, 100, 70)),
        professionSign(QStringLiteral("T"), QColor(70, 140, 60)),
        numberTable,
        radiator,
    };
    QVector<QPixmap> images;
    for (const Painter &paint : painters) images.push_back(draw(paint));
    return images;
}

QPixmap managerIconPixmap(int size) {
    return draw(
        [](QPainter &p) {
            // A blue sheet with a radiator: the project manager of building services.
            QLinearGradient gradient(0, 0, 16, 16);
            gradient.setColorAt(0, QColor(60, 120, 210));
            gradient.setColorAt(1, QColor(20, 60, 140));
            p.setPen(Qt::NoPen);
            p.setBrush(gradient);
            p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
            p.setPen(QPen(Qt::white, 0.8));
            p.setBrush(QColor(255, 255, 255, 60));
            for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(3 + 2.6 * i, 5, 2, 8), 0.8, 0.8);
            p.setPen(QPen(QColor(255, 90, 70), 1.2));
            p.drawLine(QPointF(2, 6), QPointF(14, 6));
            letter(p, QStringLiteral("TR"), Qt::white, QRectF(0, 0.3, 16, 5), 4);
        },
        size);
}

QIcon managerIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(managerIconPixmap(size));
    return icon;
}

QIcon toolbarIcon(ToolbarImage image) {
    switch (image) {
    case ToolbarImage::New: return QIcon(draw(plainPage));
    case ToolbarImage::Open: return QIcon(draw(openFolder));
    case ToolbarImage::Cut:
        return QIcon(draw([](QPainter &p) {
            p.setPen(QPen(QColor(60, 60, 60), 1.3));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(4, 1), QPointF(10.5, 11));
            p.drawLine(QPointF(12, 1), QPointF(5.5, 11));
            p.drawEllipse(QRectF(2, 10.5, 4, 4));
            p.drawEllipse(QRectF(10, 10.5, 4, 4));
        }));
    case ToolbarImage::Copy:
        return QIcon(draw([](QPainter &p) {
            page(p, 0.5, 0.5);
            page(p, 4.5, 0.5);
        }));
    case ToolbarImage::Paste:
        return QIcon(draw([](QPainter &p) {
            p.setPen(QPen(QColor(110, 70, 30), 1));
            p.setBrush(QColor(180, 130, 70));
            p.drawRoundedRect(QRectF(1.5, 2.5, 11, 13), 1, 1);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(4.5, 1, 5, 3));
            page(p, 6.5, 5.5);
        }));
    case ToolbarImage::Help:
        return QIcon(draw([](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 100, 200));
            p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
            letter(p, QStringLiteral("?"), Qt::white, QRectF(0, 0.5, 16, 15), 12);
        }));
    }
    return {};
}

} // namespace manager
