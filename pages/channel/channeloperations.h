#pragma once

#include "busoperation.h"

// The bus operations of the output channel pages and their dialogs, once.
// Per-channel settings travel whole: one byte (or two) per channel of the
// device, in channel order.
namespace ChannelOperations {

// [number] -> [number, comment]: the comment may end early.
inline const BusOperation readAreaComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Area Comment"), 0xF00A, {}, 1}.replying(20).endingShortAfter(0);
inline const BusOperation readChannelComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Comment"), 0xF00E, {}, 1}.replying(20).endingShortAfter(0);
inline const BusOperation writeChannelComment{BusOperation::Writes, QStringLiteral("Save Channel Comment"), 0xF010, {}, 1};
// [area, 20-byte comment] -> [area]; a lone 0xF5 after the echo is a refusal.
inline const BusOperation writeAreaComment{BusOperation::Writes, QStringLiteral("Save Area Comment"), 0xF00C, {}, 1, -1, 3, 2000, -1,
                                           QStringLiteral("Save the %1th Comment(Time Out)!"),
                                           QStringLiteral("Failed To Save the %1th Comment!"), true};
// [subnet, device, areas, the area of each channel] -> [0xF8]: every channel's area at once.
inline const BusOperation writeAreaSetup{BusOperation::Writes, QStringLiteral("Save Area Setup"), 0x0006, {}, 0, 0};

// The settings below carry one value (or two) for every channel of the
// device: the page knows how many, and judges the length.
inline const QString everyChannel = QStringLiteral("a value for every channel of the device");
inline const BusOperation readLoadTypes =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Load Type"), 0xF012, {}, 0, -1, 3, 2000, -1,
                 QStringLiteral("Refresh Load Type (Time Out)")}
        .lengthJudgedBy(everyChannel);
inline const BusOperation writeLoadTypes{BusOperation::Writes, QStringLiteral("Save Load Type"), 0xF014, {}, 0, 0};

// The limits are selected by their first byte, which the reply repeats.
inline const BusOperation readLowestLimits =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Lowest Limit"), 0xF016, QByteArray(1, '\0'), 1, -1,
                 3, 2000, -1, QStringLiteral("Refresh Lowest Limit (Time Out)")}
        .lengthJudgedBy(everyChannel);
inline const BusOperation readHighestLimits =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Highest Limit"), 0xF016, QByteArray(1, '\1'), 1, -1,
                 3, 2000, -1, QStringLiteral("Refresh Highest Limit (Time Out)")}
        .lengthJudgedBy(everyChannel);
inline const BusOperation writeLowestLimits{BusOperation::Writes, QStringLiteral("Save Lowest Limit"), 0xF018, QByteArray(1, '\0'), 1};
inline const BusOperation writeHighestLimits{BusOperation::Writes, QStringLiteral("Save Highest Limit"), 0xF018, QByteArray(1, '\1'), 1};

inline const BusOperation readSwitchOnDelays =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Switch On Delay"), 0xF04D, {}, 0, -1, 3, 2000, -1,
                 QStringLiteral("Refresh Switch_On Delay (Time Out)")}
        .lengthJudgedBy(everyChannel);
inline const BusOperation writeSwitchOnDelays{BusOperation::Writes, QStringLiteral("Save Switch On Delay"), 0xF04F, {}, 0, 0};
inline const BusOperation readProtectionDelays =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Protection Delay"), 0xF03F, {}, 0, -1, 3, 2000, -1,
                 QStringLiteral("Refresh Protection Delay (Time Out)")}
        .lengthJudgedBy(everyChannel);
inline const BusOperation writeProtectionDelays{BusOperation::Writes, QStringLiteral("Save Protection Delay"), 0xF041, {}, 0, 0};

// A channel list: the count, then two bytes a channel.
inline const BusOperation readBlackOut =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Black Out"), 0xA109}.replying(1).countingItems(0, 1, 2);
inline const BusOperation writeBlackOut{BusOperation::Writes, QStringLiteral("Save Black Out"), 0xA10B, {}, 0, 0};

// Multiplexed under 0x2024: the sub-command leads and is echoed, a status follows.
// The same channel list.
inline const BusOperation readAutoRelease =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Auto Release Information"), 0x2024, QByteArray(1, '\x0C'), 1, 0}
        .replying(1)
        .countingItems(0, 1, 2);
inline const BusOperation writeAutoRelease{BusOperation::Writes, QStringLiteral("Save Auto Release Information"), 0x2024,
                                           QByteArray(1, '\x0D'), 1, 0};

// The block number is checked by the caller: the read request leads with a 1.
// The reply: the block number, then its 64 bytes.
inline const BusOperation readPatch =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Patch Information"), 0xF059, QByteArray(1, '\1'), 0}.replying(1 + 64);
inline const BusOperation writePatch{BusOperation::Writes, QStringLiteral("Save Patch Information"), 0xF05B, {}, 0, 0};
inline const BusOperation initializePatch{BusOperation::Writes, QStringLiteral("Initialize Patch Information"), 0xF05B, {}, 0, 0};

// The count, then a level for every channel it names.
inline const BusOperation readLampList =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Lamp List Information"), 0x0033}.replying(1).countingItems(0, 1, 1);
inline const BusOperation startLoadTest{BusOperation::Writes, QStringLiteral("Start Test"), 0xF065};
// Sent without waiting; the device answers with 0x0032 [channel, status, level].
constexpr quint16 singleChannelControl = 0x0031;
constexpr quint16 singleChannelControlReply = 0x0032;
// Sent by the device on its own: [n, level of channel 1 .. n].
constexpr quint16 channelStatusReport = 0xEFFA;

} // namespace ChannelOperations
