#pragma once

#include "busoperation.h"
#include "commandtableoperations.h"

// The bus operations of the push alarm pages and their app address dialog,
// once. All go through 0x201C under a sub-command; "%1" is the slot or
// message number the user sees.
namespace PushAlarmOperations {

constexpr int slotCount = 8;
constexpr int commentWidth = 20;
constexpr int messageWidth = 64;
constexpr int slotRecordWidth = 3 + commentWidth;

// One slot: [0x10, slot], both echoed; status, subnet, device, comment.
inline const BusOperation readSlot =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th App Address Information"), 0x201C, QByteArray(1, char(0x10)), 2}
        .replying(slotRecordWidth);
// Every slot at once ([0x10, 0xFF]), with a status byte.
inline const BusOperation readAllSlots =
    BusOperation{BusOperation::Reads, QStringLiteral("Get App Address Information"), 0x201C, QByteArray(1, char(0x10)), 2, 0}
        .replying(slotCount * slotRecordWidth);
// A message text: [0x12, index], echoed; the checked form carries a status.
inline const BusOperation readMessage =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Message Comment"), 0x201C, QByteArray(1, char(0x12)), 2}
        .replying(messageWidth);
inline const BusOperation readMessageChecked =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Message Comment"), 0x201C, QByteArray(1, char(0x12)), 2, 0}
        .replying(messageWidth);
// [0x13, index, 64 text bytes]. Where no status is tested, an explicit
// refusal still fails the message.
inline const BusOperation writeMessage{BusOperation::Writes, QStringLiteral("Save %1th Message Content"), 0x201C, QByteArray(1, char(0x13)),
                                       2, -1, 3, 2000, -1, {}, {}, true};
inline const BusOperation writeMessageChecked{BusOperation::Writes, QStringLiteral("Save %1th Message Content"), 0x201C,
                                              QByteArray(1, char(0x13)), 2, 0};

// A slot of the dialog: [0x11, slot, status, subnet, device, comment], the
// sub-command echoed; only a refusal fails it, right after the echo or after
// the slot number ([0x11, slot, 0xF5], as the message write answers).
inline const RowWrite writeSlot{0x201C, 1, false, QStringLiteral("Save %1th App Address Information (Time Out)!"),
                                QStringLiteral("Failed To Save %1th App Address Information!"), false, true, 2};

} // namespace PushAlarmOperations
