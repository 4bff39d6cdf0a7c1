#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Monitor {

// Joins a gateway frame (0xCC 0xCC) that arrives split over several datagrams
// from one sender. The frame's bytes 2-3 announce its whole length; pieces
// are collected in order up to that length, and never beyond 8192 bytes.
class GatewayReassembly
{
public:
    static constexpr int bufferSize = 8192;

    enum class Result {
        Ignored,     // no collection, or a piece from another sender
        Collecting,  // taken, more to come
        Complete,    // the joined frame checks out: frame() holds it
        Dropped,     // too long: the collection is given up
    };

    // A frame start whose CRC failed: a new collection begins with it.
    void start(const uchar *data, qint64 length, const QString &sender, quint16 port);
    Result addPiece(const uchar *data, qint64 length, const QString &sender, quint16 port);
    void reset();

    bool isActive() const { return active; }
    int expectedLength() const { return expected; }
    int receivedLength() const { return received; }
    // The joined frame after Complete.
    QByteArray frame() const { return completed; }

private:
    bool active = false;
    int expected = 0;
    int received = 0;
    QByteArray buffer = QByteArray(bufferSize, '\0');
    QString senderAddress;
    quint16 senderPort = 0;
    QByteArray completed;
};

} // namespace Monitor
