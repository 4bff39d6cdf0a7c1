#pragma once

#include <QByteArray>

class QHostAddress;

// A 0x2025 datagram of a Zigbee page's or dialog's own device, as they look at it.
struct ZigbeeReply
{
    QByteArray content;
    int sourceSubnet = 0;
    int targetSubnet = 0;
    int targetDevice = 0;

    // The sub-command the content starts with, and the status after it
    // (F8: done); -1 where the content does not reach them.
    int subCommand() const;
    int status() const;
    // Sent to the device's own subnet, device 0xFF: a report.
    bool isReport() const { return targetSubnet == sourceSubnet && targetDevice == 0xFF; }

    // False for a datagram from another sender or device, another operation, or no content.
    static bool take(QByteArray data, const QHostAddress &sender, int subnetId, int deviceId, ZigbeeReply &reply);
};
