#pragma once

#include "bootlink.h"

#include <QHostAddress>

// The boot-loader frames as UDP datagrams: a 14-byte prefix (the tool's own
// IPv4 address and the signature), then the frame. Direct operations address
// the device itself (IP page); gateway operations address an IP-to-bus
// gateway that forwards them to the device behind it (gateway page).
//
// The socket binds the any-address on the bus port with address sharing, so
// it hears the devices' broadcasts beside other programs on the same port;
// the chosen local address goes into the prefix. KEZ_BUS_TARGET replaces the
// broadcast destination and KEZ_BUS_PORT the port 6000.
class CUdpLink : public CBootLink
{
public:
    CUdpLink();
    ~CUdpLink() override;

    // The device behind the gateway (gateway page only).
    quint32 deviceSubnet = 0;
    quint32 deviceId = 0;

    // localIp: dotted text of one of the PC's IPv4 addresses.
    bool Open(const QByteArray &localIp);
    void Close();
    bool isOpen() const { return socketFd >= 0; }
    // Discards every datagram waiting on the socket.
    void Drain();

    // Sub-command 3: the baud rate of the gateway's port towards the device.
    bool InitPort(quint32 baud, const RunFlag *run);
    // The plain device check, addressed to the device behind the gateway.
    bool CheckDeviceIndirect(const RunFlag *run, uchar *noReply);
    // The boot-loader entry wrapped in sub-command 4; the gateway acknowledges.
    bool SendA154(const RunFlag *run);
    // Sends nothing: drains, then waits up to 10 s for the device's wrapped
    // 0xA157 announcement.
    bool WaitA157Indirect(const RunFlag *run);
    // The direct requests wrapped in sub-command 4. buffer receives the
    // device's inner reply frame, length its length field.
    bool ReadPackageIndirect(quint16 index, quint32 *length, QByteArray *buffer, const RunFlag *run);
    // Succeeds only when the reply names the requested block.
    bool ReadBlockIndirect(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                           quint32 *length, const RunFlag *run);
    // Succeed only when the device's reply names the index sent.
    bool WritePackageIndirect(quint16 index, const QByteArray &data, const RunFlag *run);
    bool WriteBlockIndirect(quint16 index, quint16 count, const QByteArray &image, int base,
                            const RunFlag *run);

    int frameOffset() const override;

    static quint16 busPort();
    // KEZ_BUS_TARGET, else the limited broadcast address.
    static QHostAddress destinationAddress();

protected:
    bool exchange(const QByteArray &frame, int attempts, const Accept &accept, QByteArray *reply,
                  const RunFlag *run) override;

    // One send of frame behind the prefix.
    void sendFrame(const QByteArray &frame);
    // Waits for an accepted datagram; a wait with no datagram within limit
    // seconds fails, and so does one that has seen only other datagrams once
    // the seconds clock shows more than limit since it began.
    bool waitReply(int limitSeconds, const Accept &accept, QByteArray *reply, const RunFlag *run);

private:
    // A forward of inner to the device, accepted when the gateway's wrapped
    // reply holds an inner frame that passes innerAccept.
    bool forward(const QByteArray &inner, const Accept &innerAccept, QByteArray *innerReply,
                 const RunFlag *run);
    bool waitReadable(int limitMs, const RunFlag *run);
    // The device's acknowledgement of a write, which must name index.
    Accept acknowledgementOf(quint16 index) const;

    int socketFd = -1;
    QByteArray datagram;
};
