#pragma once

#include <QString>
#include <QtGlobal>

namespace Monitor {

// The base text followed by " (" sentence ")" when the packet is one of the
// ten the monitor knows (single-channel light, audio player, universal
// switch, panel control, curtain switch, each as command and as reply), else
// the base text unchanged. datagram is the received datagram, prefix
// included, in a zero-filled buffer of 8192 bytes. The sentence names the
// sender by its model and decodes the content through the reference tables
// of the working database (monitorDatabase); the texts are returned as the
// database holds them, not escaped.
QString describePacket(const uchar *datagram, qint64 length, const QString &base);

} // namespace Monitor
