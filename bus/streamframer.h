#pragma once

#include <QByteArray>
#include <QList>

// Cuts the frames out of a byte stream (the server style's TCP connection),
// which may split or join them. A frame counts by its CRC: a head whose CRC
// fails is dropped, an incomplete head is dropped as soon as a whole valid
// frame begins after it (a frame merely split across reads still waits), and
// a gateway frame whose length field is wrong (also below 9 or above the
// largest datagram) is taken up to its valid CRC.
class StreamFramer
{
public:
    // Appends bytes and returns the whole frames they complete, in order.
    QList<QByteArray> feed(const QByteArray &bytes);
    void clear() { buffer.clear(); }
    // The bytes held back, waiting for the rest of a frame.
    int pendingSize() const { return buffer.size(); }

private:
    QByteArray buffer;
};
