#pragma once

#include <QString>
#include <QtGlobal>

// A bus packet's length byte counts its 11 bytes of frame too: the most
// content one request carries.
constexpr int maxPacketContent = 255 - 11;

// The writes of command-table rows, one header for every family that keeps
// such tables: the operation, the echo its reply repeats, whether the reply's
// status byte must read success, and how the family words a failed row (with
// the row's number, or its NO. text where that is a name).
struct RowWrite
{
    quint16 code = 0;
    int echoLength = 0;
    bool statusTested = false;   // else only a refusal (0xF5) fails the row
    QString timeoutFormat = QStringLiteral("Save %1th Command (Time Out)!");
    QString failedFormat = QStringLiteral("Failed To Save %1th Command!");
    bool numberAsText = false;   // %1 is the NO. text itself, not its number
    bool replyHasStatus = true;  // else any answer is success
    int refusalAlsoAt = -1;      // a refusal (0xF5) here fails the row too (after a slot number)
    bool keyEchoed = false;      // the byte after the status must be the request's first (its key)
};

// Key, light, mood, IR-receiver, logic and gateway tables: the opener names
// the operation (0xE002 with 10-byte records, 0xDC2D with 9, 0xE416 and 0xDA57
// on the gateway's serial ports).
namespace KeyCommandOps {
inline RowWrite saveCommand(quint16 code, bool statusTested) { return RowWrite{code, 0, statusTested}; }
// The form with a leading byte, whose reply echoes the first three bytes.
inline RowWrite savePrefixedCommand(quint16 code) { return RowWrite{code, 3, false}; }
} // namespace KeyCommandOps

namespace AcControlOps {
const RowWrite saveCommand{0xE0F6, 0, true, QStringLiteral("Save %1 Command (Time Out)!"),
                           QStringLiteral("Failed To Save %1 Command!"), true};
} // namespace AcControlOps

namespace DigitalInputOps {
const RowWrite saveCommand{0xD21E, 0, true};
} // namespace DigitalInputOps

namespace MotionSensorOps {
const RowWrite saveCommand{0xD80A, 0, false};
} // namespace MotionSensorOps

// Sensor IR receivers (0xD80A) and logic blocks (0xD98C): the opener names it.
namespace SensorFunctionOps {
inline RowWrite saveCommand(quint16 code) { return RowWrite{code, 0, false}; }
} // namespace SensorFunctionOps

// The Zigbee generation's command tables: the whole table in one write,
// whose reply carries the status first.
namespace ZigbeeCommandOps {
const RowWrite saveTable{0xDC2D, 0, true, QStringLiteral("Save Current Command (Time Out)!"),
                         QStringLiteral("Failed To Save Current Command!")};
} // namespace ZigbeeCommandOps
