#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>

// The page's running flag: set while a transfer may go on, cleared by Stop.
// Every operation gives up with false once it finds it cleared.
using RunFlag = std::atomic<bool>;

// The direct boot-loader operations, shared by the serial port and the UDP
// link: each builds one request frame, sends it up to a fixed number of times
// and waits after each send for the one reply that answers it. The transports
// differ only in how a frame travels and in the form a reply is kept in
// (the bare frame on a COM port, the whole datagram on the network).
class CBootLink
{
public:
    CBootLink() = default;
    CBootLink(const CBootLink &) = delete;
    CBootLink &operator=(const CBootLink &) = delete;
    virtual ~CBootLink() = default;

    // Addressee of every frame (low bytes used), the device type the image is
    // built for and the object code of block transfers. The owner fills them
    // before calling the operations.
    quint32 targetSubnet = 0;
    quint32 targetDevice = 0;
    quint16 expectedType = 0;
    uchar objectCode = 0;

    // 0x000E, 3 attempts. *noReply is 1 until a reply arrives; the result is
    // whether the device reports the expected type.
    bool CheckDevice(const RunFlag *run, uchar *noReply);
    // 0xA154 with the expected type and the device's address; 10 attempts.
    bool Send9600(const RunFlag *run);
    // Package index (1 to 3) of object 0x10. buffer receives the reply in
    // this transport's form, length the reply frame's length field L.
    bool ReadPackage(quint16 index, quint32 *length, QByteArray *buffer, const RunFlag *run);
    // Block *index of the object; *index, *count and *size become the reply's.
    bool ReadBlock(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                   quint32 *length, const RunFlag *run);
    // Block *index: the 1024 bytes at base + (*index - 1) * 1024 of image.
    // *index becomes the block that the device acknowledges.
    bool WriteBlock(quint16 *index, quint16 count, const QByteArray &image, int base,
                    const RunFlag *run);
    bool WritePackage(quint16 index, const QByteArray &data, const RunFlag *run);

    // Where the frame starts in a reply kept by this transport.
    virtual int frameOffset() const = 0;

    // The data bytes of a block reply frame (L - 20 bytes from byte 20).
    static QByteArray blockData(const uchar *frame, int length);

protected:
    using Accept = std::function<bool(const uchar *frame, int available)>;

    // Sends frame up to attempts times while *run holds; on the first accepted
    // reply, reply holds it in this transport's form, cut at the frame's end.
    virtual bool exchange(const QByteArray &frame, int attempts, const Accept &accept,
                          QByteArray *reply, const RunFlag *run) = 0;

    bool checkDeviceAt(uchar subnet, uchar device, const RunFlag *run, uchar *noReply);
    // What every route takes from the device's boot loader: an 0xA157 long
    // frame from subnet/device to the tool, whole, with a good CRC and long
    // enough for its kind. The gateway route checks the inner frame of a
    // wrapped reply with it, as the direct routes check the reply itself.
    enum class ReplyKind { Package, Block, Acknowledgement };
    static bool isBootReply(const uchar *frame, int available, uchar subnet, uchar device,
                            ReplyKind kind);
    // The block of image that a write request carries, or empty when it lies
    // outside the image.
    static QByteArray blockOf(const QByteArray &image, int base, quint16 index);

    uchar subnet() const { return uchar(targetSubnet); }
    uchar device() const { return uchar(targetDevice); }
};

inline bool isRunning(const RunFlag *run)
{
    return run && run->load();
}
