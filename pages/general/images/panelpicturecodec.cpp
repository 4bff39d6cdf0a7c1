/*
 * Converts pictures between QImage and the three byte layouts a panel uses, and names the BMP
 * files that cache them. The encoders fill a buffer owned by the caller and return the bytes
 * stored; the decoders build a new image, or return a null one when it cannot be made. RGB565
 * insists on a block of full size, while the two one-bit layouts work on as much as a shorter
 * block holds. No state is kept between calls except the files in the cache folders.
 */
#include "panelpicturecodec.h"

#include "globals.h"
#include "projectfolders.h"

#include <QDebug>
#include <QDir>
#include <QPainter>

quint16 toRgb565(QRgb pixel)
{
    // Adding half a step rounds to the nearest level. The cap is needed at the top end: red 255
    // gives (255 + 4) >> 3 = 32, which no longer fits five bits and would be lost from the 16-bit
    // result.
    const int r5 = qMin((qRed(pixel) + 4) >> 3, 31);
    const int g6 = qMin((qGreen(pixel) + 2) >> 2, 63);
    const int b5 = qMin((qBlue(pixel) + 4) >> 3, 31);
    return quint16(r5 << 11 | g6 << 5 | b5);
}

QRgb fromRgb565(uchar high, uchar low)
{
    const int r5 = high >> 3;
    const int g6 = (high & 7) << 3 | low >> 5;
    const int b5 = low & 31;
    // Each channel's top bits are repeated in its empty low bits so that full scale stays full: 31
    // becomes 248 | 7 = 255, where a plain shift would stop at 248.
    return qRgb(r5 << 3 | r5 >> 2, g6 << 2 | g6 >> 4, b5 << 3 | b5 >> 2);
}

namespace PanelPicture {

// The extern declaration in the header gives this constant external linkage; a namespace-level
// const without it would be private to this source.
const QRgb darkBlue = qRgb(2, 4, 117);

namespace {

// The needed size is passed as 64 bits because width * height * 2 can overflow an int.
bool fits(const void *data, int len, int width, int height, qint64 need)
{
    return data && width > 0 && height > 0 && len >= need;
}

bool isDark(QRgb pixel)
{
    // The weights add up to 256, so the limit means a brightness of 128: grey 127 gives 32512 and
    // is dark, grey 128 gives 32768 and is not. Alpha plays no part.
    return 77 * qRed(pixel) + 150 * qGreen(pixel) + 29 * qBlue(pixel) < 32768;
}

bool isPureWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

} // namespace

int encodeRgb565(const QImage &picture, uchar *data, int len, int width, int height)
{
    if (!fits(data, len, width, height, qint64(width) * height * 2)) {
        qWarning() << "imageToByteOf16: Invalid parameters:" << width << "x" << height << "len=" << len;
        return 0;
    }
    QImage image = picture;
    if (image.size() != QSize(width, height)) {
        qWarning() << "imageToByteOf16: Size mismatch, expected" << width << "x" << height << "got" << image.width()
                   << "x" << image.height();
        // Proportions are given up to fill the exact size. A null picture also comes this way and
        // leaves with 0, since scaling it yields another null image.
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (image.isNull() || image.size() != QSize(width, height)) {
            qWarning() << "imageToByteOf16: Scale failed, actual size:" << image.width() << "x" << image.height();
            return 0;
        }
    }
    // RGB32 stores one QRgb a pixel, which the cast of the scan line below relies on.
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        qWarning() << "imageToByteOf16: Format conversion failed";
        return 0;
    }
    int at = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint16 value = toRgb565(row[x]);
            data[at++] = uchar(value >> 8);
            data[at++] = uchar(value);
        }
    }
    return at;
}

QImage decodeRgb565(const uchar *data, int len, int width, int height)
{
    if (!fits(data, len, width, height, qint64(width) * height * 2)) {
        qWarning() << "Invalid parameters:" << width << "x" << height << "len=" << len;
        return QImage();
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        qWarning() << "Failed to create Orvel image:" << width << "x" << height;
        return QImage();
    }
    int at = 0;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, at += 2)
            row[x] = fromRgb565(data[at], data[at + 1]);
    }
    return image;
}

