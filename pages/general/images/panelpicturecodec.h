#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

// A panel's pictures on the wire, and the picture cache they pass through.
//
// Colour icons: RGB565, two bytes a pixel, high byte first, rows from the top.
// Comment pictures: one bit a pixel in one stream, most significant bit
// first, 1 = dark. Black-and-white icons: bands of eight rows, one byte a
// column, least significant bit at the top, 1 = pure white.

quint16 toRgb565(QRgb pixel);
QRgb fromRgb565(uchar high, uchar low);

namespace PanelPicture {

// The encoders return the bytes written into data (which holds len bytes),
// 0 on failure; they report only warning lines of the message log.
int encodeRgb565(const QImage &picture, uchar *data, int len, int width, int height);
// A null picture for a block shorter than width x height x 2.
QImage decodeRgb565(const uchar *data, int len, int width, int height);

// The picture is read unscaled: its top-left width x height area; pixels
// beyond a smaller picture count as background (bit 0).
int encodeRowPacked(const QImage &picture, uchar *data, int len, int width, int height);
QImage decodeRowPacked(const uchar *data, int len, int width, int height);
int encodeColumnPacked(const QImage &picture, uchar *data, int len, int width, int height);
QImage decodeColumnPacked(const uchar *data, int len, int width, int height);

// The cache: one BMP file a cell number in skin/picture/on, off and bw below
// the application folder, shared by every image setting page and device.
enum Folder { On = 0, Off = 1, Bw = 2 };
QString cacheFolder(Folder folder);
QString cacheFile(Folder folder, int number);
// Empties the three folders (they stay).
void clearCache();

// A picture drawn over the panel's dark blue, RGB(2, 4, 117), so that its
// transparent parts show it; the result is opaque, of size width x height.
QImage overDarkBlue(const QImage &picture, int width, int height);
extern const QRgb darkBlue;

} // namespace PanelPicture
