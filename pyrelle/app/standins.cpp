/*
 * Paints small pictures in memory with QPainter. The icon lookup turns a resource number into a
 * colour and a short text, and one shared helper paints both as a rounded tile. The logo has its
 * own drawing code and reaches the disk only through the last function. Pixmaps need the
 * application object, so ask for icons only after it exists.
 */
#include "standins.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace StandIns {

namespace {

QPixmap tile(const QColor &colour, const QString &glyph)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(3, 3, 42, 42), 8, 8);
    painter.fillPath(shape, colour);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    // Three letters, as in COM, take the smaller size; GW keeps 18 pixels.
    font.setPixelSize(glyph.size() > 2 ? 13 : 18);
    painter.setFont(font);
    painter.drawText(QRect(3, 3, 42, 42), Qt::AlignCenter, glyph);
    return picture;
}

} // namespace

QIcon icon(int resourceId)
{
    switch (resourceId) {
    case 137:
        return QIcon(tile(QColor(32, 120, 200), QStringLiteral("COM")));
    case 138:
        return QIcon(tile(QColor(40, 160, 90), QStringLiteral("NET")));
    case 141:
        return QIcon(tile(QColor(200, 120, 30), QStringLiteral("GW")));
    case 143:
        return QIcon(tile(QColor(170, 40, 40), QStringLiteral("P")));
    default:
        return QIcon(tile(QColor(110, 110, 110), QStringLiteral("?")));
    }
}

QImage logo()
{
    QImage picture(240, 80, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 40, 40));
    painter.drawEllipse(QRectF(6, 10, 60, 60));
    painter.setPen(QColor(60, 60, 60));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(44);
    painter.setFont(font);
    painter.drawText(QRect(78, 0, 160, 80), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Kez"));
    return picture;
}

void ensureLogo(const QString &path)
{
    // A file already at path is kept whatever it holds, so a replaced logo survives the next
    // start.
    if (!QFileInfo::exists(path))
        logo().save(path, "PNG");
}

} // namespace StandIns
