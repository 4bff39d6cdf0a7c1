#pragma once

#include "busoperation.h"

// The bus operations of the public scene page, once. The channel and scene
// exchanges share 0x201C under their sub-commands, echoed, with the status
// byte after the echo. Each read names the record its reply carries.
namespace PublicSceneOperations {

// The count, then the channel and its kind.
inline const BusOperation readChannels =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Information"), 0x201C, QByteArray(1, char(0x16)), 1, 0}
        .replying(1)
        .countingItems(0, 1, 2);
// The comment of channel + 1, echoed; the name carries the number.
inline const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Channel Comment"), 0xF00E, {}, 1, -1}.replying(20);
// The count, a byte, then the scenes it counts, as wide as their kind's
// record: the read names the width of the kind it asks.
inline const BusOperation readScenes =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Scene Information"), 0x201C, QByteArray(1, char(0x18)), 1, 0}
        .replying(2);
inline const BusOperation saveScenes{BusOperation::Writes, QStringLiteral("Save Scene Information"), 0x201C, QByteArray(1, char(0x19)), 1, 0};

} // namespace PublicSceneOperations
