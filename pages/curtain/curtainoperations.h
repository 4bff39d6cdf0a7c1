#pragma once

#include "busoperation.h"
#include "field.h"

// The curtain slots of panels, multiplexed under 0x2024. A slot is named by
// its number after the sub-command.
namespace CurtainOperations {

// The setting read echoes sub-command and slot, then a status byte; the
// record's length is the model's (the stop channel), given where it is read.
inline const BusOperation readSetting{BusOperation::Reads, QStringLiteral("Get Curtain Setting"), 0x2024, QByteArray(1, 0x0E), 2, 0};
// The setting save's reply echoes sub-command and slot before its status
// byte: only that reply answers it, never one meant for another request.
inline const BusOperation writeSetting{BusOperation::Writes, QStringLiteral("Save Curtain Setting"), 0x2024, QByteArray(1, 0x0F), 2, 0};
// The comment: all its bytes go back with a save.
inline const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Curtain Comment"), 0x2024, QByteArray(1, 0x10), 2, 0}.replying(20);
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save Curtain Comment"), 0x2024, QByteArray(1, 0x11), 2, 0};

// The setting after the slot's status byte: valid, type code, subnet,
// device, two channels, send type, and the stop channel where there is one.
constexpr int settingLength = 7;
constexpr int commentBytes = 20;

// The setting record after the status byte, as read and as written after
// the slot number. The two channel bytes follow the type code: codes 1 to 3
// put the channel first, codes 4 and 5 the close channel first.
namespace Setting {
// Valid and reversely are 0 or 1: a page says another byte as read.
inline const Field valid = Field::u8(0);
inline const Field typeCode = Field::u8(1);
inline const Field subnet = Field::u8(2);
inline const Field device = Field::u8(3);
inline const Field firstChannel = Field::u8(4);
inline const Field secondChannel = Field::u8(5);
inline const Field reversely = Field::u8(6);
inline const Field stop = Field::u8(7);
} // namespace Setting

// The comment record after the status byte (read) or the slot (write).
inline const Field comment = Field::text(0, commentBytes);

} // namespace CurtainOperations
