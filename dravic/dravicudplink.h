#pragma once

#include "bootlink.h"

#include <QByteArray>
#include <QMutex>

#include <functional>

namespace dravic {

// Dravic's UDP link: every datagram is the 14-byte prefix (the chosen local
// IPv4 address and the signature) followed by one frame. The wireless-bus
// page talks to the boot loader directly; the gateway page drives the
// gateway's own packet protocol (0x2026, replies 0x2027).
//
// The socket binds the any-address on the bus port with address sharing;
// KEZ_BUS_TARGET replaces the broadcast destination and KEZ_BUS_PORT the port
// 6000. Each send builds its own datagram, so the stop request sent from the
// dialog thread never disturbs a request of the worker; and once the stop is
// sent the link sends nothing more until it is opened again, so no packet of
// the worker can follow the stop to the gateway.
class CUdpLink
{
public:
    CUdpLink();
    CUdpLink(const CUdpLink &) = delete;
    CUdpLink &operator=(const CUdpLink &) = delete;
    ~CUdpLink();

    // The device (wireless-bus page) or the gateway (gateway page).
    quint32 targetSubnet = 0;
    quint32 targetDevice = 0;
    // The device behind the gateway.
    quint32 deviceSubnet = 0;
    quint32 deviceId = 0;
    quint16 expectedType = 0;
    uchar objectCode = 0;
    // Gateway page: 1 for 115200 baud, else 2; 0 Normal, 1 Continue; 1 Backup, 2 Restore.
    uchar baudCode = 0;
    uchar transferMode = 0;
    uchar operationType = 0;

    // How long one attempt waits for its reply.
    int replyWaitMs = 1000;

    // localIp: dotted text of one of the PC's IPv4 addresses.
    bool Open(const QByteArray &localIp);
    void Close();
    bool isOpen() const;
    // Discards every datagram waiting on the socket.
    void Drain();

    // 0xA154 with source type 0xFDFD; 10 attempts.
    bool Send9600(const RunFlag *run);
    // As the serial port's, with the caller's attempts; buffer receives the
    // whole reply datagram (L + 16 bytes).
    bool ReadBlock(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                   quint32 *length, const RunFlag *run, int attempts);
    bool WriteBlock(int size, quint16 *index, quint16 count, const QByteArray &image,
                    const RunFlag *run, int attempts);

    // The start request; 10 attempts; the gateway answers 0x00 0xF8.
    bool GatewayStart(quint16 packets, quint16 blocks, quint16 size, const RunFlag *run);
    // Packet index (1-based) of image, sent once; false for a packet outside it
    // or one the link no longer sends.
    bool GatewaySendPacket(const QByteArray &image, quint16 index);
    // The packet the gateway asks for.
    bool GatewayWaitRequest(quint16 *index, const RunFlag *run, int timeoutMs);
    // One backup packet: its number, the packet count and 1024 bytes into buffer.
    bool GatewayWaitData(quint16 *count, quint16 *index, uchar *buffer, const RunFlag *run,
                         int timeoutMs);
    void GatewayAck(quint16 count, quint16 index);
    // Sent once when the link is open, and the last frame sent until the next
    // Open; false when the link was closed. The caller makes the pause after it.
    bool GatewayStop();

    // Datagrams sent since Open, for those who watch the link.
    int sentCount() const;

private:
    using Accept = std::function<bool(const uchar *frame, int available)>;

    // False when nothing was sent (closed link, bad frame, stop already sent).
    bool sendFrame(const QByteArray &frame);
    bool sendFrameLocked(const QByteArray &frame);
    bool exchange(const QByteArray &frame, int attempts, const Accept &accept, QByteArray *reply,
                  const RunFlag *run);
    // An accepted datagram within limitMs into reply; others are dropped.
    bool waitReply(int limitMs, const Accept &accept, QByteArray *reply, const RunFlag *run);
    bool gatewayReply(const uchar *frame, int available, uchar command, int minimumContent) const;

    uchar subnet() const { return uchar(targetSubnet); }
    uchar device() const { return uchar(targetDevice); }

    mutable QMutex socketLock;
    int socketFd = -1;
    QByteArray prefix;
    int sent = 0;
    bool stopSent = false;
};

} // namespace dravic
