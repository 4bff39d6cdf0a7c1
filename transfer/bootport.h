#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <memory>

class QSerialPort;

// The COM port of a boot-loader transfer, the base of the serial transports
// of Pyrelle and Dravic, used from their worker threads: the port and the
// lock that guards it. A frame is written whole; what has arrived is read in
// one go and gathered by the transport, which keeps its own timing.
class BootPort
{
public:
    BootPort();
    BootPort(const BootPort &) = delete;
    BootPort &operator=(const BootPort &) = delete;
    virtual ~BootPort();

    // 8 data bits, even parity, 1 stop bit, no flow control, RTS on; the port
    // by the system's name. False when it cannot be opened or configured;
    // after a configuration failure the port stays open until close. A port
    // that cannot be opened leaves the one open before as it was.
    bool Open(const QString &portName, qint32 baud);
    void Close();
    bool isOpen() const;

protected:
    // Drops the unread input and writes frame until it is out. False when the
    // port is closed or the write fails (the input is dropped once more).
    bool write(const QByteArray &frame);
    // Appends what has arrived to gathered, dropping what would not fit below
    // the boot frames' buffer size; a read error drops the port's input. False
    // when the port is closed.
    bool readInto(QByteArray &gathered);
    // Waits up to ms for more bytes.
    void waitForData(int ms);

private:
    void purgeInput();

    mutable QMutex lock;
    std::unique_ptr<QSerialPort> port;
};
