#pragma once

#include "bootlink.h"
#include "bootport.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace dravic {

// The boot-loader frames over a COM port for the serial page. A frame is
// written as it is; replies are gathered from the incoming bytes, read every
// 30 ms, and only the frame at the start of the gathered bytes is tested.
// Open, the operations and Close run on the page's worker thread.
class CSerialPort : public BootPort
{
public:
    CSerialPort();
    CSerialPort(const CSerialPort &) = delete;
    CSerialPort &operator=(const CSerialPort &) = delete;
    ~CSerialPort();

    // The device addressed (low bytes used), the device type written into
    // every long frame and the object code of block transfers.
    quint32 targetSubnet = 0;
    quint32 targetDevice = 0;
    quint16 expectedType = 0;
    uchar objectCode = 0;

    // How long one attempt waits for its reply, and the boot loader's
    // announcement after its restart.
    int replyWaitMs = 1000;
    int announceWaitMs = 10000;

    // BootPort's Open, except that a port that cannot be opened leaves none
    // open; Close and isOpen as BootPort's.
    bool Open(const QString &portName, qint32 baud);

    // 0x000E, 3 attempts: true when the device reports expectedType.
    // *noReply is 1 until a reply came.
    bool CheckDevice(const RunFlag *run, uchar *noReply);
    // 0xA154, 10 attempts.
    bool Send9600(const RunFlag *run);
    // Block *index, 10 attempts. buffer receives the reply frame (L + 2
    // bytes), length its L; *index becomes the reply's; *count and *size
    // are taken from the reply only when one of them is 0.
    bool ReadBlock(quint16 *index, quint16 *count, quint16 *size, QByteArray *buffer,
                   quint32 *length, const RunFlag *run);
    // Block *index of size bytes from image; *index becomes the block the
    // device acknowledges. False for a block outside the image.
    bool WriteBlock(int size, quint16 *index, quint16 count, const QByteArray &image,
                    const RunFlag *run, int attempts);
    // Sends nothing: waits for the first 0xA157 from the target.
    bool WaitA157(const RunFlag *run);

    static constexpr int pollMs = 30;

private:
    using Accept = std::function<bool(const uchar *frame, int available)>;

    bool exchange(const QByteArray &frame, int attempts, const Accept &accept, QByteArray *reply,
                  const RunFlag *run);
    bool gather(int limitMs, const Accept &accept, QByteArray *reply, const RunFlag *stopOn);

    uchar subnet() const { return uchar(targetSubnet); }
    uchar device() const { return uchar(targetDevice); }
};

} // namespace dravic
