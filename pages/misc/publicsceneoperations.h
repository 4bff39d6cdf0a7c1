#pragma once

#include "busoperation.h"

// The bus operations of the public scene page, once. The channel and scene
// exchanges share 0x201C under their sub-commands, echoed, with the status
// byte after the echo.
namespace PublicSceneOperations {

inline const BusOperation readChannels{BusOperation::Reads, QStringLiteral("Get Channel Information"), 0x201C, QByteArray(1, char(0x16)), 1, 0};
// The comment of channel + 1, echoed; the name carries the number.
inline const BusOperation readComment{BusOperation::Reads, QStringLiteral("Get %1th Channel Comment"), 0xF00E, {}, 1, -1};
inline const BusOperation readScenes{BusOperation::Reads, QStringLiteral("Get Scene Information"), 0x201C, QByteArray(1, char(0x18)), 1, 0};
inline const BusOperation saveScenes{BusOperation::Writes, QStringLiteral("Save Scene Information"), 0x201C, QByteArray(1, char(0x19)), 1, 0};

} // namespace PublicSceneOperations
