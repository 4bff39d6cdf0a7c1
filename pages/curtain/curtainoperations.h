#pragma once

#include "busoperation.h"

// The curtain slots of panels, multiplexed under 0x2024. A slot is named by
// its number after the sub-command.
namespace CurtainOperations {

// The setting read echoes sub-command and slot, then a status byte.
inline const BusOperation readSetting{QStringLiteral("Get Curtain Setting"), 0x2024, QByteArray(1, 0x0E), 2, 0};
// The setting save's reply echoes sub-command and slot before its status
// byte: only that reply answers it, never one meant for another request.
inline const BusOperation writeSetting{QStringLiteral("Save Curtain Setting"), 0x2024, QByteArray(1, 0x0F), 2, 0};
inline const BusOperation readComment{QStringLiteral("Get Curtain Comment"), 0x2024, QByteArray(1, 0x10), 2, 0};
inline const BusOperation writeComment{QStringLiteral("Save Curtain Comment"), 0x2024, QByteArray(1, 0x11), 2, 0};

// The setting after the slot's status byte: valid, type code, subnet,
// device, two channels, send type, and the stop channel where there is one.
constexpr int settingLength = 7;
constexpr int commentBytes = 20;

} // namespace CurtainOperations
