#include "dravicicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dravic {
namespace Icons {

namespace {

QPixmap canvas()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A chip with a downward arrow: firmware going into a device.
QPixmap windowIcon()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 10, 24, 18), 3, 3);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(16, 2), QPointF(16, 20));
    p.drawLine(QPointF(10, 14), QPointF(16, 20));
    p.drawLine(QPointF(22, 14), QPointF(16, 20));
    return pixmap;
}

// A D-sub connector.
QPixmap serialIcon()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shell;
    shell.moveTo(3, 9);
    shell.lineTo(29, 9);
    shell.lineTo(25, 23);
    shell.lineTo(7, 23);
    shell.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(90, 120, 200));
    p.drawPath(shell);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(8 + i * 4, 13), 1.3, 1.3);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(10 + i * 4, 18), 1.3, 1.3);
    return pixmap;
}

// Radio waves over a mast.
QPixmap wirelessIcon()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 140, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int r = 6; r <= 14; r += 4)
        p.drawArc(QRectF(16 - r, 14 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    p.drawLine(QPointF(16, 14), QPointF(16, 30));
    p.setBrush(QColor(0, 140, 60));
    p.drawEllipse(QPointF(16, 14), 2, 2);
    return pixmap;
}

// A box with a network plug on one side and a serial line on the other.
QPixmap gatewayIcon()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(230, 160, 30));
    p.drawRoundedRect(QRectF(8, 8, 16, 16), 2, 2);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(1, 16), QPointF(8, 16));
    p.drawLine(QPointF(24, 12), QPointF(31, 12));
    p.drawLine(QPointF(24, 20), QPointF(31, 20));
    return pixmap;
}

} // namespace

QIcon icon(int resourceId)
{
    switch (resourceId) {
    case 129:
        return QIcon(windowIcon());
    case 130:
        return QIcon(wirelessIcon());
    case 131:
        return QIcon(serialIcon());
    case 135:
        return QIcon(gatewayIcon());
    default:
        break;
    }
    return QIcon();
}

} // namespace Icons
} // namespace dravic