int encodeRowPacked(const QImage &picture, uchar *data, int len, int width, int height)
{
    if (!data || width <= 0 || height <= 0 || len <= 0)
        return 0;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int stored = 0;
    int bits = 0;
    uchar byte = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = x < image.width() && y < image.height();
            // The byte is not flushed at the end of a row, so with a width that is no multiple of
            // 8 the next row starts in the middle of a byte.
            byte = uchar(byte << 1 | (inside && isDark(image.pixel(x, y)) ? 1 : 0));
            if (++bits == 8) {
                if (stored == len)
                    return stored;
                data[stored++] = byte;
                bits = 0;
                byte = 0;
            }
        }
    }
    // Leftover bits move up to the most significant end: 10 pixels leave 2 bits, shifted left by
    // 6.
    if (bits > 0 && stored < len)
        data[stored++] = uchar(byte << (8 - bits));
    return stored;
}

QImage decodeRowPacked(const uchar *data, int len, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        qWarning() << "Failed to create image:" << width << "x" << height;
        return QImage();
    }
    image.fill(Qt::white);
    // Stops at whichever ends first, the picture or the data; a negative length counts as none.
    // Pixels without data stay white.
    const qint64 pixels = qMin<qint64>(qint64(width) * height, qint64(qMax(len, 0)) * 8);
    for (qint64 i = 0; data && i < pixels; ++i) {
        if (data[i / 8] & (0x80 >> (i % 8)))
            image.setPixel(int(i % width), int(i / width), qRgb(0, 0, 0));
    }
    return image;
}

int encodeColumnPacked(const QImage &picture, uchar *data, int len, int width, int height)
{
    if (!data || width <= 0 || height <= 0 || len <= 0)
        return 0;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int stored = 0;
    // A height that is no multiple of 8 still gets a last band, its missing rows sent as 0. For a
    // 48 x 48 icon that makes 6 bands of 48 bytes, 288 in all, and pixel (5, 10) is bit 2 of byte
    // 48 + 5 = 53.
    for (int band = 0; band * 8 < height; ++band) {
        for (int x = 0; x < width; ++x) {
            if (stored == len)
                return stored;
            uchar byte = 0;
            for (int j = 0; j < 8; ++j) {
                const int y = band * 8 + j;
                if (y < height && x < image.width() && y < image.height() && isPureWhite(image.pixel(x, y)))
                    byte |= uchar(1 << j);
            }
            data[stored++] = byte;
        }
    }
    return stored;
}

QImage decodeColumnPacked(const uchar *data, int len, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        qWarning() << "Failed to create image:" << width << "x" << height;
        return QImage();
    }
    image.fill(Qt::black);
    int at = 0;
    for (int band = 0; band * 8 < height; ++band) {
        for (int x = 0; x < width; ++x, ++at) {
            // A short block ends the picture early, and what it did not reach stays black.
            if (!data || at >= len)
                return image;
            for (int j = 0; j < 8; ++j) {
                const int y = band * 8 + j;
                if (y < height && (data[at] & (1 << j)))
                    image.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    return image;
}

QString cacheFolder(Folder folder)
{
    const char *const names[3] = {"/skin/picture/on/", "/skin/picture/off/", "/skin/picture/bw/"};
    return appDirPath + QLatin1String(names[folder == Off ? 1 : folder == Bw ? 2 : 0]);
}

QString cacheFile(Folder folder, int number)
{
    // Pads with zeros to three digits, so 7 becomes 007.bmp; longer numbers keep all their digits.
    return cacheFolder(folder) + QStringLiteral("%1.bmp").arg(number, 3, 10, QLatin1Char('0'));
}

void clearCache()
{
    for (Folder folder : {On, Off, Bw}) {
        if (QDir(cacheFolder(folder)).exists())
            clearFolder(cacheFolder(folder));
    }
}

QImage overDarkBlue(const QImage &picture, int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(darkBlue);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // The canvas is opaque, and this mode keeps the canvas's alpha, so transparent parts mix with
    // the blue and never make the result transparent. The picture is drawn unscaled from the top
    // left corner.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, picture);
    painter.end();
    return canvas;
}

} // namespace PanelPicture
