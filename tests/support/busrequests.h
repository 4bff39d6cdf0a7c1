#pragma once

// What a simulated device was asked, for tests that check requests by their
// bytes: the content and operation of a request datagram, and the requests
// of an operation in the order they came.
#include "simdevice.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace BusRequests {

// "f8 01 02" as bytes; blanks are ignored.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray contentOf(const QByteArray &datagram)
{
    return datagram.mid(25, uchar(datagram.at(16)) - 11);
}

inline quint16 operationOf(const QByteArray &datagram)
{
    return quint16(uchar(datagram.at(21)) << 8 | uchar(datagram.at(22)));
}

// The contents of the requests of operation whose content starts with lead.
inline QList<QByteArray> sent(const SimDevice *device, quint16 operation, const QByteArray &lead = QByteArray())
{
    QList<QByteArray> out;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() > 26 && operationOf(datagram) == operation && contentOf(datagram).startsWith(lead))
            out << contentOf(datagram);
    }
    return out;
}

// The same, each as "f8 01 02".
inline QStringList sentHex(const SimDevice *device, quint16 operation, const QByteArray &lead = QByteArray())
{
    QStringList texts;
    for (const QByteArray &content : sent(device, operation, lead))
        texts << QString::fromLatin1(content.toHex(' '));
    return texts;
}

// Each request as "DA00", or "2024:BA" with the sub-command of the shared
// operations given; tries of one request count once.
inline QStringList asked(const SimDevice *device, const QList<quint16> &withSubCommand = {0x2024})
{
    QStringList out;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() < 26)
            continue;
        const quint16 operation = operationOf(datagram);
        QString name = QString::number(operation, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        if (withSubCommand.contains(operation) && !contentOf(datagram).isEmpty())
            name += QLatin1Char(':') + QString::number(uchar(contentOf(datagram).at(0)), 16).toUpper();
        if (out.isEmpty() || out.last() != name)
            out << name;
    }
    return out;
}

} // namespace BusRequests
