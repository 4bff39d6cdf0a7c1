// Frames from the IR learner's serial port: cutting a frame out of what
// arrived and recognising the learner's replies and learned codes.
#include "serialport.h"

#include "fuzzsupport.h"

#include <cstdint>

KEZ_FUZZ_TARGET(serialport)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QByteArray frame = SerialPort::extractFrame(bytes);
    if (frame.size() > bytes.size())
        __builtin_trap();
    SerialPort::isLearnerReply(bytes);
    SerialPort::isLearnedCode(bytes);
    SerialPort::isLearnerReply(frame);
    SerialPort::isLearnedCode(frame);
    return 0;
}
