#pragma once

#include "bootlink.h"
#include "bootport.h"

#include <QString>

// The boot-loader frames over a COM port: each frame is written unchanged and
// replies are gathered from the incoming bytes by polling. The port is opened
// at 9600 baud for the device check and the boot-loader entry and reopened at
// 115200 baud for the transfer. Open, the operations and Close run on the
// transfer's worker thread.
class CSerialPort : public CBootLink, public BootPort
{
public:
    CSerialPort();
    ~CSerialPort() override;

    // Open, Close and isOpen come with BootPort: portName is the system's
    // name of the port (ttyUSB0, /dev/ttyS1 ...).

    // Sends nothing; waits up to 10 s for the boot loader's 0xA157 long frame
    // from the target, announcing itself after its restart.
    bool WaitA157(const RunFlag *run);

    int frameOffset() const override { return 0; }

    // Replies are polled every 300 ms; a wait gives up once the seconds clock
    // shows more than its limit since it began.
    static constexpr int pollMs = 300;

protected:
    bool exchange(const QByteArray &frame, int attempts, const Accept &accept, QByteArray *reply,
                  const RunFlag *run) override;

private:
    bool gather(int limitSeconds, const Accept &accept, QByteArray *reply, const RunFlag *stopOn);
};
