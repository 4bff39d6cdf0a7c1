#pragma once

#include "busoperation.h"

// The bus operations of the output modules' "Digital Outputs" pages, once.
// Replies with a status byte carry it right after the echoed sub-command.
namespace DigitalOutputOps {

// Each read names the record its reply carries after its echo and status.
// The mode code.
inline const BusOperation readMode =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Mode"), 0xA10D}.replying(1);
inline const BusOperation writeMode{BusOperation::Writes, QStringLiteral("Save Mode"), 0xA110, {}, 0, 0};
// The comment code leads the request; the reply repeats it, then 20 bytes
// of text. The read's time-out names the channel, so the page words it.
inline const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Comment"), 0xE004, {}, 1}.replying(20);
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save Comment"), 0xE006, {}, 0, 0};
// A channel list: the count, then two bytes a channel.
inline const BusOperation readAutoRelease =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Auto Release"), 0x2024, QByteArray(1, 0x0C), 1, 0}
        .replying(1)
        .countingItems(0, 1, 2);
inline const BusOperation writeAutoRelease{BusOperation::Writes, QStringLiteral("Save Auto Release"), 0x2024, QByteArray(1, 0x0D), 1, 0};
inline const BusOperation readBlackOut =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Black Out"), 0xA109}.replying(1).countingItems(0, 1, 2);
inline const BusOperation writeBlackOut{BusOperation::Writes, QStringLiteral("Save Black Out"), 0xA10B, {}, 0, 0};
// The same record as the black out, one flag on modules without a light table.
inline const BusOperation readOnOffStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get On/Off Channel Status"), 0xA109}.replying(1);
inline const BusOperation writeOnOffStatus{BusOperation::Writes, QStringLiteral("Save On/Off Channel Status"), 0xA10B, {}, 0, 0};
inline const BusOperation readCurtainTime{BusOperation::Reads, QStringLiteral("Get Curtain Running Time"), 0xA112};
inline const BusOperation writeCurtainTime{BusOperation::Writes, QStringLiteral("Save Curtain Running Time"), 0xA114, {}, 0, 0};
inline const BusOperation readHvac = BusOperation{BusOperation::Reads, QStringLiteral("Get HVAC"), 0xE3F4}.replying(4);
inline const BusOperation writeHvac{BusOperation::Writes, QStringLiteral("Save HVAC"), 0xE3F6, {}, 0, 0};
// The AUX relay's use and the cycles per hour.
inline const BusOperation readCph =
    BusOperation{BusOperation::Reads, QStringLiteral("Get CPH Time"), 0x2024, QByteArray(1, 0x24), 1, 0}.replying(2);
inline const BusOperation writeCph{BusOperation::Writes, QStringLiteral("Save CPH Time"), 0x2024, QByteArray(1, 0x25), 1, 0};
// The same-level flag and the level.
inline const BusOperation readFanBlackOut =
    BusOperation{BusOperation::Reads, QStringLiteral("Get FAN Black Out Setting"), 0x2024, QByteArray::fromHex("680E"), 2}
        .replying(2);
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
