#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The pictures of panel keys: numbered GIFs the program carries, named
// "%03d.gif", and the one save request (0xA148) every picture dialog sends:
// the picture group, then the numbers in one of three layouts.
namespace KeyPictures {

enum class Layout {
    TwoBytes,        // each number high byte first
    TwiceTwoBytes,   // each number twice, high byte first
    OneByte,         // each number in one byte
};

constexpr quint16 saveCode = 0xA148;
constexpr int lastCarried = 372;   // higher numbers show the placeholder

QString iconFolder();
QString placeholder();
QString name(int number);
// The decimal value of the leading digits (three at least, as the names
// have), 0 when they are no number.
int number(const QString &name);
// The picture of a name, or the placeholder for a number the program lacks.
QString pictureFile(const QString &name);
// The same in the second panel family's set (000 to 061).
QString panelPictureFile(const QString &name);
QString panelFolder();
constexpr int lastPanelCarried = 61;

// The most numbers one packet carries in a layout.
int capacity(Layout layout);
// Byte 0 the group, then the numbers; empty when they do not fit one packet.
QByteArray content(int group, const QList<int> &numbers, Layout layout);

} // namespace KeyPictures
