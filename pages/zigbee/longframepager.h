#pragma once

#include <QByteArray>

// Moves numbered pages of a device object in long frames (0xBB 0xBB): a
// write [object, 2, page, total, n, data] or a read [object, 1, page, total,
// 0xFF] with operation 0xA156, each answered by 0xA157 naming the same page.
// One page in flight; each try re-sends the same request (worker thread).
class LongFramePager
{
public:
    // Pages longer than this are not taken from a reply.
    static constexpr int maxPageLength = 1024;

    LongFramePager(int subnet, int device, int object);

    static QByteArray writeRequest(int subnet, int device, int object, int page, int total, const QByteArray &data);
    static QByteArray readRequest(int subnet, int device, int object, int page, int total);

    bool write(int page, int total, const QByteArray &data, int tries, int timeoutMs) const;
    // On success data holds the page and total the count the device names.
    bool read(int page, int &total, QByteArray &data, int tries, int timeoutMs) const;

    // A read whose answer fills the frame up to its CRC (its own length bytes
    // unused): on success data holds the bytes after them, at most
    // maxFilledLength, and total the count the device names.
    static constexpr int maxFilledLength = 6000;
    bool readFilled(int page, int &total, QByteArray &data, int tries, int timeoutMs) const;

    // Whether bytes are the device's answer to a request of sub-command sub
    // (datagram from its prefix on; the frame's length lies within them).
    bool isReply(const uchar *bytes, qint64 length, int sub) const;

private:
    int subnetId;
    int deviceId;
    int objectCode;
};
