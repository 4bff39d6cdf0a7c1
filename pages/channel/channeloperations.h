#pragma once

#include "busoperation.h"

// The bus operations of the output channel pages and their dialogs, once.
// Per-channel settings travel whole: one byte (or two) per channel of the
// device, in channel order.
namespace ChannelOperations {

inline const BusOperation readAreaComment{QStringLiteral("Get Area Comment"), 0xF00A, {}, 1};
inline const BusOperation readChannelComment{QStringLiteral("Get Channel Comment"), 0xF00E, {}, 1};
inline const BusOperation writeChannelComment{QStringLiteral("Save Channel Comment"), 0xF010, {}, 1};
// [area, 20-byte comment] -> [area]; a lone 0xF5 after the echo is a refusal.
inline const BusOperation writeAreaComment{QStringLiteral("Save Area Comment"), 0xF00C, {}, 1, -1, 3, 2000, -1,
                                           QStringLiteral("Save the %1th Comment(Time Out)!"),
                                           QStringLiteral("Failed To Save the %1th Comment!"), true};
// [subnet, device, areas, the area of each channel] -> [0xF8]: every channel's area at once.
inline const BusOperation writeAreaSetup{QStringLiteral("Save Area Setup"), 0x0006, {}, 0, 0};

inline const BusOperation readLoadTypes{QStringLiteral("Get Load Type"), 0xF012, {}, 0, -1, 3, 2000, -1,
                                        QStringLiteral("Refresh Load Type (Time Out)")};
inline const BusOperation writeLoadTypes{QStringLiteral("Save Load Type"), 0xF014, {}, 0, 0};

// The limits are selected by their first byte, which the reply repeats.
inline const BusOperation readLowestLimits{QStringLiteral("Get Lowest Limit"), 0xF016, QByteArray(1, '\0'), 1, -1,
                                           3, 2000, -1, QStringLiteral("Refresh Lowest Limit (Time Out)")};
inline const BusOperation readHighestLimits{QStringLiteral("Get Highest Limit"), 0xF016, QByteArray(1, '\1'), 1, -1,
                                            3, 2000, -1, QStringLiteral("Refresh Highest Limit (Time Out)")};
inline const BusOperation writeLowestLimits{QStringLiteral("Save Lowest Limit"), 0xF018, QByteArray(1, '\0'), 1};
inline const BusOperation writeHighestLimits{QStringLiteral("Save Highest Limit"), 0xF018, QByteArray(1, '\1'), 1};

inline const BusOperation readSwitchOnDelays{QStringLiteral("Get Switch On Delay"), 0xF04D, {}, 0, -1, 3, 2000, -1,
                                             QStringLiteral("Refresh Switch_On Delay (Time Out)")};
inline const BusOperation writeSwitchOnDelays{QStringLiteral("Save Switch On Delay"), 0xF04F, {}, 0, 0};
inline const BusOperation readProtectionDelays{QStringLiteral("Get Protection Delay"), 0xF03F, {}, 0, -1, 3, 2000, -1,
                                               QStringLiteral("Refresh Protection Delay (Time Out)")};
inline const BusOperation writeProtectionDelays{QStringLiteral("Save Protection Delay"), 0xF041, {}, 0, 0};

inline const BusOperation readBlackOut{QStringLiteral("Get Black Out"), 0xA109};
inline const BusOperation writeBlackOut{QStringLiteral("Save Black Out"), 0xA10B, {}, 0, 0};

// Multiplexed under 0x2024: the sub-command leads and is echoed, a status follows.
inline const BusOperation readAutoRelease{QStringLiteral("Get Auto Release Information"), 0x2024,
                                          QByteArray(1, '\x0C'), 1, 0};
inline const BusOperation writeAutoRelease{QStringLiteral("Save Auto Release Information"), 0x2024,
                                           QByteArray(1, '\x0D'), 1, 0};

// The block number is checked by the caller: the read request leads with a 1.
inline const BusOperation readPatch{QStringLiteral("Get Patch Information"), 0xF059, QByteArray(1, '\1'), 0};
inline const BusOperation writePatch{QStringLiteral("Save Patch Information"), 0xF05B, {}, 0, 0};
inline const BusOperation initializePatch{QStringLiteral("Initialize Patch Information"), 0xF05B, {}, 0, 0};

inline const BusOperation readLampList{QStringLiteral("Get Lamp List Information"), 0x0033};
inline const BusOperation startLoadTest{QStringLiteral("Start Test"), 0xF065};
// Sent without waiting; the device answers with 0x0032 [channel, status, level].
constexpr quint16 singleChannelControl = 0x0031;
constexpr quint16 singleChannelControlReply = 0x0032;
// Sent by the device on its own: [n, level of channel 1 .. n].
constexpr quint16 channelStatusReport = 0xEFFA;

} // namespace ChannelOperations
