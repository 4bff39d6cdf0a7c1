#pragma once

#include "busoperation.h"

// The bus operations of the output modules' "Digital Outputs" pages, once.
// Replies with a status byte carry it right after the echoed sub-command.
namespace DigitalOutputOps {

inline const BusOperation readMode{BusOperation::Reads, QStringLiteral("Get Mode"), 0xA10D};
inline const BusOperation writeMode{BusOperation::Writes, QStringLiteral("Save Mode"), 0xA110, {}, 0, 0};
// The comment code leads the request; the reply repeats it. The read's
// time-out names the channel, so the page words it.
inline const BusOperation readComment{BusOperation::Reads, QStringLiteral("Get Comment"), 0xE004, {}, 1};
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save Comment"), 0xE006, {}, 0, 0};
inline const BusOperation readAutoRelease{BusOperation::Reads, QStringLiteral("Get Auto Release"), 0x2024, QByteArray(1, 0x0C), 1, 0};
inline const BusOperation writeAutoRelease{BusOperation::Writes, QStringLiteral("Save Auto Release"), 0x2024, QByteArray(1, 0x0D), 1, 0};
inline const BusOperation readBlackOut{BusOperation::Reads, QStringLiteral("Get Black Out"), 0xA109};
inline const BusOperation writeBlackOut{BusOperation::Writes, QStringLiteral("Save Black Out"), 0xA10B, {}, 0, 0};
// The same record as the black out, one flag on modules without a light table.
inline const BusOperation readOnOffStatus{BusOperation::Reads, QStringLiteral("Get On/Off Channel Status"), 0xA109};
inline const BusOperation writeOnOffStatus{BusOperation::Writes, QStringLiteral("Save On/Off Channel Status"), 0xA10B, {}, 0, 0};
inline const BusOperation readCurtainTime{BusOperation::Reads, QStringLiteral("Get Curtain Running Time"), 0xA112};
inline const BusOperation writeCurtainTime{BusOperation::Writes, QStringLiteral("Save Curtain Running Time"), 0xA114, {}, 0, 0};
inline const BusOperation readHvac{BusOperation::Reads, QStringLiteral("Get HVAC"), 0xE3F4};
inline const BusOperation writeHvac{BusOperation::Writes, QStringLiteral("Save HVAC"), 0xE3F6, {}, 0, 0};
inline const BusOperation readCph{BusOperation::Reads, QStringLiteral("Get CPH Time"), 0x2024, QByteArray(1, 0x24), 1, 0};
inline const BusOperation writeCph{BusOperation::Writes, QStringLiteral("Save CPH Time"), 0x2024, QByteArray(1, 0x25), 1, 0};
inline const BusOperation readFanBlackOut{BusOperation::Reads, QStringLiteral("Get FAN Black Out Setting"), 0x2024,
                                          QByteArray::fromHex("680E"), 2};
inline const BusOperation writeFanBlackOut{BusOperation::Writes, QStringLiteral("Save Black Out Setting"), 0x2024,
                                           QByteArray::fromHex("680F"), 2, 0};

// Whether the relays are normally open (0) or closed (1).
inline const BusOperation readRelayOnOff{BusOperation::Reads, QStringLiteral("Get Relay On/Off Setting"), 0x2024, QByteArray(1, 0x48), 1, 0};
inline const BusOperation writeRelayOnOff{BusOperation::Writes, QStringLiteral("Save Relay On/Off Setting"), 0x2024, QByteArray(1, 0x49), 1,
                                          0};

// The comment code of channel index r (0 first), and of the fan output.
constexpr int commentCode(int channelIndex) { return 101 + channelIndex; }
constexpr int fanCommentCode = 70;

} // namespace DigitalOutputOps
