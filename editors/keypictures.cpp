#include "keypictures.h"

#include "commandtableoperations.h"

namespace KeyPictures {

QString iconFolder()
{
    return QStringLiteral(":/myImages/gif/icon_collect/");
}

QString placeholder()
{
    return QStringLiteral(":/myImages/png/unknown/unknown64.png");
}

QString name(int number)
{
    return QStringLiteral("%1.gif").arg(number, 3, 10, QLatin1Char('0'));
}

int number(const QString &name)
{
    // The device's numbers go up to 65535: a name made of one with more than
    // three digits gives it back whole, not its first three digits.
    int digits = 0;
    while (digits < name.size() && digits < 5 && name.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const int value = name.left(qMax(digits, 3)).toInt(&ok);
    return ok ? value : 0;
}

QString pictureFile(const QString &pictureName)
{
    return number(pictureName) > lastCarried ? placeholder() : iconFolder() + pictureName;
}

QString panelFolder()
{
    return QStringLiteral(":/myImages/gif/orvel_collect/");
}

QString panelPictureFile(const QString &pictureName)
{
    return number(pictureName) > lastPanelCarried ? placeholder() : panelFolder() + pictureName;
}

static int width(Layout layout)
{
    switch (layout) {
    case Layout::TwoBytes: return 2;
    case Layout::TwiceTwoBytes: return 4;
    case Layout::OneByte: return 1;
    }
    return 1;
}

int capacity(Layout layout)
{
    return (maxPacketContent - 1) / width(layout);
}

QByteArray content(int group, const QList<int> &numbers, Layout layout)
{
    if (numbers.size() > capacity(layout))
        return {};
    QByteArray bytes(1, char(group));
    for (const int value : numbers) {
        const QByteArray one = layout == Layout::OneByte
            ? QByteArray(1, char(value & 0xFF))
            : QByteArray{1, char((value >> 8) & 0xFF)} + QByteArray(1, char(value & 0xFF));
        bytes += layout == Layout::TwiceTwoBytes ? one + one : one;
    }
    return bytes;
}

} // namespace KeyPictures
